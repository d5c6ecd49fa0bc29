// Where a screenshot shows the tutorial's controls, for a test that clicks them as a player
// would: prints "X Y", the middle of what it found, or fails.
//   tutorial_find --target FILE     the button ringed by the tutorial's indicator arrow
//   tutorial_find --continue FILE   the explanation panel's continue button

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "button_tint.hpp"
#include "platform/image.hpp"

namespace {

using nc::Color32;
using nc::platform::Image;

bool near(Color32 c, ImU32 to, int by) {
    const auto channel = [](ImU32 v, int shift) { return static_cast<int>((v >> shift) & 0xFF); };
    return std::abs(c.r - channel(to, IM_COL32_R_SHIFT)) <= by &&
           std::abs(c.g - channel(to, IM_COL32_G_SHIFT)) <= by &&
           std::abs(c.b - channel(to, IM_COL32_B_SHIFT)) <= by;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "--target" && mode != "--continue") {
        std::cerr << "usage: tutorial_find --target FILE | --continue FILE\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), {}};
    Image img;
    std::string error;
    if (!nc::platform::decodePng(data.data(), data.size(), img, error)) {
        std::cerr << argv[2] << " is no PNG: " << error << "\n";
        return 1;
    }
    // The ring's colour and the continue button's face are the only ones of their kind.
    const ImU32 wanted = mode == "--target"
                             ? IM_COL32(255, 196, 60, 255)
                             : nc::app::buttonTints(IM_COL32(190, 214, 160, 255)).idle;
    int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1, found = 0;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            if (near(img.pixel(x, y), wanted, 4)) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
                ++found;
            }
        }
    }
    if (found < 40) {
        std::cerr << "tutorial_find: nothing of the " << mode.substr(2) << "'s colour in "
                  << argv[2] << " (" << found << " pixels)\n";
        return 1;
    }
    std::cout << (x0 + x1) / 2 << " " << (y0 + y1) / 2 << "\n";
    return 0;
}
