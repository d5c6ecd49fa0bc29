/*
 * Sets up a campaign in four steps: settle the town, explore Nubia, conquer Sai, then conquer
 * Kerma. It is literal data in a single call to makeCampaign, apart from the close of the end
 * text, which sandboxLine makes from the city name. Kerma and Sai start out marked as
 * undiscovered, and the second episode asks for both to be explored before the later two ask for
 * their conquest. The goals find them by position in the city table, so the table and the episodes
 * have to be edited together.
 */
#include "campaign/campaign_maker.hpp"
#include "campaign/campaign_maker_content.hpp"

namespace nc {

// The southern frontier and the conquest of Nubian cities.
Campaign CampaignMaker::abu() const {
    using enum GoalType;
    using enum EpModType;
    // Counting rows from 0, Kerma is 3 and Sai is 6, and those are the numbers the explore and
    // conquer goals carry. The three raids of the third episode end in 3, 6 and 3, the same two
    // positions, so swapping or inserting rows would upset goals and raids alike. A goal's number
    // and its label are written separately: to ask for three abodes, both the 2 and the "2
    // abodes" in Goal(abodesNr, 2, "2  abodes") must change, or the label promises a different
    // target from the one set.
    return content::makeCampaign({
        .campName = "Abu campaign",
        .campDesc = "campaign",
        .cityName = "Abu",
        // clang-format off
        .cities = {
            // name, adjective, x, y, culture, type, opinion, can trade, sells A / B, buys A / B,
            //     tribute, defences, axemen, archers (current / max), shown, undiscovered
            {"Abu", "abuan", -119, 152, 0, 0, 10, false, "", "", "", "",
                10, 0, 3, 1, 30, 0, 15, true, false},
            {"Waset", "wasetian", -126, 369, 0, 1, 5, true, "pottery", "", "stone", "sculpture",
                4, 2, 2, 3, 3, 2, 2, true, false},
            {"Abdju", "abdjuan", -268, 442, 0, 1, 4, false, "food", "pottery", "stone", "",
                4, 3, 3, 2, 2, 2, 2, true, false},
            {"Kerma", "kerman", -415, -396, 2, 3, 1, false, "brick", "", "food", "",
                4, 2, 2, 3, 3, 3, 3, true, true},
            {"Danqul", "danqulian", -316, 122, 1, 3, 4, false, "", "", "food", "",
                4, 1, 1, 1, 1, 1, 1, true, false},
            {"Allaqi", "allaqian", 22, -7, 1, 3, 4, false, "copper", "", "food", "",
                4, 1, 1, 1, 1, 1, 1, true, false},
            {"Sai", "saian", -445, -246, 2, 3, 1, false, "linnen", "", "stone", "",
                4, 1, 1, 1, 1, 3, 3, true, true},
        },
        // clang-format on
        // gold, food, linnen, clay, brick, stone, pottery
        .startingGoods = {80, 20, 0, 40, 10, 5, 0},
        .episodes =
            {
                {"Southern frontier",
                 "Overseer, the court sends you to Abu, far to the south at the edge of the realm. "
                 "Found a thriving settlement here: gather citizens, build abodes and a civic "
                 "center to govern them.",
                 {Goal(cityHallLv, 1, "Lv 1 civic center"), Goal(populationSize, 5, "5  citizens"),
                  Goal(abodesNr, 2, "2  abodes")},
                 {},
                 false},
                {"Exploring Nubia",
                 "Beyond the frontier lies Nubia, of which the court knows little. Explore the "
                 "lands to the south, and raise monuments and an obelisk so that all who pass know "
                 "whose land this is.",
                 {Goal(explore, 3, "Explore  ''Kerma''"), Goal(explore, 6, "Explore  ''Sai''"),
                  Goal(statueNr, 2, "2  monuments"), Goal(obeliskNr, 1, "1  obelisk")},
                 {},
                 false},
                {"Conquest",
                 "The pharaoh orders the border pushed south into Nubia. Raise an army and "
                 "conquer Sai, overseer, and be ready: the Nubians will strike back.",
                 {Goal(conquer, 6, "Conquer Sai")},
                 {EpisodeModifier(aiRaid, 36, 3), EpisodeModifier(aiRaid, 52, 6),
                  EpisodeModifier(aiRaid, 80, 3)},
                 true},
                {"True success",
                 "Sai is ours, but Kerma, the larger city, still defies the pharaoh. Conquer Kerma "
                 "and build a temple to thank the gods for their favour.",
                 {Goal(conquer, 3, "Conquer Kerma"), Goal(templeNr, 1, "1  temple")},
                 {EpisodeModifier(aiRaid, 24, 3)},
                 true},
            },
        .endText = "The southern campaign is won: Nubia bows to the pharaoh and the frontier is "
                   "secure. The court honours you, overseer.\n\n" +
                   content::sandboxLine("Abu"),
    });
}

}  // namespace nc
