/*
 * Checks the city hall's advisors: what each one changes, how the change is taken back, and how
 * hiring runs through the panel. Effects are tested directly with applyAdvisorEffect and
 * reverseAdvisorEffect, then through openAdvisorPanel, selectAdvisor and confirmAdvisor, which
 * must be called in that order because opening clears the selection. The effects land in shared
 * state: authority in the store, prices and outputs in the building catalogue, and opinions in the
 * campaign's cities. The load test separates those that must be applied again to a rebuilt
 * catalogue from those that are already saved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/city_hall_fixture.hpp"
#include "records/building_types.hpp"
#include "records/rounding.hpp"

namespace nc {
namespace {

using AdvisorsTest = test::CityHallTest;

// What the advisors' effects can touch.
struct Touched {
    int authority;
    std::vector<int> prices;
    std::vector<int> outputs;
    std::vector<int> opinions;
    bool operator==(const Touched&) const = default;
};

// Copies the values out of the live scripts, so a snapshot does not follow later effects.
Touched touched() {
    Touched s{InventoryScript::r->items.authority, {}, {}, {}};
    for (const Building& b : ConstructionScript::r->bldTypes) {
        s.prices.push_back(b.constMoney);
        s.outputs.push_back(b.outputAmount);
    }
    for (const City& c : GlobalScript::r->currentCampaign.cities) {
        s.opinions.push_back(c.opinion);
    }
    return s;
}

TEST_F(AdvisorsTest, EachAdvisorsEffectIsAppliedAndTakenBackExactly) {
    for (int nr = 0; nr < 8; ++nr) {
        SCOPED_TRACE(nr);
        const Touched before = touched();
        Touched expected = before;
        // Starts equal to the state before; it differs only where a limit swallowed part of the
        // effect.
        Touched restored = before;
        switch (nr) {
            case 0:
                expected.authority += 8;
                break;
            case 3:
                expected.outputs[6] += 2;
                expected.outputs[7] += 2;
                break;
            case 5:
                for (int& price : expected.prices) {
                    // Each price is rounded by itself, with halves going to the even number: 10
                    // becomes 7.5 and then 8, while 6 becomes 4.5 and then 4.
                    price = roundHalfEven(static_cast<float>(price) * 0.75f);
                }
                break;
            case 6:
                // The city already at the top of the range ends one lower.
                expected.opinions = {1, 3, 10, -2};
                // The third city stood at 10 and could not rise, yet the reversal still takes one
                // off and leaves 9.
                restored.opinions = {0, 2, 9, -3};
                break;
            case 7:
                expected.outputs[15] += 1;
                expected.outputs[17] += 1;
                break;
            default:
                break;  // looked up where they act
        }
        cs().applyAdvisorEffect(nr, false);
        EXPECT_EQ(touched(), expected);
        cs().reverseAdvisorEffect(nr);
        EXPECT_EQ(touched(), restored);
        // Puts that city back at the top after each round, so every advisor is tested from the
        // same opinions.
        cities()[2].opinion = 10;
    }
}

TEST_F(AdvisorsTest, DismissingTheArchitectRestoresEveryPrice) {
    // The base prices are kept because rounding loses information: dividing the reduced 8 by 0.75
    // gives 10.67, not the original 10.
    std::vector<int> base;
    for (const Building& b : cs().bldTypes) {
        base.push_back(b.constMoney);
    }
    ASSERT_EQ(bldType(bld::abode).constMoney, 10);
    cs().applyAdvisorEffect(5, false);
    EXPECT_EQ(bldType(bld::abode).constMoney, 8);    // 7.5 to the even 8
    EXPECT_EQ(bldType(bld::hut).constMoney, 4);      // 3.75
    EXPECT_EQ(bldType(bld::market).constMoney, 12);  // 16 x 0.75
    EXPECT_EQ(bldType(bld::palm).constMoney, 2);     // 2.25
    EXPECT_EQ(bldType(bld::square).constMoney, 4);   // 4.5 to the even 4
    cs().reverseAdvisorEffect(5);
    for (std::size_t i = 0; i < base.size(); ++i) {
        EXPECT_EQ(cs().bldTypes[i].constMoney, base[i]) << cs().bldTypes[i].bldName;
    }
}

TEST_F(AdvisorsTest, ALoadGivesTheRebuiltCatalogueTheSameValues) {
    cs().hiredAdvisors = {5, 3, 7};
    for (const int nr : {5, 3, 7}) {
        cs().applyAdvisorEffect(nr, false);
    }
    const auto before = touched();
    // Rebuilding drops the advisors' changes from the catalogue, and the load has to put them back
    // from hiredAdvisors alone.
    cs().defineBuildingTypes();
    cs().loadGodAndAdvisorEffects();
    EXPECT_EQ(touched(), before);
    // Loading twice on the same catalogue leaves the prices where they were.
    cs().loadGodAndAdvisorEffects();
    EXPECT_EQ(touched().prices, before.prices);

    // Authority and opinions are saved: a load does not give them again.
    cs().hiredAdvisors = {0, 6, 99};
    const int authority = items().authority;
    const auto opinionsBefore = opinions();
    cs().loadGodAndAdvisorEffects();
    EXPECT_EQ(items().authority, authority);
    EXPECT_EQ(opinions(), opinionsBefore);
}

TEST_F(AdvisorsTest, TheMinisterStopsAtTheAuthorityLimit) {
    items().authority = 995;
    cs().applyAdvisorEffect(0, false);
    // 995 + 8 would be 1003, so the limit cuts the gain to 4. The reversal still takes the full 8,
    // which leaves 991 and not 995.
    EXPECT_EQ(items().authority, 999);
    cs().reverseAdvisorEffect(0);
    EXPECT_EQ(items().authority, 991);
}

TEST_F(AdvisorsTest, PostsOpenWithTheLevel) {
    const struct {
        int level;
        int pos;
        bool opens;
    } cases[] = {{0, 0, true}, {0, 1, false}, {1, 1, true}, {1, 2, false}, {2, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.pos);
        cs().advisorPanel.shown = false;
        UIScript::r->infoBoxView.text.clear();
        cs().palaceLevel = c.level;
        // A leftover choice, which opening a post must clear; otherwise a confirm could hire an
        // advisor picked for another post.
        cs().selectedAdvisor = 3;
        cs().openAdvisorPanel(c.pos);
        EXPECT_EQ(cs().advisorPanel.shown, c.opens);
        EXPECT_EQ(infoText(), c.opens ? "" : "Expansion needed!");
        if (c.opens) {
            EXPECT_EQ(cs().currentAdvisorSlot, c.pos);
            EXPECT_EQ(cs().selectedAdvisor, -1);
            EXPECT_EQ(SoundScript::r->played.back(), "playButtonPress");
        }
    }
}

TEST_F(AdvisorsTest, TheHiringListMarksTheHiredAndTheSelected) {
    const Color32 hired{240, 240, 240, 255};
    const Color32 replaced{240, 240, 180, 255};
    cs().palaceLevel = 2;
    cs().hiredAdvisors = {3, 99, 6};
    cs().openAdvisorPanel(1);
    // A reference to the live panel, so the checks below see each later change without fetching it
    // again.
    const auto& panel = cs().advisorPanel;
    EXPECT_EQ(panel.title, "Hire a new advisor");
    EXPECT_EQ(panel.entries[3].tint, hired);
    EXPECT_EQ(panel.entries[6].tint, hired);
    EXPECT_EQ(panel.entries[0].tint, panelTint::white);
    EXPECT_EQ(panel.description, "");

    cs().selectAdvisor(5);
    EXPECT_TRUE(panel.entries[5].marked);
    EXPECT_EQ(panel.description, "<b>Architect</b><size=28>\n25% gold discount on construction");
    cs().selectAdvisor(2);
    EXPECT_FALSE(panel.entries[5].marked);
    EXPECT_TRUE(panel.entries[2].marked);
    EXPECT_EQ(cs().selectedAdvisor, 2);

    // Post 2 holds advisor 6, so this time the panel offers a replacement. That advisor gets its
    // own tint, the one hired elsewhere keeps the usual one, and the mark from the previous visit
    // is gone.
    cs().openAdvisorPanel(2);
    EXPECT_EQ(panel.title, "Replace Diplomat");
    EXPECT_EQ(panel.entries[6].tint, replaced);
    EXPECT_EQ(panel.entries[3].tint, hired);
    EXPECT_FALSE(panel.entries[2].marked);
}

TEST_F(AdvisorsTest, HiringIsRefusedWithoutAChoiceTwiceOrWithoutGold) {
    cs().palaceLevel = 1;
    cs().hiredAdvisors = {4, 99, 99};
    cs().openAdvisorPanel(1);
    const int gold = items().treasury;
    // The refusals are met one by one: no choice, then an advisor who already holds another post,
    // then too little gold. Each must leave the posts, the gold and the authority as they were.
    cs().confirmAdvisor();
    EXPECT_EQ(infoText(), "No advisor selected!");
    cs().selectAdvisor(4);
    cs().confirmAdvisor();
    EXPECT_EQ(infoText(), "Already hired!");
    cs().selectAdvisor(0);
    // One below the price of 10.
    items().treasury = 9;
    const int authority = items().authority;
    cs().confirmAdvisor();
    EXPECT_EQ(infoText(), "Not enough gold!");
    EXPECT_EQ(items().treasury, 9);
    EXPECT_EQ(items().authority, authority);
    EXPECT_EQ(cs().hiredAdvisors, (std::vector<std::uint8_t>{4, 99, 99}));
    EXPECT_TRUE(cs().advisorPanel.shown);

    items().treasury = gold;
    // The choice survives the refusal, so confirming again is enough once the gold is back.
    cs().confirmAdvisor();
    EXPECT_EQ(cs().hiredAdvisors, (std::vector<std::uint8_t>{4, 0, 99}));
    EXPECT_EQ(items().treasury, gold - 10);
    EXPECT_EQ(items().authority, authority + 8);
    EXPECT_EQ(cs().selectedAdvisor, -1);
    EXPECT_FALSE(cs().advisorPanel.shown);
    EXPECT_EQ(SoundScript::r->played.back(), "playHireAdvisor");
}

TEST_F(AdvisorsTest, ReplacingTheAgronomistByTheManager) {
    cs().openAdvisorPanel(0);
    cs().selectAdvisor(3);
    cs().confirmAdvisor();
    ASSERT_EQ(bldType(bld::grainFarm).outputAmount, 8);
    // The city hall panel is filled while the first advisor is still in office, so the name
    // checked at the end must come from a refresh made by the second hiring.
    cs().openCityHallPanel();
    const int gold = items().treasury;

    cs().openAdvisorPanel(0);
    EXPECT_EQ(cs().advisorPanel.title, "Replace Agronomist");
    cs().selectAdvisor(7);
    cs().confirmAdvisor();
    EXPECT_EQ(items().treasury, gold - 10);
    // Back from 8 to 6: the old advisor's effect has to be taken back before or along with the new
    // one's, or the farm would keep the extra 2.
    EXPECT_EQ(bldType(bld::grainFarm).outputAmount, 6);
    EXPECT_EQ(bldType(bld::flaxFarm).outputAmount, 4);
    EXPECT_EQ(bldType(bld::brickyard).outputAmount, 6);
    EXPECT_EQ(bldType(bld::potter).outputAmount, 4);
    EXPECT_EQ(cs().cityHallPanel.slots[0].name, "Manager");
}

}  // namespace
}  // namespace nc
