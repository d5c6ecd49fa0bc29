/*
 * Supplies the content of the Qoseir campaign as one table, which makeCampaign turns into records.
 * It has six cities, one set of starting goods and three episodes, moving from trade to
 * exploration to profit. The goals name cities by their row number, so rows and goals must be
 * changed together. qoseirSandbox builds on the same result and inherits the cities and the
 * starting goods, but not the goals.
 */
#include "campaign/campaign_maker.hpp"
#include "campaign/campaign_maker_content.hpp"

namespace nc {

// A Red Sea port that links Egypt to distant lands.
Campaign CampaignMaker::qoseir() const {
    using enum GoalType;
    // City rows count from 0, with the played city first. Gebtu is row 1 and Abdju row 2, matching
    // the two openTrade goals, and Punt is row 5, matching explore 5. A new row is best added at
    // the end, since one placed before Punt would shift it to 6 and leave the goal pointing at
    // another city. The 80 starting gold lies 30 above the first treasury goal of 50, and the last
    // episode asks for 80. Coordinates and opinions belong to this table alone: Abu has other
    // values in the Waset campaign.
    return content::makeCampaign({
        .campName = "Qoseir campaign",
        .campDesc = "campaign",
        .cityName = "Qoseir",
        // clang-format off
        .cities = {
            // name, adjective, x, y, culture, type, opinion, can trade, sells A / B, buys A / B,
            //     tribute, defences, axemen, archers (current / max), shown, undiscovered
            {"Qoseir", "qoseiran", -54, 109, 0, 0, 10, false, "", "", "", "",
                10, 0, 3, 1, 30, 0, 15, true, false},
            {"Gebtu", "gebtuan", -270, 77, 0, 1, 3, false, "clay", "linnen", "stone", "copper",
                4, 2, 2, 3, 3, 2, 2, true, false},
            {"Abdju", "abdjuan", -456, 133, 0, 1, 3, false, "food", "pottery", "stone", "",
                4, 3, 3, 2, 2, 2, 2, true, false},
            {"Qis", "qisian", -594, 342, 0, 1, 4, false, "linnen", "brick", "pottery", "",
                4, 1, 1, 3, 3, 2, 2, true, false},
            {"Abu", "abuan", -262, -261, 0, 1, 4, false, "stone", "", "food", "linnen",
                4, 1, 1, 2, 2, 1, 1, true, false},
            {"Punt", "puntian", 321, -206, 0, 98, 5, false, "", "", "linnen", "pottery",
                4, 2, 2, 3, 3, 1, 1, true, true},
        },
        // clang-format on
        // gold, food, linnen, clay, brick, stone, pottery
        .startingGoods = {80, 20, 0, 40, 10, 5, 0},
        .episodes =
            {
                {"A link between worlds",
                 "Overseer, you have reached a desolate coast by the Red Sea. Little grows here "
                 "and much must be brought in, so open trade with Gebtu and Abdju without delay. "
                 "Keep gold in the treasury for what lies ahead.",
                 {Goal(openTrade, 1, "Open trade: Gebtu"), Goal(openTrade, 2, "Open trade: Abdju"),
                  Goal(treasury, 50, "50  gold  <size=32><sprite=8>")},
                 {},
                 false},
                {"The expedition",
                 "Far to the south lies the Land of Punt, rich in incense and gold. The pharaoh "
                 "wishes to know it: send an expedition south. Meanwhile, build a civic center to "
                 "govern the growing port.",
                 {Goal(explore, 5, "Explore  ''Punt''"), Goal(cityHallLv, 1, "Lv 1 civic center")},
                 {},
                 false},
                {"Trade and profit",
                 "The way to Punt is open. Buy goods from the cities of Egypt and sell them to "
                 "Punt at a profit, and let the wealth improve the town with abodes and "
                 "monuments.",
                 {Goal(treasury, 80, "80  gold  <size=32><sprite=8>"),
                  Goal(authority, 25, "25  authority  <size=32><sprite=9>"),
                  Goal(abodesNr, 3, "3  abodes"), Goal(statueNr, 2, "2  monuments")},
                 {},
                 true},
            },
        .endText = "A thriving port now stands in a harsh land, and the distant lands beyond the "
                   "sea are known to Egypt. The court is proud of you, overseer.\n\n" +
                   content::sandboxLine("Qoseir"),
    });
}

}  // namespace nc
