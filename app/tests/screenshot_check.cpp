// Checks a screenshot of the game: not blank, the top bar across the top, and then
//   city FILE [X Y] the city: ground in the middle, no world map, and a building (mud-brick walls
//                   or a building site) around (X, Y) when given
//   world FILE X Y  the world map over the city, the city at (X, Y) ringed as the selected one
#include <cstdio>
#include <cstdlib>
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
bool near(Color32 c, Color32 to, int by) {
    return std::abs(c.r - to.r) <= by && std::abs(c.g - to.g) <= by && std::abs(c.b - to.b) <= by;
}
// The dark backdrop the world map stands on, showing beside the picture.
bool backdrop(Color32 c) {
    return near(c, {36, 28, 20, 255}, 6);
}
// The selection ring's gold.
bool ringGold(Color32 c) {
    return near(c, {250, 206, 64, 255}, 24);
}

int fail(const std::string& why) {
    std::fprintf(stderr, "screenshot_check: %s\n", why.c_str());
    return 1;
}

int countAround(const Image& img, int cx, int cy, int rx, int ry, bool (*what)(Color32)) {
    int n = 0;
    for (int y = cy - ry; y <= cy + ry; ++y) {
        for (int x = cx - rx; x <= cx + rx; ++x) {
            n += what(img.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

// The share of the picture, in thousandths, that is the world map's backdrop.
int backdropShare(const Image& img) {
    int n = 0, samples = 0;
    for (int y = 0; y < img.height; y += 3) {
        for (int x = 0; x < img.width; x += 3) {
            ++samples;
            n += backdrop(img.pixel(x, y)) ? 1 : 0;
        }
    }
    return n * 1000 / std::max(1, samples);
}

std::string common(const Image& img) {
    int distinct = 0;
    const Color32 first = img.pixel(0, 0);
    for (int y = 0; y < img.height; y += 7) {
        for (int x = 0; x < img.width; x += 7) {
            distinct += img.pixel(x, y) == first ? 0 : 1;
        }
    }
    if (distinct < 100) {
        return "the picture is blank";
    }
    int bar = 0, barSamples = 0;
    for (int x = 0; x < img.width; x += 4) {
        ++barSamples;
        bar += papyrus(img.pixel(x, 5)) ? 1 : 0;
    }
    if (bar * 10 < barSamples * 6) {
        return "no top bar across the top (" + std::to_string(bar) + " of " +
               std::to_string(barSamples) + " samples)";
    }
    return {};
}

int checkCity(const Image& img, const char* const* at) {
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
    if (const int share = backdropShare(img); share > 5) {
        return fail("the world map still covers the city (" + std::to_string(share) +
                    " thousandths of backdrop)");
    }
    if (!at) {
        std::printf("screenshot ok: the city\n");
        return 0;
    }
    const int bx = std::stoi(at[0]), by = std::stoi(at[1]);
    const int walls = countAround(img, bx, by, 50, 40, brick);
    if (walls < 60) {
        return fail("no building around (" + std::to_string(bx) + ", " + std::to_string(by) +
                    "): " + std::to_string(walls) + " wall pixels");
    }
    std::printf("screenshot ok: %d wall pixels at the building\n", walls);
    return 0;
}

int checkWorld(const Image& img, int cx, int cy) {
    if (const int share = backdropShare(img); share < 30) {
        return fail("no world map over the city (" + std::to_string(share) +
                    " thousandths of backdrop)");
    }
    const int ring = countAround(img, cx, cy, 40, 40, ringGold);
    if (ring < 40) {
        return fail("no selection ring round (" + std::to_string(cx) + ", " + std::to_string(cy) +
                    "): " + std::to_string(ring) + " gold pixels");
    }
    std::printf("screenshot ok: %d gold pixels of the ring\n", ring);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "city" && (argc == 3 || argc == 5)) || (mode == "world" && argc == 5))) {
        return fail("usage: screenshot_check city FILE [X Y] | world FILE X Y");
    }
    std::ifstream in(argv[2], std::ios::binary);
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), {}};
    Image img;
    std::string error;
    if (!nc::platform::decodePng(data.data(), data.size(), img, error)) {
        return fail(std::string(argv[2]) + " is no PNG: " + error);
    }
    if (const auto why = common(img); !why.empty()) {
        return fail(why);
    }
    if (mode == "city") {
        return checkCity(img, argc == 5 ? argv + 3 : nullptr);
    }
    return checkWorld(img, std::stoi(argv[3]), std::stoi(argv[4]));
}
