#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "json_builder.hpp"
#include "records/city.hpp"
#include "records/tile.hpp"

namespace nc::headless {

// A part of the state document: where it sits, what it holds (for --help) and how it is built.
struct StatePart {
    const char* pointer;
    const char* holds;
    rapidjson::Value (*build)(JsonAllocator& alloc);
};

// The parts in the document's order.
const std::vector<StatePart>& stateParts();

// The state document of the running game, built fresh from the managers' records.
void buildStateDocument(rapidjson::Document& doc);

rapidjson::Value tileRecord(const Tile& tile, rapidjson::Document::AllocatorType& alloc);

// The world: /world with the city icons, and one city record.
rapidjson::Value worldRecord(rapidjson::Document::AllocatorType& alloc);
rapidjson::Value cityRecord(const City& city, rapidjson::Document::AllocatorType& alloc);

// The parts of /ui besides its panels, and /audio/played.
rapidjson::Value infoBoxRecord(JsonAllocator& alloc);
rapidjson::Value announcementText(JsonAllocator& alloc);
rapidjson::Value messageCards(JsonAllocator& alloc);
rapidjson::Value bldPopRecords(JsonAllocator& alloc);
rapidjson::Value floatingTexts(JsonAllocator& alloc);
rapidjson::Value playedSounds(JsonAllocator& alloc);

}  // namespace nc::headless
