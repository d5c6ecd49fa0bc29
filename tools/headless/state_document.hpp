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

// The world: /world with the city icons, and one city record.
rapidjson::Value worldRecord(rapidjson::Document::AllocatorType& alloc);
rapidjson::Value cityRecord(const City& city, rapidjson::Document::AllocatorType& alloc);

// /ui without its panels, and /audio.
void addFeedback(JsonObject& ui);
void addAudio(JsonObject& audio);

}  // namespace nc::headless
