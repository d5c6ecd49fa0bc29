/*
 * Keeps the feedback layer as plain view data that the calls here fill in, with sounds played
 * along the way. Boxes and floating changes take their place from the current pointer. Building
 * pop-ups live in one vector with a hash index of their places beside it, so an erase from the
 * vector has to be followed by a rebuild of the index. New pop-ups get their screen position at
 * once or, between a hold and its release, in one later pass. The shared sound, camera, colour and
 * service objects must be set before the calls that use them.
 */
#include "presentation/ui_script.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

#include "platform/atomic_file.hpp"
#include "platform/services.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "records/goods.hpp"
#include "records/local_building.hpp"

namespace nc {

UIScript* UIScript::r = nullptr;

namespace {

constexpr float boxRise = 60;       // the box sits this far above the pointer
constexpr float floatingRise = 60;  // and so does a floating change
constexpr double messageSoundGap = 1;
constexpr double delayedMessageWait = 2.3;
constexpr double infoPanelTweenSeconds = 0.2;
constexpr float infoPanelClosedX = 57;
constexpr float infoPanelOpenX = 195;
constexpr Color32 infoBackground{255, 186, 162, 255};
constexpr Color32 helpBackground{255, 255, 255, 255};

double now() {
    return platform::Services::r->scheduler().now();
}

// One line of a floating change: colour, sign, amount and the resource's icon.
std::string changeLine(const std::string& type, int amount, bool beneficial) {
    // The colour follows beneficial, not the sign, so a rise can show in red. A plus is added from
    // 1 up, std::to_string supplies the minus, and 0 stands bare. The colour tag is left open for
    // the caller to close.
    const auto* colors = StandardColors::r;
    std::string line = beneficial ? colors->lightGreenTxt : colors->lightRedTxt;
    if (amount >= 1) {
        line += "+";
    }
    return line + std::to_string(amount) + " " + UIScript::r->getTxtSprite(type);
}

}  // namespace

void UIScript::showBox(const std::string& t, Vec2 offset, Color32 background) {
    const Vec2 at = pointerPoint();
    infoBoxView.shown = true;
    infoBoxView.text = t;
    infoBoxView.position = {at.x + offset.x, at.y + offset.y};
    infoBoxView.background = background;
    ++infoBoxView.showings;
}

void UIScript::infoBox(const std::string& t, int xAdj, int yAdj) {
    SoundScript::r->playInfoBox();
    infoBoxView.xAdj = xAdj;
    infoBoxView.yAdj = yAdj;
    showBox(t, {static_cast<float>(xAdj), static_cast<float>(yAdj) + boxRise}, infoBackground);
    ++infoBoxView.count;
}

void UIScript::helpBox(const std::string& t) {
    SoundScript::r->playHelpBox();
    constexpr int helpYAdj = 60;
    infoBoxView.xAdj = 0;
    infoBoxView.yAdj = helpYAdj;
    // Both terms are 60, so the box stands 120 above the pointer with no sideways shift.
    showBox(t, {0, helpYAdj + boxRise}, helpBackground);
}

void UIScript::invChange(const std::string& typeA, int amountA, bool beneficialA,
                         const std::string& typeB, int amountB, bool beneficialB) {
    std::string text = changeLine(typeA, amountA, beneficialA);
    // A second amount of zero means there is no second resource, and typeB is then not looked up.
    // Otherwise the first colour is closed before the second line opens its own.
    if (amountB != 0) {
        text += "</color>\n" + changeLine(typeB, amountB, beneficialB);
    }
    const Vec2 at = pointerPoint();
    floatingChanges.push_back({std::move(text), {at.x, at.y + floatingRise}, now()});
}

void UIScript::monthlyEvents() {
    floatingChanges.clear();
}

void UIScript::message(const std::string& title, const std::string& message, int indicatorType,
                       const std::string& effect, bool delay) {
    MessageCard card;
    card.id = nextCardId_++;
    card.title = title;
    card.message = message;
    card.indicatorType = indicatorType;
    card.effect = effect;
    card.text = "<b>" + title + "</b><size=34>\n" + message;
    card.effectText = "<b>" + effect;
    card.shown = !delay;
    messages.insert(messages.begin(), std::move(card));
    if (delay) {
        platform::Services::r->scheduler().delay(delayedMessageWait,
                                                 [this] { delayedMessageActivation(); });
        return;
    }
    // The gap counts from the last sound, not from the last card. After a sound at 10.0, a message
    // at 10.5 is silent and leaves the time alone, and one at 11.0 sounds again.
    if (now() - lastMessageTime >= messageSoundGap) {
        lastMessageTime = now();
        SoundScript::r->playMessage();
    }
}

void UIScript::delayedMessageActivation() {
    // Every hidden card is revealed, not just the one whose wait has ended. Of two delayed cards
    // sent one second apart, both appear with the first callback, and the second callback only
    // repeats the sounds.
    for (auto& card : messages) {
        card.shown = true;
    }
    lastMessageTime = now();
    SoundScript::r->playMessage();
    SoundScript::r->playGreatProjComplete();
}

void UIScript::destroyMessage(int cardId) {
    std::erase_if(messages, [&](const MessageCard& c) { return c.id == cardId; });
}

void UIScript::removeAllMessages() {
    messages.clear();
}

void UIScript::announcement(const std::string& t) {
    announcementView.shown = true;
    announcementView.text = t;
    ++announcementView.showings;
}

void UIScript::openClose(PanelView& panel) {
    if (panel.shown) {
        panel.shown = false;
        SoundScript::r->playClosePanel();
    } else {
        panel.shown = true;
        SoundScript::r->playButtonPress();
    }
}

void UIScript::openCloseInfoPanel() {
    auto& scheduler = platform::Services::r->scheduler();
    // A press during a slide stops the running tween first, since two tweens would both write
    // infoPanelX. The new one starts from the x reached so far, so the panel turns round without a
    // jump.
    scheduler.cancelTweens(infoPanelTweenTag);
    const float target = infoPanelOpen ? infoPanelClosedX : infoPanelOpenX;
    infoPanelOpen = !infoPanelOpen;
    platform::Scheduler::TweenOptions options;
    options.duration = infoPanelTweenSeconds;
    options.tag = infoPanelTweenTag;
    scheduler.tweenValue(infoPanelX, target, options,
                         [this](double x) { infoPanelX = static_cast<float>(x); });
}

std::string UIScript::getTxtSprite(const std::string& type) const {
    if (const Good* good = findGood(type)) {
        return "<sprite=" + std::to_string(good->icon) + ">";
    }
    static const std::map<std::string, std::string, std::less<>> tags = {
        {"gold", "<sprite=8>"},     {"authority", "<sprite=9>"},
        {"axeman", "<sprite=10>"},  {"archer", "<sprite=11>"},
        {"defense", "<sprite=12>"}, {"greatProjProgress", " <sprite=13>"},
    };
    const auto it = tags.find(type);
    return it == tags.end() ? "" : it->second;
}

std::string UIScript::getResourceSprite(const std::string& type) const {
    return std::string(resourceSprite(type));
}

std::string_view UIScript::resourceSprite(std::string_view type) const {
    if (const Good* good = findGood(type)) {
        return good->name;
    }
    // A table made once, not at every pop-up a month gives.
    static constexpr std::pair<std::string_view, std::string UIScript::*> images[] = {
        {"gold", &UIScript::moneyImg},      {"axeman", &UIScript::axemanImg},
        {"archer", &UIScript::archerImg},   {"greatProjProgress", &UIScript::greatProjProgressImg},
        {"unknown", &UIScript::unknownImg},
    };
    // The table holds pointers to members, so a changed image name takes effect at the next
    // look-up. The returned view points into that member and must not be kept across an assignment
    // to it.
    for (const auto& [name, image] : images) {
        if (name == type) {
            return this->*image;
        }
    }
    return emptyImg;
}

bool UIScript::overUI(Vec2 pos) const {
    // A hidden layer catches no ray.
    return mainUi.shown && mainUiHitTest && mainUiHitTest(pos);
}

// Linear probing: start at the hash and step on, wrapping at the end, until the building or a free
// slot turns up. The mask works because the table size is a power of two: with 16 slots, hash 33
// starts at 1. The table must not be empty, and the loop ends because at least half the slots are
// free.
std::size_t UIScript::bldPopSlot(const LocalBuilding* lb) const {
    const std::size_t mask = bldPopSlots_.size() - 1;
    std::size_t s = recordHash(lb) & mask;
    while (bldPopSlots_[s] != 0 && activeBldPops[bldPopSlots_[s] - 1].building != lb) {
        s = (s + 1) & mask;
    }
    return s;
}

std::optional<std::size_t> UIScript::bldPopPlace(const LocalBuilding& lb) const {
    if (bldPopSlots_.empty()) {
        return std::nullopt;
    }
    const std::uint32_t slot = bldPopSlots_[bldPopSlot(&lb)];
    return slot == 0 ? std::nullopt : std::optional<std::size_t>(slot - 1);
}

void UIScript::indexBldPop(std::size_t place) {
    if (2 * activeBldPops.size() > bldPopSlots_.size()) {
        reindexBldPops();
        return;
    }
    const std::size_t mask = bldPopSlots_.size() - 1;
    std::size_t s = recordHash(activeBldPops[place].building) & mask;
    while (bldPopSlots_[s] != 0) {
        s = (s + 1) & mask;
    }
    bldPopSlots_[s] = static_cast<std::uint32_t>(place + 1);
}

void UIScript::reindexBldPops() {
    // Asks for four slots per pop-up, rounded up to a power of two for the mask: 9 pop-ups ask for
    // 36 and get 64, and small counts get 16. The old contents are wiped, because places shift
    // after an erase and emptying a single slot could cut another pop-up's probe path.
    bldPopSlots_.assign(std::bit_ceil(std::max<std::size_t>(16, 4 * activeBldPops.size())), 0);
    for (std::size_t place = 0; place < activeBldPops.size(); ++place) {
        indexBldPop(place);
    }
}

BldPop* UIScript::findBldPop(const LocalBuilding& lb) {
    const auto place = bldPopPlace(lb);
    return place ? &activeBldPops[*place] : nullptr;
}

const BldPop* UIScript::findBldPop(const LocalBuilding& lb) const {
    const auto place = bldPopPlace(lb);
    return place ? &activeBldPops[*place] : nullptr;
}

std::string_view UIScript::collectIcon(const BldPop& pop) const {
    // The flag outlives the collect part: removeCollectPop clears only collectShown, so a pop-up
    // kept by its alert still gives an icon.
    if (!pop.collectIconSet) {
        return {};
    }
    const std::string& output = handlers.outputTypeOf(pop.building->type);
    return output.empty() ? std::string_view(emptyImg) : resourceSprite(output);
}

// A fresh pop-up comes back with neither part shown, so the caller must show one at once.
BldPop& UIScript::getBldPop(const LocalBuilding& lb) {
    // The one probe that finds a pop-up also finds the free slot its new one takes.
    std::optional<std::size_t> freeSlot;
    if (!bldPopSlots_.empty()) {
        std::size_t slot = bldPopSlot(&lb);
        if (bldPopSlots_[slot] != 0) {
            BldPop& found = activeBldPops[bldPopSlots_[slot] - 1];
            if (found.collectShown || found.alertShown) {
                return found;
            }
            // Dropped while drops are held: it goes now, so the new one comes last as it would.
            const bool heldDrops = std::exchange(popDropsHeld_, false);
            // The hold is lifted for this one call, because dropPopIfEmpty does nothing while it
            // lasts. Dropping rebuilds the index, so the free slot has to be probed for again.
            dropPopIfEmpty(lb);
            popDropsHeld_ = heldDrops;
            slot = bldPopSlot(&lb);
        }
        freeSlot = slot;
    }
    BldPop& pop = activeBldPops.emplace_back();
    pop.building = &lb;
    pop.x = lb.xPos + lb.width / 2.0f;
    pop.z = lb.zPos + lb.depth / 2.0f;
    pop.y = lb.yPos;
    // The probed slot will do only while the table stays at most half full with the new pop-up
    // counted. In 16 slots the eighth still fits; the ninth forces a rebuild, which indexes it
    // too.
    if (freeSlot && 2 * activeBldPops.size() <= bldPopSlots_.size()) {
        bldPopSlots_[*freeSlot] = static_cast<std::uint32_t>(activeBldPops.size());
    } else {
        reindexBldPops();
    }
    return pop;
}

void UIScript::projectNewPop(BldPop& pop) {
    if (popProjectionHeld_) {
        // The pop-up is at or after firstUnprojected_, or was projected from the stand that
        // releasing compares with.
        popProjectionAsked_ = true;
        return;
    }
    // When the camera has moved since the last full pass, the other positions are stale as well,
    // so all are projected, this one included. Before the first pass the stored stand is empty and
    // compares unequal.
    if (bldPopsProjectedFrom_ != CameraScript::r->stand()) {
        moveBldPops();
        return;
    }
    const ScreenPoint seen = CameraScript::r->worldToScreen({pop.x, pop.y, pop.z});
    pop.screenPos = seen.pos;
    pop.onScreen = seen.inFront;
}

void UIScript::newCollectPop(const LocalBuilding& lb) {
    BldPop& pop = getBldPop(lb);
    pop.collectShown = true;
    pop.collectIconSet = true;
    pop.amount = lb.storedProduce;
    projectNewPop(pop);
}

void UIScript::dropPopIfEmpty(const LocalBuilding& lb) {
    if (popDropsHeld_) {
        return;
    }
    const auto place = bldPopPlace(lb);
    if (!place) {
        return;
    }
    const BldPop& pop = activeBldPops[*place];
    if (pop.collectShown || pop.alertShown) {
        return;
    }
    erasePopAt(*place);
    reindexBldPops();
}

void UIScript::erasePopAt(std::size_t place) {
    activeBldPops.erase(activeBldPops.begin() + static_cast<std::ptrdiff_t>(place));
    // Only an erase before the mark moves it: with the mark at 5, dropping place 2 gives 4, while
    // dropping place 5 leaves it.
    if (place < firstUnprojected_) {
        --firstUnprojected_;
    }
}

void UIScript::holdPopDrops() {
    popDropsHeld_ = true;
}

void UIScript::releasePopDrops() {
    popDropsHeld_ = false;
    const auto empty = [](const BldPop& p) { return !p.collectShown && !p.alertShown; };
    if (popProjectionHeld_) {
        const auto projected =
            activeBldPops.begin() + static_cast<std::ptrdiff_t>(firstUnprojected_);
        // Empty pop-ups before the mark are counted while the places still hold, ahead of the
        // erase below. With the mark at 6 and empty ones at 1, 4 and 7, it moves to 4.
        firstUnprojected_ -=
            static_cast<std::size_t>(std::count_if(activeBldPops.begin(), projected, empty));
    }
    // The kept pop-ups close up in order.
    if (std::erase_if(activeBldPops, empty) != 0) {
        reindexBldPops();
    }
}

void UIScript::removeCollectPop(const LocalBuilding& lb) {
    if (BldPop* pop = findBldPop(lb)) {
        pop->collectShown = false;
    }
    dropPopIfEmpty(lb);
}

void UIScript::newAlertPop(const LocalBuilding& lb) {
    BldPop& pop = getBldPop(lb);
    // Counted only when the part was hidden, so asking twice keeps alertPops_ right; alertShown
    // relies on zero meaning none.
    alertPops_ += pop.alertShown ? 0 : 1;
    pop.alertShown = true;
    projectNewPop(pop);
}

void UIScript::removeAlertPop(const LocalBuilding& lb) {
    if (BldPop* pop = findBldPop(lb)) {
        alertPops_ -= pop->alertShown ? 1 : 0;
        pop->alertShown = false;
    }
    dropPopIfEmpty(lb);
}

void UIScript::moveBldPops() {
    projectBldPops(0);
}

void UIScript::projectBldPops(std::size_t from) {
    const CameraScript& camera = *CameraScript::r;
    const auto place = [&](auto&& see) {
        for (std::size_t i = from; i < activeBldPops.size(); ++i) {
            BldPop& pop = activeBldPops[i];
            const ScreenPoint seen = see(Vec3{pop.x, pop.y, pop.z});
            pop.screenPos = seen.pos;
            pop.onScreen = seen.inFront;
        }
    };
    if (camera.projectsInPerspective()) {
        const CameraScript::Basis basis = camera.cameraBasis();
        place([&](Vec3 p) { return camera.perspective(p, basis); });
    } else {
        place([&](Vec3 p) { return camera.worldToScreen(p); });
    }
    // Recording the stand says that every pop-up matches it, so a start above 0 is right only if
    // the earlier ones were projected from this same stand.
    bldPopsProjectedFrom_ = camera.stand();
    firstUnprojected_ = activeBldPops.size();
}

void UIScript::holdPopProjection() {
    // A second hold must not move the mark, or pop-ups already waiting would fall before it and be
    // left unprojected.
    if (!popProjectionHeld_) {
        firstUnprojected_ = activeBldPops.size();
    }
    popProjectionHeld_ = true;
}

void UIScript::releasePopProjection() {
    popProjectionHeld_ = false;
    // A step that asked for no projection projects nothing, as it would have without the hold.
    if (!std::exchange(popProjectionAsked_, false)) {
        return;
    }
    // An unmoved camera leaves the earlier positions good, so only those from the mark on are
    // done; otherwise all are.
    projectBldPops(bldPopsProjectedFrom_ == CameraScript::r->stand() ? firstUnprojected_ : 0);
}

bool UIScript::alertShown(const LocalBuilding& lb) const {
    if (alertPops_ == 0) {
        return false;
    }
    const BldPop* pop = findBldPop(lb);
    return pop && pop->alertShown;
}

void UIScript::removeAllBldPops() {
    activeBldPops.clear();
    // The emptied table sends the next getBldPop down its rebuild path, which allocates the slots
    // again.
    bldPopSlots_.clear();
    firstUnprojected_ = 0;
    alertPops_ = 0;
}

void UIScript::openScreenshotUI() {
    mainUi.shown = false;
    screenshotUi.shown = true;
    SoundScript::r->playButtonPress();
}

void UIScript::returnFromScreenshot() {
    mainUi.shown = true;
    screenshotUi.shown = false;
    SoundScript::r->playButtonPress();
}

void UIScript::saveScreenshot(const std::filesystem::path& folder) {
    auto& log = platform::Services::r->log();
    if (!captureScreen) {
        log.write("No screen capture is installed: no screenshot was taken.");
        return;
    }
    // The capture must not show the screenshot buttons themselves.
    screenshotUi.shown = false;
    const platform::Image image = captureScreen();
    // Shown again here, before any of the later steps can return early.
    screenshotUi.shown = true;

    std::vector<std::uint8_t> png;
    std::string error;
    if (!platform::encodePng(image, png, error)) {
        log.write("The screenshot could not be encoded: " + error);
        return;
    }
    std::error_code ec;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
    }
    const auto file = folder / (std::string(screenshotName) + ".png");
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (!platform::writeFileAtomically(file, bytes, error)) {
        log.write("The screenshot could not be written to " + file.string() + ": " + error);
        return;
    }
    log.write("Screenshot written to " + file.string());
}

void UIScript::takeScreenshot() {
    saveScreenshot({});
    SoundScript::r->playButtonPress();
}

void UIScript::takeScreenshot2() {
    saveScreenshot(platform::Services::r->dataFolder());
    SoundScript::r->playButtonPress();
}

void UIScript::takeScreenshot3() {
    saveScreenshot(platform::Services::r->dataFolder() / "screenshots");
    SoundScript::r->playButtonPress();
}

}  // namespace nc
