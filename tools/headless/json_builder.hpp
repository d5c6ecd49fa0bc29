#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include "platform/geometry.hpp"

namespace nc::headless {

using JsonAllocator = rapidjson::Document::AllocatorType;

// The JSON of the values the state document holds. Narrower whole numbers are promoted to int.
rapidjson::Value jsonValue(int value, JsonAllocator& alloc);
rapidjson::Value jsonValue(bool value, JsonAllocator& alloc);
// Floats are written in their shortest decimal form, so 0.3f reads back as 0.3.
rapidjson::Value jsonValue(float value, JsonAllocator& alloc);
rapidjson::Value jsonValue(double value, JsonAllocator& alloc);
rapidjson::Value jsonValue(const std::string& value, JsonAllocator& alloc);
rapidjson::Value jsonValue(const char* value, JsonAllocator& alloc);
rapidjson::Value jsonValue(Color32 value, JsonAllocator& alloc);
rapidjson::Value jsonValue(Vec2 value, JsonAllocator& alloc);
rapidjson::Value jsonValue(Vec3 value, JsonAllocator& alloc);

template <class List>
requires std::ranges::range<List> &&
    (!std::convertible_to<const List&, std::string_view>)rapidjson::Value
    jsonValue(const List& list, JsonAllocator& alloc) {
    rapidjson::Value items(rapidjson::kArrayType);
    for (const auto& item : list) {
        items.PushBack(jsonValue(item, alloc), alloc);
    }
    return items;
}

// null when there is none.
template <class T>
rapidjson::Value jsonValue(const std::optional<T>& value, JsonAllocator& alloc) {
    return value ? jsonValue(*value, alloc) : rapidjson::Value();
}

// Builds the objects of the state document with little ceremony.
class JsonObject {
  public:
    explicit JsonObject(JsonAllocator& alloc) : value_(rapidjson::kObjectType), alloc_(alloc) {}

    template <class T>
    JsonObject& add(const char* key, const T& value) {
        return add(key, jsonValue(value, alloc_));
    }
    JsonObject& add(const char* key, rapidjson::Value value);
    JsonObject& add(const char* key, JsonObject& object) { return add(key, object.take()); }

    rapidjson::Value take() { return std::move(value_); }
    JsonAllocator& allocator() { return alloc_; }

  private:
    rapidjson::Value value_;
    JsonAllocator& alloc_;
};

double shortestDouble(float value);

}  // namespace nc::headless
