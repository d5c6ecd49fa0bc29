/*
 * Checks the campaigns and sandboxes that CampaignMaker builds. Some tests walk through every name
 * and check rules that hold for all of them, such as indexes matching positions; others compare
 * single values with the tables, and the sandbox tests derive the expected result from the
 * campaign of the same city. The campaigns are compared as whole records where possible, so an
 * unexpected change in any compared field shows up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "campaign/campaign_maker.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

// The maker's names are these with " campaign" or " sandbox" added, so a new city listed here is
// picked up by the looping tests.
const std::vector<std::string> cityNames = {"Zawty", "Abdju",     "Lahun",      "Qoseir", "Djanet",
                                            "Abu",   "Men-nefer", "Kher Neter", "Waset"};

// Nine cities give eighteen names, campaign and sandbox in turn.
std::vector<std::string> allNames() {
    std::vector<std::string> names;
    for (const auto& city : cityNames) {
        names.push_back(city + " campaign");
        names.push_back(city + " sandbox");
    }
    return names;
}

// Tells for which modifiers `id` is a position in the city list and can be range checked. A type
// missing from this list falls to the default, and its id then goes unchecked.
bool namesACity(EpModType type) {
    switch (type) {
        case EpModType::setNewPlayerCity:
        case EpModType::setImperialCity:
        case EpModType::insult:
        case EpModType::cityAppears:
        case EpModType::cityAppearsG:
        case EpModType::setHighOpinion:
        case EpModType::cityDisappearsG:
        case EpModType::kaifengRebellion:
        case EpModType::aiRaid:
        case EpModType::foodGift:
        case EpModType::rebellion:
        case EpModType::stonGift:
            return true;
        default:
            return false;
    }
}

class CampaignMakerTest : public test::SceneTest {
  protected:
    // Returns a value, so it cannot use ASSERT, which needs a void function. A failed build is
    // recorded and an empty campaign is returned, which keeps the empty optional from being read;
    // callers that index into the result assert on its size first or rely on the build having
    // succeeded.
    Campaign build(const std::string& name) {
        auto campaign = CampaignMaker::r->make(name);
        EXPECT_TRUE(campaign.has_value()) << name;
        return campaign ? *campaign : Campaign{};
    }
};

TEST_F(CampaignMakerTest, EveryNameBuildsItsCampaignOfTheRightKind) {
    for (const auto& name : allNames()) {
        SCOPED_TRACE(name);
        const Campaign c = build(name);
        EXPECT_EQ(c.campName, name);
        const bool isSandbox = name.ends_with(" sandbox");
        // The sandbox case is decided first, so "Zawty sandbox" is described as "sandbox" and only
        // "Zawty campaign" as the tutorial.
        EXPECT_EQ(c.campDesc, isSandbox                  ? "sandbox"
                              : name == "Zawty campaign" ? "campaign - tutorial"
                                                         : "campaign");
        // The flag is expected to be false for sandbox names as well; at this stage the
        // description tells the two kinds apart.
        EXPECT_FALSE(c.sandbox);
        EXPECT_EQ(c.currentEpisodeIndex, 0);
        EXPECT_FALSE(c.completed);
        ASSERT_FALSE(c.episodes.empty());
        ASSERT_FALSE(c.cities.empty());
    }
}

// Names have to match exactly. The near misses include a bare city, a wrong capital, a trailing
// space and an unknown city.
TEST_F(CampaignMakerTest, NamesThatAreNoCampaignBuildNothing) {
    for (const std::string name :
         {"", "Zawty", "zawty campaign", "Abdju campaign ", "Thebes campaign", "Waset Sandbox"}) {
        EXPECT_FALSE(CampaignMaker::r->make(name).has_value()) << '"' << name << '"';
    }
}

TEST_F(CampaignMakerTest, IndexesTargetsAndPlayerCityAreConsistentEverywhere) {
    for (const auto& name : allNames()) {
        SCOPED_TRACE(name);
        const Campaign c = build(name);
        for (std::size_t i = 0; i < c.cities.size(); ++i) {
            // Game code uses a city's own index to reach its icon and to change its opinion, so
            // the index must equal the position.
            EXPECT_EQ(c.cities[i].index, i);
        }
        // Together with the next check this pins the player to position 0: exactly one city has
        // type 0, and it is the first. getPlayerCity and the code that treats city 0 as the
        // player's then agree.
        EXPECT_EQ(std::count_if(c.cities.begin(), c.cities.end(),
                                [](const City& city) { return city.type == 0; }),
                  1);
        EXPECT_EQ(c.cities.front().type, 0);
        for (std::size_t e = 0; e < c.episodes.size(); ++e) {
            const Episode& ep = c.episodes[e];
            EXPECT_EQ(ep.index, e);
            EXPECT_FALSE(ep.descText.empty());
            EXPECT_EQ(ep.worldMap, c.episodes.front().worldMap);
            EXPECT_EQ(ep.cityName, c.episodes.front().cityName);
            for (const Goal& g : ep.goals) {
                // For these three goal types the target is a city's position; for the others it is
                // not, so no range is checked.
                if (g.type == GoalType::openTrade || g.type == GoalType::conquer ||
                    g.type == GoalType::explore) {
                    EXPECT_GE(g.target, 0) << g.desc;
                    EXPECT_LT(g.target, static_cast<int>(c.cities.size())) << g.desc;
                }
                EXPECT_EQ(g.current, 0);
                EXPECT_FALSE(g.achieved);
            }
            for (const EpisodeModifier& m : ep.modifiers) {
                EXPECT_GE(m.month, 1);
                // The same idea as for goals: an id is held to the list's bounds only where it
                // names a city.
                if (namesACity(m.type)) {
                    EXPECT_GE(m.id, 0);
                    EXPECT_LT(m.id, static_cast<int>(c.cities.size()));
                }
            }
            // Only the first episode may bring starting gold and goods; a later episode carries
            // none of its own.
            if (e > 0) {
                EXPECT_EQ(ep.startingGold, 0);
                EXPECT_EQ(ep.startingFood + ep.startingLinnen + ep.startingClay + ep.startingBrick +
                              ep.startingStone + ep.startingPottery,
                          0);
            }
        }
    }
}

TEST_F(CampaignMakerTest, CampaignsPlayTheirCityAndEndWithTheGreenSandboxLine) {
    for (const auto& city : cityNames) {
        SCOPED_TRACE(city);
        const Campaign c = build(city + " campaign");
        EXPECT_EQ(c.episodes.front().cityName, city);
        EXPECT_EQ(c.episodes.front().worldMap, city);
        EXPECT_EQ(c.cities.front().name, city);
        // The closing line is compared as an ending, so the story text before it is free to
        // change.
        EXPECT_TRUE(c.endText.ends_with("\n\n<color=#5A9642>" + city +
                                        " is now available in sandbox mode</color>"))
            << c.endText;
    }
}

// Changes one build at several depths, from a goal inside an episode to a city and a string, then
// checks that a second build did not move. The third build has to equal the second as well, which
// shows that the source the maker builds from was not altered either.
TEST_F(CampaignMakerTest, TwoBuildsShareNothing) {
    Campaign first = CampaignMaker::r->abdju();
    const Campaign second = CampaignMaker::r->abdju();
    // The builds must start out equal, or the later differences would prove nothing.
    ASSERT_EQ(first, second);
    first.episodes[3].goals[2].achieved = true;
    first.episodes[3].modifiers[0].month = 27;
    first.cities[5].opinion = -3;
    first.episodes[0].epName = "changed";
    EXPECT_FALSE(second.episodes[3].goals[2].achieved);
    EXPECT_EQ(second.episodes[3].modifiers[0].month, 24);
    EXPECT_EQ(second.cities[5].opinion, 1);
    EXPECT_EQ(CampaignMaker::r->abdju(), second);

    // Changed through make and checked through the direct method, so both ways to the same sandbox
    // are covered.
    Campaign sandbox = *CampaignMaker::r->make("Abdju sandbox");
    sandbox.cities[1].axemen = 0;
    EXPECT_EQ(CampaignMaker::r->abdjuSandbox().cities[1].axemen, 3);
}

// A few values of every campaign, taken from its tables.
TEST_F(CampaignMakerTest, SpotChecksAgainstTheTables) {
    // Episode and goal are positions counted from 0: {2, 0, explore, 5, ...} means the first goal
    // of the third episode, aimed at city 5.
    struct GoalCheck {
        std::size_t episode, goal;
        GoalType type;
        int target;
        const char* desc;
    };
    struct ModifierCheck {
        std::size_t episode, modifier;
        EpModType type;
        int month, id;
    };
    // One line per campaign: its size, its starting gold and stone, one goal and, where given, one
    // modifier.
    struct Row {
        const char* name;
        std::size_t episodes, cities;
        int gold, stone;
        GoalCheck goal;
        std::optional<ModifierCheck> modifier;
    };
    using enum GoalType;
    using enum EpModType;
    // A closing {} leaves the modifier empty, and the loop below then skips that check.
    const Row rows[] = {
        {"Zawty campaign", 1, 4, 280, 7, {0, 0, finishTut, 0, "Finish tutorial"}, {}},
        {"Abdju campaign",
         4,
         8,
         80,
         5,
         {2, 0, explore, 5, "Explore  ''Kharga''"},
         ModifierCheck{2, 0, insult, 6, 1}},
        {"Lahun campaign", 4, 7, 80, 6, {3, 1, treasury, 70, "70  gold  <size=32><sprite=8>"}, {}},
        {"Qoseir campaign", 3, 6, 80, 5, {0, 1, openTrade, 2, "Open trade: Abdju"}, {}},
        {"Djanet campaign",
         4,
         8,
         80,
         5,
         {2, 2, archersNr, 1, "1  archer"},
         ModifierCheck{3, 0, rebellion, 12, 2}},
        {"Abu campaign",
         4,
         7,
         80,
         5,
         {1, 3, obeliskNr, 1, "1  obelisk"},
         ModifierCheck{2, 1, aiRaid, 52, 6}},
        {"Men-nefer campaign", 4, 6, 80, 5, {1, 0, greatProjProg, 25, "Great project  25%"}, {}},
        {"Kher Neter campaign",
         4,
         5,
         80,
         5,
         {1, 1, openTrade, 3, "Open trade: Tura"},
         ModifierCheck{2, 1, stonGift, 24, 3}},
        {"Waset campaign", 4, 7, 80, 5, {1, 0, conquer, 4, "Liberate Men-nefer"}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Campaign c = build(row.name);
        // Has to stop the test on failure, because the episodes are reached below by plain
        // indexing. Goals and modifiers go through at(), which throws on a bad position and so is
        // reported as a failure.
        ASSERT_EQ(c.episodes.size(), row.episodes);
        EXPECT_EQ(c.cities.size(), row.cities);
        EXPECT_EQ(c.episodes[0].startingGold, row.gold);
        EXPECT_EQ(c.episodes[0].startingStone, row.stone);
        const Goal& g = c.episodes[row.goal.episode].goals.at(row.goal.goal);
        EXPECT_EQ(g.type, row.goal.type);
        EXPECT_EQ(g.target, row.goal.target);
        EXPECT_EQ(g.desc, row.goal.desc);
        if (row.modifier) {
            // Compares type, month and id in one go, so a row such as {2, 0, insult, 6, 1} stands
            // for a whole modifier.
            EXPECT_EQ(c.episodes[row.modifier->episode].modifiers.at(row.modifier->modifier),
                      EpisodeModifier(row.modifier->type, row.modifier->month, row.modifier->id));
        }
    }
}

// Takes one city apart field by field, mixing values from its row with fields that should still
// hold what a new record has, such as the deadline of -1 and the missing trade station.
TEST_F(CampaignMakerTest, CityRowsKeepTheRecordDefaultsWhereTheTablesSayNothing) {
    const Campaign c = CampaignMaker::r->qoseir();
    const City& punt = c.cities[5];
    EXPECT_EQ(punt.name, "Punt");
    EXPECT_EQ(punt.adjective, "puntian");
    EXPECT_EQ(punt.xPos, 321);
    EXPECT_EQ(punt.yPos, -206);
    EXPECT_EQ(punt.type, 98);
    EXPECT_EQ(punt.opinion, 5);
    EXPECT_EQ(punt.sellTypeA, "");
    EXPECT_EQ(punt.buyTypeB, "pottery");
    EXPECT_EQ(punt.tributeAmount, 4);
    EXPECT_EQ(punt.maxAxemen, 3);
    // Visible and undiscovered are separate flags, and this city has both set.
    EXPECT_TRUE(punt.visable);
    EXPECT_TRUE(punt.undiscovered);
    EXPECT_FALSE(punt.trading);
    EXPECT_EQ(punt.lb, nullptr);
    EXPECT_EQ(punt.requestType, "");
    EXPECT_EQ(punt.requestDeadline, -1);
    EXPECT_EQ(punt.lastInterraction, -1);
    EXPECT_FALSE(punt.imperialCapital);

    const City& player = c.cities[0];
    // This is the amount an overlord asks for, as checkTribute reads it from the player's city and
    // not from the overlord.
    EXPECT_EQ(player.tributeAmount, 10);
    EXPECT_EQ(player.defenses, 0);
    EXPECT_EQ(player.maxDefenses, 3);
    EXPECT_EQ(player.axemen, 1);
    EXPECT_EQ(player.maxAxemen, 30);
    EXPECT_EQ(player.archers, 0);
    EXPECT_EQ(player.maxArchers, 15);

    // Two single values from other campaigns, each at a fixed position, so reordering those lists
    // breaks these lines.
    EXPECT_EQ(CampaignMaker::r->waset().cities[2].culture, 4);
    EXPECT_EQ(CampaignMaker::r->djanet().cities[5].type, 99);
}

TEST_F(CampaignMakerTest, SandboxesAreDerivedFromTheirCampaigns) {
    const std::string freeText =
        "There are no goals in sandbox mode. Build your city in any way you want!";
    for (const auto& city : cityNames) {
        SCOPED_TRACE(city);
        // Both are built through their names, so the comparison needs no table of expected values;
        // a change to a campaign has to reach its sandbox too.
        const Campaign from = build(city + " campaign");
        const Campaign s = build(city + " sandbox");
        EXPECT_EQ(s.campDesc, "sandbox");
        EXPECT_EQ(s.endText, "");
        ASSERT_EQ(s.episodes.size(), 1u);
        const Episode& ep = s.episodes[0];
        const Episode& first = from.episodes[0];
        EXPECT_EQ(ep.index, 0);
        EXPECT_EQ(ep.epName, city);
        EXPECT_EQ(ep.cityName, city + " sandbox");
        EXPECT_EQ(ep.descText, freeText);
        // The whole list is compared, so the endless goal must be the only one.
        EXPECT_EQ(ep.goals, std::vector<Goal>{Goal(GoalType::endless, 0, "")});
        EXPECT_TRUE(ep.modifiers.empty());
        EXPECT_TRUE(ep.canBeAttacked);
        EXPECT_EQ(ep.worldMap, first.worldMap);
        // The sandbox starts with the same stock as the campaign's first episode, good by good.
        EXPECT_EQ(ep.startingGold, first.startingGold);
        EXPECT_EQ(ep.startingFood, first.startingFood);
        EXPECT_EQ(ep.startingLinnen, first.startingLinnen);
        EXPECT_EQ(ep.startingClay, first.startingClay);
        EXPECT_EQ(ep.startingBrick, first.startingBrick);
        EXPECT_EQ(ep.startingStone, first.startingStone);
        EXPECT_EQ(ep.startingPottery, first.startingPottery);

        // The campaign's cities, shown, without grudges, with the player at 0.
        ASSERT_EQ(s.cities.size(), from.cities.size());
        // In these two campaigns the last city stays hidden in the sandbox as well.
        const bool raidersHidden = city == "Abdju" || city == "Djanet";
        for (std::size_t i = 0; i < s.cities.size(); ++i) {
            // Starts from a copy of the campaign's city and applies only the changes a sandbox may
            // make. The full comparison at the end then fails on any other difference.
            City expected = from.cities[i];
            const bool isRaiders = raidersHidden && i + 1 == s.cities.size();
            // Set for every city, so one that the campaign hides is expected to be shown here,
            // except for the last one in the two cases above.
            expected.visable = !isRaiders;
            // Raises a negative opinion to 0 and leaves the rest: -3 becomes 0, 5 stays 5. The
            // template argument gives both values one type, which the plain 0 would not have.
            expected.opinion = std::max<std::int8_t>(expected.opinion, 0);
            if (i == 0) {
                expected.type = 0;
            }
            EXPECT_EQ(s.cities[i], expected) << s.cities[i].name;
        }
        // The loop finds the hidden city by its position alone; this confirms that the position
        // holds the one meant.
        if (raidersHidden) {
            EXPECT_EQ(s.cities.back().name, "Raiders");
        }
    }
}

// Uses both builds of the same city to show that the difference comes from the sandbox step and
// not from the table.
TEST_F(CampaignMakerTest, TheTutorialRevealsLahunOnlyInTheSandbox) {
    EXPECT_FALSE(CampaignMaker::r->zawty().cities[1].visable);
    EXPECT_TRUE(CampaignMaker::r->zawtySandbox().cities[1].visable);
    EXPECT_EQ(CampaignMaker::r->zawty().cities[1].name, "Lahun");
}

TEST_F(CampaignMakerTest, TheWasetSandboxForgivesTheOccupiers) {
    const Campaign campaign = CampaignMaker::r->waset();
    const Campaign sandbox = CampaignMaker::r->wasetSandbox();
    // These four positions hold a negative opinion in the campaign and exactly 0 in the sandbox.
    // City 1, checked after the loop, shows that a friendly opinion is kept and not reset.
    for (std::size_t i : {2u, 4u, 5u, 6u}) {
        EXPECT_LT(campaign.cities[i].opinion, 0) << campaign.cities[i].name;
        EXPECT_EQ(sandbox.cities[i].opinion, 0) << sandbox.cities[i].name;
    }
    EXPECT_EQ(sandbox.cities[1].opinion, 5);
}

// Needs no fixture, since plain records are built without the maker. Rows that leave a field out
// rely on these defaults.
TEST(CampaignRecords, NewRecordsHaveTheirDefaults) {
    const City city;
    EXPECT_EQ(city.index, 0);
    EXPECT_EQ(city.name, "Placeholder");
    EXPECT_EQ(city.adjective, "Placeholderian");
    EXPECT_EQ(city.xPos, 100);
    EXPECT_EQ(city.yPos, 100);
    EXPECT_EQ(city.tributeAmount, 100);
    EXPECT_EQ(city.opinion, 1);
    EXPECT_EQ(city.type, 1);
    EXPECT_EQ(city.requestDeadline, -1);
    EXPECT_EQ(city.lastInterraction, -1);
    EXPECT_TRUE(city.visable);
    EXPECT_FALSE(city.undiscovered);

    const Goal goal(GoalType::woolStock, 5, "5  wool");
    EXPECT_EQ(goal.type, GoalType::woolStock);
    EXPECT_EQ(goal.target, 5);
    EXPECT_EQ(goal.desc, "5  wool");
    EXPECT_EQ(goal.current, 0);
    EXPECT_FALSE(goal.achieved);

    const Campaign campaign;
    EXPECT_TRUE(campaign.episodes.empty());
    EXPECT_TRUE(campaign.cities.empty());
    EXPECT_EQ(campaign.campDuration, 0);
    // Pins the numbers behind two enumerators, so inserting or removing one ahead of them without
    // noticing makes this fail.
    EXPECT_EQ(static_cast<int>(GoalType::claypitNr), 39);
    EXPECT_EQ(static_cast<int>(EpModType::stonGift), 24);
}

}  // namespace
}  // namespace nc
