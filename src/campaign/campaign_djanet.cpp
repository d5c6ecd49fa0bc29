/*
 * Lays out the Djanet campaign, which is mostly about growing a city rather than exploring or
 * conquering: none of its goals points at a place on the map. Some targets return at a higher
 * value, with the civic center going from level 2 in the first episode to level 3 in the last, and
 * the citizens from 5 to 10. The city table supplies what the story says the delta lacks, since
 * Tura sells stone and Maghareh sells copper, though both start with trade closed. Men-nefer and
 * Crete are the two partners open to trade from the beginning.
 */
#include "campaign/campaign_maker.hpp"
#include "campaign/campaign_maker_content.hpp"

namespace nc {

// A new royal capital in the Nile delta.
Campaign CampaignMaker::djanet() const {
    using enum GoalType;
    using enum EpModType;
    // The goods are read by position: 80, 20, 0, 40, 10, 5, 0 means 80 gold, 20 food, no linnen,
    // 40 clay, 10 brick, 5 stone and no pottery. The treasury goal of the first episode also asks
    // for 80 gold, so a change to the starting gold changes how hard that goal is. Raiders must
    // stay at position 7, counted from 0, because the raid in the third episode ends in that
    // number. The named fields have to keep their order, as C++ accepts designated initialisers
    // only in the order of declaration.
    return content::makeCampaign({
        .campName = "Djanet campaign",
        .campDesc = "campaign",
        .cityName = "Djanet",
        // clang-format off
        .cities = {
            // name, adjective, x, y, culture, type, opinion, can trade, sells A / B, buys A / B,
            //     tribute, defences, axemen, archers (current / max), shown, undiscovered
            {"Djanet", "djanetian", -70, 314, 0, 0, 10, false, "", "", "", "",
                10, 0, 3, 1, 30, 0, 15, true, false},
            {"Men-nefer", "men-neferian", -209, 108, 0, 1, 5, true, "pottery", "", "food", "stone",
                4, 4, 4, 4, 4, 3, 3, true, false},
            {"Per-medjed", "per-medjedian", -284, -128, 0, 1, 1, false, "linnen", "", "pottery", "",
                4, 1, 1, 2, 2, 1, 1, true, false},
            {"Zawty", "zawtian", -185, -340, 0, 1, 2, false, "food", "brick", "linnen", "",
                4, 2, 2, 2, 2, 2, 2, true, false},
            {"Maghareh", "magharen", 160, -35, 1, 3, 4, false, "copper", "", "food", "",
                4, 1, 1, 1, 1, 1, 1, true, false},
            {"Crete", "cretan", -500, 457, 0, 99, 5, true, "", "", "linnen", "pottery",
                4, 2, 2, 2, 2, 1, 1, true, false},
            {"Tura", "turan", -72, 146, 1, 3, 4, false, "stone", "", "food", "",
                4, 1, 1, 0, 0, 1, 1, true, false},
            {"Raiders", "raider", 0, 0, 0, 3, 0, false, "stone", "", "food", "",
                1, 1, 1, 1, 1, 1, 1, false, false},
        },
        // clang-format on
        // gold, food, linnen, clay, brick, stone, pottery
        .startingGoods = {80, 20, 0, 40, 10, 5, 0},
        .episodes =
            {
                {"Solid foundations",
                 "Overseer, the pharaoh will raise a new royal capital at Djanet, where today "
                 "there is only farmland. The delta is fertile, but it has neither stone nor "
                 "copper. Build up the economy and the administration first.",
                 {Goal(cityHallLv, 2, "Lv 2 civic center"),
                  Goal(treasury, 80, "80  gold  <size=32><sprite=8>"),
                  Goal(populationSize, 5, "5  citizens")},
                 {},
                 false},
                {"A bit of luxury",
                 "A capital needs a royal residence. Build a palace for the pharaoh and mansions "
                 "for the officials who will serve him.",
                 {Goal(impPalaceNr, 1, "1  palace"), Goal(estatesNr, 2, "2  mansions")},
                 {},
                 false},
                {"Faith and force",
                 "The gods must be honoured and the capital defended. Build a temple and raise an "
                 "army of axemen and archers, overseer; the delta has its enemies.",
                 {Goal(templeNr, 1, "1  temple"), Goal(axemenNr, 3, "3  axemen"),
                  Goal(archersNr, 1, "1  archer")},
                 {EpisodeModifier(aiRaid, 60, 7)},
                 true},
                {"Finishing touches",
                 "The capital is almost worthy of its name. Raise the civic center to its highest "
                 "level and build residences for the elite of the city.",
                 {Goal(cityHallLv, 3, "Lv 3 civic center"), Goal(residenceNr, 2, "2  residences"),
                  Goal(populationSize, 10, "10  citizens")},
                 {EpisodeModifier(rebellion, 12, 2)},
                 true},
            },
        .endText = "Djanet shines as the new capital of the realm, and peace has been kept in the "
                   "delta. The pharaoh is well pleased with you, overseer.\n\n" +
                   content::sandboxLine("Djanet"),
    });
}

}  // namespace nc
