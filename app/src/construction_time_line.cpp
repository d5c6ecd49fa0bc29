/*
 * Turns a multi-line time text into one line by swapping newlines for spaces.
 */
#include "construction_time_line.hpp"

#include <algorithm>

namespace nc::app {

std::string constructionTimeLine(const std::string& text) {
    // The newline is part of the match, so "0.5\nmonths" is kept.
    if (text.rfind("0\n", 0) == 0) {
        return "";
    }
    std::string line = text;
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

}  // namespace nc::app
