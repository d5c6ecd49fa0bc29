/*
 * Checks the random events: when each may happen, what its message says and how it changes the
 * stocks. An event method either shows a message card or does nothing, and many depend on a random
 * draw, so firstFiring repeats one until a card appears. The conditions live in shared script
 * objects such as the campaign's cities, the player's items and the counts of completed buildings.
 * Tests running several cases therefore call SetUp again between them to drop what earlier events
 * changed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "campaign/campaign_maker.hpp"
#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "events/event_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "scene_fixture.hpp"
#include "world/world_script.hpp"

namespace nc {
namespace {

// Abdju's world in its second year, every foreign city shown, discovered, a friendly subject
// selling food: any city a draw picks may take part.
class RandomEventsTest : public test::SceneTest {
  public:
    // Public, like the rest of the class, because the case lambdas reach members through a
    // RandomEventsTest reference, which protected access would not allow from a derived test
    // class.
    void SetUp() override {
        SceneTest::SetUp();
        GlobalScript::r->currentCampaign = *CampaignMaker::r->make("Abdju campaign");
        for (City& city : cities()) {
            if (city.index != 0) {
                city.visable = true;
                city.undiscovered = false;
                city.type = 1;
                city.opinion = 5;
                city.sellTypeA = "food";
                city.sellTypeB.clear();
            }
        }
        // Runs after the cities are edited, so that the world is built from the changed ones.
        WorldScript::r->createCities(cities());
        WorldScript::r->currentCityIndex = 0;
        // Month 12 opens the second year; at 11 a gift is still refused.
        TimeScript::r->totalMonths = 12;
        items().stockpileCapacity = 100;
    }

    std::vector<City>& cities() { return GlobalScript::r->currentCampaign.cities; }
    Items& items() { return InventoryScript::r->items; }
    EventScript& events() { return *EventScript::r; }
    std::string grey() const { return StandardColors::r->lightGreyTxt; }

    void setStock(const std::string& good, int amount) {
        *items().stockpileOf(good) = static_cast<std::int16_t>(amount);
        // The total is kept apart from the single goods, so it is summed again here; otherwise the
        // free room would be judged by the old amount. The good must be one stockpileOf knows, as
        // its result is dereferenced unchecked.
        items().currentStockpile = static_cast<std::int16_t>(items().stockpileSum());
    }

    // Runs the event until it shows its message, at most `tries` times; the card, or null.
    const UIScript::MessageCard* firstFiring(void (EventScript::*event)(), int tries = 500) {
        // Old cards are removed first, or the loop would stop at once and return a card from
        // another event.
        UIScript::r->removeAllMessages();
        // Stops at the first card, so an event's effect is applied once and the numbers on the
        // card can be checked against the starting stocks. A null result means no card in any of
        // the tries.
        for (int i = 0; i < tries && UIScript::r->messages.empty(); ++i) {
            (events().*event)();
        }
        // The pointer leads into the message list itself and must not be used after the messages
        // are cleared, which the next firstFiring does.
        return UIScript::r->messages.empty() ? nullptr : &UIScript::r->messages.front();
    }
};

TEST_F(RandomEventsTest, EachEventHappensOnlyUnderItsConditions) {
    struct Case {
        const char* what;
        std::function<void(RandomEventsTest&)> setUp;
        void (EventScript::*event)();
        const char* title;  // null: the event never happens
        std::string effect;
    };
    const std::string grey = this->grey();
    // A row with a null title expects no card in 500 tries. In the first row, 5 food meets room
    // for 3 and is cut to fit, so the card reads 0 >> 3.
    const Case cases[] = {
        {"a gift of 5 food with room for 3",
         [](RandomEventsTest& t) { t.items().stockpileCapacity = 3; }, &EventScript::gift,
         "sent us a gift", "+3 food <sprite=0>\n" + grey + "0  >>  3"},
        {"a gift with no room", [](RandomEventsTest& t) { t.items().stockpileCapacity = 0; },
         &EventScript::gift, nullptr, ""},
        {"a gift in the first year", [](RandomEventsTest&) { TimeScript::r->totalMonths = 11; },
         &EventScript::gift, nullptr, ""},
        {"a gift from a city of opinion 4",
         [](RandomEventsTest& t) {
             // SetUp gives every foreign city opinion 5, where gifts do come; one point less is
             // enough to stop them.
             for (City& c : t.cities()) {
                 c.opinion = 4;
             }
         },
         &EventScript::gift, nullptr, ""},
        {"theft of 1 of 3 copper",
         [](RandomEventsTest& t) {
             // Theft needs authority below 0; the row with exactly 0 expects none. It takes half,
             // rounded down: 3 / 2 = 1.
             t.items().authority = -1;
             t.setStock("copper", 3);
         },
         &EventScript::theft, "Missing copper", "-1 copper <sprite=6>\n3  >>  2"},
        {"theft of 5 of 10 copper",
         [](RandomEventsTest& t) {
             // Half of 10 is 5, and with more than one unit gone the title uses the plural.
             t.items().authority = -1;
             t.setStock("copper", 10);
         },
         &EventScript::theft, "Missing coppers", "-5 copper <sprite=6>\n10  >>  5"},
        {"theft of 4 of 9 food",
         [](RandomEventsTest& t) {
             // 9 / 2 = 4 after rounding down. Food has no plural in the title, although several
             // units are gone.
             t.items().authority = -1;
             t.setStock("food", 9);
         },
         &EventScript::theft, "Missing food", "-4 food <sprite=0>\n9  >>  5"},
        {"theft under authority 0",
         [](RandomEventsTest& t) {
             t.items().authority = 0;
             t.setStock("copper", 10);
         },
         &EventScript::theft, nullptr, ""},
        {"debt help without a low treasury",
         [](RandomEventsTest& t) {
             // One month in debt and two months low are both too few, even with every city at
             // opinion 10. In the next row two months in debt are enough at opinion 5.
             t.items().treasuryDefMonths = 1;
             t.items().treasuryLowMonths = 2;
             for (City& c : t.cities()) {
                 c.opinion = 10;
             }
         },
         &EventScript::debtHelp, nullptr, ""},
        {"debt help after two months in debt",
         [](RandomEventsTest& t) { t.items().treasuryDefMonths = 2; }, &EventScript::debtHelp,
         "Help from ", ""},
        {"authority relief after three low months",
         [](RandomEventsTest& t) {
             // Relief adds 3 authority, so 2 becomes 5. The row after it has one low month fewer
             // and gets nothing.
             t.items().authority = 2;
             t.items().authorityLowMonths = 3;
         },
         &EventScript::authorityRelief, "Restored trust",
         "+3 authority <sprite=9>\n" + grey + "2  >>  5"},
        {"authority relief after two low months",
         [](RandomEventsTest& t) { t.items().authorityLowMonths = 2; },
         &EventScript::authorityRelief, nullptr, ""},
        {"slums with one hut",
         [](RandomEventsTest& t) {
             // Authority and treasury match the next row, so the single hut is the only thing that
             // holds the event back.
             t.items().authority = -1;
             t.items().treasury = 40;
             ConstructionScript::r->nrOfBldsCompl[0] = 1;
         },
         &EventScript::slums, nullptr, ""},
        {"slums with two huts",
         [](RandomEventsTest& t) {
             // The second hut lets the event happen, and it costs 20 gold: 40 becomes 20.
             t.items().authority = -1;
             t.items().treasury = 40;
             ConstructionScript::r->nrOfBldsCompl[0] = 2;
         },
         &EventScript::slums, "Improving the slums", "-20 gold <sprite=8>\n" + grey + "40  >>  20"},
        {"stone left over with room for 4",
         [](RandomEventsTest& t) {
             // Too little room stops this event altogether, whereas a gift is cut down to what
             // fits.
             ConstructionScript::r->nrOfBldsCompl[12] = 1;
             t.items().stockpileCapacity = 4;
         },
         &EventScript::leftoverMaterials, nullptr, ""},
        {"food for the poor from a temple",
         [](RandomEventsTest&) { ConstructionScript::r->nrOfBldsCompl[22] = 1; },
         &EventScript::foodForThePoor, "Food for the poor",
         "+6 Food <sprite=0>\n" + grey + "0  >>  6"},
        {"a compliment from a city at opinion 10",
         [](RandomEventsTest& t) {
             // At opinion 10 no compliment comes.
             for (City& c : t.cities()) {
                 c.opinion = 10;
             }
         },
         &EventScript::compliment, nullptr, ""},
        {"a lowered opinion in a foreign city",
         [](RandomEventsTest& t) {
             // Only foreign cities are changed; the player's own city keeps its type.
             for (City& c : t.cities()) {
                 if (c.index != 0) {
                     c.type = 3;
                 }
             }
         },
         &EventScript::loweredOpinion, "Lowered opinion in ", ""},
    };
    for (const Case& c : cases) {
        // Starts each row from a fresh world before its own changes; otherwise thefts, gifts and
        // completed buildings would carry over into the next row.
        SetUp();
        c.setUp(*this);
        const UIScript::MessageCard* card = firstFiring(c.event);
        if (!c.title) {
            EXPECT_EQ(card, nullptr) << c.what << ": " << (card ? card->title : "");
            continue;
        }
        ASSERT_NE(card, nullptr) << c.what;
        // Some titles end in the name of a city picked by the draw, so only the fixed part is
        // searched for.
        EXPECT_NE(card->title.find(c.title), std::string::npos) << c.what << ": " << card->title;
        EXPECT_EQ(card->indicatorType, 0) << c.what;
        // An empty effect means that the text is not compared for this row, not that the card has
        // none.
        if (!c.effect.empty()) {
            EXPECT_EQ(card->effect, c.effect) << c.what;
        }
    }
}

TEST_F(RandomEventsTest, DebtHelpBringsTenOrFifteenGold) {
    items().treasuryLowMonths = 3;
    items().treasury = 5;
    const UIScript::MessageCard* card = firstFiring(&EventScript::debtHelp);
    ASSERT_NE(card, nullptr);
    // Either amount may be drawn, so the expected text is built from the result. With 15 in the
    // treasury the card must say +10 gold and 5 >> 15.
    EXPECT_TRUE(items().treasury == 15 || items().treasury == 20) << items().treasury;
    EXPECT_EQ(card->effect, "+" + std::to_string(items().treasury - 5) + " gold <sprite=8>\n" +
                                grey() + "5  >>  " + std::to_string(items().treasury));
}

TEST_F(RandomEventsTest, ThePublicAndTheLoyalHelpOncePerCampaign) {
    // Both counters are high enough for their event, so the refusals at the end must come from the
    // campaign's two flags.
    items().treasuryLowMonths = 4;
    items().authorityLowMonths = 3;
    ASSERT_NE(firstFiring(&EventScript::helpFromThePublic), nullptr);
    EXPECT_TRUE(GlobalScript::r->currentCampaign.gottenSilverHelp);
    // One try has to do, because this event fires whenever its conditions hold.
    ASSERT_NE(firstFiring(&EventScript::authorityRelief, 1), nullptr) << "no draw";
    EXPECT_TRUE(GlobalScript::r->currentCampaign.gottenAuthorityHelp);
    EXPECT_EQ(firstFiring(&EventScript::helpFromThePublic), nullptr);
    EXPECT_EQ(firstFiring(&EventScript::authorityRelief), nullptr);
}

TEST_F(RandomEventsTest, NoRequestComesBeforeTheFirstEpisodesTwentyEighthMonth) {
    GlobalScript::r->currentEpisode().epStartMonth = 3;
    // The episode starts at month 3, so month 30 is 27 months in and one too early; month 31 is
    // the 28th.
    TimeScript::r->totalMonths = 30;
    EXPECT_EQ(firstFiring(&EventScript::request), nullptr);
    TimeScript::r->totalMonths = 31;
    const UIScript::MessageCard* card = firstFiring(&EventScript::request);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->indicatorType, 2);
    EXPECT_EQ(events().lastRequest, 31);
    int asked = 0;
    for (const City& city : cities()) {
        // A deadline of -1 marks a city without a request.
        if (city.requestDeadline == -1) {
            continue;
        }
        ++asked;
        // The deadline lies 6 to 11 months after the request, here from month 37 to 42.
        EXPECT_GE(city.requestDeadline, 31 + 6);
        EXPECT_LE(city.requestDeadline, 31 + 11);
        // The player's city sells nothing, so gold is asked.
        EXPECT_EQ(city.requestType, "gold");
        EXPECT_GE(city.requestAmount, 10);
        EXPECT_LE(city.requestAmount, 29);
        EXPECT_EQ(card->effect, "New request:  " + std::to_string(city.requestAmount) +
                                    " <sprite=8> to " + city.name);
        EXPECT_EQ(card->title, city.name + " needs help") << "a friendly subject";
    }
    // Exactly one city may ask, even though all the foreign ones qualify.
    EXPECT_EQ(asked, 1);
    // 42 - 31 = 11 months since the last request, one short of a year.
    TimeScript::r->totalMonths = 42;
    EXPECT_EQ(firstFiring(&EventScript::request), nullptr) << "within a year of the last";
}

TEST_F(RandomEventsTest, NoCityAsksForWhatItProducesItself) {
    // Leaves the first episode behind, so its waiting time does not apply.
    GlobalScript::r->currentCampaign.currentEpisodeIndex = 1;
    // Food is the only good the player could be asked for, and since every foreign city makes its
    // own, gold is what remains.
    cities()[0].sellTypeA = "food";  // every foreign city sells food too
    TimeScript::r->totalMonths = 40;
    for (int i = 0; i < 400; ++i) {
        // Puts the last request 140 months back, so the yearly limit never blocks a round and many
        // cities get their turn.
        events().lastRequest = -100;
        events().request();
    }
    for (const City& city : cities()) {
        if (city.requestDeadline != -1) {
            EXPECT_EQ(city.requestType, "gold") << city.name;
        }
    }
}

TEST_F(RandomEventsTest, TheRequestsMoodFollowsTheCity) {
    struct Case {
        int type;
        int opinion;
        const char* titleEnd;
    };
    // The tone turns on type and opinion together. Type 1 demands below 0 and still asks politely
    // at 0, while type 3 demands at 3 and requests at 4. Types 2 and 4 ask for help in the rows
    // given here, even at opinion -5.
    const Case cases[] = {{1, 5, " needs help"},         {1, 0, " is requesting gold"},
                          {1, -1, " is demanding gold"}, {3, 4, " is requesting gold"},
                          {3, 3, " is demanding gold"},  {2, 5, " needs help"},
                          {4, -5, " needs help"}};
    for (const Case& c : cases) {
        SetUp();
        GlobalScript::r->currentCampaign.currentEpisodeIndex = 1;
        for (City& city : cities()) {
            if (city.index != 0) {
                city.type = static_cast<std::uint8_t>(c.type);
                city.opinion = static_cast<std::int8_t>(c.opinion);
            }
        }
        const UIScript::MessageCard* card = firstFiring(&EventScript::request);
        ASSERT_NE(card, nullptr) << c.type << " " << c.opinion;
        const auto& title = card->title;
        // The title begins with the name of the drawn city, so only its ending is compared. A
        // title shorter than the expected ending would make substr throw.
        EXPECT_EQ(title.substr(title.size() - std::string(c.titleEnd).size()), c.titleEnd)
            << c.type << " " << c.opinion;
    }
}

TEST_F(RandomEventsTest, AVacantPostIsRecalledInTheFourthQuarterOnce) {
    ConstructionScript::r->nrOfBldsCompl[4] = 1;
    // Each call stands for one quarter. Three raise the wait to 3 without a message, and the
    // fourth shows the reminder.
    for (int quarter = 1; quarter <= 3; ++quarter) {
        events().checkReminders();
    }
    EXPECT_TRUE(UIScript::r->messages.empty());
    EXPECT_EQ(events().advisoReminderWait, 3);
    events().checkReminders();
    ASSERT_EQ(UIScript::r->messages.size(), 1u);
    EXPECT_EQ(UIScript::r->messages.front().title, "Vacant position in the city hall");
    EXPECT_EQ(UIScript::r->messages.front().indicatorType, 2);
    // Eight more quarters with the post still empty must not bring a second card.
    for (int quarter = 0; quarter < 8; ++quarter) {
        events().checkReminders();
    }
    EXPECT_EQ(UIScript::r->messages.size(), 1u);

    // A post filled in time starts the count again; a second level opens a second post.
    events().advisoReminderWait = 2;
    ConstructionScript::r->hiredAdvisors[0] = 1;
    events().checkReminders();
    EXPECT_EQ(events().advisoReminderWait, 0);
    ConstructionScript::r->nrOfBldsCompl[26] = 1;
    // One advisor now faces two posts, so the count starts again from 0 and reaches 1.
    events().checkReminders();
    EXPECT_EQ(events().advisoReminderWait, 1);
}

TEST_F(RandomEventsTest, AQuarterTriesOneEventByTheSeededDraw) {
    // Two games from the same seed see the same quarters.
    auto quarters = [this](std::uint64_t seed) {
        // Seeding comes first, so every draw that follows in the run is fixed by the seed.
        platform::Services::r->random().reseed(seed);
        // Negative authority, gold and stone in stock meet the conditions of events such as theft,
        // so the quarters have something to show.
        items().authority = -5;
        items().treasury = 100;
        setStock("stone", 20);
        std::vector<std::string> titles;
        for (int q = 0; q < 200; ++q) {
            // Clearing the cards ties each title to its own quarter; a quarter without an event is
            // recorded as an empty string.
            UIScript::r->removeAllMessages();
            events().chooseRandomEvent();
            titles.push_back(UIScript::r->messages.empty() ? "" : UIScript::r->messages[0].title);
        }
        return titles;
    };
    const auto first = quarters(7);
    // Events change stocks, opinions and campaign flags, and those decide what may happen next.
    // Without a fresh world the same seed could give a different run.
    SetUp();
    EXPECT_EQ(quarters(7), first);
    // Two runs with no events at all would also be equal, so at least one of the 200 quarters must
    // have brought a message.
    EXPECT_NE(std::count(first.begin(), first.end(), std::string()), 200);
}

}  // namespace
}  // namespace nc
