#include "platform/assets.hpp"

#include <rapidjson/error/en.h>

#include <cstdlib>

#include "platform/atomic_file.hpp"
#include "platform/data_folder.hpp"

namespace nc::platform {

Assets::Assets(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path Assets::defaultRoot() {
    const char* dir = std::getenv("NILECREST_ASSETS_DIR");
    if (dir && *dir) {
        return dir;
    }
    return NILECREST_SOURCE_ASSETS_DIR;
}

std::optional<std::filesystem::path> Assets::resolve(const std::string& name,
                                                     const char* extension) const {
    if (name.empty()) {
        return std::nullopt;
    }
    auto path = root_ / name;
    path += extension;
    if (!insideFolder(root_, path)) {
        return std::nullopt;
    }
    return path;
}

bool Assets::loadImage(const std::string& name, Image& image, std::string& error) const {
    const auto path = resolve(name, ".png");
    if (!path) {
        error = "no image may be named \"" + name + "\"";
        return false;
    }
    std::string bytes;
    if (!readWholeFile(*path, bytes, error)) {
        error = "the image \"" + name + "\" is missing: " + error;
        return false;
    }
    std::string why;
    if (!decodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), image, why)) {
        error = "the image \"" + name + "\" is " + why;
        return false;
    }
    return true;
}

bool Assets::loadJson(const std::string& name, rapidjson::Document& doc, std::string& error) const {
    const auto path = resolve(name, ".json");
    if (!path) {
        error = "no document may be named \"" + name + "\"";
        return false;
    }
    std::string text;
    if (!readWholeFile(*path, text, error)) {
        error = "the document \"" + name + "\" is missing: " + error;
        return false;
    }
    doc.Parse(text.data(), text.size());
    if (doc.HasParseError()) {
        error = "the document \"" + name +
                "\" is not JSON: " + rapidjson::GetParseError_En(doc.GetParseError()) +
                " at byte " + std::to_string(doc.GetErrorOffset());
        return false;
    }
    return true;
}

}  // namespace nc::platform
