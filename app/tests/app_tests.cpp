// The window's own pieces that need no window: the command line, the generated sounds, the
// rich-text layout, the world map's city icons and the rise of finished buildings.
#include <gtest/gtest.h>
#include <imgui.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "building_taps.hpp"
#include "button_tint.hpp"
#include "campaign/challenges.hpp"
#include "campaign/global_script.hpp"
#include "challenge_pictures.hpp"
#include "city/construction_script.hpp"
#include "city/grid.hpp"
#include "city_icons.hpp"
#include "construction_time_line.hpp"
#include "frame_rate.hpp"
#include "game_options.hpp"
#include "ground_rects.hpp"
#include "ground_texels.hpp"
#include "hud_layout.hpp"
#include "input_layer.hpp"
#include "layout_record.hpp"
#include "map_editor_files.hpp"
#include "platform/audio.hpp"
#include "player_settings.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/ui_script.hpp"
#include "rich_text_view.hpp"
#include "rise_animations.hpp"
#include "scene/scene.hpp"
#include "synth.hpp"
#include "world/world_script.hpp"

namespace nc::app {
namespace {

// Counts how often the rectangles cover each tile, so that a gap, an overlap and a spill outside
// the square all show up, then bounds how many rectangles were needed.
TEST(GroundRects, CoverEachTileOnceAtItsOwnHeight) {
    // A terrace, a pond and a lone raised tile on a 20-tile grid, cut at its edge by the
    // 16-tile square that starts at 8.
    const auto height = [](int x, int z) {
        if (x == 12 && z == 9) {
            return 0.7f;
        }
        if (x >= 14 && z >= 11 && z < 15) {
            return -0.12f;
        }
        // The terrace step lies between x = 10 and x = 11, inside the square, so no rectangle may
        // run across it.
        return x < 11 ? 0.5f : 0.6f;
    };
    const auto rects = groundRects(20, 8, 8, 16, height);
    std::vector<int> covered(20 * 20, 0);
    for (const auto& r : rects) {
        // The ends are exclusive, so an equal pair would be an empty rectangle, which covers
        // nothing and would slip past the counting below.
        ASSERT_LT(r.x0, r.x1);
        ASSERT_LT(r.z0, r.z1);
        for (int x = r.x0; x < r.x1; ++x) {
            for (int z = r.z0; z < r.z1; ++z) {
                ++covered[static_cast<std::size_t>(x * 20 + z)];
                // Exact comparison is meant: a merged rectangle has to carry the very height of
                // each tile in it, not a mean of several.
                EXPECT_EQ(height(x, z), r.y) << x << "," << z;
            }
        }
    }
    for (int x = 0; x < 20; ++x) {
        for (int z = 0; z < 20; ++z) {
            // The square would reach 8 + 16 = 24 but the grid ends at 20, so tiles 8 to 19 are
            // covered on both axes: 12 * 12 = 144.
            const int expected = x >= 8 && z >= 8 ? 1 : 0;
            EXPECT_EQ(covered[static_cast<std::size_t>(x * 20 + z)], expected) << x << "," << z;
        }
    }
    // 144 tiles, four kinds of ground: a handful of rectangles, not a pair of triangles each.
    EXPECT_LE(rects.size(), 12u);
}

// Paints a 3 by 3 ground whose first column is red and the rest black, lays roads on it and reads
// single texels. Texel (x, z) belongs to tile (x / r, z / r), so (r, r) is the first texel of tile
// (1, 1).
TEST(GroundTexels, RoadsPaintTheirSquareOverTheTilesAndLeaveTheRest) {
    constexpr int r = GroundTexels::texelsPerTile;
    GroundTexels ground;
    ground.paintTiles(3, [](int x, int) { return x == 0 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0); });
    ASSERT_EQ(ground.size(), 3 * r);
    const glm::u8vec3 red{255, 0, 0}, black{0, 0, 0};
    EXPECT_EQ(ground.at(0, 0), red);
    EXPECT_EQ(ground.at(r, 0), black);

    // A road's position is the middle of its tile: (0.5, 1.5) is tile (0, 1), on the red column,
    // and the paved one lies on tile (1, 1), on black.
    RoadPieceView path{{0.5f, 0.5f, 1.5f}, false, 0};
    RoadPieceView paved{{1.5f, 0.5f, 1.5f}, true, 0};
    // Off the 3-tile ground on both axes, with a negative z as well; painting it must neither fail
    // nor mark a tile on the map.
    RoadPieceView outside{{7.5f, 0.5f, -3.5f}, true, 0};
    ground.paintRoads({path, paved, outside}, 1);
    // The path leaves a rim of the tile's own ground; the paved road covers its tile.
    EXPECT_EQ(ground.at(0, r), red);
    EXPECT_NE(ground.at(r / 2, r + r / 2), red);
    EXPECT_NE(ground.at(r, r), black);
    // The opposite corner of the paved tile; together with its first texel this shows that the
    // road reaches both ends of its square.
    EXPECT_NE(ground.at(2 * r - 1, 2 * r - 1), black);
    // The first texel past the paved tile in x, which has to stay bare.
    EXPECT_EQ(ground.at(2 * r, r), black);
    // Painting again starts from the bare ground: a removed road is gone.
    ground.paintRoads({}, 1);
    EXPECT_EQ(ground.at(r / 2, r + r / 2), red);
    EXPECT_EQ(ground.at(r, r), black);
}

TEST(GameOptions, ReadsEveryOptionAndRefusesBadOnes) {
    GameOptions o;
    std::string message;
    // One line with every option at once. --script comes twice, apart from each other, to show
    // that repeated files are gathered in the order given instead of the last one winning.
    ASSERT_TRUE(parseGameOptions(
        {"--size",     "800x480", "--screenshot", "a.png", "--frames",  "12", "--script", "s.nc",
         "--ui-scale", "1.5",     "--seed",       "7",     "--quality", "4",  "--script", "t.nc",
         "--check",    "c.nc",    "--map-editor", "Abdju"},
        o, message))
        << message;
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.scripts, (std::vector<std::filesystem::path>{"s.nc", "t.nc"}));
    EXPECT_EQ(o.checks, (std::vector<std::filesystem::path>{"c.nc"}));
    EXPECT_FLOAT_EQ(o.uiScale, 1.5f);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.quality, 4);
    EXPECT_EQ(o.mapEditor, "Abdju");

    // Each row holds one mistake: a missing height, a size or scale out of range, a word for a
    // number, an unknown option, a missing value. --screenshot and --check are well formed here
    // and pass in the full line above, but are refused when they stand alone.
    const std::vector<std::vector<std::string>> bad = {
        {"--size", "800"},    {"--size", "10x10"},       {"--frames", "0"},
        {"--frames", "many"}, {"--screenshot", "a.png"}, {"--ui-scale", "9"},
        {"--quality", "3"},   {"--wobble", "1"},         {"--frames"},
        {"--check", "c.nc"},
    };
    for (const auto& args : bad) {
        GameOptions other;
        EXPECT_FALSE(parseGameOptions(args, other, message)) << args[0];
        EXPECT_FALSE(message.empty());
    }
}

TEST(Synth, ClipsAreShortDistinctAndTheSameEveryTime) {
    const Pcm coins = synthesizeClip("coins");
    const Pcm info = synthesizeClip("info box");
    ASSERT_FALSE(coins.empty());
    // Made a second time and compared sample by sample, so a clip may not depend on a random state
    // or on what was made before it.
    EXPECT_EQ(coins, synthesizeClip("coins"));
    EXPECT_NE(coins, info);
    // Samples are interleaved left and right, so half the count is the number of frames to hold
    // against the sample rate.
    EXPECT_LT(coins.size() / 2, static_cast<std::size_t>(sampleRate * 2));  // under two seconds
    const Pcm music = synthesizeMusic();
    EXPECT_GT(music.size() / 2, static_cast<std::size_t>(sampleRate * 10));
    // The music loop is timed by the length before the track is made.
    EXPECT_EQ(music.size(), 2 * musicFrames());
}

// Gives each test an ImGui context of its own with the program's fonts loaded. Measuring text
// needs only the built atlas on the CPU, so no window or GPU is involved.
class RichTextLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;  // a test leaves no files behind
        fonts = loadFonts(*ImGui::GetIO().Fonts, 20);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Asking for the pixels builds the atlas; glyph sizes are not known before that. The
        // pixels themselves are not used.
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    // The atlas goes with its context, so fonts handed out by the fixture must not be used after
    // this.
    void TearDown() override { ImGui::DestroyContext(); }
    Fonts fonts;
};

TEST_F(RichTextLayout, LinesSizesIconsAndWrapping) {
    RichLabel label;
    label.size = 32;
    label.unit = 0.5f;
    const ImVec2 one = layoutRichText(fonts, "Gold", label);
    const ImVec2 two = layoutRichText(fonts, "Gold\nGold", label);
    // Two lines should be about twice as high as one; 1.8 leaves room for rounding and for spacing
    // between lines.
    EXPECT_GT(two.y, one.y * 1.8f);
    EXPECT_FLOAT_EQ(two.x, one.x);
    const ImVec2 big = layoutRichText(fonts, "<size=64>Gold</size>", label);
    EXPECT_GT(big.x, one.x * 1.8f);
    const ImVec2 icon = layoutRichText(fonts, "Gold <sprite=8>", label);
    // The 16 is the label's size times its unit, 32 * 0.5: the icon has to add at least that much
    // width.
    EXPECT_GT(icon.x, one.x + 16);
    // Room for two and a half words, so two fit on a line and six words need three lines. That is
    // why the height must pass two and a half lines.
    label.wrapWidth = one.x * 2.5f;
    const ImVec2 wrapped = layoutRichText(fonts, "Gold Gold Gold Gold Gold Gold", label);
    EXPECT_LE(wrapped.x, label.wrapWidth);
    EXPECT_GT(wrapped.y, one.y * 2.5f);
}

// Compares vertex counts with and without an outline, then the measured sizes. The rim may add
// drawing but must not move the layout, or outlined labels would sit differently from plain ones.
TEST_F(RichTextLayout, AnOutlineRimsEveryLetterAndKeepsTheSize) {
    ImDrawList list(ImGui::GetDrawListSharedData());
    const auto drawnVertices = [&](const RichLabel& label) {
        // The list is reused, so it is emptied for each label. It stands outside a frame and
        // therefore needs its own clip rectangle and font texture before text can be drawn into
        // it.
        list._ResetForNewFrame();
        list.PushClipRect({0, 0}, {1000, 1000});
        list.PushTextureID(ImGui::GetIO().Fonts->TexID);
        layoutRichText(fonts, "<color=#96FF78>+1 gold", label, &list, {10, 10});
        return list.VtxBuffer.Size;
    };
    RichLabel plain;
    RichLabel rimmed;
    rimmed.outline = IM_COL32(40, 30, 20, 230);
    const int bare = drawnVertices(plain);
    // Without this a label that draws nothing would pass the comparison below, since 0 equals 0 *
    // 9.
    ASSERT_GT(bare, 0);
    // Eight copies in the rim's colour behind the letters themselves.
    EXPECT_EQ(drawnVertices(rimmed), bare * 9);
    const ImVec2 a = layoutRichText(fonts, "+1 gold", plain);
    const ImVec2 b = layoutRichText(fonts, "+1 gold", rimmed);
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.y, b.y);
}

TEST_F(RichTextLayout, SmallTextComesFromABakeNearItsSize) {
    // Scaled far down from one large bake, strokes thinner than a pixel (a minus) vanish.
    for (const float px : {9.0f, 10.5f, 14.0f, 20.0f}) {
        const ImFont* font = fonts.at(false, px);
        ASSERT_NE(font, nullptr);
        // For 10.5 px the chosen bake must lie between 9.87 and 13.1 px: hardly ever enlarged,
        // which blurs, and never shrunk by more than a fifth.
        EXPECT_GE(font->FontSize, px * 0.94f) << px;
        EXPECT_LE(font->FontSize, px * 1.25f) << px;
    }
    EXPECT_NE(fonts.at(true, 10.5f), fonts.at(false, 10.5f));
}

// A painted map is saved whole or not at all: a stone site left on painted water writes nothing,
// and its fix writes the source, the picture and the scene together.
TEST(PaintedMap, SavesTheSourcePictureAndSceneTogetherOrNothing) {
    const auto assets = std::filesystem::temp_directory_path() /
                        ("nilecrest-painted-" + std::to_string(::getpid()));
    std::filesystem::remove_all(assets);
    for (const char* folder : {"map sources", "city maps", "cities"}) {
        std::filesystem::create_directories(assets / folder);
    }
    const std::filesystem::path from(NILECREST_TEST_ASSETS_DIR);
    std::filesystem::copy_file(from / "map sources" / "Zawty.txt",
                               assets / "map sources" / "Zawty.txt");
    PaintedMap map;
    RegistrationScript painter;
    std::vector<std::string> problems;
    // Fills both the map and the painter, whose pixels the test then edits directly as a brush
    // would.
    ASSERT_TRUE(openPaintedMap(assets, "Zawty", map, painter, problems));
    const std::string original = map.sourceText;

    painter.img.setPixel(5, 24, waterCol);  // under the western quarry
    EXPECT_FALSE(savePaintedMap(map, painter, problems));
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("Western quarry"), std::string::npos) << problems[0];
    EXPECT_FALSE(std::filesystem::exists(assets / "city maps" / "Zawty.png"));
    // A refused save must leave the text in memory as it was too, or the next save would start
    // from a half-changed source.
    EXPECT_EQ(map.sourceText, original);

    problems.clear();
    painter.img.setPixel(5, 24, stoneCol);
    // Mending the quarry only brings back the painting as it was opened. This extra pixel is a
    // real change, so the source text has to differ after the save.
    painter.img.setPixel(20, 30, waterCol);
    // The text after << is evaluated only if the check fails, so problems.at(0) does not throw on
    // the empty list of a successful save.
    ASSERT_TRUE(savePaintedMap(map, painter, problems)) << problems.at(0);
    EXPECT_NE(map.sourceText, original);
    EXPECT_TRUE(std::filesystem::exists(assets / "city maps" / "Zawty.png"));
    EXPECT_TRUE(std::filesystem::exists(assets / "cities" / "Zawty.json"));
    std::filesystem::remove_all(assets);

    EXPECT_FALSE(openPaintedMap(assets, "../Zawty", map, painter, problems));
}

// Each rule of the layout check on its own, and what it forgives: a panel standing on a backdrop,
// panels of different pages, a shared edge.
TEST(LayoutProblems, NamesSmallTextsSmallControlsCoveredPanelsAndTextOutsideItsPanel) {
    const auto box = [](const char* panel, float x0, float y0, float x1, float y1, float px = 0,
                        int layer = 0, const char* text = "") {
        return LayoutRecord::Box{panel, {x0, y0}, {x1, y1}, px, layer, text};
    };
    LayoutRecord r;
    // "time" overlaps "bar", which is forgiven as a backdrop. "a" and "b" only share the edge x =
    // 200. "c" covers a corner of both, giving two problems. "page" covers everything but is on
    // layer 1, so it clashes with none of them.
    r.panels = {box("bar", 0, 0, 800, 40),    box("time", 600, 0, 790, 50),
                box("a", 0, 60, 200, 200),    box("b", 200, 60, 300, 200),
                box("c", 150, 150, 250, 300), box("page", 0, 0, 800, 480, 0, 1)};
    r.backdrops = {"bar"};
    // The first text is exactly 12 px and passes, so the limit itself is allowed. "long" ends at x
    // = 320 while its panel "b" ends at 300.
    r.texts = {box("a", 10, 70, 60, 82, 12, 0, "fine"), box("a", 10, 90, 60, 101, 11, 0, "small"),
               box("b", 250, 70, 320, 82, 12, 0, "long")};
    // The first control is exactly 40 by 40 and passes. The second is 100 by 30: being wide does
    // not make up for a short side.
    r.controls = {box("a", 10, 120, 50, 160), box("a", 60, 120, 160, 150)};
    const auto problems = layoutProblems(r, 12, 40);
    const std::vector<std::string> starts = {"text \"small\" is 11 px", "text \"long\" runs out",
                                             "a control is 30 px", "panels a and c",
                                             "panels b and c"};
    ASSERT_EQ(problems.size(), starts.size()) << problems.at(0);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // rfind from position 0 can only match at the very start, so this checks how the message
        // begins and leaves its wording after that free.
        EXPECT_EQ(problems[i].rfind(starts[i], 0), 0u) << problems[i];
    }
}

// The source text puts the number and the unit on separate lines; the result joins them with a
// space, and a wait of 0 gives an empty line instead of "0 months".
TEST(ConstructionTimeLine, StandsOnOneLineAndVanishesForNoWait) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {{"1\nmonth", "1 month"},
                 {"3\nmonths", "3 months"},
                 {"10\nmonths", "10 months"},
                 {"0\nmonths", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(constructionTimeLine(c.text), c.line) << c.text;
    }
}

TEST(ButtonTints, HoverAndPressKeepTheTintsHue) {
    const ImU32 tint = IM_COL32(135, 195, 130, 255);
    const ButtonTints t = buttonTints(tint);
    EXPECT_EQ(t.idle, tint);
    // As floats, x, y and z are red, green and blue and w is the opacity. Their sum serves below
    // as a plain measure of brightness: hovering raises it, pressing lowers it.
    const ImVec4 idle = ImGui::ColorConvertU32ToFloat4(t.idle);
    const ImVec4 hovered = ImGui::ColorConvertU32ToFloat4(t.hovered);
    const ImVec4 held = ImGui::ColorConvertU32ToFloat4(t.held);
    // Green stays the strongest channel: the open tab still reads as chosen under the pointer.
    EXPECT_GT(hovered.y, hovered.x);
    EXPECT_GT(hovered.y, hovered.z);
    EXPECT_GT(hovered.x + hovered.y + hovered.z, idle.x + idle.y + idle.z);
    EXPECT_LT(held.x + held.y + held.z, idle.x + idle.y + idle.z);
    // Lightening must leave the opacity alone, or the button would let its background through
    // while hovered.
    EXPECT_EQ(hovered.w, 1.0f);
}

TEST(FrameRate, FollowsTheRateOfEachSecond) {
    FrameRate rate;
    EXPECT_EQ(rate.text(), "-");
    for (int i = 0; i < 30; ++i) {
        rate.frame(1.0 / 30);
    }
    // The thirty frames alone do not yet close the second; this short one does. 31 frames in 1.001
    // s are 30.97 a second, shown as 31.0.
    rate.frame(0.001);
    EXPECT_EQ(rate.text(), "31.0");
    // Long after a first measurement the readout still moves with the frames.
    for (int second = 0; second < 20; ++second) {
        for (int i = 0; i < 10; ++i) {
            rate.frame(0.1);
        }
    }
    // An average over the whole run would give 231 frames in about 21 s, or 11.0; 10.0 shows that
    // only the latest second counts.
    EXPECT_EQ(rate.text(), "10.0");
}

TEST(ChallengePictures, EachOfTheEightHasAPictureOfItsOwn) {
    std::vector<std::pair<ChallengePicture::Kind, int>> seen;
    for (const auto& challenge : challenges) {
        const ChallengePicture p = challengePicture(challenge.key);
        EXPECT_NE(p.kind, ChallengePicture::Kind::none) << challenge.key;
        // An icon number belongs to the resource kind alone: that kind must have one, and the
        // other kinds must leave it negative.
        EXPECT_EQ(p.kind == ChallengePicture::Kind::resource, p.icon >= 0) << challenge.key;
        // The kind and the icon are compared as a pair, so several challenges may show a resource
        // as long as the resource differs.
        const std::pair<ChallengePicture::Kind, int> key{p.kind, p.icon};
        EXPECT_EQ(std::count(seen.begin(), seen.end(), key), 0) << challenge.key;
        seen.push_back(key);
    }
    EXPECT_EQ(challengePicture("Gardener").kind, ChallengePicture::Kind::none);
}

TEST(PanelSpace, ABoxMovesTheLeastWayOffThePanelsOrFindsNoRoom) {
    PanelSpace space;
    const PanelSpace::Rect screen{{0, 0}, {800, 480}};
    // With nothing taken yet the wanted place is free, so the box stays where it was asked for.
    EXPECT_EQ(space.nearestClear({100, 300}, {200, 40}, screen, 6)->y, 300);
    space.take({0, 290}, {800, 190});  // a menu along the bottom
    const auto above = space.nearestClear({100, 300}, {200, 40}, screen, 6);
    ASSERT_TRUE(above);
    EXPECT_FLOAT_EQ(above->x, 100);
    // The menu starts at 290; less the gap of 6 and the box's height of 40, the box's top lands at
    // 244.
    EXPECT_FLOAT_EQ(above->y, 290 - 6 - 40);
    EXPECT_TRUE(space.isClear(*above, {200, 40}, 6));
    // Sideways rather than far up: a panel left of the wanted place pushes the box right.
    space.take({0, 0}, {320, 290});
    const auto beside = space.nearestClear({100, 100}, {200, 40}, screen, 6);
    ASSERT_TRUE(beside);
    // The panel ends at 320 and the gap is 6, so the box moves from x = 100 to 326 and keeps its
    // height on the screen.
    EXPECT_FLOAT_EQ(beside->x, 326);
    // Right of the panel only 800 - 326 = 474 is left, too narrow for a box 600 wide, so the
    // result is empty.
    EXPECT_FALSE(space.nearestClear({100, 100}, {600, 300}, screen, 6));
}

TEST(DepositTaps, ARayThroughAMarkerOpensItsPanelAndEmptyGroundNothing) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("nilecrest-app-deposit-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    SceneOptions options;
    options.dataFolder = folder;
    options.assetsRoot = NILECREST_TEST_ASSETS_DIR;
    Scene scene(std::move(options));  // a first run: Zawty
    const auto& sites = ConstructionScript::r->cityScene.sites;
    ASSERT_FALSE(sites.empty());
    int tapped = 0;
    for (const auto& site : {sites.front(), sites.back()}) {
        // Put back for each site, so the second is looked at from the same start as the first.
        CameraScript::r->setStartCam("Zawty");
        // Aims 0.4 above the site's position, at the marker and not at the ground beneath it.
        const auto marker = CameraScript::r->worldToScreen(
            {site.position.x, site.position.y + 0.4f, site.position.z});
        // A point behind the camera has no useful place on the screen. Such a site is skipped, and
        // the count checked after the loop makes sure that not every site was.
        if (!marker.inFront) {
            continue;
        }
        ASSERT_EQ(depositUnder(marker.pos), site.kind) << site.name;
        tapDeposit(site.kind);
        EXPECT_TRUE(ConstructionScript::r->resourcePanel.shown) << site.kind;
        // Closed again by hand, so the next site cannot pass on the panel that this one opened.
        ConstructionScript::r->resourcePanel.shown = false;
        ++tapped;
    }
    EXPECT_GT(tapped, 0);
    EXPECT_FALSE(depositUnder({2, 718}));  // the sky over the far desert
    std::filesystem::remove_all(folder);
}

TEST(RiseAnimations, AFinishedBuildingRisesThenLosesItsSite) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("nilecrest-app-rise-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    SceneOptions options;
    options.dataFolder = folder;
    options.assetsRoot = NILECREST_TEST_ASSETS_DIR;
    Scene scene(std::move(options));
    auto& cs = *ConstructionScript::r;
    // A building that has just been finished, set up by hand: it still stands 2.5 below its place,
    // with its construction site showing. The view's name and the building's id carry the same "4
    // 5".
    BuildingObjectView obj;
    obj.name = "4 5";
    obj.rising = true;
    obj.finishedDrop = 2.5f;
    obj.constructionShown = true;
    cs.buildingContainer.push_back(obj);
    cs.placedLbs.push_back(std::make_shared<LocalBuilding>());
    cs.placedLbs.back()->id = "4 5";

    RiseAnimations rises;
    // The first update that sees the building starts its clock, so at time 10 the full drop is
    // still left.
    rises.update(10);
    EXPECT_FLOAT_EQ(rises.drop("4 5", 2.5f), 2.5f);
    rises.update(10 + RiseAnimations::seconds / 2);
    const float halfway = rises.drop("4 5", 2.5f);
    // Only asks for something between the two ends, which leaves the shape of the movement free.
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 2.5f);
    rises.update(10 + RiseAnimations::seconds);
    // Read from the container because push_back stored a copy; obj itself never changes.
    EXPECT_FALSE(cs.buildingContainer[0].rising);
    EXPECT_FALSE(cs.buildingContainer[0].constructionShown);
    EXPECT_FLOAT_EQ(cs.buildingContainer[0].finishedDrop, 0);
    std::filesystem::remove_all(folder);
}

// What a painting leaves in a draw list: every vertex with its colour.
std::vector<std::tuple<float, float, ImU32>> painted(
    const std::function<void(ImDrawList*)>& paint) {
    ImDrawList list(ImGui::GetDrawListSharedData());
    list._ResetForNewFrame();
    // The full-screen rectangle is set when a frame begins, so callers need a context, a display
    // size and a begun frame before they paint.
    list.PushClipRectFullScreen();
    list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    paint(&list);
    std::vector<std::tuple<float, float, ImU32>> vertices;
    for (const auto& v : list.VtxBuffer) {
        vertices.emplace_back(v.pos.x, v.pos.y, v.col);
    }
    return vertices;
}

TEST(CityIcons, EveryPictureTheWorldNamesHasItsOwnLook) {
    // Draw lists take their curves' tessellation from a begun frame.
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // a test leaves no files behind
    io.DisplaySize = {800, 600};
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // The atlas must be built before NewFrame, which does not accept unbuilt fonts.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    ImGui::NewFrame();
    const WorldScript world;
    const std::string pictures[] = {world.egyptianIcon,         world.oasisIcon,
                                    world.nubianIcon,           world.canaaniteIcon,
                                    world.egyptianOccupiedIcon, world.distantNorthIcon,
                                    world.distantSouthIcon,     world.distantSouthEastIcon,
                                    world.distantNorthWestIcon, world.undiscoveredIcon};
    const auto look = [](const std::string& picture) {
        return painted([&](ImDrawList* d) { paintCityIcon(d, picture, {100, 100}, 20); });
    };
    // A name no picture answers to gets the plain medallion; every real one is drawn as itself.
    const auto plain = look("no such picture");
    // Each picture is held against the plain medallion and against those before it, so the ten
    // make 45 pairs and none is compared twice.
    for (std::size_t i = 0; i < std::size(pictures); ++i) {
        EXPECT_NE(look(pictures[i]), plain) << pictures[i];
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(look(pictures[i]), look(pictures[j])) << pictures[i] << " " << pictures[j];
        }
    }
    // The banner's second half makes the long banner longer than the settlements' short one.
    const auto banner = [](bool second) {
        return painted([&](ImDrawList* d) { paintKingdomBanner(d, {100, 100}, 20, second); });
    };
    // Compares the number of vertices, not where they lie: the second half has to add shapes of
    // its own.
    EXPECT_GT(banner(true).size(), banner(false).size());
    ImGui::EndFrame();
    ImGui::DestroyContext();
}

TEST_F(RichTextLayout, ColouredLinesFadeWithTheirLabelAsABlinkingTitleDoes) {
    RichLabel label;
    const std::string title = "<color=#A0968C>Abdju campaign\n<color=#6E645A>Begin";
    // Draws the title at one opacity and gathers the different opacities found among its vertices.
    // A set with a single value means that both coloured lines took the label's opacity, though
    // their tags name only red, green and blue.
    const auto alphas = [&](unsigned alpha) {
        label.color = IM_COL32(66, 50, 34, alpha);
        std::set<unsigned> seen;
        for (const auto& vertex : painted([&](ImDrawList* d) {
                 layoutRichText(fonts, title, label, d, {10, 10});
             })) {
            seen.insert((std::get<2>(vertex) >> IM_COL32_A_SHIFT) & 0xFF);
        }
        return seen;
    };
    ImGui::GetIO().DisplaySize = {800, 600};
    ImGui::NewFrame();
    EXPECT_EQ(alphas(255), std::set<unsigned>{255});
    EXPECT_EQ(alphas(102), std::set<unsigned>{102});
    EXPECT_TRUE(alphas(0).empty());  // faded out: nothing drawn
    ImGui::EndFrame();
}

}  // namespace
}  // namespace nc::app

namespace nc::app {
namespace {

// The input layer on fabricated SDL events: no window is needed to make them.
class InputLayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // One folder per test and process: ctest runs the cases side by side, and other
        // checkouts may run the same case at the same time.
        folder = std::filesystem::temp_directory_path() /
                 ("nilecrest-app-input-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        SceneOptions options;
        options.dataFolder = folder;
        options.assetsRoot = NILECREST_TEST_ASSETS_DIR;
        scene = std::make_unique<Scene>(std::move(options));
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        input.setWindowSize(1280, 720);
    }
    void TearDown() override {
        ImGui::DestroyContext();
        // The scene is closed before its data folder is deleted, so it never runs without it.
        scene.reset();
        std::filesystem::remove_all(folder);
    }
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL keeps motion and button events in different members of one union, so the position
        // has to be written to the member that fits the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        input.handle(e);
    }
    std::optional<SDL_Point> frame(bool overPanel = false) {
        // The interface is fed first, then the city. The result is the point of a finished tap, or
        // empty when there was none.
        input.feedInterface();
        return input.feedCity(overPanel);
    }
    std::filesystem::path folder;
    std::unique_ptr<Scene> scene;
    InputLayer input;
};

TEST_F(InputLayerTest, TheLeftButtonDragsAsOneFingerWithYUp) {
    auto& touches = CameraScript::r->touches;
    mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    EXPECT_FALSE(frame());
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, Touch::Phase::began);
    // SDL counts y from the top and the camera's touches from the bottom: 720 - 200 = 520.
    EXPECT_EQ(touches[0].position, (Vec2{100, 520}));
    EXPECT_TRUE(ImGui::GetIO().MouseDown[0]);
    mouse(SDL_MOUSEMOTION, 160, 200);
    frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, Touch::Phase::moved);
    // No event came in between, so the finger is still down but resting.
    frame();
    EXPECT_EQ(touches[0].phase, Touch::Phase::stationary);
    mouse(SDL_MOUSEBUTTONUP, 160, 200);
    EXPECT_FALSE(frame());  // it moved: a drag, not a tap
    EXPECT_TRUE(touches.empty());
}

TEST_F(InputLayerTest, AShortClickIsATapAndReachesImGuiOverTwoFrames) {
    mouse(SDL_MOUSEBUTTONDOWN, 300, 300);
    // Press and release both arrive before the first frame, two pixels apart: small enough a slip
    // to remain a tap, which is reported where the button was let go.
    mouse(SDL_MOUSEBUTTONUP, 302, 301);
    const auto tap = frame();
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->x, 302);
    EXPECT_TRUE(ImGui::GetIO().MouseDown[0]);  // one button change a frame
    // Brings no new event; it only hands over the release held back from the frame before. With
    // both in one frame ImGui would never see the button down.
    frame();
    EXPECT_FALSE(ImGui::GetIO().MouseDown[0]);
}

TEST_F(InputLayerTest, AGestureThatBeginsOverAPanelLeavesTheCityAlone) {
    mouse(SDL_MOUSEBUTTONDOWN, 30, 690);
    frame(true);
    EXPECT_TRUE(CameraScript::r->touches.empty());
    mouse(SDL_MOUSEMOTION, 400, 400);
    // The pointer has left the panel by now, but where the gesture began decides for its whole
    // length, so the city still gets no touch and the release no tap.
    frame(false);
    EXPECT_TRUE(CameraScript::r->touches.empty());
    mouse(SDL_MOUSEBUTTONUP, 400, 400);
    EXPECT_FALSE(frame(false));
}

TEST_F(InputLayerTest, TwoFingersBecomeTheCameraTouchesAndTheWheelZooms) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 1;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.5f;
    input.handle(e);
    // The event is reused, so the second finger keeps y = 0.5 and differs only in its id and x.
    e.tfinger.fingerId = 2;
    e.tfinger.x = 0.75f;
    input.handle(e);
    frame();
    ASSERT_EQ(CameraScript::r->touches.size(), 2u);
    // Fingers come as fractions of the window: 0.75 * 1280 = 960, and 0.5 * 720 = 360, which is
    // the same counted from either edge.
    EXPECT_EQ(CameraScript::r->touches[1].position, (Vec2{960, 360}));
    EXPECT_TRUE(UIScript::r->touchPoint);

    const float height = CameraScript::r->sideCam.y;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    input.handle(wheel);
    frame();
    // Turning the wheel away from the player zooms in, which here means a lower camera.
    EXPECT_LT(CameraScript::r->sideCam.y, height);
}

TEST(PlayerSettings, TheChoicesOfTheSettingsPageComeBackAtTheNextStart) {
    const auto folder = std::filesystem::temp_directory_path() / "nilecrest-app-settings";
    std::filesystem::remove_all(folder);
    // Every scene opens on the same folder, so what one run keeps is there for the next, as after
    // a restart of the game.
    const auto openScene = [&folder] {
        SceneOptions options;
        options.dataFolder = folder;
        options.assetsRoot = NILECREST_TEST_ASSETS_DIR;
        return std::make_unique<Scene>(std::move(options));
    };
    auto scene = openScene();
    EXPECT_EQ(keptUiScale(), 0);  // none kept: fitted to the window
    chooseQuality(4);
    chooseSimpleWater(true);
    keepUiScale(1.3f);
    EXPECT_FALSE(GlobalScript::r->checkFps);
    EXPECT_TRUE(GlobalScript::r->diagnostics.simpleWaterShown);

    struct Case {
        int commandLine;
        int quality;
    };
    // 0 stands for no quality on the command line, so the kept 4 comes back; a given 1 wins over
    // it. The other choices must return in both cases.
    for (const Case c : {Case{0, 4}, Case{1, 1}}) {
        // Without this the new scene would be built while the old one still lived, because
        // assignment destroys the old one last, and the two would share the global scripts.
        scene.reset();
        scene = openScene();
        restoreDisplayChoices(c.commandLine);
        const auto& global = *GlobalScript::r;
        EXPECT_EQ(global.display.qualityLevel, c.quality);
        EXPECT_FALSE(global.checkFps);
        EXPECT_TRUE(global.diagnostics.simpleWaterShown);
        EXPECT_FALSE(global.diagnostics.complexWaterShown);
        EXPECT_FLOAT_EQ(keptUiScale(), 1.3f);
    }
    scene.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace nc::app
