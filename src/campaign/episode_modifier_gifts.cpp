/*
 * Brings goods from another city into the store and carries out a city's insult, each with a
 * message that shows the value before and after. A gift is sized by the room in the store, then
 * worded with that amount, shown and finally booked. An insult works the other way round: the
 * opinion changes first and the message reads the result back.
 */
#include <string>

#include "campaign/episode_modifier_effects.hpp"
#include "core/inventory_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc::modifier {

namespace {

struct Gift {
    // The most units one gift brings; giveGoods passes it on as an 8-bit number, so it must stay
    // within 0 to 255.
    int limit;
    const char* good;
    std::string title;
    std::string body;  // written with the amount that arrived
};

// Any type without a case of its own ends in the stone branch, so a new kind of gift needs its
// case above the default.
Gift giftOf(EpModType type, const City& giver, int n) {
    const std::string amount = std::to_string(n);
    switch (type) {
        case EpModType::impFoodSupplies:
            return {5, "food", "Food supplies from the capital",
                    "We have received " + amount + " food from the emperor in " + giver.name +
                        "! He sends word that our success in vital to the empire, and that failure "
                        "will not be tolerated."};
        case EpModType::foodGift:
            return {5, "food", giver.name + " sent us a gift",
                    "We've received " + amount + " food as a gift from our friends in " +
                        giver.name +
                        "! Apparently they had far too much of it and thought we might have some "
                        "use for it."};
        default:  // stonGift
            return {10, "stone", giver.name + " sends stone",
                    "We've received a shipment of " + amount + " stone from " + giver.name +
                        "! This was due to a command from our pharaoh Abenu who wished to help you "
                        "with the great construction project you're overseeing."};
    }
}

}  // namespace

void giveGoods(EpModType type, const City& giver) {
    auto& store = *InventoryScript::r;
    // The text depends on the amount and the amount on the limit, so the first call with 0 serves
    // only to read the limit.
    const int limit = giftOf(type, giver, 0).limit;
    const int n = store.largestPossible(static_cast<std::uint8_t>(limit));
    if (n == 0) {
        return;
    }
    const Gift gift = giftOf(type, giver, n);
    // Read ahead of changeStockpile because the message shows the old stock: with 12 food and 5
    // arriving it says "12  >>  17".
    const int before = store.checkItem(gift.good);
    UIScript::r->message(gift.title, gift.body, 0,
                         "+" + std::to_string(n) + " " + gift.good + " " +
                             UIScript::r->getTxtSprite(gift.good) + "\n" +
                             StandardColors::r->lightGreyTxt + std::to_string(before) + "  >>  " +
                             std::to_string(before + n),
                         false);
    store.changeStockpile(gift.good, n, true);
}

// The old opinion is worked back from the new one, so `city` must be the very record that
// changeOpinion lowers: a fall from 3 leaves 2 here, shown as "3  >>  2".
void insult(const City& city) {
    WorldScript::r->changeOpinion(city.index, -1);
    const int now = city.opinion;
    UIScript::r->message(
        city.name + " insults us!",
        "At a recent gathering of prominent individuals the leader of " + city.name +
            " took the oppertunity to repeatedly insult our city! What caused this shameful act is "
            "unknown, but it's clear that " +
            city.name + "'s opinion of us is not what it used to be.",
        0,
        city.adjective + " opinion lowered by 1\n" + StandardColors::r->lightGreyTxt +
            std::to_string(now + 1) + "  >>  " + std::to_string(now),
        false);
}

}  // namespace nc::modifier
