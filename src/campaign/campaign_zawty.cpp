#include "campaign/campaign_maker.hpp"
#include "campaign/campaign_maker_content.hpp"

namespace nc {

// The tutorial campaign, played together with the guided steps of the tutorial.
Campaign CampaignMaker::zawty() const {
    using enum GoalType;
    return content::makeCampaign({
        .campName = "Zawty campaign",
        .campDesc = "campaign - tutorial",
        .cityName = "Zawty",
        // clang-format off
        .cities = {
            // name, adjective, x, y, culture, type, opinion, can trade, sells A / B, buys A / B,
            //     tribute, defences, axemen, archers (current / max), shown, undiscovered
            {"Zawty", "zawtian", -306, -135, 0, 0, 9, false, "", "", "", "",
                10, 0, 3, 1, 30, 0, 15, true, false},
            {"Lahun", "lahunan", -323, 159, 0, 1, 4, false, "food", "linnen", "sculpture", "",
                10, 0, 3, 2, 2, 1, 1, false, false},
            {"Gebtu", "gebtuan", -75, -305, 0, 1, 4, false, "stone", "", "pottery", "",
                10, 0, 3, 3, 3, 1, 1, true, false},
            {"Maghareh", "magharen", -3, 113, 1, 3, 4, false, "", "copper", "food", "",
                10, 0, 3, 1, 1, 1, 1, true, true},
        },
        // clang-format on
        // gold, food, linnen, clay, brick, stone, pottery
        .startingGoods = {280, 50, 0, 60, 30, 7, 5},
        .episodes =
            {
                {"Tutorial",
                 "Welcome, overseer. This panel carries the orders of the court and the goals you "
                 "must reach. Your progress is saved automatically as you go.",
                 {Goal(finishTut, 0, "Finish tutorial")},
                 {},
                 false},
            },
        .endText = "The court is pleased, overseer: your training is complete. When you are "
                   "ready to serve the pharaoh in earnest, begin a new campaign with the button "
                   "below. You may also stay and go on building Zawty as you wish. Every building "
                   "is now unlocked, and a new city, Lahun, has appeared on the world map.\n\n" +
                   content::sandboxLine("Zawty"),
    });
}

}  // namespace nc
