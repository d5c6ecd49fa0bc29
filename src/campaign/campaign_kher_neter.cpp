/*
 * Defines the Kher Neter campaign, where one great project runs through all four episodes with
 * goals of 15, 38, 68 and 100 percent. Tura is the other thread: it is the only city in the table
 * that sells stone, and it starts both undiscovered and closed to trade. The first episode
 * therefore asks for it to be explored and the second for trade with it to be opened, an order
 * that the episode texts follow as well. Moving one of these goals means rewriting the text around
 * it.
 */
#include "campaign/campaign_maker.hpp"
#include "campaign/campaign_maker_content.hpp"

namespace nc {

// The greatest pyramid, with stone from the quarries of Tura.
Campaign CampaignMaker::kherNeter() const {
    using enum GoalType;
    using enum EpModType;
    // Tura is position 3 when the rows are counted from 0, and both Goal(explore, 3) and
    // Goal(openTrade, 3) rely on that; with a city inserted above it, they would point at Abdju
    // while their labels still said Tura. In each episode the goals come first, then the
    // modifiers, then the flag, so an episode without modifiers still needs its empty braces. The
    // pieces of a long text are joined by the compiler with nothing between them, which is why
    // each piece that ends between words carries its own trailing space.
    return content::makeCampaign({
        .campName = "Kher Neter campaign",
        .campDesc = "campaign",
        .cityName = "Kher Neter",
        // clang-format off
        .cities = {
            // name, adjective, x, y, culture, type, opinion, can trade, sells A / B, buys A / B,
            //     tribute, defences, axemen, archers (current / max), shown, undiscovered
            {"Kher Neter", "Kherneterian", -301, 310, 0, 0, 10, false, "", "", "", "",
                10, 0, 3, 1, 30, 0, 15, true, false},
            {"Qis", "qisian", -337, -176, 0, 1, 4, false, "linnen", "", "pottery", "",
                4, 1, 1, 1, 1, 2, 2, true, false},
            {"Abdju", "abdjuan", -167, -392, 0, 1, 5, true, "pottery", "", "stone", "",
                4, 2, 2, 3, 3, 2, 2, true, false},
            {"Tura", "turan", -192, 175, 1, 3, 3, false, "stone", "", "food", "brick",
                4, 1, 1, 1, 1, 1, 1, true, true},
            {"Maghareh", "magharen", 115, 107, 1, 3, 3, false, "copper", "", "food", "",
                4, 1, 1, 1, 1, 1, 1, true, false},
        },
        // clang-format on
        // gold, food, linnen, clay, brick, stone, pottery
        .startingGoods = {80, 20, 0, 40, 10, 5, 0},
        .episodes =
            {
                {"The glorious project",
                 "Overseer, the pharaoh orders the greatest pyramid ever built to rise at Kher "
                 "Neter. The stone of this site will not suffice; another source must be found. "
                 "Begin the work and search the lands nearby.",
                 {Goal(greatProjProg, 15, "Great project  15%"),
                  Goal(explore, 3, "Explore  ''Tura''")},
                 {},
                 false},
                {"A gigantic task",
                 "The quarries of Tura have been found, and they will supply the stone. Open trade "
                 "with Tura and build a civic center to manage the growing work.",
                 {Goal(greatProjProg, 38, "Great project  38%"),
                  Goal(openTrade, 3, "Open trade: Tura"), Goal(cityHallLv, 1, "Lv 1 civic center")},
                 {},
                 false},
                {"High expectations",
                 "The pharaoh expects faster progress. Drive the work on the pyramid, and build "
                 "residences for the priests who will one day serve it.",
                 {Goal(greatProjProg, 68, "Great project  68%"),
                  Goal(residenceNr, 2, "2  residences")},
                 {EpisodeModifier(stonGift, 6, 3), EpisodeModifier(stonGift, 24, 3)},
                 false},
                {"Reaching towards heaven",
                 "The pyramid stands tall. Complete it to its peak, overseer, and finish the site "
                 "around it with obelisks.",
                 {Goal(greatProjProg, 100, "Great project  100%"),
                  Goal(obeliskNr, 2, "2  obelisks")},
                 {EpisodeModifier(stonGift, 12, 3)},
                 true},
            },
        .endText = "The great pyramid of Kher Neter is complete; it will stand for thousands of "
                   "years, and your name will be spoken with it, overseer.\n\n" +
                   content::sandboxLine("Kher Neter"),
    });
}

}  // namespace nc
