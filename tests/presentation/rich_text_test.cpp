/*
 * Checks the markup parser by turning its runs back into one line of short words and comparing
 * that with an expected line. A text goes through the parser, one overload describes each run, and
 * the other joins the words with blanks. A wrong split, a lost style or a tag taken for text
 * therefore shows up as a readable difference.
 */
#include "presentation/rich_text.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace nc {
namespace {

// One run as a short word: 'text', sprite8, space0.3em, NL; then {colour,size,b} when styled.
std::string describe(const RichRun& run) {
    std::string out;
    switch (run.kind) {
        case RichRun::Kind::text:
            out = "'" + run.text + "'";
            break;
        case RichRun::Kind::sprite:
            out = "sprite" + std::to_string(run.sprite);
            break;
        case RichRun::Kind::space: {
            char amount[32];
            // %g drops trailing zeros, so 0.3 prints as 0.3 and 12 as 12.
            std::snprintf(amount, sizeof amount, "%g", run.space);
            out = std::string("space") + amount +
                  (run.spaceUnit == RichRun::SpaceUnit::em ? "em" : "px");
            break;
        }
        case RichRun::Kind::lineBreak:
            out = "NL";
            break;
    }
    // Parts are added in a fixed order, colour, size, bold, with a comma between them. A break or
    // sprite carries a style too, as in NL{34}.
    std::string style;
    if (run.style.color) {
        char hex[16];
        const Color32 c = *run.style.color;
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X", c.r, c.g, c.b);
        style += hex;
        // Alpha is written only when it is not opaque, so #11223344 keeps its 44 while a six-digit
        // colour stays at six.
        if (c.a != 255) {
            std::snprintf(hex, sizeof hex, "%02X", c.a);
            style += hex;
        }
    }
    if (run.style.size) {
        style += (style.empty() ? "" : ",") + std::to_string(*run.style.size);
    }
    if (run.style.bold) {
        style += style.empty() ? "b" : ",b";
    }
    return style.empty() ? out : out + "{" + style + "}";
}

std::string describe(const std::string& text) {
    std::string out;
    for (const auto& run : parseRichText(text)) {
        out += (out.empty() ? "" : " ") + describe(run);
    }
    return out;
}

struct Case {
    const char* input;
    const char* runs;
};

TEST(RichText, ParsesTheGameMarkup) {
    // Colour and size nest: closing size 40 inside size 28 returns to 28. Bold counts its
    // openings, so in the double-bold case y is still bold after one close, and it joins x in a
    // single run because their styles match. A rejected tag merges with the text around it. Hex
    // digits may be in either case, while tag names must be lower case.
    const Case cases[] = {
        {"", ""},
        {"Not enough gold!", "'Not enough gold!'"},
        // A floating change: the colour is never closed and runs to the end.
        {"<color=#96FF78>+5 <sprite=8>", "'+5 '{#96FF78} sprite8{#96FF78}"},
        {"<color=#FF8278>-2 <sprite=0></color>\n<color=#96FF78>+4 <sprite=8>",
         "'-2 '{#FF8278} sprite0{#FF8278} NL '+4 '{#96FF78} sprite8{#96FF78}"},
        // A message card: bold title, then the story in size 34 after the break.
        {"<b>Raid</b><size=34>\nThey came.", "'Raid'{b} NL{34} 'They came.'{34}"},
        {"a<size=28>b<size=40>c</size>d</size>e", "'a' 'b'{28} 'c'{40} 'd'{28} 'e'"},
        {"<color=#5A9642>a<color=#CD6868>b</color>c</color>d",
         "'a'{#5A9642} 'b'{#CD6868} 'c'{#5A9642} 'd'"},
        {"<b><b>x</b>y</b>z", "'xy'{b} 'z'"},
        {"<color=#a4be59>x", "'x'{#A4BE59}"},
        {"<color=#11223344>x", "'x'{#11223344}"},
        {"x<space=0.3em>y<space=12>z<space=4px>", "'x' space0.3em 'y' space12px 'z' space4px"},
        {"<sprite=13><sprite=0>", "sprite13 sprite0"},
        {"a\n\nb", "'a' NL NL 'b'"},
        {"• 3 <sprite=1>", "'• 3 ' sprite1"},
        // Closing what was never opened changes nothing.
        {"</color></size></b>x", "'x'"},
        // Unknown or malformed tags stay as they were written.
        {"<i>x</i>", "'<i>x</i>'"},
        {"<color=#12345>x", "'<color=#12345>x'"},
        {"<color=#GG0000>x", "'<color=#GG0000>x'"},
        {"<color=red>x", "'<color=red>x'"},
        {"<size=>x<size=-3>y<size=3.5>", "'<size=>x<size=-3>y<size=3.5>'"},
        {"<size=123456>x", "'<size=123456>x'"},
        {"<sprite=a><sprite=>", "'<sprite=a><sprite=>'"},
        {"<space=em><space=.><space=1.2.3>", "'<space=em><space=.><space=1.2.3>'"},
        {"<B>x", "'<B>x'"},
        {"1 < 2 and 3 > 2", "'1 < 2 and 3 > 2'"},
        {"<<b>x", "'<' 'x'{b}"},
        {"<b", "'<b'"},
        {"<b\n>x", "'<b' NL '>x'"},
        {"<>", "'<>'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describe(c.input), c.runs) << "input: " << c.input;
    }
}

}  // namespace
}  // namespace nc
