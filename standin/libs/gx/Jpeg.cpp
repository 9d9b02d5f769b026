// JPEG through libjpeg. The library reports a fatal error by calling a function that must not return:
// ours jumps back to the call that started the work, so that damaged data make the decoder fail instead
// of ending the process. The functions that set the jump point hold no object with a destructor, since a
// jump passes over destructors; what they fill belongs to their callers.

#include "standin/libs/gx/Codecs.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>

namespace standin::gx {
namespace {

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr info)
{
    auto* error = reinterpret_cast<JpegError*>(info->err);
    std::longjmp(error->jump, 1);
}

// Warnings (a corrupt but readable stream) are not printed.
void IgnoreMessage(j_common_ptr, int) {}

void SetUpErrors(JpegError& error)
{
    jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpOnError;
    error.manager.emit_message = IgnoreMessage;
}

// The rows go into `pixels`, which the caller sized from the header read first: three bytes a pixel.
bool ReadJpegRows(jpeg_decompress_struct& info, JpegError& error, unsigned char* pixels, size_t rowBytes)
{
    if (setjmp(error.jump) != 0)
        return false;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + size_t{info.output_scanline} * rowBytes;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

bool ReadJpegHeader(jpeg_decompress_struct& info, JpegError& error, const unsigned char* data, size_t size)
{
    if (setjmp(error.jump) != 0)
        return false;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    info.out_color_space = JCS_RGB;
    return true;
}

// Writes the rows (three bytes a pixel) into a buffer libjpeg allocates with malloc, which the caller
// frees whatever the answer. The resolution goes into the JFIF header, in dots per inch.
bool WriteJpeg(jpeg_compress_struct& info, JpegError& error, const unsigned char* rows, size_t rowBytes,
               UINT16 xDensity, UINT16 yDensity, unsigned char** buffer, unsigned long* size)
{
    if (setjmp(error.jump) != 0)
        return false;
    jpeg_mem_dest(&info, buffer, size);
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    info.density_unit = 1;
    info.X_density = xDensity;
    info.Y_density = yDensity;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(rows + size_t{info.next_scanline} * rowBytes);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

}  // namespace

bool DecodeJpeg(const unsigned char* data, size_t size, Bitmap& bitmap)
{
    if (data == nullptr || size < 3 || data[0] != 0xFF || data[1] != 0xD8 || data[2] != 0xFF)
        return false;
    jpeg_decompress_struct info{};
    JpegError error{};
    SetUpErrors(error);
    info.err = &error.manager;
    jpeg_create_decompress(&info);
    bool read = ReadJpegHeader(info, error, data, size);
    read = read && info.image_width > 0 && info.image_height > 0 && info.image_width <= kMaxSide &&
           info.image_height <= kMaxSide && uint64_t{info.image_width} * info.image_height <= kMaxPixels;
    Bytes rows;
    if (read) {
        const size_t rowBytes = size_t{info.image_width} * 3;
        rows.assign(rowBytes * info.image_height, 0);
        read = ReadJpegRows(info, error, rows.data(), rowBytes);
    }
    if (read) {
        bitmap.width = info.image_width;
        bitmap.height = info.image_height;
        bitmap.hasAlpha = false;
        bitmap.pixels.assign(size_t{bitmap.width} * bitmap.height * 4, 0xFF);
        for (size_t pixel = 0; pixel < size_t{bitmap.width} * bitmap.height; ++pixel)
            std::memcpy(&bitmap.pixels[pixel * 4], &rows[pixel * 3], 3);
        if (info.saw_JFIF_marker && info.density_unit == 1 && info.X_density > 0 && info.Y_density > 0) {
            bitmap.horizontalDPI = info.X_density;
            bitmap.verticalDPI = info.Y_density;
        } else if (info.saw_JFIF_marker && info.density_unit == 2 && info.X_density > 0 && info.Y_density > 0) {
            bitmap.horizontalDPI = DpiFromPixelsPerMetre(uint32_t{info.X_density} * 100);
            bitmap.verticalDPI = DpiFromPixelsPerMetre(uint32_t{info.Y_density} * 100);
        }
    }
    jpeg_destroy_decompress(&info);
    return read;
}

// JPEG keeps no alpha channel: the colours are written whatever `withAlpha` asks.
bool EncodeJpeg(const Bitmap& bitmap, bool, Bytes& data)
{
    if (bitmap.width == 0 || bitmap.height == 0 || bitmap.width > 65535 || bitmap.height > 65535 ||
        bitmap.pixels.size() < size_t{bitmap.width} * bitmap.height * 4)
        return false;
    const size_t rowBytes = size_t{bitmap.width} * 3;
    Bytes rows(rowBytes * bitmap.height);
    for (size_t pixel = 0; pixel < size_t{bitmap.width} * bitmap.height; ++pixel)
        std::memcpy(&rows[pixel * 3], &bitmap.pixels[pixel * 4], 3);

    jpeg_compress_struct info{};
    JpegError error{};
    SetUpErrors(error);
    info.err = &error.manager;
    jpeg_create_compress(&info);
    info.image_width = bitmap.width;
    info.image_height = bitmap.height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const auto xDensity = static_cast<UINT16>(bitmap.horizontalDPI > 65535 ? 65535 : bitmap.horizontalDPI);
    const auto yDensity = static_cast<UINT16>(bitmap.verticalDPI > 65535 ? 65535 : bitmap.verticalDPI);
    const bool written = WriteJpeg(info, error, rows.data(), rowBytes, xDensity, yDensity, &buffer, &size);
    jpeg_destroy_compress(&info);
    if (written && buffer != nullptr && size > 0)
        data.assign(buffer, buffer + size);
    std::free(buffer);
    return written && !data.empty();
}

}  // namespace standin::gx
