/*
 * Lets a caller drive the world map by name: registerWorldOperations puts operations into the
 * registry, each with a name, a parameter signature and a handler that reads its arguments by
 * position. Handlers that just act are wrapped in act, while those that answer return their value
 * as text in R. The handlers look up the WorldScript singleton when they run, so registering needs
 * no world but calling does. cityAt and iconAt turn an index into a city or icon and throw
 * ScriptError when there is none.
 */
#include <string>

#include "campaign/global_script.hpp"
#include "operations.hpp"
#include "state_document.hpp"
#include "state_queries.hpp"
#include "world/world_script.hpp"

namespace nc::headless {

namespace {

using R = std::optional<std::string>;

WorldScript& world() {
    return *WorldScript::r;
}

// Takes a pointer because the lookup may find no city; null then becomes the JSON word null
// instead of an error.
std::string cityJson(const City* city) {
    if (!city) {
        return "null";
    }
    // The document is here for its allocator, which owns the memory the record is built in, so it
    // must live until toJson has made the string.
    rapidjson::Document doc;
    return toJson(cityRecord(*city, doc.GetAllocator()));
}

// Leaves the number's format to jsonValue and toJson; std::to_string would cut it to six decimals.
std::string floatJson(float value) {
    rapidjson::Document doc;
    return toJson(jsonValue(value, doc.GetAllocator()));
}

const City& cityAt(int index) {
    const auto& list = world().cities();
    // The sign is tested before the cast, which would wrap a negative index to a huge unsigned
    // one. With five cities, 0 to 4 pass, while -1 and 5 throw.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw ScriptError("the world has no city " + std::to_string(index));
    }
    return list[static_cast<std::size_t>(index)];
}

// The icon a tap touches; only icons the map shows can be touched.
const CityIconView& iconAt(int index) {
    const auto& icons = world().citiesContainer;
    if (index < 0 || static_cast<std::size_t>(index) >= icons.size()) {
        throw ScriptError("the world map has no city icon " + std::to_string(index));
    }
    // Reached after the range check, so the hidden case gets its own message and a caller can tell
    // a wrong index from an icon that is not on show.
    const auto& icon = icons[static_cast<std::size_t>(index)];
    if (!icon.shown) {
        throw ScriptError("the city icon " + std::to_string(index) + " is hidden");
    }
    return icon;
}

}  // namespace

// The signature is plain text that the compiler does not compare with the handler. Keep the two in
// step by hand: "on:bool index:int showMessage:bool" goes with boolean(0), integer(1), boolean(2).
void registerWorldOperations(OperationRegistry& reg) {
    reg.add("WorldScript.setWorldMap", "map:string",
            act([](const Args& a) { world().setWorldMap(a.text(0)); }));
    // From a script the only list to show is the campaign's own.
    reg.add("WorldScript.createCities", "", act([](const Args&) {
                // Needs GlobalScript::r as well as the world, and takes the campaign's cities as
                // they are at the time of the call.
                world().createCities(GlobalScript::r->currentCampaign.cities);
            }));
    reg.add("WorldScript.openWorld", "", act([](const Args&) { world().openWorld(); }));
    reg.add("WorldScript.openCity", "", act([](const Args&) { world().openCity(); }));
    reg.add("WorldScript.openCityPanel", "index:int",
            act([](const Args& a) { world().openCityPanel(a.integer(0)); }));
    reg.add("WorldScript.cityOnOff", "on:bool index:int showMessage:bool", act([](const Args& a) {
                world().cityOnOff(a.boolean(0), a.integer(1), a.boolean(2));
            }));
    reg.add("WorldScript.getPlayerCity", "",
            [](const Args&) -> R { return cityJson(world().getPlayerCity()); });
    reg.add("WorldScript.playerIsImperial", "",
            [](const Args&) -> R { return jsonBool(world().playerIsImperial()); });
    reg.add("WorldScript.getPlayerDefenses", "",
            [](const Args&) -> R { return std::to_string(world().getPlayerDefenses()); });
    reg.add("WorldScript.updateCityPanel", "index:int",
            act([](const Args& a) { world().updateCityPanel(a.integer(0)); }));
    reg.add("WorldScript.getMilStr", "c:int",
            [](const Args& a) -> R { return floatJson(world().getMilStr(a.integer(0))); });
    reg.add("WorldScript.changeOpinion", "c:uint8 amount:int8",
            act([](const Args& a) { world().changeOpinion(a.byte(0), a.signedByte(1)); }));
    // The three amounts share one type, so swapping two would still compile; their order has to
    // follow the parameters of changeMilStr.
    reg.add("WorldScript.changeMilStr", "c:uint8 axeAmount:int8 archAmount:int8 defAmout:int8",
            act([](const Args& a) {
                world().changeMilStr(a.byte(0), a.signedByte(1), a.signedByte(2), a.signedByte(3));
            }));
    // WorldScript wants a City here, not a number, so cityAt resolves it first. With three cities,
    // c = 3 throws before the world is asked.
    reg.add("WorldScript.getDemandChance", "c:uint8", [](const Args& a) -> R {
        return floatJson(world().getDemandChance(cityAt(a.byte(0))));
    });
    reg.add("WorldScript.demandChancePercentage", "c:uint8", [](const Args& a) -> R {
        return std::to_string(world().demandChancePercentage(cityAt(a.byte(0))));
    });
    // The city panel's buttons: its actions open the interaction panel, the request panel's
    // button meets the request.
    reg.add("WorldScript.openInterraction", "interraction:string",
            act([](const Args& a) { world().openInterraction(a.text(0)); }));
    reg.add("WorldScript.meetRequest", "", act([](const Args&) { world().meetRequest(); }));
    reg.add("WorldScript.expeditionInter", "", act([](const Args&) { world().expeditionInter(); }));
    reg.add("WorldScript.sendExpedition", "", act([](const Args&) { world().sendExpedition(); }));
    reg.add("WorldScript.expeditionReturns", "",
            act([](const Args&) { world().expeditionReturns(); }));
    reg.add("WorldScript.midMonthlyEvents", "",
            act([](const Args&) { world().midMonthlyEvents(); }));
    reg.add("WorldScript.monthlyEvents", "", act([](const Args&) { world().monthlyEvents(); }));
    reg.add("WorldScript.quarterlyEvents", "", act([](const Args&) { world().quarterlyEvents(); }));
    reg.add("WorldScript.yearlyEvents", "", act([](const Args&) { world().yearlyEvents(); }));
    // The index counts the map's icons in citiesContainer, not the list cityAt uses, and a hidden
    // icon throws instead of being tapped.
    reg.add("WorldScriptLocal.tap", "index:int",
            act([](const Args& a) { iconAt(a.integer(0)).local.tap(); }));
    // A new object is made for each call and dropped after it, so nothing stored in the object
    // itself carries over from open to close.
    reg.add("WorldOpenCloseScript.open", "",
            act([](const Args&) { WorldOpenCloseScript{}.open(); }));
    reg.add("WorldOpenCloseScript.close", "",
            act([](const Args&) { WorldOpenCloseScript{}.close(); }));
}

}  // namespace nc::headless
