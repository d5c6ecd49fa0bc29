#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "json_builder.hpp"
#include "records/city.hpp"
#include "records/tile.hpp"

namespace nc::headless {

// The state document of the running game, built fresh from the managers' records.
void buildStateDocument(rapidjson::Document& doc);

rapidjson::Value tileRecord(const Tile& tile, rapidjson::Document::AllocatorType& alloc);

// The world: /world with the city icons, one city record, and the world map's panel record.
rapidjson::Value worldRecord(rapidjson::Document::AllocatorType& alloc);
rapidjson::Value cityRecord(const City& city, rapidjson::Document::AllocatorType& alloc);
rapidjson::Value worldMapPanel(rapidjson::Document::AllocatorType& alloc);

// The goals area, the challenges panel and the great project's blocks.
rapidjson::Value goalsPanel(rapidjson::Document::AllocatorType& alloc);
rapidjson::Value challengesPanel(rapidjson::Document::AllocatorType& alloc);
rapidjson::Value greatProjectPanel(rapidjson::Document::AllocatorType& alloc);

// The panel records under /ui/panels, with a line each for --help.
void addPanels(JsonObject& panels);
const std::vector<std::string>& panelDescriptions();

// The panels of the campaign menus, the episode flow and the start-up's display settings.
rapidjson::Value episodePanelRecord(rapidjson::Document::AllocatorType& alloc);
rapidjson::Value gameOverPanelRecord(rapidjson::Document::AllocatorType& alloc);
rapidjson::Value campSelectionRecord(rapidjson::Document::AllocatorType& alloc);
rapidjson::Value sandboxMenuRecord(rapidjson::Document::AllocatorType& alloc);
rapidjson::Value resetEpPanelRecord(rapidjson::Document::AllocatorType& alloc);
rapidjson::Value displayRecord(rapidjson::Document::AllocatorType& alloc);

// /ui without its panels, and /audio.
void addFeedback(JsonObject& ui);
void addAudio(JsonObject& audio);

}  // namespace nc::headless
