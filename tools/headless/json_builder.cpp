/*
 * Turns plain values into rapidjson values, using the allocator that the caller passes in. Floats,
 * alone or inside a Vec2 or Vec3, go through shortestDouble first, and JsonObject::add collects
 * the results as the members of one object.
 */
#include "json_builder.hpp"

#include <charconv>

namespace nc::headless {

// Prints the float in the fewest digits that identify it and reads those digits back as a double.
// Plain widening of 0.3f would give 0.30000001192092896; that widened value stays only as the
// fallback if the printing fails.
double shortestDouble(float value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    double result = value;
    if (ec == std::errc()) {
        std::from_chars(text, end, result);
    }
    return result;
}

rapidjson::Value jsonValue(int value, JsonAllocator&) {
    return rapidjson::Value(value);
}

rapidjson::Value jsonValue(bool value, JsonAllocator&) {
    return rapidjson::Value(value);
}

rapidjson::Value jsonValue(float value, JsonAllocator&) {
    return rapidjson::Value(shortestDouble(value));
}

rapidjson::Value jsonValue(double value, JsonAllocator&) {
    return rapidjson::Value(value);
}

rapidjson::Value jsonValue(const std::string& value, JsonAllocator& alloc) {
    // Given the allocator, rapidjson copies the characters, so the value outlives the string; the
    // const char* overload relies on this, because it passes a temporary. The explicit size keeps
    // text after a zero byte.
    return rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), alloc);
}

rapidjson::Value jsonValue(const char* value, JsonAllocator& alloc) {
    return jsonValue(std::string(value), alloc);
}

rapidjson::Value jsonValue(Color32 value, JsonAllocator& alloc) {
    rapidjson::Value rgba(rapidjson::kArrayType);
    for (const int channel : {value.r, value.g, value.b, value.a}) {
        rgba.PushBack(channel, alloc);
    }
    return rgba;
}

rapidjson::Value jsonValue(Vec2 value, JsonAllocator& alloc) {
    rapidjson::Value xy(rapidjson::kArrayType);
    xy.PushBack(shortestDouble(value.x), alloc).PushBack(shortestDouble(value.y), alloc);
    return xy;
}

rapidjson::Value jsonValue(Vec3 value, JsonAllocator& alloc) {
    rapidjson::Value xyz(rapidjson::kArrayType);
    xyz.PushBack(shortestDouble(value.x), alloc)
        .PushBack(shortestDouble(value.y), alloc)
        .PushBack(shortestDouble(value.z), alloc);
    return xyz;
}

JsonObject& JsonObject::add(const char* key, rapidjson::Value value) {
    // The key is copied too, and the value is moved in. AddMember doesn't look for an existing
    // key, so adding one twice leaves two members.
    value_.AddMember(rapidjson::Value(key, alloc_), value, alloc_);
    return *this;
}

}  // namespace nc::headless
