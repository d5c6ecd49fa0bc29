/*
 * Turns the text of a world map source into a WorldSource, gathering complaints instead of
 * stopping at the first. readWorldSource clears both outputs, sends each line through a Reader,
 * and then lets the Reader check what only the whole text can show: that a name and a size were
 * given. Each line is handled by its first word, and a line that fails a check adds a message and
 * leaves the map as it was. The result counts as good when the error list is still empty at the
 * end.
 */
#include "world_source.hpp"

#include <cmath>
#include <optional>

#include "source_words.hpp"

namespace nc::mapmaker {

namespace {

// The largest picture a source may ask for: a 4K screen.
constexpr int largestSide = 4096;

// Matches exactly, capitals included. A new ground needs a branch here and a place in the list
// readShape prints for an unknown one.
std::optional<WorldGround> groundOf(const std::string& word) {
    if (word == "desert")
        return WorldGround::desert;
    if (word == "green")
        return WorldGround::green;
    if (word == "steppe")
        return WorldGround::steppe;
    if (word == "hills")
        return WorldGround::hills;
    if (word == "water")
        return WorldGround::water;
    return std::nullopt;
}

// Fills the caller's map and error list through references, so both must outlive it. Call readLine
// for the lines in order, then finish once.
class Reader {
  public:
    Reader(WorldSource& map, std::vector<std::string>& errors) : map_(map), errors_(errors) {}

    void readLine(int number, std::string_view line) {
        // The error list goes along so that splitting can report too; without words there is no
        // keyword to look at.
        const auto words = keywordLine(number, line, errors_);
        if (words.empty()) {
            return;
        }
        const auto& key = words[0];
        if (key == "world") {
            readName(number, words);
        } else if (key == "size") {
            readSize(number, words);
        } else if (key == "area" || key == "line" || key == "spot") {
            readShape(number, words);
        } else {
            fail(at(number) + "unknown keyword \"" + key +
                 "\" (known: world, size, area, line, spot)");
        }
    }

    // A refused world or size line leaves its field unset, so the source gets the complaint here
    // as well as the one for the line.
    void finish() {
        if (map_.map.empty()) {
            fail("the source names no map (a line \"world <name>\")");
        } else if (!namesAFile(map_.map)) {
            fail("the map name \"" + map_.map +
                 "\" names files: letters, digits, blanks and '-' only");
        }
        if (map_.width == 0) {
            fail("the source gives no picture size (a line \"size <width> <height>\")");
        }
    }

  private:
    void fail(std::string message) { errors_.push_back(std::move(message)); }

    void readName(int number, const std::vector<std::string>& words) {
        // An empty name is refused because an empty map_.map stands for "no world line yet", both
        // below and in finish.
        if (words.size() != 2 || words[1].empty()) {
            fail(at(number) + "write world \"<name>\"");
        } else if (!map_.map.empty()) {
            fail(at(number) + "a second world line");
        } else {
            map_.map = words[1];
        }
    }

    void readSize(int number, const std::vector<std::string>& words) {
        if (words.size() != 3) {
            fail(at(number) + "write size <width> <height>");
            return;
        }
        const auto w = numberOf(words[1]);
        const auto h = numberOf(words[2]);
        // The range is tested before the cast, which keeps the conversion to int within bounds.
        // 640 passes; 640.5 becomes 640, differs from itself and is refused.
        const auto whole = [](std::optional<float> v) {
            return v && *v >= 16 && *v <= largestSide &&
                   *v == static_cast<float>(static_cast<int>(*v));
        };
        if (!whole(w) || !whole(h)) {
            fail(at(number) + "a picture is 16 to " + std::to_string(largestSide) +
                 " whole pixels a side");
            return;
        }
        // An accepted width is at least 16, so zero can only mean that no size has been taken yet.
        if (map_.width != 0) {
            fail(at(number) + "a second size line");
            return;
        }
        map_.width = static_cast<int>(*w);
        map_.height = static_cast<int>(*h);
    }

    // area <ground> x y x y ...   line <ground> <width> x y ...   spot <ground> <radius> x y
    void readShape(int number, const std::vector<std::string>& words) {
        const auto& key = words[0];
        WorldShape shape;
        shape.line = number;
        shape.form = key == "area"   ? WorldShape::Form::area
                     : key == "line" ? WorldShape::Form::line
                                     : WorldShape::Form::spot;
        // Index of the first coordinate: an area has no width or radius word, so its points start
        // one word earlier.
        const std::size_t firstPoint = shape.form == WorldShape::Form::area ? 2 : 3;
        const std::size_t fewest = shape.form == WorldShape::Form::area   ? 3
                                   : shape.form == WorldShape::Form::line ? 2
                                                                          : 1;
        if (words.size() < 2) {
            fail(at(number) + "write " + key + " <ground> ...");
            return;
        }
        const auto ground = groundOf(words[1]);
        if (!ground) {
            fail(at(number) + "unknown ground \"" + words[1] +
                 "\" (known: desert, green, steppe, hills, water)");
            return;
        }
        shape.ground = *ground;
        // The sizes are unsigned, so a short line must not be subtracted: "spot hills" has 2 words
        // against a firstPoint of 3 and gives 0. "line water 6 0 0 50 20" has 7 words, so 4
        // coordinates and two points.
        const std::size_t coordinates = words.size() > firstPoint ? words.size() - firstPoint : 0;
        if (coordinates % 2 != 0 || coordinates / 2 < fewest ||
            (shape.form == WorldShape::Form::spot && coordinates != 2)) {
            fail(at(number) + (shape.form == WorldShape::Form::area
                                   ? "write area <ground> x y x y x y ... (three points at least)"
                               : shape.form == WorldShape::Form::line
                                   ? "write line <ground> <width> x y x y ... (two points at least)"
                                   : "write spot <ground> <radius> x y"));
            return;
        }
        // The count check above has made sure that words[2] exists. For a spot this number is the
        // radius.
        if (firstPoint == 3) {
            const auto width = numberOf(words[2]);
            if (!width || !(*width > 0) || *width > largestSide) {
                fail(at(number) + "\"" + words[2] + "\" is no width: a positive number of pixels");
                return;
            }
            shape.width = *width;
        }
        for (std::size_t i = firstPoint; i + 1 < words.size(); i += 2) {
            const auto x = numberOf(words[i]);
            const auto y = numberOf(words[i + 1]);
            // The origin is the picture's centre, so a side of 4096 reaches only 2048 each way;
            // points beyond the edge are allowed.
            if (!x || !y || std::abs(*x) > largestSide || std::abs(*y) > largestSide) {
                fail(at(number) + "\"" + words[i] + " " + words[i + 1] +
                     "\" is no point of the map");
                return;
            }
            shape.points.push_back({*x, *y});
        }
        // Reached only when every word has passed, so no half-read shape is stored. Appending
        // keeps the source order, which decides what is painted over what.
        map_.shapes.push_back(std::move(shape));
    }

    WorldSource& map_;
    std::vector<std::string>& errors_;
};

}  // namespace

bool isWorldSource(std::string_view text) {
    bool world = false;
    bool decided = false;
    // The first line that splits into words settles the answer; the flag makes later lines count
    // for nothing. Text without such a line gives false.
    forEachLine(text, [&](int, std::string_view line) {
        std::vector<std::string> words;
        std::string why;
        if (!decided && splitWords(line, words, why) && !words.empty()) {
            world = words[0] == "world";
            decided = true;
        }
    });
    return world;
}

bool readWorldSource(std::string_view text, WorldSource& map, std::vector<std::string>& errors) {
    // Clearing first keeps an earlier reading out of the result. On failure the map still holds
    // whatever lines were accepted.
    map = WorldSource{};
    errors.clear();
    Reader reader(map, errors);
    forEachLine(text, [&](int number, std::string_view line) { reader.readLine(number, line); });
    reader.finish();
    return errors.empty();
}

}  // namespace nc::mapmaker
