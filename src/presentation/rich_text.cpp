/*
 * Turns marked-up label text into a flat list of runs in one left-to-right pass. parseRichText
 * cuts the input at '<' and line breaks and feeds the pieces to a Parser, which tracks the open
 * colours, sizes and bold depth and stamps the current style on each run it creates. The value
 * parsers return nullopt for a malformed value, apply then answers false, and the '<' goes out as
 * plain text, so bad markup stays visible instead of stopping the parse.
 */
#include "presentation/rich_text.hpp"

#include <charconv>

namespace nc {

namespace {

// Longer numbers than these are not sizes, icons or gaps anyone writes; they stay literal.
constexpr std::size_t maxIntDigits = 4;
// Counted after the unit suffix is taken off, with the decimal point included.
constexpr std::size_t maxSpaceChars = 8;

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// With six digits the loop fills three channels and alpha keeps its preset 255: "#FF8000" gives
// 255, 128, 0, 255.
std::optional<Color32> parseColor(std::string_view v) {
    if (v.size() != 7 && v.size() != 9) {
        return std::nullopt;
    }
    if (v[0] != '#') {
        return std::nullopt;
    }
    unsigned char channels[4] = {0, 0, 0, 255};
    // Both accepted lengths are odd, so whenever the first digit of a pair is in range the second
    // is too.
    for (std::size_t c = 0; c * 2 + 1 < v.size(); ++c) {
        const int hi = hexDigit(v[1 + c * 2]);
        const int lo = hexDigit(v[2 + c * 2]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        channels[c] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<int> parseCount(std::string_view v) {
    if (v.empty() || v.size() > maxIntDigits) {
        return std::nullopt;
    }
    for (const char c : v) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    int n = 0;
    // The result code can be ignored: only one to four digits get this far, so the value is 0 to
    // 9999.
    std::from_chars(v.data(), v.data() + v.size(), n);
    return n;
}

struct Space {
    double amount = 0;
    RichRun::SpaceUnit unit = RichRun::SpaceUnit::pixels;
};

// "1.5em" gives 1.5 em, while "20" and "20px" both give 20 pixels. A bare "em" keeps its letters
// and is refused by the scan below.
std::optional<Space> parseSpace(std::string_view v) {
    Space space;
    if (v.size() > 2 && v.ends_with("em")) {
        space.unit = RichRun::SpaceUnit::em;
        v.remove_suffix(2);
    } else if (v.size() > 2 && v.ends_with("px")) {
        v.remove_suffix(2);
    }
    if (v.empty() || v.size() > maxSpaceChars) {
        return std::nullopt;
    }
    bool digit = false;
    bool point = false;
    // The scan keeps out forms that from_chars would accept for a double: a minus sign, an
    // exponent, "inf" and "nan".
    for (const char c : v) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // A lone "." passes the scan, so at least one digit is demanded here.
    if (!digit) {
        return std::nullopt;
    }
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), space.amount);
    if (ec != std::errc() || end != v.data() + v.size()) {
        return std::nullopt;
    }
    return space;
}

class Parser {
  public:
    std::vector<RichRun> runs;

    // Extends the last run when it is text in the current style. That joins the pieces left by a
    // rejected tag: "a<x" arrives as "a", "<" and "x" and becomes one run.
    void literal(std::string_view s) {
        if (s.empty()) {
            return;
        }
        if (runs.empty() || runs.back().kind != RichRun::Kind::text ||
            runs.back().style != style()) {
            runs.push_back(run(RichRun::Kind::text));
        }
        runs.back().text.append(s);
    }

    void lineBreak() { runs.push_back(run(RichRun::Kind::lineBreak)); }

    // False when `tag` (the text between '<' and '>') is not a tag this markup knows.
    bool apply(std::string_view tag) {
        if (tag == "b") {
            ++boldDepth_;
        } else if (tag == "/b") {
            // A stray closing tag must not push the depth below zero, or the next <b> would only
            // bring it back to zero and show nothing.
            if (boldDepth_ > 0) {
                --boldDepth_;
            }
        } else if (tag == "/color") {
            if (!colors_.empty()) {
                colors_.pop_back();
            }
        } else if (tag == "/size") {
            if (!sizes_.empty()) {
                sizes_.pop_back();
            }
        } else if (startsWith(tag, "color=")) {
            const auto color = parseColor(tag.substr(6));
            // The value is checked before anything is pushed, so a refused tag leaves the stacks
            // and the runs untouched.
            if (!color) {
                return false;
            }
            colors_.push_back(*color);
        } else if (startsWith(tag, "size=")) {
            const auto size = parseCount(tag.substr(5));
            if (!size) {
                return false;
            }
            sizes_.push_back(*size);
        } else if (startsWith(tag, "sprite=")) {
            const auto index = parseCount(tag.substr(7));
            if (!index) {
                return false;
            }
            runs.push_back(run(RichRun::Kind::sprite));
            runs.back().sprite = *index;
        } else if (startsWith(tag, "space=")) {
            const auto space = parseSpace(tag.substr(6));
            if (!space) {
                return false;
            }
            runs.push_back(run(RichRun::Kind::space));
            runs.back().space = space->amount;
            runs.back().spaceUnit = space->unit;
        } else {
            return false;
        }
        return true;
    }

  private:
    // The style is copied at creation, so tags that come later do not alter runs already made.
    RichRun run(RichRun::Kind kind) const {
        RichRun r;
        r.kind = kind;
        r.style = style();
        return r;
    }

    RichStyle style() const {
        RichStyle s;
        if (!colors_.empty()) {
            s.color = colors_.back();
        }
        if (!sizes_.empty()) {
            s.size = sizes_.back();
        }
        s.bold = boldDepth_ > 0;
        return s;
    }

    // The innermost open value is at the back; popping it brings the enclosing one back.
    std::vector<Color32> colors_;
    std::vector<int> sizes_;
    int boldDepth_ = 0;
};

}  // namespace

std::vector<RichRun> parseRichText(std::string_view text) {
    Parser parser;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t special = text.find_first_of("<\n", i);
        if (special == std::string_view::npos) {
            parser.literal(text.substr(i));
            break;
        }
        parser.literal(text.substr(i, special - i));
        if (text[special] == '\n') {
            parser.lineBreak();
            i = special + 1;
            continue;
        }
        // A tag ends at the first '>' and holds no '<' or line break.
        const std::size_t end = text.find_first_of("<>\n", special + 1);
        // The test for '>' fails when a '<' or line break comes first, and apply is then not
        // called.
        if (end != std::string_view::npos && text[end] == '>' &&
            parser.apply(text.substr(special + 1, end - special - 1))) {
            i = end + 1;
        } else {
            // Only the '<' is given out and the scan resumes right behind it, so a tag inside the
            // refused text still counts: "<<b>" yields a literal "<" and then opens bold.
            parser.literal("<");
            i = special + 1;
        }
    }
    // The runs are a member of a local, which return does not move by itself; without std::move
    // they would be copied.
    return std::move(parser.runs);
}

}  // namespace nc
