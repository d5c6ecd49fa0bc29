// The bytes as a document under the assets root: loading must parse them or say why, never
// crash, however deep or damaged they are. A document that names its city is read as that
// city's scene too, so that the game's own scenes reach the scene reader: it must refuse with a
// reason, or give a terrain that every site and ship route stands on.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "city/city_scene.hpp"
#include "fuzz_folder.hpp"
#include "platform/assets.hpp"

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void write(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The city a document names, when it is one a scene file could be named after.
std::string cityName(const rapidjson::Document& doc) {
    if (!doc.IsObject() || !doc.HasMember("city") || !doc["city"].IsString()) {
        return "";
    }
    const std::string name = doc["city"].GetString();
    const bool plain = std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == ' ' || c == '-';
    });
    return plain && name.size() <= 40 ? name : "";
}

void readAsScene(const nc::platform::Assets& assets, const std::string& city,
                 const std::uint8_t* data, std::size_t size) {
    const auto file = assets.root() / "cities" / (city + ".json");
    write(file, data, size);
    nc::CityScene scene;
    std::string error;
    const bool loaded = nc::loadCityScene(assets, city, scene, error);
    std::filesystem::remove(file);
    if (!loaded) {
        check(!error.empty() && scene.terrainSize == 0 && scene.city.empty());
        return;
    }
    const auto side = static_cast<std::size_t>(scene.terrainSize) + 1;
    check(scene.city == city && scene.cornerHeights.size() == side * side);
    for (const auto& site : scene.sites) {
        check(scene.castDown(site.position.x, site.position.z).has_value());
    }
    for (const auto& route : scene.shipRoutes) {
        for (const auto& point : route) {
            check(scene.castDown(point.x, point.z).has_value());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const nc::fuzz::FuzzFolder root;
    static const bool made = std::filesystem::create_directories(root.path() / "cities");
    (void)made;
    write(root.path() / "cities" / "Fuzz.json", data, size);

    const nc::platform::Assets assets(root.path());
    rapidjson::Document doc;
    std::string error;
    if (!assets.loadJson("cities/Fuzz", doc, error)) {
        check(!error.empty());
        return 0;
    }
    const std::string city = cityName(doc);
    if (!city.empty()) {
        readAsScene(assets, city, data, size);
    }
    return 0;
}
