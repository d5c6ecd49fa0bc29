/*
 * Opens and closes trade with a city as its opinion crosses a limit. The city's canTrade flag
 * remembers the last state, so each crossing is announced once and a steady opinion does nothing.
 * Closing also undoes the link between the city and its trade station.
 */
#include <cstdint>
#include <string>

#include "city/construction_script.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// Trade opens above this opinion and closes at it or below.
constexpr int tradeOpinion = 4;
// Stored in a station's tradeCity when its partner is lost.
constexpr std::uint8_t noPartner = 99;

bool tradesWithNobody(const City& c) {
    return c.type == 0 || !c.visable || c.undiscovered;
}

// A trade station's open panel and the city panel of `c` show what changed.
void refreshTradePanels(WorldScript& world, const City& c) {
    auto& cs = *ConstructionScript::r;
    if (cs.currentLb && cs.currentLb->type == bld::tradeStation && cs.bldPanel.shown) {
        cs.displayBldPanel();
        cs.updateTradeRoutesPanel();
    }
    if (world.cityPanel.shown && world.currentCityIndex == c.index) {
        world.updateCityPanel(c.index);
    }
}

}  // namespace

void WorldScript::openCloseTrade(City& c) {
    // The player's own city and cities not yet shown or discovered keep their trade state
    // untouched.
    if (tradesWithNobody(c)) {
        return;
    }
    // At opinion 5 trade opens, at 4 it closes. Opening only permits trade; `trading` is not set
    // here.
    if (c.opinion > tradeOpinion && !c.canTrade) {
        c.canTrade = true;
        UIScript::r->message("Trade with " + c.name + " opens up",
                             "The rulers and merchants of " + c.name +
                                 " have finally understood the benefit of trading with our great "
                                 "city! If we assign them a trade station the commerce can begin.",
                             0, "Can now trade with " + c.name, false);
        refreshTradePanels(*this, c);
    } else if (c.opinion <= tradeOpinion && c.canTrade) {
        c.trading = false;
        c.canTrade = false;
        if (c.lb) {
            // The order matters: the station forgets the city first, so the redrawn panels no
            // longer show it as partner, and the city lets go of the station last, because the
            // line above still reaches it through `lb`.
            c.lb->tradeCity = noPartner;
            refreshTradePanels(*this, c);
            c.lb.reset();
        }
        UIScript::r->message("Trade with " + c.name + " ends",
                             "The " + c.adjective +
                                 "s no longer seem to be interested in trading with us. Their "
                                 "merchants will no longer visit our city.",
                             2, "Can no longer trade with " + c.name, false);
    }
}

}  // namespace nc
