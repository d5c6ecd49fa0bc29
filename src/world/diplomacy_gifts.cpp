/*
 * Handles gifts from payment to thanks. sendGiftInterraction takes the price that showOffers last
 * computed out of the store and queues the gift; a month later sendGift raises the opinion and
 * reports it. Payment comes before addDipInter, because that call redraws the panel, checks the
 * goals and saves, all of which should see the store after the cost.
 */
#include <string>

#include "core/inventory_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc {

void WorldScript::sendGiftInterraction(int type) {
    const City* city = currentCity();
    if (!city) {
        return;
    }
    auto& ui = *UIScript::r;
    auto& store = *InventoryScript::r;
    // Opinion is capped at 10, so a further gift would cost something and change nothing.
    if (city->opinion >= 10) {
        ui.infoBox("Max opinion reached!", 0, 0);
        return;
    }
    if (type == 2) {
        // Holding exactly the price is enough, and the payment then leaves zero.
        if (store.checkItem("gold") >= savedGiftCostSilver) {
            store.changeTreasury(-savedGiftCostSilver, true);
            addDipInter("gift2");
            SoundScript::r->playBuySell();
        } else {
            ui.infoBox("Not enough gold!", 0, 0);
        }
        return;
    }
    if (type != 0 && type != 1) {
        return;
    }
    // Copied: sending redraws the panel, and the gift stays what it was when paid.
    const std::string resource = type == 0 ? city->buyTypeA : city->buyTypeB;
    if (resource.empty()) {
        return;  // the city needs nothing of that kind, so no such gift is offered
    }
    // The resource and its price must come from the same slot, since each price was worked out
    // from that good's unit value.
    const int cost = type == 0 ? savedGiftCostResourceA : savedGiftCostResourceB;
    if (store.checkItem(resource) >= cost) {
        store.changeStockpile(resource, -cost, true);
        addDipInter(type == 0 ? "gift0" : "gift1");
    } else {
        ui.infoBox("Not enough resources!", 0, 0);
    }
}

void WorldScript::sendGift(std::uint8_t c, const std::string& type) {
    if (c >= cities().size()) {
        return;
    }
    changeOpinion(c, 1);
    const City& city = cities()[c];
    const std::string gift = type == "gift0"   ? city.buyTypeA
                             : type == "gift1" ? city.buyTypeB
                                               : std::string("gold");
    // The opinion has already been raised, so the earlier value is worked back from it: an opinion
    // of 4 now reads 3 >> 4.
    UIScript::r->message(city.name + " is thankful for our gift",
                         "The gift of " + gift + " we recently sent to " + city.name +
                             " was greatly appriciated and has increased their opinion of us!",
                         0,
                         city.adjective + " opinion increased by 1\n" +
                             StandardColors::r->lightGreyTxt + std::to_string(city.opinion - 1) +
                             "  >>  " + std::to_string(city.opinion),
                         false);
}

}  // namespace nc
