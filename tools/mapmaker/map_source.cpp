/*
 * Reads the text form of a city map into a MapSource and gathers messages about what is wrong with
 * it. Reader takes the lines in order: keyword lines go straight into the map, while terrain and
 * height rows are kept as text until the end. Its finish step then checks their shape and turns
 * them into tiles, so it has to follow readLines. The checks on what is placed on the map run
 * last, and just when reading left no message.
 */
#include "map_source.hpp"

#include <optional>

#include "map_checks.hpp"
#include "source_words.hpp"

namespace nc::mapmaker {

namespace {

// terrainChar in map_source_terrain.cpp writes these same characters, so a new ground needs an
// entry in both.
std::optional<Ground> groundOf(char c) {
    switch (c) {
        case '.':
            return Ground::dry;
        case ':':
            return Ground::moist;
        case '%':
            return Ground::wet;
        case '~':
            return Ground::water;
        case '#':
            return Ground::blocked;
        case 's':
            return Ground::stone;
        case 'c':
            return Ground::copper;
        case 'P':
            return Ground::project;
        default:
            return std::nullopt;
    }
}

// Visible ASCII is shown in quotes, anything else by its value: a blank becomes "byte 32". The
// cast keeps bytes above 127 from showing as negative numbers where char is signed.
std::string printable(char c) {
    if (c >= 33 && c < 127) {
        return std::string("'") + c + "'";
    }
    return "byte " + std::to_string(static_cast<unsigned char>(c));
}

// Collects the source line by line, with grid_ as its one piece of mode: null between sections,
// set while rows are being gathered. It holds references to the caller's map and error list, so
// both must outlive it.
class Reader {
  public:
    Reader(MapSource& map, std::vector<std::string>& errors) : map_(map), errors_(errors) {}

    void readLines(std::string_view text) {
        forEachLine(text, [this](int number, std::string_view line) { readLine(number, line); });
        if (grid_ != nullptr) {
            fail(at(gridStart_) + "the " + gridName_ + " section has no closing \"end\"");
        }
    }

    // The missing city, view and terrain are reported together where possible. From there on each
    // failed step returns, because the tile loop indexes both grids by the same size.
    void finish() {
        if (map_.city.empty()) {
            fail("the source names no city (a line \"city <name>\")");
        }
        if (!sawView_) {
            fail("the source gives no starting view (a line \"view <x> <z> <angle>\")");
        }
        // A section that was opened but held no rows counts as missing as well.
        if (terrainRows_.empty()) {
            fail("the source has no terrain section");
            return;
        }
        if (heightRows_.empty()) {
            fail("the source has no heights section");
            return;
        }
        // The number of terrain rows fixes the side of the map; the row widths and the heights are
        // measured against it.
        const int size = static_cast<int>(terrainRows_.size());
        if (size < 4) {
            fail("the terrain has only " + std::to_string(size) + " rows; a map has at least 4");
            return;
        }
        // The heights are compared just when the terrain is square, since its row count is the
        // measure for both.
        if (!sameShape("terrain", terrainRows_, terrainLines_, size) ||
            !sameShape("heights", heightRows_, heightLines_, size)) {
            return;
        }
        map_.size = size;
        // Every tile gets a default first, so an unknown character leaves a valid tile behind
        // while the loop goes on to report the others.
        map_.ground.assign(static_cast<std::size_t>(size) * size, Ground::dry);
        map_.level.assign(map_.ground.size(), 0);
        for (int z = 0; z < size; ++z) {
            for (int x = 0; x < size; ++x) {
                const auto i = static_cast<std::size_t>(z) * size + x;
                const char t = terrainRows_[z][x];
                const char h = heightRows_[z][x];
                if (const auto g = groundOf(t)) {
                    map_.ground[i] = *g;
                } else {
                    fail(at(terrainLines_[z]) + "unknown terrain character " + printable(t) +
                         " at column " + std::to_string(x) + " (known: . : % ~ # s c P)");
                }
                if (h >= '0' && h <= '9') {
                    // The digits are consecutive, so '3' - '0' gives level 3.
                    map_.level[i] = h - '0';
                } else {
                    fail(at(heightLines_[z]) + "unknown height character " + printable(h) +
                         " at column " + std::to_string(x) + " (a terrace level 0 to 9)");
                }
            }
        }
    }

  private:
    void fail(std::string message) { errors_.push_back(std::move(message)); }

    // Reports every row of the wrong width, not just the first. The vector lines runs parallel to
    // rows and gives the source line of each.
    bool sameShape(const std::string& name, const std::vector<std::string>& rows,
                   const std::vector<int>& lines, int size) {
        if (static_cast<int>(rows.size()) != size) {
            fail("the " + name + " section has " + std::to_string(rows.size()) +
                 " rows, the terrain " + std::to_string(size));
            return false;
        }
        bool ok = true;
        for (std::size_t z = 0; z < rows.size(); ++z) {
            if (static_cast<int>(rows[z].size()) != size) {
                fail(at(lines[z]) + name + " row " + std::to_string(z) + " has " +
                     std::to_string(rows[z].size()) + " tiles; a map of " + std::to_string(size) +
                     " rows is " + std::to_string(size) + " tiles wide");
                ok = false;
            }
        }
        return ok;
    }

    void readLine(int number, std::string_view line) {
        // Section rows must be caught before the line is split into words: here '#' is a rock
        // tile, while splitWords would take it for the start of a comment. The closing "end" has
        // to be the whole line, without blanks.
        if (grid_ != nullptr) {
            if (line == "end") {
                grid_ = nullptr;
                return;
            }
            grid_->emplace_back(line);
            gridLines_->push_back(number);
            return;
        }
        // No words means a blank line, a comment, or a split error that keywordLine has already
        // reported.
        const auto words = keywordLine(number, line, errors_);
        if (words.empty()) {
            return;
        }
        const auto& key = words[0];
        if (key == "terrain" || key == "heights") {
            openGrid(number, key, words);
        } else if (key == "city") {
            readCity(number, words);
        } else if (key == "view") {
            readView(number, words);
        } else if (key == "site") {
            readSite(number, words);
        } else if (key == "block") {
            readBlock(number, words);
        } else if (key == "route") {
            readRoute(number, words);
        } else {
            fail(at(number) + "unknown keyword \"" + key +
                 "\" (known: city, view, terrain, heights, site, block, route)");
        }
    }

    void openGrid(int number, const std::string& key, const std::vector<std::string>& words) {
        auto& rows = key == "terrain" ? terrainRows_ : heightRows_;
        if (words.size() != 1) {
            fail(at(number) + "\"" + key + "\" stands alone on its line");
            return;
        }
        // The flags catch a second section even when the first held no rows. The repeated section
        // is still opened, so that its rows are taken as rows and not reported one by one as
        // unknown keywords.
        if (!rows.empty() || (key == "terrain" ? sawTerrain_ : sawHeights_)) {
            fail(at(number) + "a second " + key + " section");
        }
        (key == "terrain" ? sawTerrain_ : sawHeights_) = true;
        // Rows and line numbers are cleared together, as sameShape pairs them by index.
        rows.clear();
        grid_ = &rows;
        gridLines_ = key == "terrain" ? &terrainLines_ : &heightLines_;
        gridLines_->clear();
        gridName_ = key;
        gridStart_ = number;
    }

    void readCity(int number, const std::vector<std::string>& words) {
        // A name with blanks must be quoted, or it counts as several words. An empty quoted name
        // is refused here, because an empty city stands for "not given yet" below and in finish.
        if (words.size() != 2 || words[1].empty()) {
            fail(at(number) + "write city \"<name>\"");
            return;
        }
        if (!map_.city.empty()) {
            fail(at(number) + "a second city line");
            return;
        }
        map_.city = words[1];
    }

    // Reads words[from .. from + count) as numbers; false (and a message) when one is not.
    bool numbers(int number, const std::vector<std::string>& words, std::size_t from,
                 std::size_t count, std::vector<float>& values) {
        // Callers check the word count first, so the range lies within words. Values read before a
        // bad word stay in the vector, which callers then drop.
        for (std::size_t i = from; i < from + count; ++i) {
            const auto value = numberOf(words[i]);
            if (!value) {
                fail(at(number) + "\"" + words[i] + "\" is not a number");
                return false;
            }
            values.push_back(*value);
        }
        return true;
    }

    void readView(int number, const std::vector<std::string>& words) {
        std::vector<float> v;
        if (words.size() != 4) {
            fail(at(number) + "write view <x> <z> <angle>");
            return;
        }
        if (sawView_) {
            fail(at(number) + "a second view line");
            return;
        }
        if (!numbers(number, words, 1, 3, v)) {
            return;
        }
        // Set once the numbers are read, so a view line that failed does not make a later good one
        // count as a second.
        sawView_ = true;
        map_.viewX = v[0];
        map_.viewZ = v[1];
        map_.viewAngle = v[2];
    }

    void readSite(int number, const std::vector<std::string>& words) {
        std::vector<float> v;
        if (words.size() != 5) {
            fail(at(number) + "write site <kind> \"<name>\" <x> <z>");
            return;
        }
        if (!numbers(number, words, 3, 2, v)) {
            return;
        }
        // The values fill SiteSpec in the order of its fields, so reordering those fields would
        // silently swap them. The line number goes along for later messages.
        map_.sites.push_back({words[1], words[2], v[0], v[1], number});
    }

    void readBlock(int number, const std::vector<std::string>& words) {
        std::vector<float> v;
        if (words.size() != 7) {
            fail(at(number) + "write block <x> <z> <width> <depth> <bottom> <top>");
            return;
        }
        if (!numbers(number, words, 1, 6, v)) {
            return;
        }
        map_.blocks.push_back({v[0], v[1], v[2], v[3], v[4], v[5], number});
    }

    void readRoute(int number, const std::vector<std::string>& words) {
        std::vector<float> v;
        // The keyword plus pairs of numbers makes an odd count: "route 1 2 3 4" has 5 words, while
        // 6 would leave half a point.
        if (words.size() < 5 || words.size() % 2 == 0) {
            fail(at(number) + "write route <x> <z> <x> <z> ... (two points at least)");
            return;
        }
        if (!numbers(number, words, 1, words.size() - 1, v)) {
            return;
        }
        RouteSpec route;
        route.line = number;
        for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
            route.points.push_back({v[i], v[i + 1]});
        }
        map_.routes.push_back(std::move(route));
    }

    MapSource& map_;
    std::vector<std::string>& errors_;
    // Each row has its source line at the same index in the matching vector of lines.
    std::vector<std::string> terrainRows_, heightRows_;
    std::vector<int> terrainLines_, heightLines_;
    // Point at the row and line vectors of the open section. They refer to this object's own
    // members, so a copied Reader would go on writing to the first one.
    std::vector<std::string>* grid_ = nullptr;
    std::vector<int>* gridLines_ = nullptr;
    std::string gridName_;
    int gridStart_ = 0;
    // Tell whether a section or view was met at all, which empty rows or zero coordinates cannot
    // show.
    bool sawTerrain_ = false;
    bool sawHeights_ = false;
    bool sawView_ = false;
};

}  // namespace

bool isBuildingLand(Ground g) {
    return g != Ground::water && g != Ground::blocked && g != Ground::project;
}

// Both outputs are reset first, so nothing from an earlier read survives. After a false return the
// map may be partly filled and should not be used. checkMapSource expects a well-formed source,
// hence the test before it.
bool readMapSource(std::string_view text, MapSource& map, std::vector<std::string>& errors) {
    map = MapSource{};
    errors.clear();
    Reader reader(map, errors);
    reader.readLines(text);
    reader.finish();
    if (errors.empty()) {
        checkMapSource(map, errors);
    }
    return errors.empty();
}

}  // namespace nc::mapmaker
