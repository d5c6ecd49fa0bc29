#pragma once

#include <imgui.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "building_pictures.hpp"
#include "city_pictures.hpp"
#include "hud_layout.hpp"
#include "records/menus_view.hpp"
#include "rich_text_view.hpp"

namespace nc::app {

class WorldMapPicture;
struct HistoryChart;

// Every panel of the city screen, drawn from the managers' view records with ImGui; a button
// calls the manager's operation directly.
class Hud {
  public:
    void init(Fonts fonts) { fonts_ = std::move(fonts); }
    // Where the building menu's buttons take their pictures from; names alone without.
    void setBuildingPictures(BuildingPictures* pictures) { buildingPictures_ = pictures; }
    // uiScale 0 picks a scale from the window size.
    void setUiScale(float scale) { uiScaleSetting_ = scale; }
    float uiScale() const { return scale_; }
    // Sets the panels' size and keeps it in the settings.
    void changeUiScale(float scale);
    // The GL textures of the menus' pictures, released while the context is still there.
    void releasePictures() { pictures_.release(); }
    void draw(int width, int height, double seconds);
    const Fonts& fonts() const { return fonts_; }
    // The picture the world screen shows; drawn without one when none is loaded.
    void setWorldMap(const WorldMapPicture* picture) { worldMap_ = picture; }
    // The building whose collect bubble, as last drawn, lies under a window point (top-left
    // origin, pixels).
    std::optional<std::string> collectBubbleAt(ImVec2 point) const;
    // A picture asked for in the screenshot mode is taken from the frame after the press, which
    // is drawn without the mode's own buttons; true once, after that frame is drawn.
    bool takeScreenshotNow();

  private:
    float s(float units) const { return units * scale_; }
    // The least side of anything tapped: a fingertip, whatever the scale.
    float finger() const { return std::max(s(40), 40.0f); }
    // A button `units` high, or a finger high when that is more.
    float tall(float units) const { return std::max(s(units), finger()); }
    // Where a box of `size` wanted at `want` covers none of the panels laid out so far.
    std::optional<ImVec2> clearPlace(ImVec2 want, ImVec2 size) const;
    RichLabel label(float size, float wrap = 0) const;
    // A borderless panel window at a pixel rectangle.
    void beginPanel(const char* id, ImVec2 pos, ImVec2 size, ImU32 background);
    void endPanel();
    // A layer over the whole window, drawn just before a full page: it takes every tap that
    // misses the page, so that nothing under the page is played while it is up.
    void pageCover(const char* id, ImU32 colour);
    // A window over the whole window, without border or padding, for a screen drawn on its
    // draw list (the world map, the battle); the caller puts it in front or behind.
    void beginWholeWindow(const char* id, ImU32 background);
    void endWholeWindow();

    void topBar();
    void timeButton();
    void pausePanel();
    void sidePanel();
    // What the closed storage panel keeps in sight at its right edge `right`: the stock and its
    // bar, standing upright.
    void storageStub(ImDrawList* d, float right, float top, float height);
    void throwPanel();
    // The corner button that opens the building menu, and closes it while it is open.
    void buildButton();
    void buildingMenu();
    float buildingMenuTypes(ImVec2 at, float width, int columns);
    float typeButtonHeight() const { return std::max(s(84), 64.0f); }
    // A type button's picture over its name, greyed where the type may not be built here and
    // dimmed where the store cannot pay for it.
    enum class TypeLook { buildable, unaffordable, blocked };
    void typeButtonFace(int type, ImVec2 min, ImVec2 max, TypeLook look);
    void buildingMenuInfo(ImVec2 at, float width, float height);
    void selectionFrame(double seconds);
    void buildingPanel();
    void buildingPanelButtons(ImVec2 at, float width);
    void takeWorkerPanel();
    void resourcePanel();
    // A trade station's partner list, and its buy/sell panel beside the details panel.
    void tradeRoutesPanel();
    void smallTradePanel();
    // The width a panel beside the details panel has, left of it.
    float leftOfDetailsPanel() const;
    void cityHallPanel();
    void advisorPanel();
    void impActPanel();
    void episodeButton();
    void episodePanel();
    void resetEpPanel();
    // The question before a campaign or sandbox that has a save starts anew.
    void restartConfirmation();
    void gameOverPanel();
    // The battle over the whole window: both armies' groups, the flying blows, the result.
    void battleScreen();
    void challengesPanel();
    // The top bar's button that opens the history page, at `at`, as high as the bar.
    void historyButton(ImVec2 at, float height);
    // The city's history as a chart per quantity, chosen by tabs; a tap on a chart shows the
    // values of that month.
    void historyPanel();
    void historyChart(const HistoryChart& chart, ImVec2 at, ImVec2 size);
    void historyLegend(const HistoryChart& chart, ImVec2 at, float width);
    // Where the world map picture stands in the window and how many pixels a map unit takes.
    struct WorldFrame {
        ImVec2 centre;
        ImVec2 size;
        float scale = 1;
    };
    WorldFrame worldFrame() const;
    // The world map over the city: its backdrop and picture fading, then the city icons.
    void worldScreen();
    void cityIcons(ImDrawList* d, const WorldFrame& frame);
    // The selected city: its title, goods, actions and statistics; its open request below.
    void cityPanel();
    void requestPanel(ImVec2 below, float panelWidth);
    // Beside the city panel: the interaction panel with its gifts, demands, attack, break-free
    // and expedition controls.
    void interactionPanel();
    // The army's orders: the attack, both sides' forces, raid or conquest, march or stay.
    void dispatchPanel();
    // The corner buttons between the city and the world map.
    void worldButtons();
    void screenshotButton();
    void screenshotLayer();

    // The menu screen and its pages: the main page, the campaign and sandbox pages and the
    // settings; and the city's button that leads to it.
    void menuButton();
    void menuScreen();
    void menuMainPage();
    void campaignPage();
    void sandboxPage();
    void settingsPage();
    // Where a campaign or sandbox page puts its list of cities and its information area.
    struct MenuPage {
        ImVec2 listAt;
        float columnWidth = 0;
        float rowHeight = 0;
        float gap = 0;
        int rows = 9;
        ImVec2 infoAt;
        ImVec2 infoSize;
    };
    MenuPage menuPageLayout() const;
    bool menuBackButton();
    // The button of the list at `slot`, framed while chosen, ticked once its campaign is done.
    bool menuListButton(const MenuPage& page, int slot, const std::string& text, bool chosen,
                        bool done);
    // The title, the picture and `text` beside the picture; where the rows below may start.
    struct MenuInfo {
        float below = 0;
        ImVec2 textAt;
        float textWidth = 0;
    };
    MenuInfo menuInfo(const MenuPage& page, const std::string& title, const std::string& picture,
                      bool pictureEnabled, const std::string& text);
    void menuStartButtons(const MenuPage& page, float y, const MenuButtonView& start,
                          const MenuButtonView& resume, const std::function<void()>& onStart,
                          const std::function<void()>& onContinue);

    // A button with a game text on it, centred; greyed and unpressable when not enabled.
    bool richButton(const char* id, const std::string& text, ImVec2 size, bool enabled = true,
                    float textSize = 30, ImU32 tint = IM_COL32_WHITE);
    // A square button with a drawn mark: a cross (close) or a tick (confirm). The close button
    // is a finger wide; `at` is its top-right corner, so that it fits a panel's corner.
    bool closeButton(const char* id, ImVec2 topRight);
    bool tickButton(const char* id, ImVec2 at, float size);
    // The tick's counterpart: a square button with a cross, to refuse or cancel.
    bool crossButton(const char* id, ImVec2 at, float size);
    enum class Answer { none, yes, no };
    // A small page in the window's middle with `question` over a tick and a cross; nothing else
    // takes a tap while it is up.
    Answer yesNoPanel(const char* id, const std::string& question);
    void placementControls();
    // Beside the confirm bar whose right edge and height are given: why confirming would be
    // refused, while it would.
    void placementRefusal(ImVec2 barRight, float barHeight);
    void messages();
    // The tutorial: its explanation and task panels, its mark among the corner buttons, and the
    // arrows that point at what its indicators name (hud_tutorial*.cpp).
    void tutorialPanels();
    void tutorialLargePanel();
    void tutorialSmallPanel();
    void tutorialIndicators(double seconds);
    void tutorialPicture(ImDrawList* d, const std::string& picture, ImVec2 at, float side);
    // Keeps where the last item was drawn under `target`, for an indicator that points at it.
    void markTarget(const std::string& target);
    // A type button that the tutorial keeps shut: its face greyed under a padlock.
    void lockedTypeButton(int type, ImVec2 min, ImVec2 max);
    void announcement(double seconds);
    void infoBox(double seconds);
    void floatingChanges(double seconds);
    void bldPops();

    Fonts fonts_;
    BuildingPictures* buildingPictures_ = nullptr;
    const WorldMapPicture* worldMap_ = nullptr;
    PanelSpace space_;
    CityPictures pictures_;
    bool settingsShown_ = false;  // the menu screen shows the settings page
    // 2: asked in the frame being drawn; 1: this frame leaves the buttons out for the picture.
    int screenshotStage_ = 0;
    float uiScaleSetting_ = 0;
    float scale_ = 1;
    int width_ = 1280;
    // Where the time button ends, as last laid out: the episode button stands left of it and
    // the panels of the right-hand side below it.
    float timeButtonLeft_ = 0;
    float rightColumnTop_ = 60;
    float sidePanelRight_ = 0;  // the storage panel's right edge, where the throw panel stands
    int height_ = 720;
    // The banner and the info box stay a few seconds after each showing.
    int infoShowings_ = -1;
    double infoSince_ = 0;
    int announcementShowings_ = -1;
    struct CollectBubble {
        std::string id;
        ImVec2 min;
        ImVec2 max;
    };
    std::vector<CollectBubble> collectBubbles_;
    struct TargetRect {
        ImVec2 min;
        ImVec2 max;
    };
    std::map<std::string, TargetRect> targets_;  // what each indicator target was drawn at
    double announcementSince_ = -100;
};

// The code-drawn shapes of the feedback pop-ups, at `scale` pixels a panel unit: what their
// sprites are baked from, and what stands in for them when no sprite atlas is baked.
// indicatorType 1 is the threat, any other the request.
void paintMarker(ImDrawList* d, ImVec2 centre, float radius, int indicatorType);
// The collect bubble's body, 32 units high.
void paintCollectBubble(ImDrawList* d, ImVec2 topLeft, float width, float scale);
// Its tail, 12 units wide and 8 high, hanging from `top`.
void paintCollectPointer(ImDrawList* d, ImVec2 top, float scale);

}  // namespace nc::app
