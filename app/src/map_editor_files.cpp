/*
 * Carries one city map between its text source and the painter. Opening reads and parses the text,
 * then gives the painter the picture drawn from it. Saving turns the painted picture back into
 * source text, parses that again, and makes the picture and the scene from the parsed result.
 * `map` holds the last opened or saved state that the next save starts from.
 */
#include "map_editor_files.hpp"

#include "map_output.hpp"
#include "map_source_terrain.hpp"
#include "platform/atomic_file.hpp"
#include "platform/data_folder.hpp"

namespace nc::app {

namespace {

std::filesystem::path folderOf(const std::filesystem::path& assets, const char* folder) {
    return assets / folder;
}

}  // namespace

bool openPaintedMap(const std::filesystem::path& assets, const std::string& city, PaintedMap& map,
                    RegistrationScript& painter, std::vector<std::string>& errors) {
    // The city name becomes a file name, so a name that yields no path is refused before any file
    // is touched.
    const auto file = platform::fileInFolder(folderOf(assets, "map sources"), city + ".txt");
    if (!file) {
        errors.push_back("\"" + city + "\" cannot name a city");
        return false;
    }
    std::string why;
    if (!platform::readWholeFile(*file, map.sourceText, why)) {
        errors.push_back(file->string() + ": " + why);
        return false;
    }
    if (!mapmaker::readMapSource(map.sourceText, map.source, errors)) {
        // The prefix goes on every entry of `errors`, so the list is expected to be empty at the
        // call.
        for (auto& e : errors) {
            e = file->string() + ": " + e;
        }
        return false;
    }
    map.assets = assets;
    painter.loadImg(mapmaker::mapImage(map.source), map.source.city);
    return true;
}

bool savePaintedMap(PaintedMap& map, const RegistrationScript& painter,
                    std::vector<std::string>& errors) {
    std::string text;
    if (!mapmaker::repaintedSource(map.sourceText, map.source, painter.img, text, errors)) {
        return false;
    }
    // Parsing the new text checks it against the sources' rules before anything is written.
    mapmaker::MapSource repainted;
    if (!mapmaker::readMapSource(text, repainted, errors)) {
        return false;
    }
    const auto source =
        platform::fileInFolder(folderOf(map.assets, "map sources"), repainted.city + ".txt");
    const auto scene =
        platform::fileInFolder(folderOf(map.assets, "cities"), repainted.city + ".json");
    if (!source || !scene) {
        errors.push_back("\"" + repainted.city + "\" cannot name a file");
        return false;
    }
    // The picture is the one the maker makes of the new source, so that the committed files
    // always agree with their master.
    RegistrationScript made = painter;
    made.img = mapmaker::mapImage(repainted);
    std::string why;
    // The writes run in this order and stop at the first failure, whose reason is in `why`.
    if (!platform::writeFileAtomically(*source, text, why) ||
        !made.saveImg(folderOf(map.assets, "city maps"), why) ||
        !platform::writeFileAtomically(
            *scene, mapmaker::sceneDocument(mapmaker::cityScene(repainted)), why)) {
        errors.push_back(why);
        return false;
    }
    // `map` changes only once all three files are written, so after a failure it still holds the
    // earlier text and source.
    map.sourceText = std::move(text);
    map.source = std::move(repainted);
    return true;
}

}  // namespace nc::app
