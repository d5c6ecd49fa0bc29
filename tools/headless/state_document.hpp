#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "json_builder.hpp"
#include "records/city.hpp"
#include "records/tile.hpp"
#include "state_visitors.hpp"

namespace nc::headless {

// The state document of the running game, built fresh from the managers' records.
void buildStateDocument(rapidjson::Document& doc);

// Its parts for --help, in the document's order, each with its fields' names.
std::vector<StateLister::Part> stateHelp();

// What the tile command prints, and its fields' names for --help.
rapidjson::Value tileRecord(const Tile& tile, JsonAllocator& alloc);
std::string tileFieldNames();

// The city record that WorldScript's operations return, and its fields' names.
rapidjson::Value cityRecord(const City& city, JsonAllocator& alloc);
std::string cityFieldNames();

}  // namespace nc::headless
