/*
 * Checks the state the interface script keeps for a host to draw: boxes, message cards, panels,
 * pop-ups over buildings and screenshots. Tests call an operation, advance the scene clock where
 * something is delayed or slides, then read the views and the list of sounds played. Building
 * pop-ups get most of the attention: they live in one ordered list, are looked up by building, and
 * take their screen place from the camera's projection. Drops and projections can be held and
 * released as a batch, and the result must equal doing them one at a time.
 */
#include "presentation/ui_script.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "city/construction_script.hpp"
#include "platform/atomic_file.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/sound_script.hpp"
#include "records/building_types.hpp"
#include "records/local_building.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

class UIScriptTest : public test::SceneTest {
  protected:
    UIScript& ui() { return *UIScript::r; }
    const std::vector<std::string>& played() { return SoundScript::r->played; }
    // Counts by operation name, so two operations that share a clip are still told apart.
    int timesPlayed(const std::string& operation) {
        return static_cast<int>(std::count(played().begin(), played().end(), operation));
    }
};

TEST_F(UIScriptTest, SecondInfoBoxReplacesTheFirstAndRestartsItsAnimation) {
    ui().mousePoint = {300, 200};
    ui().infoBox("Not enough gold!", 0, 0);
    // Taken before the second call, so the check below measures exactly one new showing.
    const int firstShowing = ui().infoBoxView.showings;
    ui().touchPoint = Vec2{500, 100};  // a finger wins over the mouse
    ui().infoBox("Not enough authority!", -120, -60);

    const auto& box = ui().infoBoxView;
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.text, "Not enough authority!");
    EXPECT_EQ(box.xAdj, -120);
    EXPECT_EQ(box.yAdj, -60);
    // The box sits 60 above the pointer, then the adjustment is added: x = 500 - 120 = 380, y =
    // 100 + 60 - 60 = 100.
    EXPECT_EQ(box.position, (Vec2{380, 100}));
    EXPECT_EQ(box.textColor, (Color32{70, 70, 70, 255}));
    EXPECT_EQ(box.background, (Color32{255, 186, 162, 255}));
    // The counter goes up with each info box, while showings tells the host to restart the
    // animation.
    EXPECT_EQ(box.count, 2);
    EXPECT_EQ(box.showings, firstShowing + 1);
    EXPECT_EQ(timesPlayed("playInfoBox"), 2);
}

TEST_F(UIScriptTest, HelpBoxIsTheSameBoxInWhiteHigherUp) {
    ui().mousePoint = {100, 100};
    ui().infoBox("Not enough gold!", 0, 0);
    ui().helpBox("Houses need food.");

    const auto& box = ui().infoBoxView;
    EXPECT_EQ(box.text, "Houses need food.");
    // The help box sits 120 above the pointer, twice the info box's distance: 100 + 120 = 220.
    EXPECT_EQ(box.position, (Vec2{100, 220}));
    EXPECT_EQ(box.background, (Color32{255, 255, 255, 255}));
    // A help box raises showings but not the info box counter, so the two differ here: 1 and 2.
    EXPECT_EQ(box.count, 1);
    EXPECT_EQ(box.showings, 2);
    EXPECT_EQ(played(), (std::vector<std::string>{"playInfoBox", "playHelpBox"}));
}

TEST_F(UIScriptTest, FloatingChangesShowSignedAmountsWithIconsUntilMidMonth) {
    struct Case {
        std::string typeA;
        int amountA;
        bool beneficialA;
        std::string typeB;
        int amountB;
        bool beneficialB;
        std::string text;
    };
    // A positive amount gets a plus, zero gets no sign. The first colour is closed only when a
    // second part follows on a new line. The great-project tag brings its own leading blank, hence
    // the two blanks after +3, and an unknown type leaves just the amount and its blank.
    const Case cases[] = {
        {"gold", 5, true, "", 0, false, "<color=#96FF78>+5 <sprite=8>"},
        {"food", -2, false, "gold", 4, true,
         "<color=#FF8278>-2 <sprite=0></color>\n<color=#96FF78>+4 <sprite=8>"},
        {"gold", 0, true, "stone", -1, false,
         "<color=#96FF78>0 <sprite=8></color>\n<color=#FF8278>-1 <sprite=5>"},
        {"greatProjProgress", 3, true, "", 0, true, "<color=#96FF78>+3  <sprite=13>"},
        {"nothing", 1, false, "", 0, true, "<color=#FF8278>+1 "},
    };
    ui().mousePoint = {40, 50};
    for (const auto& c : cases) {
        ui().invChange(c.typeA, c.amountA, c.beneficialA, c.typeB, c.amountB, c.beneficialB);
        ASSERT_FALSE(ui().floatingChanges.empty());
        EXPECT_EQ(ui().floatingChanges.back().text, c.text);
        // Like the info box, the text starts 60 above the pointer: 50 + 60 = 110.
        EXPECT_EQ(ui().floatingChanges.back().position, (Vec2{40, 110}));
    }
    EXPECT_EQ(ui().floatingChanges.size(), std::size(cases));
    // The monthly step empties the whole list, however many changes were added.
    ui().monthlyEvents();
    EXPECT_TRUE(ui().floatingChanges.empty());
}

TEST_F(UIScriptTest, MessageCardsStackTopFirstWithTheirTexts) {
    ui().message("Raid", "The Hyksos attack.", 1, "Army -3", false);
    ui().message("Request", "Send linen.", 2, "", false);

    // A new card goes to the front, so index 0 is the latest and the older card has moved to 1.
    ASSERT_EQ(ui().messages.size(), 2u);
    const auto& top = ui().messages[0];
    const auto& below = ui().messages[1];
    EXPECT_EQ(top.title, "Request");
    EXPECT_EQ(top.indicatorType, 2);
    EXPECT_EQ(below.text, "<b>Raid</b><size=34>\nThe Hyksos attack.");
    // The effect line opens bold and leaves it unclosed, so the style runs to the end of the text.
    EXPECT_EQ(below.effectText, "<b>Army -3");
    EXPECT_EQ(below.indicatorType, 1);
    EXPECT_TRUE(top.shown && below.shown);

    // Cards are removed by id, because an index changes whenever a card is added in front.
    ui().destroyMessage(below.id);
    // Removing a card shifts the list, so top and below must not be read from here on; the list is
    // indexed afresh.
    ASSERT_EQ(ui().messages.size(), 1u);
    EXPECT_EQ(ui().messages[0].title, "Request");
    ui().destroyMessage(12345);  // a card that is gone already
    EXPECT_EQ(ui().messages.size(), 1u);
    ui().removeAllMessages();
    EXPECT_TRUE(ui().messages.empty());
}

// The cards arrive at 0, 0.4, 0.9 and 1.1 s. The second is counted from the last sound, not the
// last card: D plays although C came 0.2 s earlier. The limit concerns the sound alone, and the
// silent cards are still added.
TEST_F(UIScriptTest, MessageSoundPlaysAtMostOncePerSecond) {
    ui().message("A", "a", 0, "", false);
    scene->advance(0.4);
    ui().message("B", "b", 0, "", false);
    scene->advance(0.5);
    ui().message("C", "c", 0, "", false);
    EXPECT_EQ(timesPlayed("playMessage"), 1);
    EXPECT_EQ(ui().messages.size(), 3u);

    scene->advance(0.2);  // a second after the first sound
    ui().message("D", "d", 0, "", false);
    EXPECT_EQ(timesPlayed("playMessage"), 2);
}

TEST_F(UIScriptTest, DelayedMessageShowsEveryCardAfterTwoPointThreeSeconds) {
    ui().message("Old", "o", 0, "", false);
    ui().messages[0].shown = false;  // a card hidden by the host meanwhile
    // Drops the first card's sound, so the log holds just what the delayed card plays.
    SoundScript::r->played.clear();
    ui().message("Great project", "It stands.", 0, "", true);
    // Index 0 is the delayed card: it is in the list at once but stays hidden until its time
    // comes.
    EXPECT_FALSE(ui().messages[0].shown);

    scene->advance(2.2);
    EXPECT_FALSE(ui().messages[0].shown);
    EXPECT_TRUE(played().empty());

    // The clock is now at 2.4 s, past the 2.3 s delay. The step shows the whole list, so the card
    // hidden by hand returns as well.
    scene->advance(0.2);
    EXPECT_TRUE(ui().messages[0].shown);
    EXPECT_TRUE(ui().messages[1].shown);
    EXPECT_EQ(played(), (std::vector<std::string>{"playMessage", "playGreatProjComplete"}));
}

TEST_F(UIScriptTest, AnnouncementRestartsOnEveryCall) {
    ui().announcement("Gift sent!");
    ui().announcement("Army is marching!");
    EXPECT_TRUE(ui().announcementView.shown);
    EXPECT_EQ(ui().announcementView.text, "Army is marching!");
    // The second call replaces the text and counts a new showing, although the first was still up.
    EXPECT_EQ(ui().announcementView.showings, 2);
}

TEST_F(UIScriptTest, OpenCloseTogglesAPanelWithItsSound) {
    PanelView panel;
    ui().openClose(panel);
    EXPECT_TRUE(panel.shown);
    ui().openClose(panel);
    EXPECT_FALSE(panel.shown);
    EXPECT_EQ(played(), (std::vector<std::string>{"playButtonPress", "playClosePanel"}));
}

TEST_F(UIScriptTest, InfoPanelSlidesAndATogglePicksUpWhereTheSlideIs) {
    ASSERT_TRUE(ui().infoPanelOpen);
    ASSERT_FLOAT_EQ(ui().infoPanelX, 195);
    ui().openCloseInfoPanel();
    EXPECT_FALSE(ui().infoPanelOpen);
    scene->advance(0.1);
    // The slide is linear and takes 0.2 s. After half of it the panel has gone 69 from 195 to 126,
    // which puts the closed place at 57.
    EXPECT_NEAR(ui().infoPanelX, 126, 0.01);

    ui().openCloseInfoPanel();  // halfway: back from 126, the first slide dropped
    EXPECT_TRUE(ui().infoPanelOpen);
    scene->advance(0.1);
    // The way back starts from 126 and again takes 0.2 s, so its middle is (126 + 195) / 2 =
    // 160.5. Starting from the closed place would make the panel jump.
    EXPECT_NEAR(ui().infoPanelX, 160.5, 0.01);
    scene->advance(0.2);
    EXPECT_FLOAT_EQ(ui().infoPanelX, 195);
    // A first slide left running would keep writing the same position, so no tween may remain.
    EXPECT_EQ(scene->scheduler().activeTweens(), 0u);
}

TEST_F(UIScriptTest, ResourceNamesMapToSpriteTagsAndIcons) {
    // Names must match exactly, including case: "Gold" gives no tag. The blank before the
    // great-project tag is part of the result, and the floating changes rely on it.
    const std::pair<const char*, const char*> tags[] = {
        {"food", "<sprite=0>"},
        {"linnen", "<sprite=1>"},
        {"pottery", "<sprite=2>"},
        {"clay", "<sprite=3>"},
        {"brick", "<sprite=4>"},
        {"stone", "<sprite=5>"},
        {"copper", "<sprite=6>"},
        {"sculpture", "<sprite=7>"},
        {"gold", "<sprite=8>"},
        {"authority", "<sprite=9>"},
        {"axeman", "<sprite=10>"},
        {"archer", "<sprite=11>"},
        {"defense", "<sprite=12>"},
        {"greatProjProgress", " <sprite=13>"},
        {"unknown", ""},
        {"Gold", ""},
        {"", ""},
    };
    for (const auto& [type, tag] : tags) {
        EXPECT_EQ(ui().getTxtSprite(type), tag) << type;
    }
    // Gold has an image of its own, authority and defense have none, and other names, known or
    // not, come back as they are.
    EXPECT_EQ(ui().getResourceSprite("gold"), ui().moneyImg);
    EXPECT_EQ(ui().getResourceSprite("linnen"), "linnen");
    EXPECT_EQ(ui().getResourceSprite("unknown"), "unknown");
    EXPECT_EQ(ui().getResourceSprite("authority"), "");
    EXPECT_EQ(ui().getResourceSprite("defense"), "");
}

TEST_F(UIScriptTest, OverUIAsksTheHostAndIsFalseWithoutOneOrWithTheLayerHidden) {
    EXPECT_FALSE(ui().overUI({10, 10}));
    ui().mainUiHitTest = [](Vec2 p) { return p.y > 600; };
    EXPECT_TRUE(ui().overUI({10, 650}));
    EXPECT_FALSE(ui().overUI({10, 10}));
    // Screenshot mode hides the main layer. The host's test would still say yes at y = 650, so the
    // layer must be checked as well.
    ui().openScreenshotUI();
    EXPECT_FALSE(ui().overUI({10, 650}));
}

// Sets up one building of 3 by 2 tiles with produce waiting, in a catalogue that ends at its type.
// Pop-ups point at the building they were made for, so the tests keep their buildings in place
// while pop-ups exist.
class BldPopTest : public UIScriptTest {
  protected:
    void SetUp() override {
        UIScriptTest::SetUp();
        // Sized so that clayPit is the last valid index.
        ConstructionScript::r->bldTypes.resize(bld::clayPit + 1);
        ConstructionScript::r->bldTypes[bld::clayPit].outputType = "clay";
        pit.id = "12 40";
        pit.type = bld::clayPit;
        pit.xPos = 12;
        pit.zPos = 40;
        pit.yPos = 1.5f;
        pit.width = 3;
        pit.depth = 2;
        pit.storedProduce = 7;
    }
    LocalBuilding pit;
};

TEST_F(BldPopTest, AlertThenOutputKeepsOnePopUpWithBothParts) {
    ui().newAlertPop(pit);
    EXPECT_EQ(ui().collectIcon(ui().activeBldPops[0]), "");  // no collect part yet
    ui().newCollectPop(pit);
    ASSERT_EQ(ui().activeBldPops.size(), 1u);
    const BldPop& pop = ui().activeBldPops[0];
    EXPECT_EQ(pop.building, &pit);
    // The pop-up stands over the middle of the building: 12 + 3 / 2 = 13.5 and 40 + 2 / 2 = 41, at
    // the building's own height.
    EXPECT_FLOAT_EQ(pop.x, 13.5f);
    EXPECT_FLOAT_EQ(pop.z, 41);
    EXPECT_FLOAT_EQ(pop.y, 1.5f);
    EXPECT_TRUE(pop.alertShown);
    EXPECT_TRUE(pop.collectShown);
    EXPECT_EQ(ui().collectIcon(pop), "clay");
    // The amount is the building's stored produce at the time the collect part was shown.
    EXPECT_EQ(pop.amount, 7);

    ui().removeCollectPop(pit);  // everything collected: the alert stays
    // The list is indexed again rather than read through pop, since a removal may shift or drop
    // entries.
    ASSERT_EQ(ui().activeBldPops.size(), 1u);
    EXPECT_FALSE(ui().activeBldPops[0].collectShown);
    EXPECT_TRUE(ui().activeBldPops[0].alertShown);
    EXPECT_EQ(ui().collectIcon(ui().activeBldPops[0]), "clay");  // the icon it showed stays
    // With its last part gone the pop-up itself leaves the list.
    ui().removeAlertPop(pit);
    EXPECT_TRUE(ui().activeBldPops.empty());
}

TEST_F(BldPopTest, RemovingFromABuildingWithoutPopUpDoesNothing) {
    // A copy at the same place with another id: position and type must not be enough to find a
    // pop-up.
    LocalBuilding other = pit;
    other.id = "1 1";
    ui().newCollectPop(pit);
    ui().removeCollectPop(other);
    ui().removeAlertPop(other);
    ASSERT_EQ(ui().activeBldPops.size(), 1u);
    EXPECT_EQ(ui().activeBldPops[0].building, &pit);
}

TEST_F(BldPopTest, PopUpsFollowTheCameraAndClearTogether) {
    CameraScript::r->projection = [](Vec3 p) {
        return ScreenPoint{{p.x * 10, p.y * 10 + p.z}, p.z < 100};
    };
    ui().newCollectPop(pit);
    // The projected point is the pop-up's (13.5, 1.5, 41), which gives x = 135 and y = 15 + 41 =
    // 56; z below 100 puts it on screen.
    EXPECT_EQ(ui().activeBldPops[0].screenPos, (Vec2{135, 56}));
    EXPECT_TRUE(ui().activeBldPops[0].onScreen);

    CameraScript::r->projection = [](Vec3) { return ScreenPoint{{0, 0}, false}; };
    // Swapping the projection changes nothing by itself; this call recomputes the places.
    ui().moveBldPops();
    EXPECT_FALSE(ui().activeBldPops[0].onScreen);

    LocalBuilding house = pit;
    house.id = "2 2";
    ui().newAlertPop(house);
    ui().removeAllBldPops();
    EXPECT_TRUE(ui().activeBldPops.empty());
}

TEST_F(BldPopTest, DroppingAPopUpKeepsTheOthersFoundByTheirBuilding) {
    std::vector<LocalBuilding> pits(4, pit);
    for (std::size_t i = 0; i < pits.size(); ++i) {
        pits[i].id = std::to_string(i) + " 0";
        ui().newCollectPop(pits[i]);
    }
    // The order goes 0 1 2 3, then 0 2 3, then 0 2 3 1, then 2 3 1. Drops keep the order of the
    // rest, so the places of later pop-ups move down and the lookup has to follow.
    ui().removeCollectPop(pits[1]);
    ui().newAlertPop(pits[1]);  // back, now at the end
    ui().removeCollectPop(pits[0]);
    const std::vector<const LocalBuilding*> order = {&pits[2], &pits[3], &pits[1]};
    ASSERT_EQ(ui().activeBldPops.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(ui().activeBldPops[i].building, order[i]);
        // The lookup must return the very element in the list, which fails if a stored place is
        // out of date.
        EXPECT_EQ(ui().findBldPop(*order[i]), &ui().activeBldPops[i]);
    }
    EXPECT_EQ(ui().findBldPop(pits[0]), nullptr);
}

// Drops held and released end where the same drops made one by one would.
TEST_F(BldPopTest, HeldDropsGoTogetherAndAPopUpAddedMeanwhileComesLast) {
    std::vector<LocalBuilding> pits(3, pit);
    for (std::size_t i = 0; i < pits.size(); ++i) {
        pits[i].id = std::to_string(i) + " 0";
        ui().newCollectPop(pits[i]);
    }
    // From here to the release, drops are noted and carried out together.
    ui().holdPopDrops();
    ui().removeCollectPop(pits[0]);
    ui().removeCollectPop(pits[1]);
    // Building 0 has a drop waiting. Its alert must make a new pop-up at the end, not revive the
    // old one, whose collect part would otherwise show up again below.
    ui().newAlertPop(pits[0]);
    ui().releasePopDrops();
    const std::vector<const LocalBuilding*> order = {&pits[2], &pits[0]};
    ASSERT_EQ(ui().activeBldPops.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(ui().activeBldPops[i].building, order[i]);
        EXPECT_EQ(ui().findBldPop(*order[i]), &ui().activeBldPops[i]);
    }
    EXPECT_TRUE(ui().activeBldPops[1].alertShown);
    EXPECT_FALSE(ui().activeBldPops[1].collectShown);
    EXPECT_EQ(ui().findBldPop(pits[1]), nullptr);
}

// A city's worth of pop-ups, many more than the index starts with room for, each found at its
// place through growth, single drops and a held wave of drops.
TEST_F(BldPopTest, ManyPopUpsAreEachFoundAtTheirPlaceThroughGrowthAndDrops) {
    std::vector<LocalBuilding> pits(300, pit);
    for (std::size_t i = 0; i < pits.size(); ++i) {
        // Column and row keep the 300 ids distinct: i = 47 gives "7 2".
        pits[i].id = std::to_string(i % 20) + " " + std::to_string(i / 20);
        ui().newCollectPop(pits[i]);
    }
    // Seven is not a multiple of three, so the wave below does not drop it a second time. Of 300
    // pop-ups, 1 and then 100 go, and 199 stay.
    ui().removeCollectPop(pits[7]);
    ui().holdPopDrops();
    for (std::size_t i = 0; i < pits.size(); i += 3) {
        ui().removeCollectPop(pits[i]);
    }
    ui().releasePopDrops();
    // Counts the survivors passed so far, which is the list index the next one must have.
    std::size_t place = 0;
    for (std::size_t i = 0; i < pits.size(); ++i) {
        if (i == 7 || i % 3 == 0) {
            EXPECT_EQ(ui().findBldPop(pits[i]), nullptr) << pits[i].id;
            continue;
        }
        ASSERT_EQ(ui().findBldPop(pits[i]), &ui().activeBldPops[place]) << pits[i].id;
        ++place;
    }
    EXPECT_EQ(ui().activeBldPops.size(), place);
}

// A new pop-up is projected alone only while the camera stands where all were last projected.
TEST_F(BldPopTest, ANewPopUpAfterTheCameraMovedProjectsEveryPopUpAgain) {
    CameraScript::r->projection = [](Vec3 p) {
        const float shift = CameraScript::r->viewCentre.x;
        return ScreenPoint{{p.x - shift, p.z}, true};
    };
    ui().newCollectPop(pit);
    // The view centre's x starts at 50, so the pop-up lands at 13.5 - 50 = -36.5.
    EXPECT_EQ(ui().activeBldPops[0].screenPos, (Vec2{13.5f - 50, 41}));

    CameraScript::r->viewCentre.x = 10;  // a move that projected nothing
    LocalBuilding house = pit;
    house.id = "2 2";
    ui().newAlertPop(house);
    // With x at 10 both land at 13.5 - 10 = 3.5. Projecting just the new one would leave the first
    // at -36.5, out of step with its neighbour.
    EXPECT_EQ(ui().activeBldPops[0].screenPos, (Vec2{3.5f, 41}));
    EXPECT_EQ(ui().activeBldPops[1].screenPos, (Vec2{3.5f, 41}));
}

// A month holds the projection: every pop-up it adds, drops around them included, ends where
// projecting each on its own would put it, through the camera's own perspective or another.
TEST_F(BldPopTest, HeldProjectionPlacesEachPopUpWhereProjectingItAloneWould) {
    CameraScript::r->viewCentre = {20, 0, 30};
    CameraScript::r->yaw = 35;
    std::vector<LocalBuilding> pits(40, pit);
    // Spreads the buildings over a grid of 8 by 5, so that each has its own screen place and a
    // mix-up between pop-ups shows.
    for (std::size_t i = 0; i < pits.size(); ++i) {
        pits[i].id = std::to_string(i % 8) + " " + std::to_string(i / 8);
        pits[i].xPos = static_cast<int>(i % 8) * 4;
        pits[i].zPos = static_cast<int>(i / 8) * 3;
    }
    // Plays the same sequence with or without the hold and returns a copy of the list, so the
    // second run cannot alter the first result. Clearing the list at the start gives both runs the
    // same beginning.
    const auto play = [&](bool held) {
        ui().removeAllBldPops();
        ui().newCollectPop(pits[0]);
        ui().newAlertPop(pits[1]);
        if (held) {
            ui().holdPopProjection();
        }
        for (std::size_t i = 2; i < pits.size(); ++i) {
            ui().newCollectPop(pits[i]);
        }
        // This drop moves the pop-ups still waiting for their projection one place down, so the
        // held range has to move with them.
        ui().removeAlertPop(pits[1]);  // a drop before the new ones
        ui().holdPopDrops();
        ui().removeCollectPop(pits[5]);
        ui().removeCollectPop(pits[7]);
        ui().releasePopDrops();
        ui().newAlertPop(pits[1]);  // back, last
        if (held) {
            ui().releasePopProjection();
        }
        return ui().activeBldPops;
    };
    // The camera's own perspective must come first, because the replacement installed in the
    // second round stays. That one hides points from x = 20 on: a building at xPos 16 has its
    // middle at 17.5 and is on screen, one at 20 has it at 21.5 and is not.
    for (const bool ownPerspective : {true, false}) {
        if (!ownPerspective) {
            CameraScript::r->projection = [](Vec3 p) {
                return ScreenPoint{{p.x * 3 - p.z, p.y + p.z * 2}, p.x < 20};
            };
        }
        const std::vector<BldPop> alone = play(false);
        const std::vector<BldPop> held = play(true);
        ASSERT_EQ(held.size(), alone.size());
        // Buildings 5 and 7 are gone for good while 1 came back, which leaves 38 of 40.
        ASSERT_EQ(held.size(), pits.size() - 2);
        for (std::size_t i = 0; i < held.size(); ++i) {
            EXPECT_EQ(held[i].building, alone[i].building);
            EXPECT_EQ(held[i].screenPos, alone[i].screenPos) << held[i].building->id;
            EXPECT_EQ(held[i].onScreen, alone[i].onScreen) << held[i].building->id;
        }
    }
}

// Held or not, a step that shows nothing new leaves the places alone, and one that shows a pop-up
// again after an unprojected camera move projects every pop-up.
TEST_F(BldPopTest, AHeldStepProjectsOnlyWhenItShowsAPopUp) {
    CameraScript::r->projection = [](Vec3 p) {
        const float shift = CameraScript::r->viewCentre.x;
        return ScreenPoint{{p.x - shift, p.z}, true};
    };
    ui().newCollectPop(pit);
    CameraScript::r->viewCentre.x = 10;  // a move that projected nothing
    ui().holdPopProjection();
    ui().releasePopProjection();
    // Nothing was shown during this hold, so the place from before the move stays: 13.5 - 50.
    EXPECT_EQ(ui().activeBldPops[0].screenPos, (Vec2{13.5f - 50, 41}));
    ui().holdPopProjection();
    // Adding a part to an existing pop-up counts as showing it, so the release projects again from
    // the moved camera.
    ui().newAlertPop(pit);  // the same pop-up, its alert part shown too
    ui().releasePopProjection();
    EXPECT_EQ(ui().activeBldPops[0].screenPos, (Vec2{3.5f, 41}));
}

TEST_F(BldPopTest, AlertShownFollowsTheAlertPartsAddedAndRemoved) {
    LocalBuilding house = pit;
    house.id = "2 2";
    EXPECT_FALSE(ui().alertShown(pit));
    ui().newCollectPop(pit);
    EXPECT_FALSE(ui().alertShown(pit));  // a pop-up without its alert part
    ui().newAlertPop(house);
    // A repeated alert must not be counted twice, or the single removal below would leave it
    // shown.
    ui().newAlertPop(house);  // shown already: still one alert
    EXPECT_TRUE(ui().alertShown(house));
    EXPECT_FALSE(ui().alertShown(pit));
    ui().removeAlertPop(house);
    EXPECT_FALSE(ui().alertShown(house));
    ui().newAlertPop(pit);
    EXPECT_TRUE(ui().alertShown(pit));
    // Clearing the list must also forget its alerts; the last two lines check that a new one still
    // registers after that.
    ui().removeAllBldPops();
    EXPECT_FALSE(ui().alertShown(pit));
    ui().newAlertPop(house);
    EXPECT_TRUE(ui().alertShown(house));
}

TEST_F(BldPopTest, CollectPopOfATypeOutsideTheCatalogueHasNoIcon) {
    // No output name can be looked up for this type, so the collect part shows with an empty icon
    // name instead of failing.
    pit.type = bld::workshop;
    ui().newCollectPop(pit);
    EXPECT_TRUE(ui().activeBldPops[0].collectShown);
    EXPECT_EQ(ui().collectIcon(ui().activeBldPops[0]), "");
}

// Supplies a tiny capture of 2 by 1 pixels with one known colour, and reads written files back to
// compare them.
class ScreenshotTest : public UIScriptTest {
  protected:
    void installCapture() {
        ui().captureScreen = [this] {
            // Noted at the moment of capture, because the layer is shown again by the time the
            // call returns.
            layerShownDuringCapture = ui().screenshotUi.shown;
            platform::Image image(2, 1);
            image.setPixel(1, 0, {10, 20, 30, 255});
            return image;
        };
    }
    static platform::Image readPng(const std::filesystem::path& file) {
        std::string bytes, error;
        platform::Image image;
        // These checks do not stop the test; after a failed read the caller compares against
        // whatever the image holds.
        EXPECT_TRUE(platform::readWholeFile(file, bytes, error)) << error;
        EXPECT_TRUE(platform::decodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                        bytes.size(), image, error))
            << error;
        return image;
    }
    // Starts out true, so a capture that never ran fails the check too.
    bool layerShownDuringCapture = true;
};

TEST_F(ScreenshotTest, ModeSwapsTheLayersWithTheButtonSound) {
    ui().openScreenshotUI();
    EXPECT_FALSE(ui().mainUi.shown);
    EXPECT_TRUE(ui().screenshotUi.shown);
    ui().returnFromScreenshot();
    EXPECT_TRUE(ui().mainUi.shown);
    EXPECT_FALSE(ui().screenshotUi.shown);
    EXPECT_EQ(timesPlayed("playButtonPress"), 2);
}

// The three operations write the same file name to three places: the scene's folder, its
// screenshots folder and the current directory.
TEST_F(ScreenshotTest, CapturesGoToTheirFoldersWithoutTheScreenshotButtons) {
    installCapture();
    ui().openScreenshotUI();
    ui().takeScreenshot2();
    EXPECT_FALSE(layerShownDuringCapture);
    EXPECT_TRUE(ui().screenshotUi.shown);
    EXPECT_EQ(readPng(folder.path() / "test123.png").pixel(1, 0), (Color32{10, 20, 30, 255}));

    ui().takeScreenshot3();
    EXPECT_EQ(readPng(folder.path() / "screenshots" / "test123.png").width, 2);

    const auto before = std::filesystem::current_path();
    // The last operation writes to a relative path, so the current directory is moved into the
    // test folder. The earlier file is removed first, so that finding one proves this call wrote
    // it.
    std::filesystem::current_path(folder.path() / "screenshots");
    std::filesystem::remove("test123.png");
    ui().takeScreenshot();
    // Looked up before the directory is switched back, since the name is relative; the result is
    // checked after that.
    const bool written = std::filesystem::exists("test123.png");
    std::filesystem::current_path(before);
    EXPECT_TRUE(written);
    // One sound for opening the mode and one for each of the three screenshots.
    EXPECT_EQ(timesPlayed("playButtonPress"), 4);
}

TEST_F(ScreenshotTest, WithoutACaptureNothingIsWrittenAndTheLogSaysSo) {
    // Empties the log so that the line counts below start from zero.
    scene->log().clear();
    ui().takeScreenshot2();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "test123.png"));
    ASSERT_EQ(scene->log().lines().size(), 1u);
    EXPECT_NE(scene->log().lines()[0].find("no screenshot"), std::string::npos);

    // An empty image is treated like a missing capture: no file, and one more line in the log.
    ui().captureScreen = [] { return platform::Image(); };  // a capture that failed
    ui().takeScreenshot2();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "test123.png"));
    EXPECT_EQ(scene->log().lines().size(), 2u);
}

}  // namespace
}  // namespace nc
