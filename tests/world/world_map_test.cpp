/*
 * Tests the world map: icons built from the campaign's cities, opening and closing the map,
 * selecting a city, and what the world reports about the player. The cities live in the current
 * campaign, and the world reads and changes that same list. createCities() makes one icon per city
 * in list order, so one index serves the list, the icons and a tap. Tests that wait move the
 * scene's clock with advance(), which drives the fades and the guard against quick presses. The
 * last test takes the same path through the headless driver's text commands.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "campaign/campaign_maker.hpp"
#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "driver.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"
#include "scene_fixture.hpp"
#include "world/world_script.hpp"

namespace nc {
namespace {

// Builds a bare city from the three values that decide an icon's picture and markers. Type 0 is
// the player's city, 1 a kingdom city, 2 a rebelling one, 3 a foreign one and 4 an overlord; 96 to
// 98 get their picture by type instead of by culture.
City city(std::uint8_t type, std::uint8_t culture = 0, bool undiscovered = false) {
    City c;
    c.type = type;
    c.culture = culture;
    c.undiscovered = undiscovered;
    return c;
}

class WorldMapTest : public test::SceneTest {
  protected:
    WorldScript& world() { return *WorldScript::r; }
    Campaign& campaign() { return GlobalScript::r->currentCampaign; }

    // A campaign whose world holds these cities, indexed and named in order, icons built.
    void showCities(std::vector<City> cities) {
        // Index and name follow the position, so the third city has index 2 and is called "City
        // 2"; the label checks rely on these names.
        for (std::size_t i = 0; i < cities.size(); ++i) {
            cities[i].index = static_cast<std::uint8_t>(i);
            cities[i].name = "City " + std::to_string(i);
        }
        campaign().cities = std::move(cities);
        world().createCities(campaign().cities);
    }
    void showAbdju() {
        campaign() = *CampaignMaker::r->make("Abdju campaign");
        world().createCities(campaign().cities);
    }
};

TEST_F(WorldMapTest, IconsOfARealCampaign) {
    showAbdju();
    struct Expected {
        const char* picture;
        const char* label;
        bool shown;
        float scale;
        bool playerMarker;
    };
    // Cities 5 and 6 are undiscovered: their icons stand on the map without a name. City 7 is
    // hidden, yet its icon exists with picture and label, so it can be shown later without a
    // rebuild.
    const Expected expected[] = {
        {"egyptian", "Abdju", true, 1.5f, true}, {"egyptian", "Gebtu", true, 1, false},
        {"egyptian", "Abu", true, 1, false},     {"egyptian", "Lahun", true, 1, false},
        {"egyptian", "Zawty", true, 1, false},   {"undiscovered", "", true, 1, false},
        {"undiscovered", "", true, 1, false},    {"egyptian", "Raiders", false, 1, false},
    };
    const auto& icons = world().citiesContainer;
    // Stops the test on a wrong count, since the loop indexes expected[] by the icons' positions.
    ASSERT_EQ(icons.size(), std::size(expected));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const auto& icon = icons[i];
        const auto& c = campaign().cities[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(icon.picture, expected[i].picture);
        EXPECT_EQ(icon.label, expected[i].label);
        EXPECT_EQ(icon.shown, expected[i].shown);
        EXPECT_EQ(icon.scale, expected[i].scale);
        EXPECT_EQ(icon.playerMarkerShown, expected[i].playerMarker);
        EXPECT_EQ(icon.local.index, i);
        EXPECT_EQ(icon.position, (Vec3{c.xPos, c.yPos, 0}));
        // Egyptian kingdom cities and foreign ones alike fly no banner; none rebels yet.
        EXPECT_FALSE(icon.kingdomBannerShown);
        EXPECT_FALSE(icon.rebellionMarkerShown);
        EXPECT_FALSE(icon.selectionRingShown);
    }
}

TEST_F(WorldMapTest, PicturesAndMarkersByTypeCultureAndExploration) {
    struct Case {
        City city;
        const char* picture;
        bool banner;
        bool bannerSecondPart;
        bool rebellion;
        bool labelled;
    };
    // Being undiscovered beats both type and culture. The banner goes with type 1, the rebellion
    // marker with type 2. The banner's second part is off for the oasis picture, but its flag is
    // on even where no banner flies, so it means something only together with the banner's own
    // flag.
    const Case cases[] = {
        {city(3, 2, true), "undiscovered", false, true, false, false},
        {city(3, 2), "nubian", false, true, false, true},
        {city(97, 3), "distantSouth", false, true, false, true},
        {city(96, 1), "distantNorth", false, true, false, true},
        {city(98, 0), "distantSouthEast", false, true, false, true},
        {city(99, 4, true), "undiscovered", false, true, false, false},
        {city(1, 1), "oasis", true, false, false, true},
        {city(1, 4), "egyptianOccupied", true, true, false, true},
        {city(1, 3), "canaanite", true, true, false, true},
        {city(2, 0), "egyptian", false, true, true, true},
        {city(4, 2), "nubian", false, true, false, true},
    };
    std::vector<City> cities;
    for (const auto& c : cases) {
        cities.push_back(c.city);
    }
    showCities(cities);
    ASSERT_EQ(world().citiesContainer.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& icon = world().citiesContainer[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(icon.picture, cases[i].picture);
        EXPECT_EQ(icon.kingdomBannerShown, cases[i].banner);
        EXPECT_EQ(icon.bannerSecondPartShown, cases[i].bannerSecondPart);
        EXPECT_EQ(icon.rebellionMarkerShown, cases[i].rebellion);
        EXPECT_EQ(icon.label, cases[i].labelled ? "City " + std::to_string(i) : "");
    }
}

// Eight cities lose their last one, which leaves seven, and city 5 is explored before the rebuild.
// The ring that the panel put on icon 2 goes as well, because the icons are new ones.
TEST_F(WorldMapTest, RebuildingReplacesEveryIcon) {
    showAbdju();
    world().openCityPanel(2);
    campaign().cities.pop_back();
    campaign().cities[5].undiscovered = false;  // explored since
    world().createCities(campaign().cities);
    const auto& icons = world().citiesContainer;
    ASSERT_EQ(icons.size(), 7u);
    EXPECT_EQ(icons[5].picture, "oasis");
    EXPECT_EQ(icons[5].label, "Kharga");
    EXPECT_FALSE(icons[2].selectionRingShown);
}

TEST_F(WorldMapTest, SetWorldMapNamesThePicture) {
    world().setWorldMap("Abdju");
    EXPECT_EQ(world().world.mapPicture, "world maps/Abdju");
}

// Holds the rule that there is a single list of cities. Writes show from either side, and
// currentCity() looks its index up in the list of the moment, so it follows a campaign that is
// swapped in.
TEST_F(WorldMapTest, CitiesAreTheCampaignsOwnArray) {
    showAbdju();
    EXPECT_EQ(&world().cities(), &campaign().cities);
    world().cities()[1].opinion = -7;
    EXPECT_EQ(campaign().cities[1].opinion, -7);
    campaign().cities[2].axemen = 9;
    EXPECT_EQ(world().cities()[2].axemen, 9);
    // A later campaign's list is the world's as soon as it is installed.
    campaign() = *CampaignMaker::r->make("Lahun campaign");
    EXPECT_EQ(world().cities()[0].name, "Lahun");
    world().currentCityIndex = 3;
    world().currentCity()->opinion = 8;
    EXPECT_EQ(campaign().cities[3].opinion, 8);
    // Any other list given to the world becomes the campaign's list.
    const std::vector<City> other = {city(0), city(4)};
    world().createCities(other);
    EXPECT_EQ(campaign().cities, other);
    EXPECT_EQ(world().citiesContainer.size(), 2u);
}

TEST_F(WorldMapTest, OpeningAndClosingKeepToTheGuard) {
    showAbdju();
    auto& w = world();
    // Chosen before the map is open, so that opening it has a panel and a ring to show.
    w.currentCityIndex = 4;
    InventoryScript::r->throwPanel.shown = true;
    ASSERT_TRUE(UIScript::r->infoPanelOpen);

    w.openWorld();
    const double openedAt = Scene::r->scheduler().now();
    EXPECT_TRUE(w.worldOpen);
    EXPECT_TRUE(w.world.backdropShown && w.world.mapShown && w.world.fadeIn);
    EXPECT_FALSE(w.world.overlaysShown);
    EXPECT_TRUE(w.cornerUI.returnToCityShown);
    EXPECT_FALSE(w.cornerUI.worldButtonShown || w.cornerUI.buildButtonShown);
    EXPECT_FALSE(InventoryScript::r->throwPanel.shown);
    EXPECT_FALSE(UIScript::r->infoPanelOpen);
    EXPECT_TRUE(w.cityPanel.shown);
    EXPECT_TRUE(w.citiesContainer[4].selectionRingShown);
    EXPECT_EQ(w.pressTime, openedAt);

    // The guard drops presses that come too soon after the last accepted one. At 0.3 s the second
    // opening changes nothing, at 0.5 s closing is still refused, and at 0.8 s it goes through, so
    // the limit lies between the last two.
    scene->advance(0.3);
    w.openWorld();  // a double tap
    EXPECT_EQ(w.pressTime, openedAt);
    scene->advance(0.2);
    EXPECT_TRUE(w.world.overlaysShown);  // the fade-in has ended
    w.openCity();                        // 0.5 s after opening
    EXPECT_TRUE(w.worldOpen);

    scene->advance(0.3);
    w.openCity();
    EXPECT_FALSE(w.worldOpen);
    EXPECT_FALSE(w.world.fadeIn || w.world.overlaysShown);
    EXPECT_TRUE(w.world.backdropShown);  // until the fade-out ends
    EXPECT_FALSE(w.cornerUI.returnToCityShown);
    EXPECT_TRUE(w.cornerUI.worldButtonShown && w.cornerUI.buildButtonShown);
    scene->advance(WorldScript::fadeSeconds);
    EXPECT_FALSE(w.world.backdropShown || w.world.mapShown);
    EXPECT_EQ(w.world.fade, 0);

    // The selection survives the closed map; the info panel, closed, stays closed.
    scene->advance(0.7);
    w.openWorld();
    EXPECT_TRUE(w.worldOpen);
    EXPECT_EQ(w.currentCityIndex, 4);
    EXPECT_TRUE(w.citiesContainer[4].selectionRingShown);
    EXPECT_FALSE(UIScript::r->infoPanelOpen);
}

TEST_F(WorldMapTest, ClosingMidFadeNeverRunsTheFadeInsEnd) {
    showAbdju();
    auto& w = world();
    w.openWorld();
    // The fade-in is still running at 0.2 s. Its end would show the overlays, so closing has to
    // keep that end from taking effect, or they would appear over a closed map.
    scene->advance(0.2);
    w.pressTime = -1;  // as though the guard had long passed
    w.openCity();
    scene->advance(WorldScript::fadeSeconds);
    EXPECT_FALSE(w.world.overlaysShown);
    EXPECT_FALSE(w.world.backdropShown);
}

TEST_F(WorldMapTest, SelectingACity) {
    showAbdju();
    auto& w = world();
    // A deadline gives the city a pending request, which is what puts the request panel up.
    campaign().cities[1].requestDeadline = 5;
    w.openCityPanel(1);
    w.cityInterFrame.shown = true;
    w.openCityPanel(1);  // the same city again keeps its request and interaction in view
    EXPECT_TRUE(w.requestPanel.shown && w.cityInterFrame.shown);

    // The tap goes through the icon's own script instead of calling openCityPanel() directly, and
    // must lead to the same selection.
    w.citiesContainer[3].local.tap();
    EXPECT_EQ(w.currentCityIndex, 3);
    EXPECT_EQ(w.currentCity()->name, "Lahun");
    EXPECT_FALSE(w.requestPanel.shown || w.cityInterFrame.shown);
    EXPECT_FALSE(w.citiesContainer[1].selectionRingShown);
    EXPECT_TRUE(w.citiesContainer[3].selectionRingShown);
    EXPECT_EQ(SoundScript::r->played.back(), "playCitySelection");

    // A city the list does not have is not selected.
    w.openCityPanel(8);
    // Valid positions are 0 to 7, so 8 and -1 miss by one at either end; the earlier selection
    // stays.
    w.openCityPanel(-1);
    EXPECT_EQ(w.currentCityIndex, 3);
    EXPECT_TRUE(w.citiesContainer[3].selectionRingShown);
}

TEST_F(WorldMapTest, ShowingAndHidingACity) {
    showAbdju();
    auto& w = world();
    // The arguments are show or hide, the city's index, and whether to announce a discovery.
    w.cityOnOff(true, 7, true);
    EXPECT_TRUE(campaign().cities[7].visable);
    EXPECT_TRUE(w.citiesContainer[7].shown);
    ASSERT_EQ(UIScript::r->messages.size(), 1u);
    const auto& card = UIScript::r->messages.front();
    EXPECT_EQ(card.title, "''Raiders'' has been discovered!");
    EXPECT_EQ(card.message,
              "We've gotten knowledge of a place called ''Raiders''. It would be wise for us to "
              "learn more about this place, as it might benefit us in the future.");
    EXPECT_EQ(card.indicatorType, 0);
    EXPECT_EQ(card.effect, "");

    auto& zawty = campaign().cities[4];
    zawty.trading = true;
    zawty.lb = std::make_shared<LocalBuilding>();
    // Hiding adds no card even when asked to announce: the count checked below stays at 1. It ends
    // the trading but leaves the station assigned, unlike trade that closes over a low opinion.
    w.cityOnOff(false, 4, true);
    EXPECT_FALSE(zawty.visable || zawty.trading || w.citiesContainer[4].shown);
    EXPECT_NE(zawty.lb, nullptr);  // the trade station keeps its assignment
    w.cityOnOff(true, 4, false);
    EXPECT_TRUE(zawty.visable && w.citiesContainer[4].shown);
    EXPECT_EQ(UIScript::r->messages.size(), 1u);

    w.cityOnOff(true, 8, true);  // no such city
    EXPECT_EQ(UIScript::r->messages.size(), 1u);
}

TEST_F(WorldMapTest, PlayerCityAndImperialStanding) {
    // With two player cities in the list, the first is the one returned.
    showCities({city(1), city(0), city(3), city(0)});
    ASSERT_NE(world().getPlayerCity(), nullptr);
    EXPECT_EQ(world().getPlayerCity()->index, 1);
    EXPECT_TRUE(world().playerIsImperial());

    City overlord = city(4);
    // An overlord that is not visible on the map still takes away the player's imperial standing.
    overlord.visable = false;
    showCities({city(1), overlord});
    EXPECT_EQ(world().getPlayerCity(), nullptr);
    EXPECT_FALSE(world().playerIsImperial());

    showCities({});
    EXPECT_EQ(world().getPlayerCity(), nullptr);
    EXPECT_TRUE(world().playerIsImperial());
}

TEST_F(WorldMapTest, DefencesAreATenthOfTheCompletedBuildings) {
    auto& completed = ConstructionScript::r->nrOfBldsCompl;
    for (const auto& [perType, defences] : {std::pair{0, 0}, {9, 0}, {10, 1}, {29, 2}}) {
        std::fill(completed.begin(), completed.end(), 0);
        // The count is split over two building types to show that they are summed before the
        // division: 10 becomes 5 huts and 5 barracks, worth 1 defence together but none if each
        // type were divided alone.
        completed[bld::hut] = static_cast<std::int16_t>(perType - perType / 2);
        completed[bld::barracks] = static_cast<std::int16_t>(perType / 2);
        EXPECT_EQ(world().getPlayerDefenses(), defences) << perType;
    }
}

TEST_F(WorldMapTest, DriverTapsIconsAndShowsTheMap) {
    std::ostringstream out, err;
    headless::Driver driver({.dataFolder = folder.path(), .assetsRoot = NILECREST_TEST_ASSETS_DIR},
                            out, err);
    // A result of -1 means that the line went through and a script could go on.
    const auto run = [&](const std::string& line) { return driver.runLine(line, 1); };
    // The fixture's scene is let go before the driver's own start, since the scripts are reached
    // through static r pointers.
    scene.reset();
    ASSERT_EQ(run("start"), -1);
    GlobalScript::r->currentCampaign = *CampaignMaker::r->make("Abdju campaign");
    for (const char* line : {
             "call WorldScript.setWorldMap Abdju",
             "call WorldScript.createCities",
             "call WorldScript.openWorld",
             "call WorldScriptLocal.tap 2",
             "expect /world/currentCityIndex 2",
             "expect /world/worldOpen true",
             "expect /world/icons/2/selectionRingShown true",
             "expect /world/icons/5/picture \"undiscovered\"",
             "expect /ui/panels/worldMap/mapPicture \"world maps/Abdju\"",
             "expect /audio/played/0 \"playCitySelection\"",
             "call WorldScript.getPlayerDefenses",
             "call WorldScript.playerIsImperial",
         }) {
        EXPECT_EQ(run(line), -1) << line << ": " << err.str();
    }
    // Of the commands above, just the last two print: 0 defences, then the imperial standing.
    EXPECT_EQ(out.str(), "0\ntrue\n");
    EXPECT_EQ(run("call WorldScriptLocal.tap 7"), headless::Driver::scriptError);  // hidden
    EXPECT_EQ(run("call WorldScriptLocal.tap 8"), headless::Driver::scriptError);
}

}  // namespace
}  // namespace nc
