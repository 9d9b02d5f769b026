// GX's pixel maps.

#include "host/gx/PixMap.h"

#include "standin/libs/Images.h"
#include "host/gx/Errors.h"

#include <algorithm>
#include <new>
#include <vector>

// Holds RGBA pixel maps in memory and scales part of one into another. A map starts zero-filled,
// callers fill it through its raw base address, and the delete call frees it; creation and
// deletion share a count of live maps. The read calls accept a null handle and answer with null,
// zero or the RGBA type. Stretching gives each target pixel the average of the source block that
// Span works out for it.
struct GSPixMap {
    int32_t width = 0;
    int32_t height = 0;
    int32_t horizontalDPI = 0;
    int32_t verticalDPI = 0;
    int32_t pixelType = kGSPixelTypeRGBA;
    std::vector<unsigned char> pixels;
};

namespace standin {
namespace {

int64_t gLivePixMaps = 0;

bool Inside(const GXRect& rect, const GSPixMap& map)
{
    // Right and bottom are exclusive, so they may equal the map's size: on a map 4 wide, 0 to 4
    // passes and 0 to 5 does not. Empty rectangles are refused too.
    return rect.left >= 0 && rect.top >= 0 && rect.left < rect.right && rect.top < rect.bottom &&
           rect.right <= map.width && rect.bottom <= map.height;
}

// The source span [first, last) that target position i of n covers when n positions show `length`
// source positions from `start`: at least one position.
void Span(int64_t i, int64_t n, int64_t start, int64_t length, int64_t& first, int64_t& last)
{
    first = start + i * length / n;
    // Rounding the end up while the start rounds down leaves no source position out. Shrinking 5
    // positions to 2 gives [0, 3) and [2, 5), which share position 2; enlarging 2 to 4 gives
    // target position 1 the span [0, 1).
    last = start + ((i + 1) * length + n - 1) / n;
    last = std::max(last, first + 1);
}

}  // namespace

int64_t LivePixMaps() { return gLivePixMaps; }

}  // namespace standin

GSPixMapHandle GXCreateGSPixMap(int32_t width, int32_t height, int32_t horizontalDPI, int32_t verticalDPI,
                                int32_t pixelType)
{
    if (standin::TakeGXFault(standin::GXCall::CreatePixMap))
        return nullptr;
    if (width < 1 || height < 1 || pixelType != kGSPixelTypeRGBA)
        return nullptr;
    auto* map = new (std::nothrow) GSPixMap;
    if (map == nullptr)
        return nullptr;
    try {
        map->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    } catch (const std::bad_alloc&) {
        // The map is not counted yet, so it is deleted directly; GXDeleteGSPixMap would lower the
        // count for a map that never raised it.
        delete map;
        return nullptr;
    }
    map->width = width;
    map->height = height;
    map->horizontalDPI = horizontalDPI;
    map->verticalDPI = verticalDPI;
    map->pixelType = pixelType;
    ++standin::gLivePixMaps;
    return map;
}

void GXDeleteGSPixMap(GSPixMapHandle pixMap)
{
    if (pixMap == nullptr)
        return;
    delete pixMap;
    --standin::gLivePixMaps;
}

void* GXGetGSPixMapBaseAddr(GSPixMapHandle pixMap) { return pixMap != nullptr ? pixMap->pixels.data() : nullptr; }

int32_t GXGetGSPixMapWidth(GSPixMapHandle pixMap) { return pixMap != nullptr ? pixMap->width : 0; }

int32_t GXGetGSPixMapHeight(GSPixMapHandle pixMap) { return pixMap != nullptr ? pixMap->height : 0; }

int32_t GXGetGSPixMapRowBytes(GSPixMapHandle pixMap) { return pixMap != nullptr ? pixMap->width * 4 : 0; }

int32_t GXGetGSPixMapPixelType(GSPixMapHandle pixMap)
{
    return pixMap != nullptr ? pixMap->pixelType : kGSPixelTypeRGBA;
}

void GXGetGSPixMapDPI(GSPixMapHandle pixMap, int32_t* horizontalDPI, int32_t* verticalDPI)
{
    if (horizontalDPI != nullptr)
        *horizontalDPI = pixMap != nullptr ? pixMap->horizontalDPI : 0;
    if (verticalDPI != nullptr)
        *verticalDPI = pixMap != nullptr ? pixMap->verticalDPI : 0;
}

GSErrCode GXStretchGSPixMap(GSPixMapHandle source, const GXRect& sourceRect, GSPixMapHandle target,
                            const GXRect& targetRect)
{
    if (standin::TakeGXFault(standin::GXCall::StretchPixMap))
        return GX::kErrBadParameter;
    // The source rectangle must lie wholly inside its map, but the target rectangle only has to be
    // non-empty, because it is clipped below.
    if (source == nullptr || target == nullptr || !standin::Inside(sourceRect, *source) ||
        targetRect.left >= targetRect.right || targetRect.top >= targetRect.bottom)
        return GX::kErrBadParameter;
    // Widened before subtracting, since the difference of two 32-bit edges can exceed 32 bits:
    // -2000000000 to 2000000000 is 4000000000 wide.
    const int64_t targetWidth = int64_t{targetRect.right} - targetRect.left;
    const int64_t targetHeight = int64_t{targetRect.bottom} - targetRect.top;
    const int64_t sourceWidth = int64_t{sourceRect.right} - sourceRect.left;
    const int64_t sourceHeight = int64_t{sourceRect.bottom} - sourceRect.top;
    // Only the part of the target rectangle inside the target map is drawn.
    const int64_t fromY = std::max<int64_t>(targetRect.top, 0);
    const int64_t toY = std::min<int64_t>(targetRect.bottom, target->height);
    const int64_t fromX = std::max<int64_t>(targetRect.left, 0);
    const int64_t toX = std::min<int64_t>(targetRect.right, target->width);
    for (int64_t y = fromY; y < toY; ++y) {
        int64_t firstRow = 0;
        int64_t lastRow = 0;
        // The offset counts from the unclipped edge, so clipping hides pixels without changing the
        // scale: with top at -2, target row 0 is position 2.
        standin::Span(y - targetRect.top, targetHeight, sourceRect.top, sourceHeight, firstRow, lastRow);
        for (int64_t x = fromX; x < toX; ++x) {
            int64_t firstColumn = 0;
            int64_t lastColumn = 0;
            standin::Span(x - targetRect.left, targetWidth, sourceRect.left, sourceWidth, firstColumn, lastColumn);
            uint64_t sums[4] = {};
            for (int64_t row = firstRow; row < lastRow; ++row) {
                const unsigned char* pixel = source->pixels.data() + (row * source->width + firstColumn) * 4;
                for (int64_t column = firstColumn; column < lastColumn; ++column, pixel += 4)
                    for (int c = 0; c < 4; ++c)
                        sums[c] += pixel[c];
            }
            // At least 1, as a span is never empty. Adding half of it before dividing rounds to
            // nearest: a sum of 5 over 2 pixels gives (5 + 1) / 2 = 3.
            const uint64_t count = static_cast<uint64_t>((lastRow - firstRow) * (lastColumn - firstColumn));
            unsigned char* out = target->pixels.data() + (y * target->width + x) * 4;
            for (int c = 0; c < 4; ++c)
                out[c] = static_cast<unsigned char>((sums[c] + count / 2) / count);
        }
    }
    return 0;
}
