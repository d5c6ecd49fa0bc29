/*
 * Turns the command line's words into a GameOptions. parseGameOptions walks the arguments as pairs
 * of an option and its value, stores each value as it goes, and after the loop checks the options
 * that depend on --frames. The two local helpers accept a text only when all of it is a number. A
 * refusal returns false with a message ready to print, and what earlier arguments stored stays in
 * the options.
 */
#include "game_options.hpp"

#include <charconv>

namespace nc::app {

namespace {

// from_chars skips no blanks and takes no plus sign, and the test against `end` refuses leftovers:
// "12x" stops at the x and fails. An empty text or a number too large for long long fails through
// `ec`, and `value` then keeps what it had.
bool number(const std::string& text, long long& value) {
    const auto end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// The decimal sign is a point whatever the locale: "1,5" stops at the comma and is refused, while
// "1.5" passes. The range is left to the caller.
bool real(const std::string& text, float& value) {
    const auto end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// The adjacent literals join into one string of static storage, so the pointer stays valid and
// nobody frees it.
const char* gameUsage() {
    return "usage: nilecrest [--size WxH] [--ui-scale X] [--quality 1|2|4] [--data-dir DIR]\n"
           "                 [--seed N] [--script FILE] [--screenshot FILE --frames N]\n"
           "                 [--check FILE --frames N] [--layout-report FILE --frames N]\n"
           "                 [--frame-file FILE --frames N] [--map-editor CITY]\n"
           "  --script FILE      run headless-driver commands in the game before the first frame\n"
           "                     (given more than once: the files run one after the other)\n"
           "  --screenshot FILE  render --frames N frames, write the last as PNG and exit\n"
           "  --frames N         run N frames and exit\n"
           "  --check FILE       after the last of --frames N frames, run headless-driver\n"
           "                     commands; a failed expect exits with status 1\n"
           "  --layout-report FILE\n"
           "                     after the last of --frames N frames, write each text under\n"
           "                     12 px, control under 40 px and pair of panels over each other\n"
           "                     to FILE, one a line; exit 1 when there is any\n"
           "  --frame-file FILE  write the number of each frame drawn to FILE, so that a test's\n"
           "                     pointer can wait for the game's clock rather than its own\n"
           "  --size WxH         window size in pixels (default 1280x720)\n"
           "  --ui-scale X       size of the panels (default: as last set with + and - or in\n"
           "                     the settings, or fitted to the window)\n"
           "  --quality 1|2|4    detail of the view: 1 plain, 2 rippling water and reeds,\n"
           "                     4 also shadows (default: as chosen in the settings, else\n"
           "                     from the measured frame rate)\n"
           "  --data-dir DIR     the game's data folder\n"
           "  --seed N           seed of the game's random source (default 1)\n"
           "  --map-editor CITY  paint the map of CITY (\"assets/map sources/CITY.txt\") instead\n"
           "                     of playing; saving writes its source, map picture and scene\n";
}

// Asking for help also returns false, with the bare usage text as the message. When an option is
// repeated the last value wins, except for --script and --check, which add to their lists in the
// order given.
bool parseGameOptions(const std::vector<std::string>& args, GameOptions& o, std::string& message) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            message = gameUsage();
            return false;
        }
        // Past the help options everything takes a value, so a word in last place is either
        // unknown or incomplete. This test must come before the value is read, or `args[++i]`
        // would run past the end.
        if (i + 1 >= args.size()) {
            message = "nilecrest: " + a + " is not an option or lacks its value\n" + gameUsage();
            return false;
        }
        // Moving `i` here consumes the value, and the loop's own step then lands on the next
        // option. The value is taken as it stands, even with leading dashes: after --script,
        // "--help" is a file name.
        const std::string& value = args[++i];
        long long n = 0;
        if (a == "--map-editor") {
            o.mapEditor = value;
        } else if (a == "--script") {
            o.scripts.emplace_back(value);
        } else if (a == "--check") {
            o.checks.emplace_back(value);
        } else if (a == "--layout-report") {
            o.layoutReport = value;
        } else if (a == "--frame-file") {
            o.frameFile = value;
        } else if (a == "--screenshot") {
            o.screenshot = value;
        } else if (a == "--frames") {
            // `n` is compared only once the text has parsed. The lower limit keeps 0 free to mean
            // "no frame count", and the upper one makes the cast to int lossless.
            if (!number(value, n) || n < 1 || n > 1000000) {
                message =
                    "nilecrest: --frames needs a whole number from 1, not \"" + value + "\"\n";
                return false;
            }
            o.frames = static_cast<int>(n);
        } else if (a == "--size") {
            const auto x = value.find('x');
            long long w = 0, h = 0;
            // The missing "x" is tested first, since npos + 1 would wrap round to 0. "1920x1080"
            // splits into 1920 and 1080; "800x" leaves an empty height and "800x600x2" the height
            // "600x2", and `number` refuses both.
            if (x == std::string::npos || !number(value.substr(0, x), w) ||
                !number(value.substr(x + 1), h) || w < 320 || h < 240 || w > 8192 || h > 8192) {
                message = "nilecrest: --size needs WxH, at least 320x240, not \"" + value + "\"\n";
                return false;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--ui-scale") {
            // The parsed number goes straight into the options before its range is tested, so a
            // refused scale such as 9 is still stored there.
            if (!real(value, o.uiScale) || o.uiScale < 0.5f || o.uiScale > 4) {
                message =
                    "nilecrest: --ui-scale needs a number from 0.5 to 4, not \"" + value + "\"\n";
                return false;
            }
        } else if (a == "--quality") {
            // Compared as text, so "02" is refused and the value is known to be one digit, which
            // the subtraction below relies on: '4' - '0' is 4.
            if (value != "1" && value != "2" && value != "4") {
                message = "nilecrest: --quality needs 1, 2 or 4, not \"" + value + "\"\n";
                return false;
            }
            o.quality = value[0] - '0';
        } else if (a == "--data-dir") {
            o.dataFolder = value;
        } else if (a == "--seed") {
            if (!number(value, n) || n < 0) {
                message = "nilecrest: --seed needs a whole number, not \"" + value + "\"\n";
                return false;
            }
            o.seed = static_cast<std::uint64_t>(n);
        } else {
            message = "nilecrest: unknown option " + a + "\n" + gameUsage();
            return false;
        }
    }
    // These checks wait until the loop has ended because --frames may come after the option that
    // needs it. The loop refuses a count of 0, so with the default in `o` a 0 here means that it
    // was not given.
    if (!o.screenshot.empty() && o.frames == 0) {
        message = "nilecrest: --screenshot needs --frames N\n";
        return false;
    }
    if (!o.layoutReport.empty() && o.frames == 0) {
        message = "nilecrest: --layout-report needs --frames N\n";
        return false;
    }
    if (!o.frameFile.empty() && o.frames == 0) {
        message = "nilecrest: --frame-file needs --frames N\n";
        return false;
    }
    if (!o.checks.empty() && o.frames == 0) {
        message = "nilecrest: --check needs --frames N\n";
        return false;
    }
    return true;
}

}  // namespace nc::app
