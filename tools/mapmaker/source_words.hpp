#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nc::mapmaker {

// Words of a keyword line; a word in double quotes may hold blanks and a '#' ends the line.
// False (and why) when a quoted word is not closed.
bool splitWords(std::string_view line, std::vector<std::string>& words, std::string& why);

// A whole word as a finite number; nothing for anything else.
std::optional<float> numberOf(const std::string& word);

// "line N: ", the start of a message about source line N.
std::string at(int line);

// A name that names files: letters, digits, blanks and '-', no blank at either end.
bool namesAFile(const std::string& name);

}  // namespace nc::mapmaker
