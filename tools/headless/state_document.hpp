#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "city/tile.hpp"
#include "json_builder.hpp"

namespace nc::headless {

// The state document of the running game, built fresh from the managers' records.
void buildStateDocument(rapidjson::Document& doc);

rapidjson::Value tileRecord(const Tile& tile, rapidjson::Document::AllocatorType& alloc);

// The panel records under /ui/panels, with a line each for --help.
void addPanels(JsonObject& panels);
const std::vector<std::string>& panelDescriptions();

// /ui without its panels, and /audio.
void addFeedback(JsonObject& ui);
void addAudio(JsonObject& audio);

}  // namespace nc::headless
