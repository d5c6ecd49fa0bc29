/*
 * Supplies the content of the Waset campaign as one table, which makeCampaign turns into records.
 * Seven cities and one set of starting goods are followed by four episodes, three of which each
 * ask for the conquest of one more city. The conquest goals refer to cities by row number, so the
 * order of the rows is part of the campaign's logic. wasetSandbox reuses the cities and the first
 * episode's goods.
 */
#include "campaign/campaign_maker.hpp"
#include "campaign/campaign_maker_content.hpp"

namespace nc {

// The liberation of Egypt from foreign rulers, and great temples.
Campaign CampaignMaker::waset() const {
    using enum GoalType;
    // City rows count from 0: Khemenu is 2, Men-nefer 4 and Hutwaret 5, the numbers used by the
    // three conquer goals. Maghareh at 3 and Gaza at 6 have no goal, but removing Maghareh would
    // still shift the later targets. The negative opinions hold for the campaign only, as
    // makeSandbox raises them to 0, so Hutwaret goes from -10 to 0 there. The second and third
    // episodes can be attacked, the first and last cannot. The great project goal jumps from 25 in
    // the third episode to 100 in the fourth.
    return content::makeCampaign({
        .campName = "Waset campaign",
        .campDesc = "campaign",
        .cityName = "Waset",
        // clang-format off
        .cities = {
            // name, adjective, x, y, culture, type, opinion, can trade, sells A / B, buys A / B,
            //     tribute, defences, axemen, archers (current / max), shown, undiscovered
            {"Waset", "wasetian", -167, -186, 0, 0, 10, false, "", "", "", "",
                10, 0, 3, 1, 30, 0, 15, true, false},
            {"Abu", "abuan", -130, -374, 0, 1, 5, true, "stone", "", "food", "linnen",
                4, 1, 1, 2, 2, 2, 2, true, false},
            {"Khemenu", "khemenuan", -363, 39, 4, 3, -4, false, "brick", "", "pottery", "",
                4, 1, 1, 1, 1, 2, 2, true, false},
            {"Maghareh", "magharen", -83, 172, 1, 3, 4, false, "copper", "", "food", "",
                4, 1, 1, 1, 1, 1, 1, true, false},
            {"Men-nefer", "men-neferian", -344, 250, 4, 3, -5, false, "pottery", "", "food", "stone",
                4, 2, 2, 3, 3, 2, 2, true, false},
            {"Hutwaret", "hutwaretan", -230, 394, 4, 3, -10, false, "linnen", "", "food", "",
                4, 3, 3, 4, 4, 2, 2, true, false},
            {"Gaza", "gazan", 27, 473, 3, 3, -10, false, "pottery", "", "food", "",
                4, 2, 2, 2, 2, 2, 2, true, false},
        },
        // clang-format on
        // gold, food, linnen, clay, brick, stone, pottery
        .startingGoods = {80, 20, 0, 40, 10, 5, 0},
        .episodes =
            {
                {"Liberation",
                 "Overseer, the north of Egypt is ruled by a foreign people. From Waset the "
                 "liberation must begin: free Khemenu and build a civic center to lead the "
                 "struggle.",
                 {Goal(conquer, 2, "Liberate Khemenu"), Goal(cityHallLv, 1, "Lv 1 civic center")},
                 {},
                 false},
                {"Continued success",
                 "Khemenu is free. Now liberate Men-nefer, and build the palace and the mansions "
                 "of a grand administration.",
                 {Goal(conquer, 4, "Liberate Men-nefer"), Goal(impPalaceNr, 1, "1  palace"),
                  Goal(estatesNr, 2, "2  mansions")},
                 {},
                 true},
                {"Final blow",
                 "Strike at the enemy's centre of power, Hutwaret, and liberate it. Meanwhile, "
                 "begin the great temples of Waset.",
                 {Goal(conquer, 5, "Liberate Hutwaret"),
                  Goal(greatProjProg, 25, "Great project  25%")},
                 {},
                 true},
                {"Heart of Egypt",
                 "Egypt is free again. Complete the great temples, overseer, and make room for a "
                 "growing population with residences.",
                 {Goal(greatProjProg, 100, "Great project  100%"),
                  Goal(populationSize, 12, "12  citizens"), Goal(residenceNr, 2, "2  residences")},
                 {},
                 false},
            },
        .endText = "The foreigners are driven out, and the Two Lands are one again under the "
                   "pharaoh. Waset, heart of Egypt, honours you, overseer.\n\n" +
                   content::sandboxLine("Waset"),
    });
}

}  // namespace nc
