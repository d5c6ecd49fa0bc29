// nilecrest-mapmaker: turns the text sources of the city maps into the map images and city scenes
// the game loads. With --check it writes nothing and fails when a committed file has drifted from
// its source.
//
//   nilecrest-mapmaker [--check] ASSETS_DIR SOURCE...

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "map_output.hpp"
#include "map_source.hpp"
#include "platform/atomic_file.hpp"
#include "platform/image.hpp"

namespace {

namespace fs = std::filesystem;
using namespace nc;

struct Outputs {
    fs::path image;
    fs::path scene;
};

Outputs outputsFor(const fs::path& assets, const std::string& city) {
    return {assets / "city maps" / (city + ".png"), assets / "cities" / (city + ".json")};
}

bool sameImage(const fs::path& file, const platform::Image& made, std::string& why) {
    std::string bytes;
    platform::Image committed;
    if (!platform::readWholeFile(file, bytes, why) ||
        !platform::decodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                             committed, why)) {
        return false;
    }
    // Pixels, not bytes: another zlib may pack the same image differently.
    if (committed.width != made.width || committed.height != made.height ||
        committed.rgba != made.rgba) {
        why = "its pixels differ";
        return false;
    }
    return true;
}

bool sameText(const fs::path& file, const std::string& made, std::string& why) {
    std::string committed;
    if (!platform::readWholeFile(file, committed, why)) {
        return false;
    }
    if (committed != made) {
        why = "its text differs";
        return false;
    }
    return true;
}

// Makes one city's files from its source; false after printing why.
bool makeCity(const fs::path& source, const fs::path& assets, bool check) {
    const auto name = source.string();
    std::string text, why;
    if (!platform::readWholeFile(source, text, why)) {
        std::cerr << name << ": " << why << "\n";
        return false;
    }
    mapmaker::MapSource map;
    std::vector<std::string> errors;
    if (!mapmaker::readMapSource(text, map, errors)) {
        for (const auto& e : errors) {
            std::cerr << name << ": " << e << "\n";
        }
        return false;
    }
    if (source.stem().string() != map.city) {
        std::cerr << name << ": the source of \"" << map.city << "\" must be named \"" << map.city
                  << ".txt\"\n";
        return false;
    }
    const auto image = mapmaker::mapImage(map);
    const auto document = mapmaker::sceneDocument(mapmaker::cityScene(map));
    const auto out = outputsFor(assets, map.city);
    if (check) {
        bool ok = true;
        if (!sameImage(out.image, image, why)) {
            std::cerr << out.image.string() << " is not what " << name << " makes (" << why
                      << "); run nilecrest-mapmaker to regenerate it\n";
            ok = false;
        }
        if (!sameText(out.scene, document, why)) {
            std::cerr << out.scene.string() << " is not what " << name << " makes (" << why
                      << "); run nilecrest-mapmaker to regenerate it\n";
            ok = false;
        }
        return ok;
    }
    std::vector<std::uint8_t> png;
    if (!platform::encodePng(image, png, why)) {
        std::cerr << out.image.string() << ": " << why << "\n";
        return false;
    }
    std::error_code ec;
    fs::create_directories(out.image.parent_path(), ec);
    fs::create_directories(out.scene.parent_path(), ec);
    const std::string pngText(png.begin(), png.end());
    if (!platform::writeFileAtomically(out.image, pngText, why) ||
        !platform::writeFileAtomically(out.scene, document, why)) {
        std::cerr << name << ": " << why << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool check = !args.empty() && args.front() == "--check";
    if (check) {
        args.erase(args.begin());
    }
    if (args.size() < 2) {
        std::cerr << "usage: nilecrest-mapmaker [--check] ASSETS_DIR SOURCE...\n";
        return 2;
    }
    const fs::path assets = args.front();
    bool ok = true;
    for (std::size_t i = 1; i < args.size(); ++i) {
        ok = makeCity(args[i], assets, check) && ok;
    }
    return ok ? 0 : 1;
}
