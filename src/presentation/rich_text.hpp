#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.hpp"

namespace nc {

// The style a run is drawn in. An empty colour or size means the label's own.
struct RichStyle {
    std::optional<Color32> color;
    std::optional<int> size;
    bool bold = false;
    bool operator==(const RichStyle&) const = default;
};

// One piece of a laid-out text. Every line break of the input is a run of its own, so text runs
// never hold a '\n'; adjacent text in the same style is one run.
struct RichRun {
    enum class Kind { text, sprite, space, lineBreak };
    enum class SpaceUnit { pixels, em };

    Kind kind = Kind::text;
    std::string text;  // text runs
    int sprite = 0;    // sprite runs: the icon's index in the sheet
    double space = 0;  // space runs: the horizontal gap
    SpaceUnit spaceUnit = SpaceUnit::pixels;
    RichStyle style;
    bool operator==(const RichRun&) const = default;
};

// Understands <color=#RRGGBB> (or #RRGGBBAA), </color>, <size=N>, </size>, <b>, </b>,
// <sprite=N> and <space=X>, <space=Xpx>, <space=Xem>. Colour and size nest as stacks; a closing
// tag with nothing open is dropped. Anything else between '<' and '>' (an unknown tag, a bad
// value, a '<' that never closes) stays in the text as written.
std::vector<RichRun> parseRichText(std::string_view text);

}  // namespace nc
