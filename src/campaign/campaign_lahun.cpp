/*
 * Gives the data for the Lahun campaign, from preparing a building site to finishing a pyramid.
 * The first episode has no great project goal and asks for a camp, a quarry, clay pits and
 * citizens; the next three ask for 25, 50 and 100 percent. The last text says that half of the
 * tomb is built, which holds because the episode before it requires 50 percent. No episode has
 * modifiers, and no goal refers to a city by its position, so here the city table and the goals do
 * not depend on each other.
 */
#include "campaign/campaign_maker.hpp"
#include "campaign/campaign_maker_content.hpp"

namespace nc {

// A worker town that builds a pyramid.
Campaign CampaignMaker::lahun() const {
    using enum GoalType;
    // Each episode passes empty braces for its modifiers. To add one with a bare name such as
    // aiRaid, this method would also need a using enum line for EpModType, as only GoalType is
    // opened here. The last episode asks for 70 gold, less than the 80 in startingGoods, so that
    // goal is about not running the treasury down while the pyramid is finished. Stone starts at
    // 6, the sixth number in the list. The city name given to sandboxLine is a separate literal
    // from cityName, so a rename has to reach both.
    return content::makeCampaign({
        .campName = "Lahun campaign",
        .campDesc = "campaign",
        .cityName = "Lahun",
        // clang-format off
        .cities = {
            // name, adjective, x, y, culture, type, opinion, can trade, sells A / B, buys A / B,
            //     tribute, defences, axemen, archers (current / max), shown, undiscovered
            {"Lahun", "lahunan", -216, 143, 0, 0, 10, false, "", "", "", "",
                10, 0, 3, 1, 30, 0, 15, true, false},
            {"Abdju", "abdjuan", -98, -382, 0, 1, 4, false, "pottery", "", "stone", "",
                4, 2, 2, 3, 3, 2, 2, true, false},
            {"Qis", "qisian", -262, -178, 0, 1, 4, false, "linnen", "stone", "pottery", "",
                4, 1, 1, 1, 1, 2, 2, true, false},
            {"Djanet", "djanetian", -92, 412, 0, 1, 5, true, "food", "brick", "stone", "copper",
                4, 1, 1, 3, 3, 2, 2, true, false},
            {"Maghareh", "magharen", 141, 73, 1, 3, 3, false, "copper", "", "food", "",
                4, 1, 1, 1, 1, 1, 1, true, false},
            {"Bahariya", "bahariyan", -543, -27, 1, 3, 1, false, "", "", "food", "",
                4, 1, 1, 1, 1, 0, 0, true, true},
            {"Timna", "timnan", 359, 201, 3, 3, 3, false, "copper", "", "linnen", "",
                4, 2, 2, 1, 1, 2, 2, true, false},
        },
        // clang-format on
        // gold, food, linnen, clay, brick, stone, pottery
        .startingGoods = {80, 20, 0, 40, 10, 6, 0},
        .episodes =
            {
                {"A town of workers",
                 "Overseer, his majesty has chosen Lahun as the place of his pyramid. Prepare the "
                 "building site: a construction camp, a stone quarry and clay pits. Bring in "
                 "workers, for so great a task needs many hands.",
                 {Goal(constCampNr, 1, "1  construction camp"),
                  Goal(quarryNr, 1, "1  stone quarry"), Goal(claypitNr, 2, "2  clay pits"),
                  Goal(populationSize, 6, "6  citizens")},
                 {},
                 false},
                {"Start of construction",
                 "The site is ready and the workers are waiting. Begin the pyramid, overseer, and "
                 "let the first blocks be laid in the pharaoh's name.",
                 {Goal(greatProjProg, 25, "Great project 25%")},
                 {},
                 false},
                {"Enhancing appeal",
                 "Those who oversee the work deserve better than huts. Build abodes for them and "
                 "raise monuments to make the town worthy of its task, while the pyramid goes on "
                 "growing.",
                 {Goal(abodesNr, 3, "3  abodes"), Goal(statueNr, 2, "2  monuments"),
                  Goal(greatProjProg, 50, "Great project 50%")},
                 {},
                 true},
                {"Final resting place",
                 "Half of the pharaoh's tomb is built. Complete the pyramid, his final resting "
                 "place, and keep the treasury and your authority in good order until the last "
                 "stone is set.",
                 {Goal(greatProjProg, 100, "Great project  100%"),
                  Goal(treasury, 70, "70  gold  <size=32><sprite=8>"),
                  Goal(authority, 30, "30  authority  <size=32><sprite=9>")},
                 {},
                 true},
            },
        .endText = "The pyramid of Lahun is complete, and the town around it thrives. The "
                   "pharaoh will rest in eternal glory, and the court thanks you, overseer.\n\n" +
                   content::sandboxLine("Lahun"),
    });
}

}  // namespace nc
