#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace nc::headless {

// The whole nilecrest-headless program: `args` are its command-line arguments after the
// program's name, `in` the standard input a script may come from. Returns the exit status.
int runHeadless(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace nc::headless
