#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <rapidjson/document.h>

#include "platform/image.hpp"

namespace nc::platform {

// Content in the assets folder, loaded by name: "city maps/Zawty" is the image
// "<root>/city maps/Zawty.png", "cities/Zawty" the document "<root>/cities/Zawty.json".
// Names are kept inside the root: a name that climbs out of it is refused.
class Assets {
  public:
    explicit Assets(std::filesystem::path root);

    // $NILECREST_ASSETS_DIR when set, else the folder the build was made from.
    static std::filesystem::path defaultRoot();

    const std::filesystem::path& root() const { return root_; }
    bool loadImage(const std::string& name, Image& image, std::string& error) const;
    bool loadJson(const std::string& name, rapidjson::Document& doc, std::string& error) const;

  private:
    std::optional<std::filesystem::path> resolve(const std::string& name,
                                                 const char* extension) const;
    std::filesystem::path root_;
};

}  // namespace nc::platform
