/*
 * Supplies the content of the Men-nefer campaign as one table, which makeCampaign turns into
 * records. The six city rows come first, then the starting goods, then four episodes that lead
 * from housing to a finished temple. Goals point at cities by row number, so the city table and
 * the episodes have to be changed together. The sandbox of the city is derived from the same
 * result, so edits to the cities or the starting goods show up there as well.
 */
#include "campaign/campaign_maker.hpp"
#include "campaign/campaign_maker_content.hpp"

namespace nc {

// The new capital with a great temple to Ptah.
Campaign CampaignMaker::menNefer() const {
    using enum GoalType;
    // The fields must stay in the order in which CampaignContent declares them, as designated
    // initializers require. City rows count from 0: Bahariya is row 4 and Maghareh row 5, which is
    // why the first episode asks for explore 4 and explore 5. Those two are also the rows marked
    // undiscovered. The great project goals rise from 25 to 50 to 100 over the last three
    // episodes, and only the final episode can be attacked. The end text calls sandboxLine, which
    // reads StandardColors::r, so that pointer must be set before this runs.
    return content::makeCampaign({
        .campName = "Men-nefer campaign",
        .campDesc = "campaign",
        .cityName = "Men-nefer",
        // clang-format off
        .cities = {
            // name, adjective, x, y, culture, type, opinion, can trade, sells A / B, buys A / B,
            //     tribute, defences, axemen, archers (current / max), shown, undiscovered
            {"Men-nefer", "Men-neferian", -262, 331, 0, 0, 10, false, "", "", "", "",
                10, 0, 3, 1, 30, 0, 15, true, false},
            {"Per-medjed", "per-medjedian", -355, 110, 0, 1, 4, false, "linnen", "", "pottery", "",
                4, 2, 2, 3, 3, 2, 2, true, false},
            {"Tjebu", "tjebuan", -221, -150, 0, 1, 4, false, "stone", "", "food", "linnen",
                4, 2, 2, 2, 2, 2, 2, true, false},
            {"Waset", "wasetian", -65, -350, 0, 1, 5, true, "pottery", "", "stone", "sculpture",
                4, 3, 3, 3, 3, 2, 2, true, false},
            {"Bahariya", "bahariyan", -590, 77, 1, 3, 3, false, "", "", "food", "",
                4, 1, 1, 1, 1, 1, 1, true, true},
            {"Maghareh", "magharen", 60, 183, 1, 3, 4, false, "copper", "", "food", "",
                4, 1, 1, 1, 1, 1, 1, true, true},
        },
        // clang-format on
        // gold, food, linnen, clay, brick, stone, pottery
        .startingGoods = {80, 20, 0, 40, 10, 5, 0},
        .episodes =
            {
                {"Land of potential",
                 "Overseer, Men-nefer is to be the new capital, and a great temple to Ptah shall "
                 "rise here. Before the work begins, build housing and a civic center, and explore "
                 "the lands around the city.",
                 {Goal(cityHallLv, 1, "Level 1 civic center"),
                  Goal(populationSize, 5, "5  citizens"), Goal(explore, 4, "Explore  ''Bahariya''"),
                  Goal(explore, 5, "Explore  ''Maghareh''")},
                 {},
                 false},
                {"A massive undertaking",
                 "Begin the great temple of Ptah. Rich newcomers are arriving in the capital; "
                 "build residences and mansions to house them as befits their rank.",
                 {Goal(greatProjProg, 25, "Great project  25%"),
                  Goal(residenceNr, 2, "2  residences"), Goal(estatesNr, 2, "2  mansions")},
                 {},
                 false},
                {"The palace",
                 "The pharaoh himself will reside in Men-nefer. Build his palace while the work on "
                 "the temple continues.",
                 {Goal(impPalaceNr, 1, "1  palace"), Goal(greatProjProg, 50, "Great project  50%")},
                 {},
                 false},
                {"The well-managed city",
                 "Complete the temple of Ptah, raise the administration to its highest level and "
                 "adorn the capital with parks and obelisks.",
                 {Goal(greatProjProg, 100, "Great project  100%"),
                  Goal(cityHallLv, 3, "Lv 3 civic center"), Goal(parkNr, 2, "2  parks"),
                  Goal(obeliskNr, 2, "2  obelisks")},
                 {},
                 true},
            },
        .endText = "Men-nefer stands as a capital worthy of the pharaoh, crowned by the great "
                   "temple of Ptah. The court is grateful to you, overseer.\n\n" +
                   content::sandboxLine("Men-nefer"),
    });
}

}  // namespace nc
