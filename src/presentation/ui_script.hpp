#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/image.hpp"
#include "presentation/camera_script.hpp"
#include "records/bld_pop.hpp"
#include "records/view.hpp"

namespace nc {

struct LocalBuilding;

// The shared feedback layer: info and help boxes, floating changes, message cards, the
// announcement banner, the side info panel, building pop-ups, resource icons and the screenshot
// mode. Screen points are in pixels with y growing upwards, as touches and the camera give them.
class UIScript {
  public:
    static UIScript* r;

    // What the pop-ups read of the catalogue, filled by the scene.
    struct Handlers {
        // Held by the catalogue, so a pop-up copies no name; empty: none.
        std::function<const std::string&(std::uint8_t type)> outputTypeOf;
    };
    Handlers handlers;

    // The one box that answers refused taps and help buttons.
    struct InfoBoxView {
        bool shown = false;
        std::string text;
        int xAdj = 0;
        int yAdj = 0;
        Vec2 position;  // pointer point + (xAdj, yAdj + 60)
        Color32 textColor{70, 70, 70, 255};
        Color32 background{255, 186, 162, 255};
        int count = 0;     // info boxes shown so far
        int showings = 0;  // every (re)show, help boxes too: the appear animation restarts on it
    };
    // A floating gain or loss; its own animation rises and fades it from createdAt on.
    struct FloatingChange {
        std::string text;
        Vec2 position;
        double createdAt = 0;
    };
    struct MessageCard {
        int id = 0;  // what the card's close button hands to destroyMessage
        std::string title;
        std::string message;
        int indicatorType = 0;  // 1 the threat marker, 2 the request marker, 0 none
        std::string effect;
        std::string text;        // "<b>" + title + "</b><size=34>\n" + message
        std::string effectText;  // "<b>" + effect
        bool shown = false;
    };
    struct AnnouncementView {
        bool shown = false;
        std::string text;
        int showings = 0;  // the banner's animation restarts on every change
    };

    // The pointer the host feeds: the first touch while a finger is down, else the mouse.
    std::optional<Vec2> touchPoint;
    Vec2 mousePoint;
    // Installed by the host: whether a point lies over an element of the main interface layer.
    std::function<bool(Vec2)> mainUiHitTest;
    // Installed by the host: the current screen as an image.
    std::function<platform::Image()> captureScreen;

    InfoBoxView infoBoxView;
    std::vector<FloatingChange> floatingChanges;
    std::vector<MessageCard> messages;  // top first
    AnnouncementView announcementView;
    std::vector<BldPop> activeBldPops;  // added and dropped only through the calls below
    double lastMessageTime = -1e9;      // scheduler seconds of the last message sound
    bool infoPanelOpen = true;
    float infoPanelX = 195;  // the side info panel's anchored x
    PanelView mainUi{true};
    PanelView screenshotUi;

    // Icon names of the resource images besides the goods'; the empty name is the empty image.
    std::string moneyImg = "gold";
    std::string axemanImg = "axeman";
    std::string archerImg = "archer";
    std::string greatProjProgressImg = "greatProjProgress";
    std::string unknownImg = "unknown";
    std::string emptyImg;

    static constexpr const char* infoPanelTweenTag = "infoPanel";
    static constexpr const char* screenshotName = "test123";

    Vec2 pointerPoint() const { return touchPoint.value_or(mousePoint); }

    void infoBox(const std::string& t, int xAdj, int yAdj);
    void helpBox(const std::string& t);
    void invChange(const std::string& typeA, int amountA, bool beneficialA,
                   const std::string& typeB, int amountB, bool beneficialB);
    void monthlyEvents();

    void message(const std::string& title, const std::string& message, int indicatorType,
                 const std::string& effect, bool delay);
    void delayedMessageActivation();
    void destroyMessage(int cardId);
    void removeAllMessages();
    void announcement(const std::string& t);

    void openClose(PanelView& panel);
    void openCloseInfoPanel();

    std::string getTxtSprite(const std::string& type) const;
    std::string getResourceSprite(const std::string& type) const;
    bool overUI(Vec2 pos) const;

    // The pop-up over this placed building, or null; valid until a pop-up is added or dropped.
    BldPop* findBldPop(const LocalBuilding& lb);
    const BldPop* findBldPop(const LocalBuilding& lb) const;
    // The image name of the pop-up's collect icon; empty until it shows a collect part.
    std::string_view collectIcon(const BldPop& pop) const;
    void newCollectPop(const LocalBuilding& lb);
    void removeCollectPop(const LocalBuilding& lb);
    void newAlertPop(const LocalBuilding& lb);
    void removeAlertPop(const LocalBuilding& lb);
    void moveBldPops();
    void removeAllBldPops();
    // Whether the building shows an alert; no look-up while no pop-up does.
    bool alertShown(const LocalBuilding& lb) const;
    // While held, a new pop-up waits for its place on the screen, and releasing projects all
    // that came meanwhile in one pass from the camera's one basis. Nothing reads the places in
    // between: the hold spans one step of the month.
    void holdPopProjection();
    void releasePopProjection();
    // While held, a pop-up left with neither part waits in place, and releasing drops all such
    // in one pass: a wave of departures costs one pass over the pop-ups, not one each. Any
    // pop-up added meanwhile lands where it would have without the hold.
    void holdPopDrops();
    void releasePopDrops();

    void openScreenshotUI();
    void returnFromScreenshot();
    void takeScreenshot();   // into the working directory
    void takeScreenshot2();  // into the data folder
    void takeScreenshot3();  // into the data folder's "screenshots" folder

  private:
    // The index of activeBldPops by building record, open and in one block: each slot holds a
    // pop-up's place + 1, or 0 when free, with at least twice as many slots as pop-ups. No node
    // is allocated per pop-up, and the month looks every household up.
    std::vector<std::uint32_t> bldPopSlots_;
    // The camera's stand when every pop-up was last projected: while it holds, a new pop-up is
    // projected alone. A new projection function takes effect at the next moveBldPops.
    std::optional<CameraScript::Stand> bldPopsProjectedFrom_;
    bool popDropsHeld_ = false;
    bool popProjectionHeld_ = false;
    bool popProjectionAsked_ = false;  // a pop-up was added or shown again while held
    // While the projection is held, the pop-ups from here on wait for it; drops shift it back.
    std::size_t firstUnprojected_ = 0;
    std::size_t alertPops_ = 0;  // the pop-ups with their alert part shown

    // getResourceSprite's image name, viewed where it is kept rather than copied.
    std::string_view resourceSprite(std::string_view type) const;
    BldPop& getBldPop(const LocalBuilding& lb);
    void projectNewPop(BldPop& pop);
    void projectBldPops(std::size_t from);
    void erasePopAt(std::size_t place);
    void showBox(const std::string& t, Vec2 offset, Color32 background);
    void dropPopIfEmpty(const LocalBuilding& lb);
    // The slot holding the pop-up over that building, or the free slot where it would go.
    std::size_t bldPopSlot(const LocalBuilding* lb) const;
    std::optional<std::size_t> bldPopPlace(const LocalBuilding& lb) const;
    void indexBldPop(std::size_t place);
    void reindexBldPops();
    void saveScreenshot(const std::filesystem::path& folder);

    int nextCardId_ = 1;
};

}  // namespace nc
