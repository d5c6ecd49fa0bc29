/*
 * Checks when challenges are completed, how completion is announced and how the panel draws it. A
 * completed challenge is a settings key with the value 1, so the tests change the live city, call
 * the check and look for the key, the banner and the sound. The store is emptied before each test,
 * because the check looks at several conditions and a stray one would complete the wrong
 * challenge. Free mode and the challenge for finishing the campaigns have tests of their own.
 */
#include <functional>

#include "campaign/challenges.hpp"
#include "campaign/goals_fixture.hpp"
#include "records/building_types.hpp"

namespace nc {
namespace {

using test::GoalsTest;

// A store that meets no challenge, so each case sets up only its own condition.
class ChallengesTest : public GoalsTest {
  protected:
    // The base set-up must run first, since it provides the game whose store is then emptied.
    void SetUp() override {
        GoalsTest::SetUp();
        items() = Items{};
    }
    platform::SettingsStore& settings() { return scene->settings(); }
};

// A free function, because the setters in the case table are lambdas without captures and cannot
// reach the fixture's items().
Items& store() {
    return InventoryScript::r->items;
}

TEST_F(ChallengesTest, EachChallengeIsCompletedAtItsThresholdAndNotBelow) {
    struct Case {
        const char* key;
        std::function<void(int)> set;  // the measured value
        int threshold;
    };
    // Temples are read from the counter of completed buildings, while mansions are counted from
    // the placed buildings themselves. Each setter therefore feeds a different source.
    const auto temples = [](int n) { ConstructionScript::r->nrOfBldsCompl.at(bld::temple) = n; };
    const auto mansions = [](int n) {
        // Cleared first so that n is the total and not an addition: going from 5 to 6 leaves six
        // mansions, not eleven.
        ConstructionScript::r->placedLbs.clear();
        for (int i = 0; i < n; ++i) {
            auto lb = std::make_shared<LocalBuilding>();
            lb->type = bld::mansion;
            ConstructionScript::r->placedLbs.push_back(lb);
        }
    };
    const std::vector<Case> cases = {
        {"Autocrat", [](int n) { store().authority = static_cast<std::int16_t>(n); }, 80},
        {"Devotee", temples, 3},
        {"Aristocrat", mansions, 6},
        {"Militarist",
         [](int n) {
             // The number is split so that neither troop reaches the threshold alone: 9 gives 4
             // axemen and 5 archers, 10 gives 5 and 5. Only their sum can complete the challenge.
             store().axemen = static_cast<std::int16_t>(n / 2);
             store().archers = static_cast<std::int16_t>(n - n / 2);
         },
         10},
        {"Collector", [](int n) { store().currentStockpile = static_cast<std::int16_t>(n); }, 200},
        {"Treasurer", [](int n) { store().treasury = n; }, 500},
        {"Urbanist", [](int n) { store().workerSupply = static_cast<std::int16_t>(n); }, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // One below the threshold comes first, because a key once written stays and would hide a
        // check that fires too early.
        c.set(c.threshold - 1);
        global().checkChallenges();
        EXPECT_FALSE(settings().hasKey(c.key));
        c.set(c.threshold);
        global().checkChallenges();
        EXPECT_EQ(settings().getInt(c.key), 1);
        EXPECT_EQ(banner().text, std::string("''") + c.key + "''  challenge completed!");
        EXPECT_EQ(SoundScript::r->played.back(), "playBattleWin");
        // Takes the condition away again, so that the next case starts from a store that meets
        // nothing.
        c.set(0);
    }
}

TEST_F(ChallengesTest, TwoConditionsMetTogetherAreCompletedOnTwoCalls) {
    store().authority = 85;
    store().axemen = 12;
    global().checkChallenges();
    EXPECT_TRUE(settings().hasKey("Autocrat"));
    EXPECT_FALSE(settings().hasKey("Militarist"));
    // One call completes one challenge, which gives each its own banner. The second call goes
    // through midMonthlyEvents to show that the monthly events run the same check.
    global().midMonthlyEvents();
    EXPECT_TRUE(settings().hasKey("Militarist"));
    EXPECT_EQ(banner().text, "''Militarist''  challenge completed!");
    const int showings = banner().showings;
    global().checkChallenges();
    EXPECT_EQ(banner().showings, showings);  // nothing left to complete
}

TEST_F(ChallengesTest, FreeModeCompletesNothing) {
    global().freeMode = true;
    store().authority = 85;
    global().checkChallenges();
    // All the campaign keys are set, so free mode alone is what holds back the Pharaoh.
    for (const char* key : campaignDoneKeys) {
        settings().setInt(key, 1);
    }
    global().checkHeroChallange();
    EXPECT_FALSE(settings().hasKey("Autocrat"));
    EXPECT_FALSE(settings().hasKey("Pharaoh"));
    EXPECT_EQ(banner().showings, 0);
}

TEST_F(ChallengesTest, ThePharaohNeedsAllNineCampaignsAndIsAnnouncedOnce) {
    // Stops one short of the end, leaving out the last key. That has to be "Waset done", the one
    // added below.
    for (std::size_t i = 0; i + 1 < campaignDoneKeys.size(); ++i) {
        settings().setInt(campaignDoneKeys[i], 1);
    }
    global().checkHeroChallange();
    EXPECT_FALSE(settings().hasKey("Pharaoh"));
    settings().setInt("Waset done", 1);
    const auto sounds = SoundScript::r->played.size();
    global().checkHeroChallange();
    EXPECT_EQ(settings().getInt("Pharaoh"), 1);
    EXPECT_EQ(banner().text, "'Pharaoh'  challenge achieved!");
    // Unlike the other challenges, this one shows its banner without adding a sound.
    EXPECT_EQ(SoundScript::r->played.size(), sounds);
    global().checkHeroChallange();
    EXPECT_EQ(banner().showings, 1);
}

TEST_F(ChallengesTest, ThePanelDrawsAchievedAndLockedIconsAndDescribesOne) {
    settings().setInt("Collector", 1);
    // Leftovers from an earlier visit, which opening the panel has to clear.
    global().challangesPanel.icons[3].highlightShown = true;
    global().challangesPanel.description = "old";
    global().openChallenges();
    const auto& panel = global().challangesPanel;
    EXPECT_TRUE(panel.shown);
    EXPECT_EQ(panel.description, "");
    for (std::size_t i = 0; i < panel.icons.size(); ++i) {
        SCOPED_TRACE(i);
        // Index 1 is Collector, the one key set above. The other icons must be drawn in the pale,
        // partly transparent colours.
        const bool achieved = i == 1;
        const Color32 icon = achieved ? Color32{255, 255, 255, 255} : Color32{220, 220, 220, 100};
        const Color32 inner = achieved ? Color32{221, 173, 82, 255} : Color32{190, 190, 190, 100};
        EXPECT_EQ(panel.icons[i].icon, icon);
        EXPECT_EQ(panel.icons[i].inner, inner);
        EXPECT_FALSE(panel.icons[i].highlightShown);
    }

    const std::string grey = StandardColors::r->lightGreyTxt;
    const std::string green = StandardColors::r->goodGreenTxt;
    global().openChallenge("Militarist");
    EXPECT_EQ(panel.description, "Militarist\n" + grey + "<size=38>Have 10 axemen\nand/or archers");
    EXPECT_TRUE(panel.icons[7].highlightShown);
    global().openChallenge("Collector");
    EXPECT_EQ(panel.description, "Collector\n" + grey + "<size=38>Have 200 resources" + green +
                                     "\n<size=32>Completed!");
    EXPECT_FALSE(panel.icons[7].highlightShown);
    // An unknown name empties the description instead of leaving the previous one standing.
    global().openChallenge("Nobody");
    EXPECT_EQ(panel.description, "");
}

}  // namespace
}  // namespace nc
