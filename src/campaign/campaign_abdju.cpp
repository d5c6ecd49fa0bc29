/*
 * Describes the Abdju campaign as plain data: the cities of the world map, the goods in hand at
 * the start, four episodes and a closing text, all handed to makeCampaign in one braced value.
 * CampaignMaker::make calls abdju() when asked for "Abdju campaign" and returns the result to its
 * caller. The episodes lean on the city table, since their explore and conquer goals name a city
 * by its position there. They also build on each other: the great project goals climb from 50 to
 * 75 to 100 percent, and the two oases are to be explored one episode before they are to be
 * conquered.
 */
#include "campaign/campaign_maker.hpp"
#include "campaign/campaign_maker_content.hpp"

namespace nc {

// A Nile city with a great temple and the western oases.
Campaign CampaignMaker::abdju() const {
    using enum GoalType;
    using enum EpModType;
    // City positions count from 0, so Abdju is 0, Kharga 5, Dakhla 6 and Raiders 7. Goal(explore,
    // 5) and Goal(conquer, 5) both mean Kharga, and the aiRaid modifier ends in 7, the position of
    // Raiders, the one row marked as not shown. A row added or moved above these shifts the
    // positions without a compile error, so a new city belongs at the end. The seven numbers in a
    // row are positional too: 10, 0, 3, 1, 30, 0, 15 gives Abdju tribute 10, defences 0 of 3,
    // axemen 1 of 30 and archers 0 of 15.
    return content::makeCampaign({
        .campName = "Abdju campaign",
        .campDesc = "campaign",
        .cityName = "Abdju",
        // clang-format off
        .cities = {
            // name, adjective, x, y, culture, type, opinion, can trade, sells A / B, buys A / B,
            //     tribute, defences, axemen, archers (current / max), shown, undiscovered
            {"Abdju", "abdjuan", -168, -66, 0, 0, 10, false, "", "", "", "",
                10, 0, 3, 1, 30, 0, 15, true, false},
            {"Gebtu", "gebtuan", 14, -94, 0, 1, 4, false, "stone", "copper", "pottery", "",
                4, 2, 2, 3, 4, 2, 2, true, false},
            {"Abu", "abuan", -6, -398, 0, 1, 4, false, "stone", "", "food", "linnen",
                4, 1, 1, 1, 1, 2, 2, true, false},
            {"Lahun", "lahunian", -302, 443, 0, 1, 4, false, "food", "", "sculpture", "",
                4, 1, 1, 2, 2, 1, 1, true, false},
            {"Zawty", "zawtian", -295, 113, 0, 1, 6, true, "food", "brick", "linnen", "",
                4, 2, 2, 2, 2, 2, 2, true, false},
            {"Kharga", "khargian", -372, -244, 1, 3, 1, false, "", "", "clay", "",
                4, 1, 1, 1, 1, 1, 1, true, true},
            {"Dakhla", "dakhlan", -620, -165, 1, 3, 1, false, "", "", "food", "",
                4, 1, 1, 0, 0, 1, 1, true, true},
            {"Raiders", "raider", 0, 0, 0, 3, 0, false, "stone", "", "food", "",
                1, 0, 0, 1, 1, 1, 1, false, false},
        },
        // clang-format on
        // gold, food, linnen, clay, brick, stone, pottery
        .startingGoods = {80, 20, 0, 40, 10, 5, 0},
        .episodes =
            {
                {"Place of administration",
                 "Overseer, the pharaoh sends you to Abdju to make it a city worthy of his name. "
                 "Before anything great can rise here, the town needs order: build a civic center "
                 "and gather citizens. In time, his majesty wishes a grand temple to stand in "
                 "Abdju.",
                 {Goal(cityHallLv, 1, "Level 1 civic center"),
                  Goal(populationSize, 5, "5  citizens")},
                 {},
                 false},
                {"Pharaonic temple",
                 "The civic center stands and the court is satisfied. Now the work on the grand "
                 "temple begins. Abdju has little stone of its own; buy what you need from Gebtu "
                 "and Abu.",
                 {Goal(greatProjProg, 50, "Great project 50%")},
                 {},
                 false},
                {"Widening the horizon",
                 "The temple grows, and with it the pharaoh's curiosity. West of the city lie the "
                 "desert oases, of which the court knows little. Send expeditions to explore them "
                 "while the work on the temple goes on.",
                 {Goal(explore, 5, "Explore  ''Kharga''"), Goal(explore, 6, "Explore  ''Dakhla''"),
                  Goal(greatProjProg, 75, "Great project 75%")},
                 {EpisodeModifier(insult, 6, 1)},
                 false},
                {"Temple city",
                 "The oases of Kharga and Dakhla must bow to the pharaoh. Bring them under his "
                 "authority, complete the grand temple and build a temple to the god of the dead. "
                 "Keep watch on the desert, overseer: not everyone there wishes Abdju well.",
                 {Goal(greatProjProg, 100, "Great project  100%"), Goal(templeNr, 1, "1  temple"),
                  Goal(conquer, 5, "Conquer Kharga"), Goal(conquer, 6, "Conquer Dakhla")},
                 {EpisodeModifier(aiRaid, 24, 7)},
                 true},
            },
        .endText = "The grand temple of Abdju is finished, and the western lands have submitted "
                   "to the pharaoh. The court sings your praise, overseer: Abdju will be "
                   "remembered as a city of the gods.\n\n" +
                   content::sandboxLine("Abdju"),
    });
}

}  // namespace nc
