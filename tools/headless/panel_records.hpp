#pragma once

#include <vector>

#include "json_builder.hpp"
#include "record_visitors.hpp"

namespace nc::headless {

// The panel records under /ui/panels.
void addPanels(JsonObject& panels);

// The same records for --help: each with its fields' names, without a game.
std::vector<FieldLister::Panel> panelHelp();

}  // namespace nc::headless
