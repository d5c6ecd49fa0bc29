#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace nc::platform {

// An RGBA image, 8 bits a channel, row 0 at the top as PNG stores it.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    // A negative side counts as 0.
    Image(int w, int h);

    // Inside the image and backed by pixels (the fields are public, so they may disagree).
    bool contains(int x, int y) const;
    // Reading or writing outside the image is refused: pixel() gives transparent black.
    Color32 pixel(int x, int y) const;
    void setPixel(int x, int y, Color32 c);
};

// Decodes a PNG of any colour type into RGBA; false (and a reason) for anything that is not a
// whole, valid PNG. Never reads outside `data`.
bool decodePng(const std::uint8_t* data, std::size_t size, Image& image, std::string& error);
bool encodePng(const Image& image, std::vector<std::uint8_t>& png, std::string& error);

}  // namespace nc::platform
