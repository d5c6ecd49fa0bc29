#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nc::mapmaker {

// What a stretch of the world map shows.
enum class WorldGround { desert, green, steppe, hills, water };

// One drawn shape of a world map, in map units: picture pixels from the picture's centre, x to
// the right and y up, as the cities' icon positions are given.
struct WorldShape {
    enum class Form { area, line, spot };
    Form form = Form::area;
    WorldGround ground = WorldGround::desert;
    float width = 0;  // a line's width, a spot's radius
    struct Point {
        float x = 0;
        float y = 0;
    };
    std::vector<Point> points;  // an area's outline or a line's course, smoothed when drawn
    int line = 0;
};

// A campaign's world map as written in its text source: desert painted over by shapes in order.
struct WorldSource {
    std::string map;
    int width = 0;
    int height = 0;
    std::vector<WorldShape> shapes;
};

// The first keyword of a source says which map it is.
bool isWorldSource(std::string_view text);

// Reads and checks a world map source. False when anything is wrong; `errors` then holds every
// problem found, one a line, each naming its source line where there is one.
bool readWorldSource(std::string_view text, WorldSource& map, std::vector<std::string>& errors);

}  // namespace nc::mapmaker
