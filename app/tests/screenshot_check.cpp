// Checks a screenshot of the city screen: not blank, the top bar across the top, ground in the
// middle and a building (mud-brick walls or a building site) around a given point.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/image.hpp"

namespace {

bool papyrus(nc::Color32 c) {
    return c.r > 225 && c.g > 215 && c.b > 190;
}
bool brick(nc::Color32 c) {
    return c.r > 70 && c.g < c.r * 0.83 && c.b < c.r * 0.66 && c.g > c.r * 0.45;
}
bool ground(nc::Color32 c) {
    return c.r + c.g + c.b > 200 && !papyrus(c);
}

int fail(const std::string& why) {
    std::fprintf(stderr, "screenshot_check: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        return fail("usage: screenshot_check FILE X Y (the point a building stands on)");
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), {}};
    nc::platform::Image img;
    std::string error;
    if (!nc::platform::decodePng(data.data(), data.size(), img, error)) {
        return fail(std::string(argv[1]) + " is no PNG: " + error);
    }
    const int bx = std::stoi(argv[2]), by = std::stoi(argv[3]);

    int distinct = 0;
    nc::Color32 first = img.pixel(0, 0);
    for (int y = 0; y < img.height; y += 7) {
        for (int x = 0; x < img.width; x += 7) {
            distinct += img.pixel(x, y) == first ? 0 : 1;
        }
    }
    if (distinct < 100) {
        return fail("the picture is blank");
    }
    int bar = 0, barSamples = 0;
    for (int x = 0; x < img.width; x += 4) {
        ++barSamples;
        bar += papyrus(img.pixel(x, 5)) ? 1 : 0;
    }
    if (bar * 10 < barSamples * 6) {
        return fail("no top bar across the top (" + std::to_string(bar) + " of " +
                    std::to_string(barSamples) + " samples)");
    }
    int land = 0, landSamples = 0;
    for (int y = img.height / 3; y < img.height * 2 / 3; y += 5) {
        for (int x = img.width / 3; x < img.width * 2 / 3; x += 5) {
            ++landSamples;
            land += ground(img.pixel(x, y)) ? 1 : 0;
        }
    }
    if (land * 10 < landSamples * 8) {
        return fail("no ground in the middle of the view");
    }
    int walls = 0;
    for (int y = by - 40; y <= by + 40; ++y) {
        for (int x = bx - 50; x <= bx + 50; ++x) {
            walls += brick(img.pixel(x, y)) ? 1 : 0;
        }
    }
    if (walls < 60) {
        return fail("no building around (" + std::to_string(bx) + ", " + std::to_string(by) +
                    "): " + std::to_string(walls) + " wall pixels");
    }
    std::printf("screenshot ok: %d wall pixels at the building\n", walls);
    return 0;
}
