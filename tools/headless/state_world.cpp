/*
 * Describes the world map as the /world part of the state document, and a single city as a record
 * of its own. worldPart walks worldMap, which reads the running WorldScript and nests a cityIcon
 * record for each entry of citiesContainer. cityFields is not part of /world: cityRecord and
 * cityFieldNames walk it, one for the values of a given city and the other for the names alone.
 */
#include "state_document.hpp"
#include "state_parts.hpp"
#include "state_visitors.hpp"
#include "world/world_script.hpp"

namespace nc::headless {

namespace {

// WorldScript::r must be set before StateWriter walks /world, because the fields read through it.
const WorldScript& world() {
    return *WorldScript::r;
}

template <class V>
void cityIcon(V& v, const CityIconView& icon) {
    // The index comes from the icon's local part, while the other fields belong to the view
    // itself.
    v("index", [&] { return icon.local.index; });
    v("picture", [&] { return icon.picture; });
    v("label", [&] { return icon.label; });
    v("position", [&] { return icon.position; });
    v("scale", [&] { return icon.scale; });
    v("shown", [&] { return icon.shown; });
    v("selectionRingShown", [&] { return icon.selectionRingShown; });
    v("kingdomBannerShown", [&] { return icon.kingdomBannerShown; });
    v("bannerSecondPartShown", [&] { return icon.bannerSecondPartShown; });
    v("rebellionMarkerShown", [&] { return icon.rebellionMarkerShown; });
    v("playerMarkerShown", [&] { return icon.playerMarkerShown; });
}

template <class V>
void worldMap(V& v) {
    v("currentCityIndex", [] { return world().currentCityIndex; });
    v("worldOpen", [] { return world().worldOpen; });
    v("thanksFromEmperor", [] { return world().thanksFromEmperor; });
    v("lastAiAttack", [] { return world().lastAiAttack; });
    v("pressTime", [] { return world().pressTime; });
    // V is already the record visitor here, so the nested icons are walked with V itself and not
    // with V::Inner.
    v.list(
        "icons", []() -> const auto& { return world().citiesContainer; }, cityIcon<V>);
}

template <class V>
void cityFields(V& v, const City& c) {
    v("index", [&] { return c.index; });
    v("name", [&] { return c.name; });
    v("adjective", [&] { return c.adjective; });
    v("xPos", [&] { return c.xPos; });
    v("yPos", [&] { return c.yPos; });
    v("culture", [&] { return c.culture; });
    v("trading", [&] { return c.trading; });
    v("canTrade", [&] { return c.canTrade; });
    // A city without an lb yields an empty optional instead of following a null reference.
    // Spelling out the optional type gives both branches a common type.
    v("lb", [&] { return c.lb ? std::optional<std::string>(c.lb->id) : std::nullopt; });
    v("sellTypeA", [&] { return c.sellTypeA; });
    v("sellTypeB", [&] { return c.sellTypeB; });
    v("buyTypeA", [&] { return c.buyTypeA; });
    v("buyTypeB", [&] { return c.buyTypeB; });
    v("buyingA", [&] { return c.buyingA; });
    v("buyingB", [&] { return c.buyingB; });
    v("sellingA", [&] { return c.sellingA; });
    v("sellingB", [&] { return c.sellingB; });
    v("remainingTradeVol", [&] { return c.remainingTradeVol; });
    v("requestType", [&] { return c.requestType; });
    v("requestAmount", [&] { return c.requestAmount; });
    v("requestDeadline", [&] { return c.requestDeadline; });
    v("tributeAmount", [&] { return c.tributeAmount; });
    v("opinion", [&] { return c.opinion; });
    v("type", [&] { return c.type; });
    v("defenses", [&] { return c.defenses; });
    v("maxDefenses", [&] { return c.maxDefenses; });
    v("axemen", [&] { return c.axemen; });
    v("maxAxemen", [&] { return c.maxAxemen; });
    v("archers", [&] { return c.archers; });
    v("maxArchers", [&] { return c.maxArchers; });
    // This key, like "visable" below, follows the spelling of the field in City. Changing the text
    // would break whatever looks the value up by that key.
    v("lastInterraction", [&] { return c.lastInterraction; });
    v("visable", [&] { return c.visable; });
    v("imperialCapital", [&] { return c.imperialCapital; });
    v("undiscovered", [&] { return c.undiscovered; });
}

}  // namespace

rapidjson::Value cityRecord(const City& city, JsonAllocator& alloc) {
    return RecordWriter::recordValue(city, cityFields<RecordWriter>, alloc);
}

// Walks the same description as cityRecord, so a field added to cityFields shows up in the record
// and in the help together. Only the City type is passed, since names need no actual city.
std::string cityFieldNames() {
    return FieldLister::fieldsOf<City>(cityFields<FieldLister>);
}

template <class V>
void worldPart(V& v) {
    v.record("/world", worldMap<typename V::Inner>, "the world map and its city icons");
}

// Callers see just the declaration in state_parts.hpp, so each visitor that walks this part needs
// its instantiation here.
template void worldPart(StateWriter&);
template void worldPart(StateLister&);

}  // namespace nc::headless
