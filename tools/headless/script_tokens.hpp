#pragma once

#include <string>
#include <vector>

namespace nc::headless {

// Splits one script line into tokens: blanks separate them, a double-quoted token may hold blanks
// (\" and \\ escape inside quotes), and # outside quotes starts a comment. False (and a reason)
// for an unterminated quote or a stray escape. `quoted`, when given, tells which tokens were
// quoted.
bool tokenizeLine(const std::string& line, std::vector<std::string>& tokens, std::string& error,
                  std::vector<bool>* quoted = nullptr);

}  // namespace nc::headless
