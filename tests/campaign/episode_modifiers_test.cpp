/*
 * Plays the campaigns' timed events in a running scene and checks what each one does to the store,
 * the world and the message list. A test reaches an event in one of three ways: it ticks the clock
 * through whole months, sets the month and runs the modifier check alone, or applies a modifier
 * directly, whatever month it is due. The helpers hand out references into the current campaign,
 * so a test's edits to a city or a modifier are what the next check reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/campaign_maker.hpp"
#include "campaign/flow_fixture.hpp"
#include "presentation/standard_colors.hpp"

namespace nc {
namespace {

class EpisodeModifiersTest : public test::FlowTest {
  protected:
    // The campaign begun and moved on, as the player does, to the episode with that index,
    // applied at month `appliedAt`.
    void playEpisode(const std::string& campName, int index, int appliedAt) {
        // The clock is set before the episodes advance, because the new episode takes its start
        // month from it: appliedAt 10 gives day 10 * 30 + 1 = 301. With index 0 the loop does not
        // run and the episode keeps the start month it got from startCampaign, so those calls pass
        // 0.
        startCampaign(campName);
        global().closeEpisodePanel();
        TimeScript::r->loadTime(appliedAt * 30 + 1);  // the first day of that month
        for (int i = 0; i < index; ++i) {
            global().nextEpisode();
        }
        global().closeEpisodePanel();
        // A failed ASSERT leaves only this helper, and the calling test would run on.
        ASSERT_EQ(global().currentEpisode().epStartMonth, appliedAt);
    }

    // The clock's days up to the next month roll.
    void playMonth() {
        const int month = TimeScript::r->totalMonths;
        // Waits for the month to change instead of counting 30 ticks, so it works from any day of
        // the month.
        while (TimeScript::r->totalMonths == month) {
            TimeScript::r->dayTick();
        }
    }

    // The months of the episode seen at the month roll without the rest of the month.
    void rollTo(int monthsIn) {
        // A modifier's month counts from the episode's start, so the start is added here: an
        // episode begun at month 10 and rolled to 6 stands at month 16.
        TimeScript::r->totalMonths = global().currentEpisode().epStartMonth + monthsIn;
        global().checkEpisodeModifiers();
    }

    EpisodeModifier& modifier(std::size_t i) { return global().currentEpisode().modifiers.at(i); }
    City& cityAt(std::size_t i) { return global().currentCampaign.cities.at(i); }
    std::string grey() const { return StandardColors::r->lightGreyTxt; }
};

TEST_F(EpisodeModifiersTest, AModifierFiresInItsMonthOnly) {
    // Kher Neter's third episode sends stone from Tura 6 and 24 months after it begins.
    playEpisode("Kher Neter campaign", 2, 10);
    // Leaves room for both gifts, as a full store would cut them down.
    items().stockpileCapacity = 400;
    std::vector<int> giftMonths;
    int stone = items().stoneStockpile;
    // The episode begins at month 10, so the gifts are due at 10 + 6 = 16 and 10 + 24 = 34.
    // Playing on to 40 shows that neither comes a second time.
    for (int month = 11; month <= 40; ++month) {
        playMonth();
        ASSERT_EQ(TimeScript::r->totalMonths, month);
        if (items().stoneStockpile != stone) {
            giftMonths.push_back(month);
            EXPECT_EQ(items().stoneStockpile, stone + 10) << month;
            // The new stock becomes the base, so the second gift is also checked as a rise of 10.
            stone = items().stoneStockpile;
        }
    }
    EXPECT_EQ(giftMonths, (std::vector<int>{16, 34}));
    EXPECT_TRUE(hasMessage("Tura sends stone"));
}

TEST_F(EpisodeModifiersTest, AStoneGiftTakesOnlyWhatTheStoreHasRoomFor) {
    playEpisode("Kher Neter campaign", 2, 0);
    struct Case {
        int room;
        int given;
    };
    // The full gift is 10 stone. Room for 4 cuts it to 4, room for 25 lets all 10 in, and no room
    // gives nothing and sends no message.
    for (const Case c : {Case{4, 4}, Case{0, 0}, Case{25, 10}}) {
        UIScript::r->removeAllMessages();
        items().stoneStockpile = 5;
        // The sum has to be taken after the stone is set back to 5, since the capacity below is
        // this sum plus the wanted room.
        items().currentStockpile = static_cast<std::int16_t>(items().stockpileSum());
        items().stockpileCapacity = static_cast<std::int16_t>(items().currentStockpile + c.room);
        global().applyEpisodeModifier(modifier(0));
        EXPECT_EQ(items().stoneStockpile, 5 + c.given) << c.room;
        if (c.given == 0) {
            EXPECT_TRUE(UIScript::r->messages.empty());
            continue;
        }
        ASSERT_EQ(UIScript::r->messages.size(), 1u);
        const auto& card = UIScript::r->messages.front();
        EXPECT_EQ(card.title, "Tura sends stone");
        EXPECT_NE(card.message.find("shipment of " + std::to_string(c.given) + " stone from Tura"),
                  std::string::npos);
        // The effect line shows the amount really given, so with room for 4 it reads +4 stone and
        // 5 >> 9.
        EXPECT_EQ(card.effect, "+" + std::to_string(c.given) + " stone <sprite=5>\n" + grey() +
                                   "5  >>  " + std::to_string(5 + c.given));
    }
}

TEST_F(EpisodeModifiersTest, ARaidWaitsForAnArmyAndForPeaceAndNeverComesFromASubject) {
    // Abdju's last episode has the hidden raiders (city 7) attack 24 months in.
    playEpisode("Abdju campaign", 3, 0);
    City& raiders = cityAt(7);
    raiders.axemen = 0;
    raiders.archers = 0;
    // The raid is due now but the city has no soldiers, so it is put off by three months, from 24
    // to 27.
    rollTo(24);
    EXPECT_EQ(modifier(0).month, 27) << "no soldiers yet";
    // A month before the new date nothing is checked, otherwise the missing army would move the
    // raid again.
    rollTo(26);
    EXPECT_EQ(modifier(0).month, 27) << "not due";
    raiders.axemen = 1;
    // The army is there now, but an enemy city already set in the conflict data means a war is on,
    // which costs another three months: 27 becomes 30.
    WorldScript::r->conflictData.enemyCity = 2;
    rollTo(27);
    EXPECT_EQ(modifier(0).month, 30) << "another war is on";
    // A default ConflictData stands for peace, so at month 30 nothing holds the raid back and its
    // month stays as it is.
    WorldScript::r->conflictData = ConflictData{};
    rollTo(30);
    EXPECT_EQ(modifier(0).month, 30) << "the raid is planned and spent";
    // Month 30 has passed, so the modifier no longer matches and cannot fire or move again.
    rollTo(33);
    EXPECT_EQ(modifier(0).month, 30);

    // The spent raid is made due again, with no soldiers and a subject city. An army check made
    // first would move it to 39, so the unchanged 36 shows that the city's type is looked at
    // before that.
    modifier(0).month = 36;
    raiders.axemen = 0;
    raiders.type = 1;
    rollTo(36);
    EXPECT_EQ(modifier(0).month, 36) << "a subject city raids no one, and waits for nothing";
}

TEST_F(EpisodeModifiersTest, APostponedRaidKeepsItsMonthThroughASave) {
    playEpisode("Abdju campaign", 3, 0);
    cityAt(7).axemen = 0;
    cityAt(7).archers = 0;
    rollTo(24);
    // The month was moved from 24 to 27 before saving. Reading 27 after the restart shows that the
    // modifiers come from the save and not from the campaign's original plan.
    global().save(GlobalScript::currentSave);
    restart();
    EXPECT_EQ(global().currentCampaign.currentEpisodeIndex, 3);
    EXPECT_EQ(global().currentEpisode().modifiers.at(0).month, 27);
}

TEST_F(EpisodeModifiersTest, AnInsultLowersTheOpinionByOneAndSaysSo) {
    playEpisode("Abdju campaign", 2, 0);
    struct Case {
        int from;
        std::string line;
    };
    // An opinion of 4 drops to 3, while -10 is the floor and stays at -10.
    for (const Case& c : {Case{4, "3"}, Case{-10, "-10"}}) {
        UIScript::r->removeAllMessages();
        cityAt(1).opinion = static_cast<std::int8_t>(c.from);
        global().applyEpisodeModifier(modifier(0));
        EXPECT_EQ(std::to_string(cityAt(1).opinion), c.line);
        ASSERT_EQ(UIScript::r->messages.size(), 1u);
        const auto& card = UIScript::r->messages.front();
        EXPECT_EQ(card.title, "Gebtu insults us!");
        EXPECT_EQ(card.effect, "gebtuan opinion lowered by 1\n" + grey() +
                                   std::to_string(std::stoi(c.line) + 1) + "  >>  " + c.line);
    }
}

TEST_F(EpisodeModifiersTest, ARebellionSetsTheOpinionAndWarns) {
    // Djanet's last episode has Per-medjed (city 2) rise 12 months in.
    playEpisode("Djanet campaign", 3, 0);
    // The expected message is built from the world's own name for the city, so renaming the city
    // does not break the test.
    const std::string name = cityAt(2).name;
    rollTo(12);
    EXPECT_EQ(cityAt(2).opinion, -2);
    ASSERT_FALSE(UIScript::r->messages.empty());
    const auto& card = UIScript::r->messages.front();
    EXPECT_EQ(card.title, "Rebellion breaks out");
    EXPECT_EQ(card.indicatorType, 1);
    EXPECT_NE(card.message.find("the city of " + name + " no longer respects"), std::string::npos);
}

TEST_F(EpisodeModifiersTest, TheStorysMessagesChangeNothingButTheNews) {
    playEpisode("Abdju campaign", 0, 0);
    struct Case {
        EpModType type;
        const char* title;
        int indicatorType;
        bool goalLine;
    };
    using enum EpModType;
    const Case cases[] = {{lumberReminder, "A helpful merchant", 0, false},
                          {raidOnBeijing, "Raiders at the capital", 0, false},
                          {raidersFound, "Raiders found!", 1, true},
                          {rebellionForeshadowing, "Rumors of Rebellion", 0, false},
                          {tuyuhunThreat, "Raiders in the mountains", 0, false},
                          {foodReminder, "Food for the people", 0, false}};
    // A copy of the whole store, compared once after all the cases, so a change made by any of
    // them fails the test.
    const Items before = items();
    for (const Case& c : cases) {
        UIScript::r->removeAllMessages();
        // The modifier is applied at once, so its month of 1 plays no part.
        EpisodeModifier story(c.type, 1, 0);
        global().applyEpisodeModifier(story);
        ASSERT_EQ(UIScript::r->messages.size(), 1u) << c.title;
        const auto& card = UIScript::r->messages.front();
        EXPECT_EQ(card.title, c.title);
        EXPECT_FALSE(card.message.empty()) << c.title;
        EXPECT_EQ(card.indicatorType, c.indicatorType) << c.title;
        EXPECT_EQ(card.effect, c.goalLine ? grey() + "Goal: Destroy the nomad camp" : "")
            << c.title;
    }
    EXPECT_EQ(items(), before);
}

TEST_F(EpisodeModifiersTest, TheWorldsModifiersChangeTheirCity) {
    playEpisode("Abdju campaign", 0, 0);
    using enum EpModType;
    // The last argument changes its meaning with the type: a city's index, an on or off flag for
    // canBeAttacked, or an amount for the treasury and the food. Messages are cleared first, so a
    // later check sees only those of the latest modifier.
    auto apply = [this](EpModType type, int id) {
        UIScript::r->removeAllMessages();
        EpisodeModifier em(type, 1, id);
        global().applyEpisodeModifier(em);
    };
    apply(setNewPlayerCity, 7);
    EXPECT_EQ(cityAt(7).type, 0);
    EXPECT_TRUE(cityAt(7).visable);
    EXPECT_TRUE(WorldScript::r->citiesContainer.at(7).playerMarkerShown);
    apply(setImperialCity, 7);
    EXPECT_EQ(cityAt(7).type, 1);
    // City 0 is first made a subject so that its return to type 0 can be seen. The id passed is 5,
    // yet city 0 is the one that changes.
    cityAt(0).type = 1;
    apply(returnToMainCity, 5);
    EXPECT_EQ(cityAt(0).type, 0);
    apply(canBeAttacked, 1);
    EXPECT_TRUE(global().currentEpisode().canBeAttacked);
    apply(canBeAttacked, 0);
    EXPECT_FALSE(global().currentEpisode().canBeAttacked);
    const int gold = items().treasury;
    apply(changeTreasury, 25);
    EXPECT_EQ(items().treasury, gold + 25);
    const int food = items().foodStockpile;
    apply(changeFood, -3);
    EXPECT_EQ(items().foodStockpile, food - 3);
    apply(setHighOpinion, 2);
    EXPECT_EQ(cityAt(2).opinion, 8);

    cityAt(3).visable = false;
    apply(cityAppearsG, 3);
    EXPECT_TRUE(cityAt(3).visable);
    EXPECT_TRUE(UIScript::r->messages.empty()) << "shown silently";
    apply(cityDisappearsG, 3);
    EXPECT_FALSE(cityAt(3).visable);
    EXPECT_TRUE(UIScript::r->messages.empty());
    apply(cityAppears, 3);
    EXPECT_TRUE(cityAt(3).visable);
    EXPECT_EQ(UIScript::r->messages.size(), 1u) << "with the discovery";

    const Campaign campaign = global().currentCampaign;
    // Index 99 lies outside the world, so the insult must leave the entire campaign equal to the
    // copy.
    apply(insult, 99);
    EXPECT_EQ(global().currentCampaign, campaign) << "a city the world does not have";
}

TEST_F(EpisodeModifiersTest, LumberAndMarbleChangeNothing) {
    playEpisode("Abdju campaign", 0, 0);
    const Items before = items();
    const Campaign campaign = global().currentCampaign;
    EpisodeModifier lumber(EpModType::changeLumber, 1, 3);
    EpisodeModifier marble(EpModType::changeMarble, 1, 3);
    global().applyEpisodeModifier(lumber);
    global().applyEpisodeModifier(marble);
    EXPECT_EQ(items(), before);
    EXPECT_EQ(global().currentCampaign, campaign);
    EXPECT_TRUE(UIScript::r->messages.empty());
}

TEST_F(EpisodeModifiersTest, AnOpeningRaidReadsTheNewGamesPeaceNotTheLastOnesWar) {
    startCampaign("Abdju campaign");
    WorldScript::r->conflictData.enemyCity = 3;  // the war of the game left behind
    // The campaign is changed as a local copy and put in place before applyEpisode, which works on
    // the current campaign.
    Campaign campaign = *CampaignMaker::r->make("Abdju campaign");
    campaign.episodes[0].modifiers = {EpisodeModifier(EpModType::aiRaid, -1, 7)};
    global().currentCampaign = campaign;
    global().applyEpisode(false);
    // The old war has to be cleared before the opening modifiers run. If the raid still saw enemy
    // city 3 it would be postponed, and its month would no longer be -1.
    EXPECT_EQ(global().currentEpisode().modifiers[0].month, -1) << "planned, not postponed";
}

}  // namespace
}  // namespace nc
