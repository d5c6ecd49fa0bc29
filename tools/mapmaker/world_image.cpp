/*
 * Draws a world map picture from a list of shapes. The shapes are first painted into a grid of
 * grounds, smoothed where they are areas or lines. Distances to water and to land, measured on
 * that grid, then decide the coast line and the shallows. Colouring, softening of the borders and
 * the frame follow in that order, each working over the one before.
 */
#include "world_image.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace nc::mapmaker {

namespace {

using Point = WorldShape::Point;

constexpr int smoothSteps = 8;       // pieces of each smoothed segment
constexpr float shallowPixels = 14;  // water this near a shore is shallow
constexpr int framePixels = 5;

Color32 colourOf(WorldGround g) {
    switch (g) {
        case WorldGround::desert:
            return {228, 204, 152, 255};
        case WorldGround::green:
            return {126, 166, 86, 255};
        case WorldGround::steppe:
            return {186, 182, 114, 255};
        case WorldGround::hills:
            return {180, 140, 100, 255};
        case WorldGround::water:
            return {52, 96, 150, 255};
    }
    return {228, 204, 152, 255};
}
constexpr Color32 shallowWater{100, 150, 190, 255};
constexpr Color32 coastLine{112, 94, 68, 255};
constexpr Color32 hillMark{122, 88, 60, 255};
constexpr Color32 duneMark{210, 182, 128, 255};
constexpr Color32 frameOuter{84, 60, 40, 255};
constexpr Color32 frameInner{160, 124, 82, 255};

// Moves from a at t = 0 to b at t = 1; t must stay in that range to fit a byte. The subtraction is
// done in int, so falling channels work: 100 to 52 at t = 0.5 gives 76.
Color32 mix(Color32 a, Color32 b, float t) {
    const auto channel = [t](unsigned char x, unsigned char y) {
        return static_cast<unsigned char>(std::lround(x + (y - x) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), 255};
}

// Catmull-Rom through the given points, so that a few points make a natural coast or river.
std::vector<Point> smoothed(const std::vector<Point>& p, bool closed) {
    // Needs at least one point. Three points give 3 x 8 = 24 when closed, and 2 x 8 + 1 = 17 when
    // open.
    const auto n = static_cast<int>(p.size());
    const auto get = [&](int i) {
        if (closed) {
            // The second modulo handles negative indices: with 5 points, -1 % 5 is -1, and (-1 +
            // 5) % 5 gives 4, the last point.
            return p[static_cast<std::size_t>((i % n + n) % n)];
        }
        // An open line has no neighbour beyond its ends, so the end point stands in for it.
        return p[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
    };
    std::vector<Point> out;
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        // The piece runs from b to c; a and d just bend it, which makes neighbouring pieces join
        // smoothly.
        const Point a = get(i - 1), b = get(i), c = get(i + 1), d = get(i + 2);
        for (int s = 0; s < smoothSteps; ++s) {
            const float t = static_cast<float>(s) / smoothSteps;
            const float t2 = t * t, t3 = t2 * t;
            const auto f = [&](float pa, float pb, float pc, float pd) {
                // At t = 0 this is exactly pb, so the curve passes through the given points.
                return 0.5f * (2 * pb + (pc - pa) * t + (2 * pa - 5 * pb + 4 * pc - pd) * t2 +
                               (3 * pb - pa - 3 * pc + pd) * t3);
            };
            out.push_back({f(a.x, b.x, c.x, d.x), f(a.y, b.y, c.y, d.y)});
        }
    }
    if (!closed) {
        // The steps stop short of t = 1, which the next piece supplies as its own start; the last
        // piece has none after it.
        out.push_back(p.back());
    }
    return out;
}

// A grid of grounds, one per pixel, that shapes are painted into. Both fill and stroke clip to the
// grid, so shapes may reach past its edges. Pixels no shape covers keep the WorldGround whose
// value is zero.
class Canvas {
  public:
    explicit Canvas(const WorldSource& map)
        : w_(map.width), h_(map.height), ground_(static_cast<std::size_t>(w_) * h_) {}

    WorldGround at(int x, int y) const { return ground_[index(x, y)]; }
    int width() const { return w_; }
    int height() const { return h_; }

    void draw(const WorldShape& shape) {
        std::vector<Point> pixels;
        const bool closed = shape.form == WorldShape::Form::area;
        for (const auto& p :
             shape.form == WorldShape::Form::spot ? shape.points : smoothed(shape.points, closed)) {
            // Shape points are measured from the middle of the map with y upwards, pixels from the
            // top left with y downwards. On a 1000 x 600 map the point (100, 50) lands at (600,
            // 250).
            pixels.push_back({static_cast<float>(w_) / 2 + p.x, static_cast<float>(h_) / 2 - p.y});
        }
        switch (shape.form) {
            case WorldShape::Form::area:
                fill(pixels, shape.ground);
                break;
            case WorldShape::Form::line:
                // Each stroke has round ends, so neighbouring pieces overlap at the joint and
                // leave no notch.
                for (std::size_t i = 1; i < pixels.size(); ++i) {
                    stroke(pixels[i - 1], pixels[i], shape.width / 2, shape.ground);
                }
                break;
            case WorldShape::Form::spot:
                // A stroke of no length is a disc. For a spot the width is its radius, whereas a
                // line is given half its width.
                stroke(pixels[0], pixels[0], shape.width, shape.ground);
                break;
        }
    }

  private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * w_ + x; }

    // Even-odd scanlines through the pixel centres.
    void fill(const std::vector<Point>& poly, WorldGround g) {
        std::vector<float> crossings;
        for (int y = 0; y < h_; ++y) {
            const float cy = static_cast<float>(y) + 0.5f;
            crossings.clear();
            for (std::size_t i = 0; i < poly.size(); ++i) {
                const Point a = poly[i], b = poly[(i + 1) % poly.size()];
                // One end counts as on the line and the other not, so a corner lying exactly on a
                // scanline is not counted twice along an edge chain. Level edges fail the test,
                // which also keeps the division from having a zero divisor.
                if ((a.y <= cy) != (b.y <= cy)) {
                    crossings.push_back(a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x));
                }
            }
            // Sorted, the crossings pair up as entry and exit; a closed outline gives an even
            // number of them.
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                // Picks pixels whose centres lie between the crossings: 2.3 and 5.6 give ceil(1.8)
                // = 2 to floor(5.1) = 5, with centres 2.5 to 5.5.
                const int x0 = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5f)));
                const int x1 =
                    std::min(w_ - 1, static_cast<int>(std::floor(crossings[i + 1] - 0.5f)));
                for (int x = x0; x <= x1; ++x) {
                    ground_[index(x, y)] = g;
                }
            }
        }
    }

    // Every pixel whose centre lies within `radius` of the segment a-b.
    void stroke(Point a, Point b, float radius, WorldGround g) {
        // The box around the segment, widened by the radius and cut to the grid, spares testing
        // every pixel.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - radius)));
        const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + radius)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - radius)));
        const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + radius)));
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length2 = dx * dx + dy * dy;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f - a.x;
                const float py = static_cast<float>(y) + 0.5f - a.y;
                // The share of the way from a to b at which the segment comes nearest to the
                // pixel, held to its ends. With a equal to b it is 0, which avoids dividing by
                // zero.
                const float t =
                    length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0f, 1.0f) : 0;
                const float ex = px - t * dx, ey = py - t * dy;
                if (ex * ex + ey * ey <= radius * radius) {
                    ground_[index(x, y)] = g;
                }
            }
        }
    }

    // The width and height must stay declared before ground_, whose size is computed from them
    // during construction.
    int w_;
    int h_;
    std::vector<WorldGround> ground_;
};

Canvas painted(const WorldSource& map) {
    Canvas canvas(map);
    // Later shapes paint over earlier ones, so their order in the source matters.
    for (const auto& shape : map.shapes) {
        canvas.draw(shape);
    }
    return canvas;
}

// Chamfer distances, in pixels, from every pixel to the nearest one where `from` holds.
template <class F>
std::vector<float> distances(const Canvas& c, F&& from) {
    const int w = c.width(), h = c.height();
    // If no pixel matches `from`, the values stay at about `far`, which callers simply see as a
    // great distance.
    constexpr float far = 1e9f, side = 1, diagonal = 1.4142f;
    std::vector<float> d(static_cast<std::size_t>(w) * h, far);
    const auto at = [&](int x, int y) -> float& { return d[static_cast<std::size_t>(y) * w + x]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (from(c.at(x, y))) {
                at(x, y) = 0;
            }
        }
    }
    const auto relax = [&](int x, int y, int dx, int dy, float step) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < w && ny < h) {
            at(x, y) = std::min(at(x, y), at(nx, ny) + step);
        }
    };
    // This pass carries distances right and down, the next one left and up; each relies on
    // neighbours it has already updated, so the scan directions must match the offsets. A pixel 3
    // across and 1 down from its source gets 2 + 1.4142 = 3.41, a little over the true 3.16.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            relax(x, y, -1, 0, side);
            relax(x, y, 0, -1, side);
            relax(x, y, -1, -1, diagonal);
            relax(x, y, 1, -1, diagonal);
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = w - 1; x >= 0; --x) {
            relax(x, y, 1, 0, side);
            relax(x, y, 0, 1, side);
            relax(x, y, 1, 1, diagonal);
            relax(x, y, -1, 1, diagonal);
        }
    }
    return d;
}

// Little peaks in staggered rows, as old maps draw mountains.
bool hillMarkAt(int x, int y) {
    constexpr int cw = 30, ch = 22;
    const int row = y / ch;
    // Odd rows shift by half a cell, 15 pixels, which gives the stagger.
    const int u = (x + (row % 2) * cw / 2) % cw;
    const int v = y % ch;
    if (v < 5 || v > 15) {
        return false;
    }
    // Two slopes run down from the peak at u = 15, v = 5. At v = 15 they are 10 x 0.8 = 8 pixels
    // out, at u = 7 and 23.
    return std::abs(std::abs(static_cast<float>(u) - 15) - static_cast<float>(v - 5) * 0.8f) < 0.9f;
}

// Shallow arcs scattered over the sand, as dunes.
bool duneMarkAt(int x, int y) {
    constexpr int cw = 64, ch = 40;
    const int row = y / ch;
    const int u = (x + (row % 2) * cw / 2) % cw;
    const int v = y % ch;
    if (u < 4 || u > 22) {
        return false;
    }
    // The arc is highest in its middle, at u = 13 and v = 12, and sinks by 81 / 20, about 4
    // pixels, at u = 4 and 22.
    const float arc = 12 + static_cast<float>((u - 13) * (u - 13)) / 20;
    return std::abs(static_cast<float>(v) - arc) < 0.8f;
}

}  // namespace

platform::Image worldImage(const WorldSource& map) {
    const Canvas canvas = painted(map);
    const int w = canvas.width(), h = canvas.height();
    const auto toWater = distances(canvas, [](WorldGround g) { return g == WorldGround::water; });
    const auto toLand = distances(canvas, [](WorldGround g) { return g != WorldGround::water; });
    platform::Image flat(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto i = static_cast<std::size_t>(y) * w + x;
            const WorldGround g = canvas.at(x, y);
            Color32 c = colourOf(g);
            if (g == WorldGround::water) {
                // The colour deepens away from the shore: 7 pixels out is half way, and from 14 on
                // it is plain water.
                c = mix(shallowWater, c, std::min(1.0f, toLand[i] / shallowPixels));
            } else if (toWater[i] <= 1.5f) {
                // The limit of 1.5 takes in side neighbours of water at 1 and diagonal ones at
                // 1.4142, but not pixels at 2. It comes before the marks so that hills and dunes
                // do not break the coast line.
                c = coastLine;
            } else if (g == WorldGround::hills && hillMarkAt(x, y)) {
                c = hillMark;
            } else if (g == WorldGround::desert && duneMarkAt(x, y)) {
                c = duneMark;
            }
            flat.setPixel(x, y, c);
        }
    }
    // Where two grounds meet, each pixel takes the mean of its neighbours: no stair steps.
    platform::Image image = flat;
    // Starts one pixel in, so the 3 x 3 block stays inside the picture. Colours are read from
    // `flat` and written to `image`; otherwise already softened pixels would smear into the next.
    for (int y = 1; y + 1 < h; ++y) {
        for (int x = 1; x + 1 < w; ++x) {
            const WorldGround g = canvas.at(x, y);
            if (canvas.at(x - 1, y) == g && canvas.at(x + 1, y) == g && canvas.at(x, y - 1) == g &&
                canvas.at(x, y + 1) == g) {
                continue;
            }
            int r = 0, gr = 0, b = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const Color32 n = flat.pixel(x + dx, y + dy);
                    r += n.r;
                    gr += n.g;
                    b += n.b;
                }
            }
            image.setPixel(x, y,
                           {static_cast<unsigned char>(r / 9), static_cast<unsigned char>(gr / 9),
                            static_cast<unsigned char>(b / 9), 255});
        }
    }
    // Drawn last, so the frame covers the outermost pixels that the softening left out.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
            if (edge < framePixels) {
                // With 5 frame pixels the lighter line lies at edge 3, with the darker colour at 0
                // to 2 and at 4.
                image.setPixel(x, y, edge == framePixels - 2 ? frameInner : frameOuter);
            }
        }
    }
    return image;
}

}  // namespace nc::mapmaker
