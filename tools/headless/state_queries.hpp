#pragma once

#include <rapidjson/document.h>

#include <string>

namespace nc::headless {

// A value as one line of JSON.
std::string toJson(const rapidjson::Value& value);

}  // namespace nc::headless
