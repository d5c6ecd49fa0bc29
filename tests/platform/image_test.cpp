/*
 * Checks the Image pixel buffer and its conversion to and from PNG. Most tests go through two
 * helpers, encoded and decodes, while writtenAs and withDeclaredSize produce PNGs that encodePng
 * is not asked for: other colour types, and headers that disagree with the pixel data. The refusal
 * cases are all derived from one small valid PNG or from plain bytes, and they also check that a
 * failed decode leaves the target image alone.
 */
#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/image.hpp"

namespace nc::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A failed encode is recorded against the running test, but the bytes are still returned, so the
// caller's decode fails as well.
Bytes encoded(const Image& image) {
    Bytes png;
    std::string error;
    EXPECT_TRUE(encodePng(image, png, error)) << error;
    return png;
}

// A PNG written straight by libpng, for the colour types we never write ourselves.
Bytes writtenAs(png_uint_32 format, int width, int height, const Bytes& pixels,
                const Bytes& colormap = {}) {
    png_image png;
    // libpng's simplified interface expects the control structure zeroed and its version set
    // before the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = format;
    // Each palette entry takes four bytes, so the eight-byte palette used below gives two entries.
    png.colormap_entries = static_cast<png_uint_32>(colormap.size() / 4);
    png_alloc_size_t size = 0;
    const void* map = colormap.empty() ? nullptr : colormap.data();
    // With no buffer given, libpng just reports the size needed. The second call takes that size
    // as the room available and puts the length really written back into it, hence the final
    // resize.
    EXPECT_TRUE(png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, map));
    Bytes out(size);
    EXPECT_TRUE(png_image_write_to_memory(&png, out.data(), &size, 0, pixels.data(), 0, map));
    out.resize(size);
    return out;
}

bool decodes(const Bytes& png, Image& image, std::string& error) {
    return decodePng(png.data(), png.size(), image, error);
}

TEST(Image, PngRoundTripKeepsEveryChannel) {
    Image image(3, 2);
    // The fourth colour is fully transparent yet has red, green and blue values; they must
    // survive, so alpha may not be multiplied into them.
    const Color32 colours[] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 1},
                               {12, 34, 56, 0},  {1, 2, 3, 4},     {250, 251, 252, 253}};
    for (int i = 0; i < 6; ++i) {
        image.setPixel(i % 3, i / 3, colours[i]);
    }
    Image decoded;
    std::string error;
    ASSERT_TRUE(decodes(encoded(image), decoded, error)) << error;
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_EQ(decoded.rgba, image.rgba);
    EXPECT_EQ(decoded.pixel(1, 1), (Color32{1, 2, 3, 4}));
}

// An even picture packs extremely well: 1024 x 1024 x 4 is 4 MiB of pixels from a small file. The
// check that refuses "tooBigForItsData" below must still let this one through.
TEST(Image, LargeEvenImageStillDecodes) {
    Image image(1024, 1024);
    Image decoded;
    std::string error;
    ASSERT_TRUE(decodes(encoded(image), decoded, error)) << error;
    EXPECT_EQ(decoded.rgba, image.rgba);
}

TEST(Image, OutsideTheImageReadsTransparentBlackAndWritesNothing) {
    Image image(2, 2);
    image.setPixel(0, 0, {9, 9, 9, 9});
    const auto before = image.rgba;
    // The last pair would overflow an int if an offset were worked out before the range check.
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {INT_MIN, INT_MAX}}) {
        EXPECT_EQ(image.pixel(x, y), (Color32{0, 0, 0, 0}));
        image.setPixel(x, y, {1, 1, 1, 1});
    }
    EXPECT_EQ(image.rgba, before);
    EXPECT_EQ(Image().pixel(0, 0), (Color32{0, 0, 0, 0}));
    // Fields set by hand that disagree with the pixels are not trusted either.
    Image lying;
    // Going by these fields, pixel (50, 50) would lie at byte (50 * 100 + 50) * 4 = 20200 of an
    // empty vector.
    lying.width = 100;
    lying.height = 100;
    EXPECT_EQ(lying.pixel(50, 50), (Color32{0, 0, 0, 0}));
    lying.setPixel(50, 50, {1, 1, 1, 1});
    EXPECT_TRUE(lying.rgba.empty());
}

TEST(Image, GreyAndPalettePngsDecodeToRgba) {
    Image image;
    std::string error;
    ASSERT_TRUE(decodes(writtenAs(PNG_FORMAT_GRAY, 2, 1, {0, 200}), image, error)) << error;
    EXPECT_EQ(image.pixel(0, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(image.pixel(1, 0), (Color32{200, 200, 200, 255}));

    // Two RGBA entries. The index row {1, 0, 1} therefore starts with the second one, 200, 100,
    // 50, 128.
    const Bytes palette = {10, 20, 30, 255, 200, 100, 50, 128};
    ASSERT_TRUE(
        decodes(writtenAs(PNG_FORMAT_RGBA_COLORMAP, 3, 1, {1, 0, 1}, palette), image, error))
        << error;
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.pixel(0, 0), (Color32{200, 100, 50, 128}));
    EXPECT_EQ(image.pixel(1, 0), (Color32{10, 20, 30, 255}));
}

// The PNG with its header's size replaced (and the header's checksum made right again).
Bytes withDeclaredSize(Bytes png, std::uint32_t width, std::uint32_t height) {
    // PNG stores numbers with the high byte first: 100000 is written as 00 01 86 A0.
    const auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            png[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
        }
    };
    put(16, width);
    put(20, height);
    // The checksum covers the four type bytes and thirteen data bytes of the header chunk, so it
    // has to be computed after both sizes are in place. With a stale one the decoder could refuse
    // the file for its checksum and the size would go untested.
    put(29, static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)));
    return png;
}

struct BadPng {
    const char* name;
    Bytes bytes;
    const char* says;
};

class ImageBadPng : public ::testing::TestWithParam<BadPng> {};

TEST_P(ImageBadPng, IsRefusedWithAReason) {
    const auto& c = GetParam();
    Image image(1, 1);
    // A marker pixel, to show later that the refused input did not replace the image.
    image.setPixel(0, 0, {5, 6, 7, 8});
    std::string error;
    EXPECT_FALSE(decodes(c.bytes, image, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(image.pixel(0, 0), (Color32{5, 6, 7, 8}));  // untouched
}

const Bytes smallPng = encoded(Image(4, 4));

// "signature" keeps just the eight opening bytes. "truncated" loses twenty, more than the twelve
// of the end chunk, so the cut reaches the chunk before it. The names become parts of test names
// and so must be plain letters or digits.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ImageBadPng,
    ::testing::Values(BadPng{"empty", {}, "not a PNG"},
                      BadPng{"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG"},
                      BadPng{"signature", Bytes(smallPng.begin(), smallPng.begin() + 8), "PNG"},
                      BadPng{"truncated", Bytes(smallPng.begin(), smallPng.end() - 20), "PNG"},
                      BadPng{"hugeSides", withDeclaredSize(smallPng, 100000, 100000), "size"},
                      BadPng{"tooBigForItsData", withDeclaredSize(smallPng, 8000, 8000), "size"},
                      BadPng{"zeroWidth", withDeclaredSize(smallPng, 0, 4), "PNG"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Image, EncodeRefusesAnEmptyOrInconsistentImage) {
    Bytes png;
    std::string error;
    EXPECT_FALSE(encodePng(Image(), png, error));
    EXPECT_FALSE(error.empty());
    Image lying(2, 2);
    // A 2 x 2 image needs 16 bytes; this leaves 15.
    lying.rgba.pop_back();
    EXPECT_FALSE(encodePng(lying, png, error));
}

}  // namespace
}  // namespace nc::platform
