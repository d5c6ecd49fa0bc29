#pragma once

#include <string>
#include <string_view>

namespace nc::soak {

// The save document of the game as it stands, as a save file would hold it. False, with the
// reason, when the writer refuses the state.
bool liveSaveDocument(std::string& document, std::string& error);

// Why the save reader refuses a document, or why reading it and writing it again does not give
// it back unchanged; empty when it reads back whole.
std::string readBackFault(const std::string& document);

// Where two save documents first differ, as a path into them with both values
// ("content.items.treasury: 12 / 14"); empty when they are equal.
std::string firstDifference(std::string_view a, std::string_view b);

}  // namespace nc::soak
