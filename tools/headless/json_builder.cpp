#include "json_builder.hpp"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>

namespace nc::headless {

std::string compactJson(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

namespace {

rapidjson::Value keyOf(const char* key, rapidjson::Document::AllocatorType& alloc) {
    return rapidjson::Value(key, alloc);
}

}  // namespace

double shortestDouble(float value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    double result = value;
    if (ec == std::errc()) {
        std::from_chars(text, end, result);
    }
    return result;
}

JsonObject& JsonObject::add(const char* key, rapidjson::Value value) {
    value_.AddMember(keyOf(key, alloc_), value, alloc_);
    return *this;
}

JsonObject& JsonObject::add(const char* key, int value) {
    return add(key, rapidjson::Value(value));
}

JsonObject& JsonObject::add(const char* key, bool value) {
    return add(key, rapidjson::Value(value));
}

JsonObject& JsonObject::add(const char* key, float value) {
    return add(key, rapidjson::Value(shortestDouble(value)));
}

JsonObject& JsonObject::add(const char* key, double value) {
    return add(key, rapidjson::Value(value));
}

JsonObject& JsonObject::add(const char* key, const std::string& value) {
    return add(key, rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()),
                                     alloc_));
}

JsonObject& JsonObject::add(const char* key, Color32 value) {
    rapidjson::Value rgba(rapidjson::kArrayType);
    for (const int channel : {value.r, value.g, value.b, value.a}) {
        rgba.PushBack(channel, alloc_);
    }
    return add(key, std::move(rgba));
}

JsonObject& JsonObject::add(const char* key, Vec2 value) {
    rapidjson::Value xy(rapidjson::kArrayType);
    xy.PushBack(shortestDouble(value.x), alloc_).PushBack(shortestDouble(value.y), alloc_);
    return add(key, std::move(xy));
}

JsonObject& JsonObject::add(const char* key, Vec3 value) {
    rapidjson::Value xyz(rapidjson::kArrayType);
    xyz.PushBack(shortestDouble(value.x), alloc_)
        .PushBack(shortestDouble(value.y), alloc_)
        .PushBack(shortestDouble(value.z), alloc_);
    return add(key, std::move(xyz));
}

JsonObject& JsonObject::add(const char* key, const std::vector<std::string>& values) {
    rapidjson::Value list(rapidjson::kArrayType);
    for (const auto& v : values) {
        list.PushBack(
            rapidjson::Value(v.c_str(), static_cast<rapidjson::SizeType>(v.size()), alloc_),
            alloc_);
    }
    return add(key, std::move(list));
}

JsonObject& JsonObject::addNull(const char* key) {
    return add(key, rapidjson::Value());
}

}  // namespace nc::headless
