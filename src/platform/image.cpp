/*
 * Holds pictures as rows of four-byte RGBA pixels and converts them from and to PNG through
 * libpng's simplified interface. decodePng checks in rising order of cost: signature, header, side
 * lengths, then whether the file could hold the pixels it declares, and only then allocates and
 * decodes. pixel and setPixel both rely on contains, so coordinates outside the picture are
 * harmless to them.
 */
#include "platform/image.hpp"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace nc::platform {

namespace {

// Far above any map or icon; keeps a hostile header from asking for gigabytes.
constexpr png_uint_32 largestSide = 8192;
// Deflate never expands data by more than this, so a file this many times smaller than the
// pixels its header declares cannot hold them.
constexpr std::uint64_t deflateMaxRatio = 1032;

// In a picture 10 wide, x 2 and y 1 give (10 + 2) * 4 = 48. The cast comes first so that the
// product is not worked out in int.
std::size_t offsetOf(const Image& image, int x, int y) {
    return (static_cast<std::size_t>(y) * image.width + x) * 4;
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// The fewest bytes of pixel data the header asks for: each row's samples plus its filter byte.
// The header chunk is the first one (libpng has checked it by the time this runs).
std::uint64_t declaredDataSize(const std::uint8_t* data, std::size_t size) {
    // Signature, then the chunk's length and type, then its 13 bytes of content: width starts at
    // byte 16, height at byte 20.
    constexpr std::size_t headerEnd = 8 + 8 + 13;
    if (size < headerEnd) {
        return 0;
    }
    const std::uint64_t width = bigEndian32(data + 16);
    const std::uint64_t height = bigEndian32(data + 20);
    const std::uint64_t bitDepth = data[24];
    std::uint64_t channels = 1;
    // The PNG colour types: 2 is RGB, 4 grey with alpha, 6 RGBA. Grey (0) and palette (3) have one
    // sample per pixel.
    switch (data[25]) {
        case 2:
            channels = 3;
            break;
        case 4:
            channels = 2;
            break;
        case 6:
            channels = 4;
            break;
        default:
            break;
    }
    // Bits are rounded up to whole bytes per row: 10 pixels of 1-bit grey take (10 + 7) / 8 = 2
    // bytes, plus the filter byte, so 3.
    return height * ((width * channels * bitDepth + 7) / 8 + 1);
}

}  // namespace

// A negative side becomes 0. rgba is sized from the clamped members, so they must be declared
// before it.
Image::Image(int w, int h)
    : width(std::max(0, w)),
      height(std::max(0, h)),
      rgba(static_cast<std::size_t>(width) * height * 4, 0) {}

// The last test covers an rgba buffer that is shorter than width and height promise.
bool Image::contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && offsetOf(*this, x, y) + 4 <= rgba.size();
}

Color32 Image::pixel(int x, int y) const {
    if (!contains(x, y)) {
        return {0, 0, 0, 0};
    }
    const auto* p = &rgba[offsetOf(*this, x, y)];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color32 c) {
    if (!contains(x, y)) {
        return;
    }
    auto* p = &rgba[offsetOf(*this, x, y)];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

bool decodePng(const std::uint8_t* data, std::size_t size, Image& image, std::string& error) {
    png_image png;
    // libpng requires the structure to be zeroed and its version set before the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        error = "not a PNG image";
        return false;
    }
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        error = std::string("not a readable PNG image: ") + png.message;
        return false;
    }
    const std::string declared = std::to_string(png.width) + "x" + std::to_string(png.height);
    // From here libpng holds memory for this image, so a return before png_image_finish_read has
    // to free it.
    if (png.width == 0 || png.height == 0 || png.width > largestSide || png.height > largestSide) {
        png_image_free(&png);
        error = "a PNG image of an unusable size (" + declared + ")";
        return false;
    }
    // An 8192 x 8192 picture in 8-bit RGBA declares 268443648 bytes; divided by 1032 that is
    // 260119, so a smaller file is refused before the pixels are allocated.
    if (declaredDataSize(data, size) / deflateMaxRatio > size) {
        png_image_free(&png);
        error = "a PNG image whose declared size (" + declared + ") does not fit in its " +
                std::to_string(size) + " bytes";
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    Image decoded(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, decoded.rgba.data(), 0, nullptr)) {
        error = std::string("a damaged PNG image: ") + png.message;
        png_image_free(&png);
        return false;
    }
    image = std::move(decoded);
    return true;
}

bool encodePng(const Image& image, std::vector<std::uint8_t>& out, std::string& error) {
    // The encoder is given no buffer length and reads width * height * 4 bytes, so the buffer must
    // match exactly.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "an empty or inconsistent image";
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no output buffer this call only works out the size needed; the second one writes.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) {
        error = std::string("cannot encode the image: ") + png.message;
        return false;
    }
    out.resize(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
        error = std::string("cannot encode the image: ") + png.message;
        return false;
    }
    // The second call sets `size` to the bytes really written, and the buffer is cut to that.
    out.resize(size);
    return true;
}

}  // namespace nc::platform
