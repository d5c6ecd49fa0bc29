// The bytes as a PNG: decoding must refuse them with a reason or give a consistent image that
// survives an encode and a decode unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/image.hpp"

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using nc::platform::Image;
    Image image;
    std::string error;
    if (!nc::platform::decodePng(data, size, image, error)) {
        check(!error.empty() && image.width == 0 && image.rgba.empty());
        return 0;
    }
    check(image.width > 0 && image.height > 0 &&
          image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4);
    std::vector<std::uint8_t> png;
    check(nc::platform::encodePng(image, png, error));
    Image again;
    check(nc::platform::decodePng(png.data(), png.size(), again, error));
    check(again.width == image.width && again.height == image.height && again.rgba == image.rgba);
    return 0;
}
