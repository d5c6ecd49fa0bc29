// Checks a screenshot of the game:
//   screenshot_check FILE X Y   the city screen: not blank, the top bar across the top, ground
//                               in the middle and a building (mud-brick walls or a building
//                               site) around (X, Y)
//   screenshot_check FILE city  the city screen without asking for a building
//   screenshot_check FILE menu  the menu screen: its sand-coloured page over the whole window
//   screenshot_check FILE map X0 Y0 X1 Y1
//                               the menu screen with a city's map, its river, in the rectangle
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/image.hpp"

namespace {

using nc::Color32;
using nc::platform::Image;

bool papyrus(Color32 c) {
    return c.r > 225 && c.g > 215 && c.b > 190;
}
bool brick(Color32 c) {
    return c.r > 70 && c.g < c.r * 0.83 && c.b < c.r * 0.66 && c.g > c.r * 0.45;
}
bool ground(Color32 c) {
    return c.r + c.g + c.b > 200 && !papyrus(c);
}
bool menuSand(Color32 c) {
    return c.r > 200 && c.r < 225 && c.g > 178 && c.g < 200 && c.b > 134 && c.b < 158;
}
bool river(Color32 c) {
    return c.b > c.r + 20 && c.b > c.g + 20;
}

int fail(const std::string& why) {
    std::fprintf(stderr, "screenshot_check: %s\n", why.c_str());
    return 1;
}

// How many of the points every `step` pixels of the rectangle are of the kind.
template <class Kind>
std::pair<int, int> count(const Image& img, int x0, int y0, int x1, int y1, int step, Kind kind) {
    int hits = 0, samples = 0;
    for (int y = y0; y < y1; y += step) {
        for (int x = x0; x < x1; x += step) {
            ++samples;
            hits += kind(img.pixel(x, y)) ? 1 : 0;
        }
    }
    return {hits, samples};
}

int checkCity(const Image& img) {
    int distinct = 0;
    const Color32 first = img.pixel(0, 0);
    for (int y = 0; y < img.height; y += 7) {
        for (int x = 0; x < img.width; x += 7) {
            distinct += img.pixel(x, y) == first ? 0 : 1;
        }
    }
    if (distinct < 100) {
        return fail("the picture is blank");
    }
    const auto [bar, barSamples] = count(img, 0, 5, img.width, 6, 4, papyrus);
    if (bar * 10 < barSamples * 6) {
        return fail("no top bar across the top (" + std::to_string(bar) + " of " +
                    std::to_string(barSamples) + " samples)");
    }
    const auto [land, landSamples] =
        count(img, img.width / 3, img.height / 3, img.width * 2 / 3, img.height * 2 / 3, 5, ground);
    if (land * 10 < landSamples * 8) {
        return fail("no ground in the middle of the view");
    }
    return 0;
}

int checkMenu(const Image& img) {
    const auto [sand, samples] = count(img, 0, 0, img.width, img.height, 6, menuSand);
    if (sand * 10 < samples * 6) {
        return fail("no menu page over the window (" + std::to_string(sand) + " of " +
                    std::to_string(samples) + " samples)");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool building = args.size() == 3 && args[1] != "city" && args[1] != "menu";
    const bool map = args.size() == 6 && args[1] == "map";
    if (!building && !map && !(args.size() == 2 && (args[1] == "city" || args[1] == "menu"))) {
        return fail("usage: screenshot_check FILE (X Y | city | menu | map X0 Y0 X1 Y1)");
    }
    std::ifstream in(args[0], std::ios::binary);
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), {}};
    Image img;
    std::string error;
    if (!nc::platform::decodePng(data.data(), data.size(), img, error)) {
        return fail(args[0] + " is no PNG: " + error);
    }
    if (args[1] == "menu" || map) {
        if (const int failed = checkMenu(img)) {
            return failed;
        }
        if (map) {
            const auto [water, samples] = count(img, std::stoi(args[2]), std::stoi(args[3]),
                                                std::stoi(args[4]), std::stoi(args[5]), 2, river);
            if (water * 20 < samples) {
                return fail("no city map with its river in the picture's place (" +
                            std::to_string(water) + " of " + std::to_string(samples) + ")");
            }
        }
        std::printf("screenshot ok: the menu screen\n");
        return 0;
    }
    if (const int failed = checkCity(img)) {
        return failed;
    }
    if (!building) {
        std::printf("screenshot ok: the city screen\n");
        return 0;
    }
    const int bx = std::stoi(args[1]), by = std::stoi(args[2]);
    const auto [walls, samples] = count(img, bx - 50, by - 40, bx + 51, by + 41, 1, brick);
    if (walls < 60) {
        return fail("no building around (" + std::to_string(bx) + ", " + std::to_string(by) +
                    "): " + std::to_string(walls) + " wall pixels");
    }
    std::printf("screenshot ok: %d wall pixels at the building\n", walls);
    return 0;
}
