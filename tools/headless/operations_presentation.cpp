/*
 * Registers the operations that drive messages, pop-ups, screenshots, sounds, the camera and
 * walkers. They are split into one helper per group, and registerPresentationOperations, the only
 * function visible outside, runs them all. Handlers reach the UI, sound, camera and walker objects
 * through static pointers when they run, so these objects must exist by then but not at
 * registration. Most operations return nothing; a few UI queries answer with JSON text.
 */
#include <utility>

#include "city/construction_script.hpp"
#include "operations.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "presentation/walker_script.hpp"

namespace nc::headless {

namespace {

using R = std::optional<std::string>;

// Resolves the UI object at each call, so a handler follows r if it is pointed at another
// instance. r must not be null when an operation runs.
UIScript& ui() {
    return *UIScript::r;
}

// Covers the boxes, messages and announcements, plus the UI queries. Argument positions follow the
// order of the parameter list, so inserting a parameter in the middle means renumbering the reads
// after it.
void registerFeedback(OperationRegistry& reg) {
    reg.add("UIScript.infoBox", "t:string xAdj:int yAdj:int",
            act([](const Args& a) { ui().infoBox(a.text(0), a.integer(1), a.integer(2)); }));
    reg.add("UIScript.helpBox", "t:string", act([](const Args& a) { ui().helpBox(a.text(0)); }));
    // The parameters form two triples of type, amount and beneficial: positions 0 to 2 describe
    // the first change and 3 to 5 the second. Both have to be given, as no defaults are filled in
    // here.
    reg.add("UIScript.invChange",
            "typeA:string amountA:int beneficialA:bool typeB:string amountB:int beneficialB:bool",
            act([](const Args& a) {
                ui().invChange(a.text(0), a.integer(1), a.boolean(2), a.text(3), a.integer(4),
                               a.boolean(5));
            }));
    reg.add("UIScript.monthlyEvents", "", act([](const Args&) { ui().monthlyEvents(); }));
    reg.add("UIScript.message",
            "title:string message:string indicatorType:int effect:string delay:bool",
            act([](const Args& a) {
                ui().message(a.text(0), a.text(1), a.integer(2), a.text(3), a.boolean(4));
            }));
    reg.add("UIScript.delayedMessageActivation", "",
            act([](const Args&) { ui().delayedMessageActivation(); }));
    reg.add("UIScript.destroyMessage", "cardId:int",
            act([](const Args& a) { ui().destroyMessage(a.integer(0)); }));
    reg.add("UIScript.removeAllMessages", "", act([](const Args&) { ui().removeAllMessages(); }));
    reg.add("UIScript.announcement", "t:string",
            act([](const Args& a) { ui().announcement(a.text(0)); }));
    reg.add("UIScript.openCloseInfoPanel", "", act([](const Args&) { ui().openCloseInfoPanel(); }));
    // The declared return type R lets the lambda return the JSON string directly and have it
    // converted to the optional. The sprite is reported as text, so a caller can compare it
    // without any image.
    reg.add("UIScript.getTxtSprite", "type:string",
            [](const Args& a) -> R { return jsonText(ui().getTxtSprite(a.text(0))); });
    reg.add("UIScript.getResourceSprite", "type:string",
            [](const Args& a) -> R { return jsonText(ui().getResourceSprite(a.text(0))); });
    // The two numbers are packed into the method's single point argument. The casts are explicit
    // because a braced list does not accept an implicit narrowing conversion to float.
    reg.add("UIScript.overUI", "x:float y:float", [](const Args& a) -> R {
        return jsonBool(
            ui().overUI({static_cast<float>(a.real(0)), static_cast<float>(a.real(1))}));
    });
}

// Adding and removing a pop work on one building, found from its id, while moveBldPops and
// removeAllBldPops take no building at all.
void registerPops(OperationRegistry& reg) {
    reg.add("UIScript.newCollectPop", "id:string",
            act([](const Args& a) { ui().newCollectPop(buildingById(a.text(0))); }));
    reg.add("UIScript.removeCollectPop", "id:string",
            act([](const Args& a) { ui().removeCollectPop(buildingById(a.text(0))); }));
    reg.add("UIScript.newAlertPop", "id:string",
            act([](const Args& a) { ui().newAlertPop(buildingById(a.text(0))); }));
    reg.add("UIScript.removeAlertPop", "id:string",
            act([](const Args& a) { ui().removeAlertPop(buildingById(a.text(0))); }));
    reg.add("UIScript.moveBldPops", "", act([](const Args&) { ui().moveBldPops(); }));
    reg.add("UIScript.removeAllBldPops", "", act([](const Args&) { ui().removeAllBldPops(); }));
}

// The three takeScreenshot functions are registered as separate operations. No handler here calls
// the next one, so a script that wants all of them has to name each.
void registerScreenshots(OperationRegistry& reg) {
    reg.add("UIScript.openScreenshotUI", "", act([](const Args&) { ui().openScreenshotUI(); }));
    reg.add("UIScript.returnFromScreenshot", "",
            act([](const Args&) { ui().returnFromScreenshot(); }));
    reg.add("UIScript.takeScreenshot", "", act([](const Args&) { ui().takeScreenshot(); }));
    reg.add("UIScript.takeScreenshot2", "", act([](const Args&) { ui().takeScreenshot2(); }));
    reg.add("UIScript.takeScreenshot3", "", act([](const Args&) { ui().takeScreenshot3(); }));
}

void registerSound(OperationRegistry& reg) {
    using Play = void (SoundScript::*)();
    // Sounds that need no argument share one table, so adding one takes a single row. The text is
    // the part of the operation name after the dot and has to be matched to its function by hand,
    // since the compiler cannot check the pairing.
    static const std::pair<const char*, Play> plays[] = {
        {"musicLoop", &SoundScript::musicLoop},
        {"turnOnOffMusic", &SoundScript::turnOnOffMusic},
        {"turnOnOffUi", &SoundScript::turnOnOffUi},
        {"playButtonPress", &SoundScript::playButtonPress},
        {"playClosePanel", &SoundScript::playClosePanel},
        {"playCancel", &SoundScript::playCancel},
        {"playCitySelection", &SoundScript::playCitySelection},
        {"playBldPlacement", &SoundScript::playBldPlacement},
        {"playBldConstr", &SoundScript::playBldConstr},
        {"playBldProd", &SoundScript::playBldProd},
        {"playBuySell", &SoundScript::playBuySell},
        {"playHireAdvisor", &SoundScript::playHireAdvisor},
        {"playExtraTax", &SoundScript::playExtraTax},
        {"playCollectTax", &SoundScript::playCollectTax},
        {"playCollectResource", &SoundScript::playCollectResource},
        {"playGreatProjCollect", &SoundScript::playGreatProjCollect},
        {"playGreatProjComplete", &SoundScript::playGreatProjComplete},
        {"playGreatProjClick", &SoundScript::playGreatProjClick},
        {"playMysticalBells", &SoundScript::playMysticalBells},
        {"playBirds", &SoundScript::playBirds},
        {"playOcean", &SoundScript::playOcean},
        {"playDemolish", &SoundScript::playDemolish},
        {"playInfoBox", &SoundScript::playInfoBox},
        {"playHelpBox", &SoundScript::playHelpBox},
        {"playMessage", &SoundScript::playMessage},
        {"playCityHallPanel", &SoundScript::playCityHallPanel},
        {"playCommandsPanel", &SoundScript::playCommandsPanel},
        {"playStartCampaign", &SoundScript::playStartCampaign},
        {"playStartEpisode", &SoundScript::playStartEpisode},
        {"playEpisodeComplete", &SoundScript::playEpisodeComplete},
        {"playEpisodePanel", &SoundScript::playEpisodePanel},
        {"playGameOver", &SoundScript::playGameOver},
        {"playNextTut", &SoundScript::playNextTut},
        {"playDispatch", &SoundScript::playDispatch},
        {"playSendExpedition", &SoundScript::playSendExpedition},
        {"playBattlePopup", &SoundScript::playBattlePopup},
        {"playBattleWin", &SoundScript::playBattleWin},
        {"playBattleLoose", &SoundScript::playBattleLoose},
        {"playAxeHit", &SoundScript::playAxeHit},
        {"playArrowHit", &SoundScript::playArrowHit},
        {"playPalaceUpgrade", &SoundScript::playPalaceUpgrade},
        {"playPalace", &SoundScript::playPalace},
    };
    for (const auto& [name, play] : plays) {
        // play is a structured binding, so it is copied into an ordinary captured variable with
        // play = play, and the handler then owns its pointer. The parentheses around
        // SoundScript::r->*play are required, because a call binds tighter than ->* does. The
        // first row yields the operation "SoundScript.musicLoop".
        reg.add(std::string("SoundScript.") + name, "",
                act([play = play](const Args&) { (SoundScript::r->*play)(); }));
    }
    // Kept out of the table because it needs a building, which does not fit the Play type of
    // functions without parameters.
    reg.add("SoundScript.playBldSelection", "id:string",
            act([](const Args& a) { SoundScript::r->playBldSelection(buildingById(a.text(0))); }));
}

// Holds the walker operations as well as the camera's. The two go through different pointers,
// CameraScript::r and WalkerScript::r, so each group needs its own object to be present when run.
void registerCamera(OperationRegistry& reg) {
    reg.add("CameraScript.setStartCam", "city:string",
            act([](const Args& a) { CameraScript::r->setStartCam(a.text(0)); }));
    reg.add("CameraScript.newZoom", "zoomIn:bool",
            act([](const Args& a) { CameraScript::r->newZoom(a.boolean(0)); }));
    // Three coordinates become one braced position argument, in the order x, y, z. As with overUI,
    // each is cast to float explicitly.
    reg.add(
        "CameraScript.moveTo", "x:float y:float z:float", act([](const Args& a) {
            CameraScript::r->moveTo({static_cast<float>(a.real(0)), static_cast<float>(a.real(1)),
                                     static_cast<float>(a.real(2))});
        }));
    reg.add("CameraScript.moveBack", "", act([](const Args&) { CameraScript::r->moveBack(); }));
    reg.add("CameraScript.toFromForeignBattle", "toBattle:bool",
            act([](const Args& a) { CameraScript::r->toFromForeignBattle(a.boolean(0)); }));
    reg.add("CameraScript.spinOnOff", "", act([](const Args&) { CameraScript::r->spinOnOff(); }));
    reg.add("CameraScript.panSlowOnOff", "",
            act([](const Args&) { CameraScript::r->panSlowOnOff(); }));
    reg.add("CameraScript.panFastOnOff", "",
            act([](const Args&) { CameraScript::r->panFastOnOff(); }));
    reg.add("WalkerScript.loadShips", "", act([](const Args&) { WalkerScript::r->loadShips(); }));
    reg.add("WalkerScript.removeAllWalkers", "",
            act([](const Args&) { WalkerScript::r->removeAllWalkers(); }));
    reg.add("WalkerScript.yearlyEvents", "",
            act([](const Args&) { WalkerScript::r->yearlyEvents(); }));
}

}  // namespace

// The helpers use no operation name twice and do not depend on each other, so their order decides
// only the order in which entries are added. A new helper has to be called here, or its operations
// are not registered.
void registerPresentationOperations(OperationRegistry& registry) {
    registerCamera(registry);
    registerFeedback(registry);
    registerPops(registry);
    registerScreenshots(registry);
    registerSound(registry);
}

}  // namespace nc::headless
