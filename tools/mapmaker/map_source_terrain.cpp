/*
 * Carries a painted picture back into the source text. The pixels become terrain rows first; then
 * the text is copied line by line, with those rows put in place of the old ones. The error list
 * must be empty on entry, since any message in it stops the work before the copy, leaving `out`
 * untouched.
 */
#include "map_source_terrain.hpp"

#include <optional>

namespace nc::mapmaker {

namespace {

// Red alone picks the tile, so these values must match colourOf in map_output.cpp. Red 200 covers
// both rocks and project ground; the tile's earlier ground decides, so rock painted on any other
// tile becomes '#'.
std::optional<char> terrainChar(std::uint8_t red, Ground was) {
    switch (red) {
        case 220:
            return '.';
        case 160:
            return ':';
        case 50:
            return '%';
        case 60:
            return '~';
        case 200:
            return was == Ground::project ? 'P' : '#';
        case 210:
            return 's';
        case 190:
            return 'c';
        default:
            return std::nullopt;
    }
}

// Dropping '\r' lets section words be found in text with Windows line ends too.
std::string_view trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

bool repaintedSource(std::string_view text, const MapSource& map, const platform::Image& image,
                     std::string& out, std::vector<std::string>& errors) {
    // A larger picture passes, and its top left map.size x map.size pixels are read.
    if (image.width < map.size || image.height < map.size) {
        errors.push_back("the picture is " + std::to_string(image.width) + " x " +
                         std::to_string(image.height) + ", the map " + std::to_string(map.size) +
                         " tiles a side");
        return false;
    }
    std::vector<std::string> rows(static_cast<std::size_t>(map.size));
    for (int z = 0; z < map.size; ++z) {
        for (int x = 0; x < map.size; ++x) {
            const auto c = terrainChar(image.pixel(x, z).r, map.groundAt(x, z));
            if (!c) {
                errors.push_back("tile x" + std::to_string(x) + " z" + std::to_string(z) +
                                 " is painted in no map colour");
                // Goes on to report every bad tile. The row is now too short, but the check below
                // returns before it is used.
                continue;
            }
            rows[static_cast<std::size_t>(z)] += *c;
        }
    }
    if (!errors.empty()) {
        return false;
    }
    out.clear();
    bool inTerrain = false;
    bool written = false;
    std::size_t start = 0;
    // With <=, text that ends in a line break gives one last empty piece, which adds nothing, so
    // the copy ends just as the original did.
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        const auto word = trimmed(line);
        // Tested before the copy so that the "end" line is kept; inTerrain is set after the copy
        // so that the "terrain" line is kept as well.
        if (inTerrain && word == "end") {
            inTerrain = false;
        }
        if (!inTerrain) {
            out.append(line);
            if (!last) {
                out += '\n';
            }
        }
        if (!written && word == "terrain") {
            for (const auto& row : rows) {
                out += row + '\n';
            }
            inTerrain = true;
            written = true;
        }
        if (last) {
            break;
        }
        start = end + 1;
    }
    if (!written) {
        errors.push_back("the source has no terrain section");
        return false;
    }
    return true;
}

}  // namespace nc::mapmaker
