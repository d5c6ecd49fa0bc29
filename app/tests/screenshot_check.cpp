// Checks screenshots of the city screen:
//   screenshot_check FILE X Y       not blank, the top bar across the top, ground in the middle
//                                   and a building (mud-brick walls or a site) around (X, Y)
//   screenshot_check --same A B X0 Y0 X1 Y1
//                                   the rectangle alike in both pictures, pixel for pixel
//   screenshot_check --redder A B X0 Y0 X1 Y1 MIN
//                                   at least MIN pixels of the rectangle redder in B than in A
//   screenshot_check --papyrus FILE X0 Y0 X1 Y1 MIN MAX
//                                   from MIN to MAX pixels of the panels' papyrus in the rectangle
//   screenshot_check --pictured FILE X0 Y0 X1 Y1 DX MIN
//                                   a picture in the rectangle: at least MIN pixels unlike its
//                                   top-left one (the plain button), and at least MIN unlike those
//                                   of the same rectangle DX further right (the next picture)
//   screenshot_check --fainter A B X0 Y0 X1 Y1
//                                   the rectangle stands out from its top-left pixel in B by less
//                                   than 60% of what it does in A
//   screenshot_check --world FILE X Y
//                                   the world map over the city, the city at (X, Y) ringed
//   screenshot_check --city FILE    the city again, with no world map over it
//   screenshot_check --menu FILE X0 Y0 X1 Y1
//                                   the menu screen's sand page over the window; a city's map,
//                                   its river, in the rectangle (an empty one asks for none)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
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
bool menuSand(Color32 c) {
    return near(c, {214, 190, 146, 255}, 8);
}
bool river(Color32 c) {
    return c.b > c.r + 20 && c.b > c.g + 20;
}
// Red gains on green by this much: a red tint, not a change of light.
bool redder(Color32 before, Color32 after) {
    return (after.r - after.g) - (before.r - before.g) > 25;
}

// Two colours that the eye tells apart, not two shades of one edge's smoothing.
int distance(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
constexpr int unlike = 40;

int fail(const std::string& why) {
    std::fprintf(stderr, "screenshot_check: %s\n", why.c_str());
    return 1;
}

bool load(const std::string& file, Image& img, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), {}};
    if (!nc::platform::decodePng(data.data(), data.size(), img, error)) {
        error = file + " is no PNG: " + error;
        return false;
    }
    return true;
}

struct Rect {
    int x0, y0, x1, y1;
};

Rect rectangle(char** words) {
    return {std::stoi(words[0]), std::stoi(words[1]), std::stoi(words[2]), std::stoi(words[3])};
}

// The pixels of the rectangle, clipped to the picture, for which `counts` holds.
int count(const Image& img, Rect r, const std::function<bool(int, int)>& counts) {
    int n = 0;
    for (int y = std::max(r.y0, 0); y < std::min(r.y1, img.height); ++y) {
        for (int x = std::max(r.x0, 0); x < std::min(r.x1, img.width); ++x) {
            n += counts(x, y) ? 1 : 0;
        }
    }
    return n;
}

std::string where(Rect r) {
    return "(" + std::to_string(r.x0) + ", " + std::to_string(r.y0) + ")-(" + std::to_string(r.x1) +
           ", " + std::to_string(r.y1) + ")";
}

// The share of the picture from row `top` down, in thousandths, that is the world map's
// backdrop.
int backdropShare(const Image& img, int top = 0) {
    int n = 0, samples = 0;
    for (int y = top; y < img.height; y += 3) {
        for (int x = 0; x < img.width; x += 3) {
            ++samples;
            n += backdrop(img.pixel(x, y)) ? 1 : 0;
        }
    }
    return n * 1000 / std::max(1, samples);
}

// Not blank and the top bar across the top: what every screen of the game shows.
std::string gameScreen(const Image& img) {
    int distinct = 0;
    Color32 first = img.pixel(0, 0);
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

// The city with nothing over it; a building around (bx, by) when `withBuilding`.
int cityScreen(const Image& img, bool withBuilding, int bx, int by) {
    if (const auto why = gameScreen(img); !why.empty()) {
        return fail(why);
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
    if (const int share = backdropShare(img); share > 5) {
        return fail("the world map still covers the city (" + std::to_string(share) +
                    " thousandths of backdrop)");
    }
    if (!withBuilding) {
        std::printf("screenshot ok: the city\n");
        return 0;
    }
    const int walls = count(img, {bx - 50, by - 40, bx + 51, by + 41},
                            [&](int x, int y) { return brick(img.pixel(x, y)); });
    if (walls < 60) {
        return fail("no building around (" + std::to_string(bx) + ", " + std::to_string(by) +
                    "): " + std::to_string(walls) + " wall pixels");
    }
    std::printf("screenshot ok: %d wall pixels at the building\n", walls);
    return 0;
}

int worldScreen(const Image& img, int cx, int cy) {
    if (const auto why = gameScreen(img); !why.empty()) {
        return fail(why);
    }
    // Below the right-hand column's panels, which stand over the backdrop at its side.
    if (const int share = backdropShare(img, img.height / 2); share < 30) {
        return fail("no world map over the city (" + std::to_string(share) +
                    " thousandths of backdrop)");
    }
    const int ring = count(img, {cx - 40, cy - 40, cx + 41, cy + 41},
                           [&](int x, int y) { return ringGold(img.pixel(x, y)); });
    if (ring < 40) {
        return fail("no selection ring round (" + std::to_string(cx) + ", " + std::to_string(cy) +
                    "): " + std::to_string(ring) + " gold pixels");
    }
    std::printf("screenshot ok: %d gold pixels of the ring\n", ring);
    return 0;
}

int menuScreen(const Image& img, Rect picture) {
    const int sand = count(img, {0, 0, img.width, img.height},
                           [&](int x, int y) { return menuSand(img.pixel(x, y)); });
    if (sand * 10 < img.width * img.height * 6) {
        return fail("no menu page over the window: " + std::to_string(sand) + " sand pixels");
    }
    const int water = count(img, picture, [&](int x, int y) { return river(img.pixel(x, y)); });
    const int area = (picture.x1 - picture.x0) * (picture.y1 - picture.y0);
    if (water * 20 < area) {
        return fail("no city map with its river in " + where(picture) + ": " +
                    std::to_string(water) + " water pixels");
    }
    std::printf("screenshot ok: the menu screen, %d water pixels of the map\n", water);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool two = mode == "--same" || mode == "--redder" || mode == "--fainter";
    const int words = mode == "--same" || mode == "--fainter"                             ? 8
                      : mode == "--redder" || mode == "--papyrus" || mode == "--pictured" ? 9
                      : mode == "--world"                                                 ? 5
                      : mode == "--city"                                                  ? 3
                      : mode == "--menu"                                                  ? 7
                                                                                          : 4;
    if (argc != words) {
        return fail(
            "usage: screenshot_check FILE X Y | --same A B X0 Y0 X1 Y1 | --redder A B X0 Y0 "
            "X1 Y1 MIN | --papyrus FILE X0 Y0 X1 Y1 MIN MAX | --pictured FILE X0 Y0 X1 Y1 DX MIN "
            "| --fainter A B X0 Y0 X1 Y1 | --world FILE X Y | --city FILE | --menu FILE X0 Y0 "
            "X1 Y1");
    }
    Image a, b;
    std::string error;
    if (!load(argv[words == 4 ? 1 : 2], a, error) || (two && !load(argv[3], b, error))) {
        return fail(error);
    }
    if (words == 4) {
        return cityScreen(a, true, std::stoi(argv[2]), std::stoi(argv[3]));
    }
    if (mode == "--city") {
        return cityScreen(a, false, 0, 0);
    }
    if (mode == "--world") {
        return worldScreen(a, std::stoi(argv[3]), std::stoi(argv[4]));
    }
    const Rect r = rectangle(argv + (two ? 4 : 3));
    if (mode == "--menu") {
        return menuScreen(a, r);
    }
    if (two && (a.width != b.width || a.height != b.height)) {
        return fail("the pictures differ in size");
    }
    if (mode == "--same") {
        const int differ =
            count(a, r, [&](int x, int y) { return !(a.pixel(x, y) == b.pixel(x, y)); });
        if (differ > 0) {
            return fail(std::to_string(differ) + " pixels differ in " + where(r));
        }
        return 0;
    }
    if (mode == "--pictured") {
        const Color32 plain = a.pixel(r.x0, r.y0);
        const int dx = std::stoi(argv[7]), least = std::stoi(argv[8]);
        const int shown =
            count(a, r, [&](int x, int y) { return distance(a.pixel(x, y), plain) > unlike; });
        const int apart = count(a, r, [&](int x, int y) {
            return x + dx < a.width && distance(a.pixel(x, y), a.pixel(x + dx, y)) > unlike;
        });
        std::printf("%d pixels unlike the button and %d unlike the next picture in %s\n", shown,
                    apart, where(r).c_str());
        if (shown < least || apart < least) {
            return fail("no picture of its own in " + where(r));
        }
        return 0;
    }
    if (mode == "--fainter") {
        const auto contrast = [&](const Image& img) {
            const Color32 plain = img.pixel(r.x0, r.y0);
            long sum = 0;
            count(img, r, [&](int x, int y) {
                sum += distance(img.pixel(x, y), plain);
                return false;
            });
            return sum;
        };
        const long before = contrast(a), after = contrast(b);
        std::printf("contrast %ld in A, %ld in B in %s\n", before, after, where(r).c_str());
        if (after * 10 >= before * 6) {
            return fail("the rectangle is not fainter in B");
        }
        return 0;
    }
    if (mode == "--redder") {
        const int red =
            count(a, r, [&](int x, int y) { return redder(a.pixel(x, y), b.pixel(x, y)); });
        if (red < std::stoi(argv[8])) {
            return fail("only " + std::to_string(red) + " pixels redder in " + where(r));
        }
        std::printf("%d pixels redder in %s\n", red, where(r).c_str());
        return 0;
    }
    const int paper = count(a, r, [&](int x, int y) { return papyrus(a.pixel(x, y)); });
    if (paper < std::stoi(argv[7]) || paper > std::stoi(argv[8])) {
        return fail(std::to_string(paper) + " papyrus pixels in " + where(r) + ", not " + argv[7] +
                    " to " + argv[8]);
    }
    return 0;
}
