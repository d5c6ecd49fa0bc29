#pragma once

#include <string>

namespace nc::app {

// The building menu's construction time ("3\nmonths") on one line beside the cost, and nothing
// for a type that stands at once: "0 months" reads as a wait there is not.
std::string constructionTimeLine(const std::string& text);

}  // namespace nc::app
