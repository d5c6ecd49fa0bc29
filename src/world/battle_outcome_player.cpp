/*
 * Applies the results of the player's own campaigns, conquering a city or putting down a
 * rebellion. Both victories go through joinKingdom, which updates the city record and its map icon
 * together; both defeats lower the city's opinion of the player. Quelling also touches authority,
 * but only when the player's city is the imperial capital.
 */
#include "core/inventory_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// A city back in the kingdom flies the banner, short for a settlement, and rebels no more.
void joinKingdom(City& city, std::vector<CityIconView>& icons) {
    city.opinion = 5;
    city.type = 1;
    // The record is updated even if the city has no icon; only the banner and marker are then
    // skipped.
    if (city.index < icons.size()) {
        CityIconView& icon = icons[city.index];
        icon.kingdomBannerShown = true;
        icon.bannerSecondPartShown = city.culture != 1;
        icon.rebellionMarkerShown = false;
    }
}

bool playerRulesCapital() {
    const City* player = WorldScript::r->getPlayerCity();
    // Without a player city the answer is false, so no authority is gained or lost.
    return player && player->imperialCapital;
}

std::string authorityLine(int change) {
    // Reads the total after the change, so changeAuthority has to be called first. With 10
    // authority and a gain of 4 the store holds 14, and the line shows "+4" and "10 >> 14". A loss
    // brings its own minus sign from to_string.
    const int authority = InventoryScript::r->items.authority;
    return (change > 0 ? "+" : "") + std::to_string(change) + " authority <sprite=9>\n" +
           StandardColors::r->lightGreyTxt + std::to_string(authority - change) + "  >>  " +
           std::to_string(authority);
}

}  // namespace

void WorldScript::playerConquestEffects() {
    City& target = cities().at(conflictData.enemyCity);
    if (!conflictData.playerWon) {
        // A failed conquest costs 5 points of opinion and leaves the city's type and banner as
        // they were.
        changeOpinion(target.index, -5);
        return;
    }
    joinKingdom(target, citiesContainer);
    UIScript::r->message(target.name + " conquered!",
                         "Our victorious army managed to conquer " + target.name +
                             " for the Pharaoh, all thanks to your brilliant leadership! " +
                             target.name + " is now part of the kingdom!",
                         0, "", false);
}

void WorldScript::playerQuellEffects() {
    City& rebels = cities().at(conflictData.enemyCity);
    const bool capital = playerRulesCapital();
    if (conflictData.playerWon) {
        joinKingdom(rebels, citiesContainer);
        std::string effect;
        // The reward comes by one route only: authority now for a capital, or the flag for later.
        // In the second case effect stays empty and the message shows no authority line.
        if (capital) {
            InventoryScript::r->changeAuthority(4, true);
            effect = authorityLine(4);
        } else {
            // The pharaoh's reward follows at the next month roll.
            thanksFromEmperor = true;
        }
        UIScript::r->message("Rebellion in " + rebels.name + " quelled!",
                             "The pathetic uprising in " + rebels.name +
                                 " has come to an end thanks to our superior army! We can now "
                                 "expect them to obey imperial authority.",
                             0, effect, false);
        return;
    }
    std::string effect;
    // Only a capital pays for the defeat with authority, but the opinion loss at the end applies
    // either way.
    if (capital) {
        InventoryScript::r->changeAuthority(-3, true);
        effect = authorityLine(-3);
    }
    UIScript::r->message("Rebellion in " + rebels.name + " continues!",
                         "Somehow the rebel scum in " + rebels.name +
                             " managed to defeat our army. It would seem like the uprising will "
                             "continue there for quite some time.",
                         2, effect, false);
    changeOpinion(rebels.index, -2);
}

}  // namespace nc
