#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace nc::headless {

// A value as JSON text on one line.
std::string compactJson(const rapidjson::Value& value);

// Builds the objects of the state document with little ceremony.
class JsonObject {
  public:
    explicit JsonObject(rapidjson::Document::AllocatorType& alloc)
        : value_(rapidjson::kObjectType), alloc_(alloc) {}

    JsonObject& add(const char* key, int value);
    JsonObject& add(const char* key, std::uint8_t value) { return add(key, int{value}); }
    JsonObject& add(const char* key, std::int8_t value) { return add(key, int{value}); }
    JsonObject& add(const char* key, std::int16_t value) { return add(key, int{value}); }
    JsonObject& add(const char* key, bool value);
    // Floats are written in their shortest decimal form, so 0.3f reads back as 0.3.
    JsonObject& add(const char* key, float value);
    JsonObject& add(const char* key, double value);
    JsonObject& add(const char* key, const std::string& value);
    JsonObject& add(const char* key, const char* value) { return add(key, std::string(value)); }
    JsonObject& add(const char* key, Color32 value);
    JsonObject& add(const char* key, Vec2 value);
    JsonObject& add(const char* key, Vec3 value);
    JsonObject& add(const char* key, const std::vector<std::string>& values);
    JsonObject& add(const char* key, rapidjson::Value value);
    JsonObject& add(const char* key, JsonObject& object) { return add(key, object.take()); }
    JsonObject& addNull(const char* key);

    rapidjson::Value take() { return std::move(value_); }
    rapidjson::Document::AllocatorType& allocator() { return alloc_; }

  private:
    rapidjson::Value value_;
    rapidjson::Document::AllocatorType& alloc_;
};

double shortestDouble(float value);

}  // namespace nc::headless
