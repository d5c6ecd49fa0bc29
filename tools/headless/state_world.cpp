#include "state_document.hpp"
#include "world/world_script.hpp"

namespace nc::headless {

namespace {

using Alloc = rapidjson::Document::AllocatorType;

rapidjson::Value iconRecord(const CityIconView& icon, Alloc& alloc) {
    JsonObject o(alloc);
    o.add("index", icon.local.index)
        .add("picture", icon.picture)
        .add("label", icon.label)
        .add("position", icon.position)
        .add("scale", icon.scale)
        .add("shown", icon.shown)
        .add("selectionRingShown", icon.selectionRingShown)
        .add("kingdomBannerShown", icon.kingdomBannerShown)
        .add("bannerSecondPartShown", icon.bannerSecondPartShown)
        .add("rebellionMarkerShown", icon.rebellionMarkerShown)
        .add("playerMarkerShown", icon.playerMarkerShown);
    return o.take();
}

}  // namespace

rapidjson::Value cityRecord(const City& c, Alloc& alloc) {
    JsonObject o(alloc);
    o.add("index", c.index)
        .add("name", c.name)
        .add("adjective", c.adjective)
        .add("xPos", c.xPos)
        .add("yPos", c.yPos)
        .add("culture", c.culture)
        .add("trading", c.trading)
        .add("canTrade", c.canTrade);
    c.lb ? o.add("lb", c.lb->id) : o.addNull("lb");
    o.add("sellTypeA", c.sellTypeA)
        .add("sellTypeB", c.sellTypeB)
        .add("buyTypeA", c.buyTypeA)
        .add("buyTypeB", c.buyTypeB)
        .add("buyingA", c.buyingA)
        .add("buyingB", c.buyingB)
        .add("sellingA", c.sellingA)
        .add("sellingB", c.sellingB)
        .add("remainingTradeVol", c.remainingTradeVol)
        .add("requestType", c.requestType)
        .add("requestAmount", c.requestAmount)
        .add("requestDeadline", c.requestDeadline)
        .add("tributeAmount", c.tributeAmount)
        .add("opinion", c.opinion)
        .add("type", c.type)
        .add("defenses", c.defenses)
        .add("maxDefenses", c.maxDefenses)
        .add("axemen", c.axemen)
        .add("maxAxemen", c.maxAxemen)
        .add("archers", c.archers)
        .add("maxArchers", c.maxArchers)
        .add("lastInterraction", c.lastInterraction)
        .add("visable", c.visable)
        .add("imperialCapital", c.imperialCapital)
        .add("undiscovered", c.undiscovered);
    return o.take();
}

rapidjson::Value worldRecord(Alloc& alloc) {
    const auto& w = *WorldScript::r;
    rapidjson::Value icons(rapidjson::kArrayType);
    for (const auto& icon : w.citiesContainer) {
        icons.PushBack(iconRecord(icon, alloc), alloc);
    }
    JsonObject o(alloc);
    o.add("currentCityIndex", w.currentCityIndex)
        .add("worldOpen", w.worldOpen)
        .add("thanksFromEmperor", w.thanksFromEmperor)
        .add("lastAiAttack", w.lastAiAttack)
        .add("pressTime", w.pressTime)
        .add("icons", std::move(icons));
    return o.take();
}

}  // namespace nc::headless
