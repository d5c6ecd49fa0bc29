/*
 * Turns asset names into paths under one root folder and loads the images and JSON documents found
 * there. Both loaders take the same path: resolve builds and checks the file name, readAsset
 * fetches the bytes, and a decoder turns them into the result. Each stage that fails adds its part
 * to `error`, so that the parts join into one sentence naming the asset and the reason.
 */
#include "platform/assets.hpp"

#include <rapidjson/error/en.h>

#include <cstdlib>

#include "platform/atomic_file.hpp"
#include "platform/data_folder.hpp"

namespace nc::platform {

namespace {

// "is missing" or "cannot be read", with the reason.
bool readAsset(const std::filesystem::path& path, std::string& content, std::string& error) {
    std::error_code ec;
    // With an error code, exists() answers false when the path cannot be examined, so that case is
    // reported as missing too.
    if (!std::filesystem::exists(path, ec)) {
        error = "is missing: there is no " + path.string();
        return false;
    }
    if (!readWholeFile(path, content, error)) {
        error = "cannot be read: " + error;
        return false;
    }
    return true;
}

}  // namespace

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
    // A NUL would cut the name short when the file is opened, past the check below.
    if (name.empty() || name.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    // An absolute name would replace the root altogether under operator/, which is why the check
    // comes after the joining.
    auto path = root_ / name;
    // += adds the extension without a separator: "cities/Zawty" becomes "cities/Zawty.json" under
    // the root.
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
    if (!readAsset(*path, bytes, error)) {
        error = "the image \"" + name + "\" " + error;
        return false;
    }
    std::string why;
    // decodePng fills `image` only on success, so the caller's picture survives a failure.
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
    if (!readAsset(*path, text, error)) {
        error = "the document \"" + name + "\" " + error;
        return false;
    }
    // Iterative, so that deep nesting in a hostile file cannot exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    // After a parse error the document is null; its former content is gone.
    if (doc.HasParseError()) {
        error = "the document \"" + name +
                "\" is not JSON: " + rapidjson::GetParseError_En(doc.GetParseError()) +
                " at byte " + std::to_string(doc.GetErrorOffset());
        return false;
    }
    return true;
}

}  // namespace nc::platform
