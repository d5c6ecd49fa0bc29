#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nc::mapmaker {

// Calls f(number, line) for every line of a source, numbered from 1, without its line break.
template <class F>
void forEachLine(std::string_view text, F&& f) {
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        auto line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        f(++number, line);
        start = end + 1;
    }
}

// Words of a keyword line; a word in double quotes may hold blanks and a '#' ends the line.
// False (and why) when a quoted word is not closed.
bool splitWords(std::string_view line, std::vector<std::string>& words, std::string& why);

// The words of source line `number`; none for a blank or comment line, and none for a line that
// cannot be split, whose problem is appended to `errors`.
std::vector<std::string> keywordLine(int number, std::string_view line,
                                     std::vector<std::string>& errors);

// A whole word as a finite number; nothing for anything else.
std::optional<float> numberOf(const std::string& word);

// "line N: ", the start of a message about source line N.
std::string at(int line);

// A name that names files: letters, digits, blanks and '-', no blank at either end.
bool namesAFile(const std::string& name);

}  // namespace nc::mapmaker
