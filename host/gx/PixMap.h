// GX's pixel maps: a rectangle of pixels in memory, with a resolution. The host has one pixel type, 0:
// four bytes a pixel in the order red, green, blue, alpha (255 opaque), rows from the top, each row
// GXGetGSPixMapRowBytes bytes long (four times the width).
#pragma once

#include "host/gs/Types.h"

#include <cstdint>

struct GSPixMap;
// A pixel map, owned by whoever made it (GXCreateGSPixMap) or was handed it (GX::Image::ToGSPixMapHandle);
// freed with GXDeleteGSPixMap.
using GSPixMapHandle = GSPixMap*;

constexpr int32_t kGSPixelTypeRGBA = 0;

// A rectangle in a pixel map: left and top inclusive, right and bottom exclusive.
struct GXRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// A new pixel map of width by height pixels, every pixel transparent black, at the given resolution in
// dots per inch. Null when a size is below 1, the pixel type is not one the host has, or memory runs
// out.
GSPixMapHandle GXCreateGSPixMap(int32_t width, int32_t height, int32_t horizontalDPI, int32_t verticalDPI,
                                int32_t pixelType);
// Frees the pixel map; null does nothing.
void GXDeleteGSPixMap(GSPixMapHandle pixMap);

// The first byte of the top row; null for a null pixel map.
void* GXGetGSPixMapBaseAddr(GSPixMapHandle pixMap);
// 0 for a null pixel map.
int32_t GXGetGSPixMapWidth(GSPixMapHandle pixMap);
int32_t GXGetGSPixMapHeight(GSPixMapHandle pixMap);
int32_t GXGetGSPixMapRowBytes(GSPixMapHandle pixMap);
int32_t GXGetGSPixMapPixelType(GSPixMapHandle pixMap);
// The resolution; 0 and 0 for a null pixel map.
void GXGetGSPixMapDPI(GSPixMapHandle pixMap, int32_t* horizontalDPI, int32_t* verticalDPI);

// Draws the source rectangle of the source pixel map, scaled, into the target rectangle of the target
// pixel map (pixels are averaged when shrinking and repeated when enlarging). The parts of the target
// rectangle that lie outside the target pixel map are not drawn. kErrBadParameter for a null pixel map,
// a source rectangle that is empty or not inside the source, or an empty target rectangle.
GSErrCode GXStretchGSPixMap(GSPixMapHandle source, const GXRect& sourceRect, GSPixMapHandle target,
                            const GXRect& targetRect);
