#pragma once

#include <functional>

namespace nc {

struct Vec2 {
    float x = 0;
    float y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const Vec3&) const = default;
};

struct Color32 {
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
    unsigned char a = 255;
    bool operator==(const Color32&) const = default;
};

// World point to screen point, as the main camera sees it; on-screen tells whether it is in front.
struct ScreenPoint {
    Vec2 pos;
    bool inFront = true;
};
using Projection = std::function<ScreenPoint(Vec3)>;

}  // namespace nc
