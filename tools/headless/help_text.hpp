#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace nc::headless {

// --help: the command line, the commands, the state document's parts, the panel records and
// the operations, each list read from the table that the driver itself runs on.
void printHelp(std::ostream& out, const std::vector<std::string>& operations);

}  // namespace nc::headless
