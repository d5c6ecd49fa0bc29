/*
 * Assembles the whole state document and the help that goes with it from a single description,
 * describeState. buildStateDocument walks it with a StateWriter to fill the JSON, stateHelp with a
 * StateLister to collect the parts. Parts with fixed fields come from the part functions, whereas
 * the save, the panels and the settings are built by functions here. Tile records use the same
 * visitor scheme but stand apart from the document.
 */
#include "state_document.hpp"

#include <rapidjson/pointer.h>

#include "campaign/save_load.hpp"
#include "panel_records.hpp"
#include "presentation/sound_script.hpp"
#include "save/save_file_document.hpp"
#include "save/save_file_fields.hpp"
#include "scene/scene.hpp"
#include "state_parts.hpp"
#include "state_visitors.hpp"

namespace nc::headless {

namespace {

using Alloc = rapidjson::Document::AllocatorType;

// The content of the save document a save would write now; its reason when none could be.
rapidjson::Value saveRecord(Alloc& alloc) {
    std::string document;
    std::string error;
    rapidjson::Document parsed;
    if (writeSaveDocument(currentSaveData(), document, error)) {
        parsed.Parse(document.c_str(), document.size());
        if (!parsed.HasParseError() && parsed.HasMember("content")) {
            // The copy is made with the target's allocator because parsed, and the memory it owns,
            // is gone when the function returns.
            return rapidjson::Value(parsed["content"], alloc);
        }
    }
    JsonObject o(alloc);
    o.add("error", error);
    return o.take();
}

rapidjson::Value panelRecords(Alloc& alloc) {
    JsonObject panels(alloc);
    addPanels(panels);
    return panels.take();
}

rapidjson::Value settingsRecord(Alloc& alloc) {
    JsonObject o(alloc);
    for (const auto& [key, value] : Scene::r->settings().entries()) {
        // Settings hold an int or a string, and each keeps its type in the JSON; any further
        // alternative would make the std::get below throw.
        if (const int* number = std::get_if<int>(&value)) {
            o.add(key.c_str(), *number);
        } else {
            o.add(key.c_str(), std::get<std::string>(value));
        }
    }
    return o.take();
}

template <class V>
void tileFields(V& v, const Tile& t) {
    v("roadVal", [&] { return t.roadVal; });
    v("hasRoad", [&] { return t.hasRoad; });
    v("height", [&] { return t.height; });
    v("clear", [&] { return t.clear; });
    v("alwaysBlocked", [&] { return t.alwaysBlocked; });
    v("building", [&] { return t.building; });
    v("resource", [&] { return t.resource; });
    v("marketAccess", [&] { return t.marketAccess; });
    v("wellAccess", [&] { return t.wellAccess; });
    v("fancyAccess", [&] { return t.fancyAccess; });
}

// Works from the SaveData type alone, without an instance, so it can run in the help walk too. The
// names are joined by single spaces.
std::string saveFieldNames() {
    std::string names;
    for (const char* name : savefile::fieldNames<SaveData>()) {
        names += (names.empty() ? "" : " ") + std::string(name);
    }
    return names;
}

// The order of the calls is the order in which parts are set in the document and gathered for
// help.
template <class V>
void describeState(V& v) {
    v.built("/save", saveRecord, saveFieldNames(), "as a save file of this moment would hold it");
    timePart(v);
    cataloguePart(v);
    constructionPart(v);
    globalPart(v);
    historyPart(v);
    worldPart(v);
    tutorialPart(v);
    feedbackParts(v);
    v.built("/ui/panels", panelRecords, "", "a record per panel, by name: see below");
    v.value(
        "/audio/played", []() -> const auto& { return SoundScript::r->played; },
        "the names of the sound operations played so far, in order");
    v.built("/settings", settingsRecord, "", "every key of the settings store with its value");
    v.value(
        "/log", []() -> const auto& { return Scene::r->log().lines(); },
        "the log lines written so far, in order");
}

}  // namespace

void StateWriter::set(const char* pointer, rapidjson::Value value) {
    // Set creates missing parents, so "/ui/panels" also makes "/ui". It moves the value in without
    // copying, so the value must have been built with this document's allocator.
    rapidjson::Pointer(pointer).Set(doc_, value);
}

rapidjson::Value tileRecord(const Tile& tile, Alloc& alloc) {
    return RecordWriter::recordValue(tile, tileFields<RecordWriter>, alloc);
}

std::string tileFieldNames() {
    return FieldLister::fieldsOf<Tile>(tileFields<FieldLister>);
}

void buildStateDocument(rapidjson::Document& doc) {
    // Drops whatever doc held and gives the paths an object to grow under.
    doc.SetObject();
    StateWriter writer(doc);
    describeState(writer);
}

std::vector<StateLister::Part> stateHelp() {
    StateLister lister;
    describeState(lister);
    return lister.parts();
}

}  // namespace nc::headless
