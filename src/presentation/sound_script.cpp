/*
 * Drives the host's music and effects sources through the platform services, which must be in
 * place before start or a play method runs. start sets both volumes from the stored switches and
 * begins the music loop, which schedules its own next pass. Switching a source off only sets its
 * volume to zero, so the loop carries on silently meanwhile. The play methods differ in the clip
 * they name and in whether they cut off earlier effects; effect does the common work.
 */
#include "presentation/sound_script.hpp"

#include "platform/services.hpp"
#include "records/building_types.hpp"
#include "records/local_building.hpp"

namespace nc {

SoundScript* SoundScript::r = nullptr;

namespace {

// The ON labels must match the initial setting texts in the class, because start writes a label
// only for a source that is off.
constexpr const char* musicOffLabel = "Music   OFF";
constexpr const char* musicOnLabel = "Music   ON";
constexpr const char* uiOffLabel = "Sound effects   OFF";
constexpr const char* uiOnLabel = "Sound effects   ON";

}  // namespace

void SoundScript::start() {
    auto& audio = platform::Services::r->audio();
    auto& settings = platform::Services::r->settings();
    audio.music().setVolume(musicStandVol);
    audio.effects().setVolume(uiStandVol);
    // The standing volumes are already set, so only a stored 1 changes anything; other values
    // leave the source audible.
    if (settings.getInt(musicOffKey) == 1) {
        audio.music().setVolume(0);
        musicSettingText = musicOffLabel;
    }
    if (settings.getInt(uiOffKey) == 1) {
        audio.effects().setVolume(0);
        uiSettingText = uiOffLabel;
    }
    // The loop starts even when music is off, so turning it on later takes no more than a volume
    // change.
    musicLoop();
}

// May be called while a pass is pending: the old one is cancelled and replaced, which keeps a
// single loop going.
void SoundScript::musicLoop() {
    auto& audio = platform::Services::r->audio();
    auto& scheduler = platform::Services::r->scheduler();
    if (pendingLoop_ != 0) {
        scheduler.cancel(pendingLoop_);  // a second loop would play the track twice
    }
    audio.music().setClip(musicTrack);
    audio.music().play();
    // The delay runs from the start of the track, so a 60 s track plays again after 61.5 s. The
    // callback captures this, so the object has to live until it fires or is cancelled.
    pendingLoop_ = scheduler.delay(audio.clipLength(musicTrack) + musicPause, [this] {
        // This handle has just fired; clearing it keeps musicLoop from cancelling a call that is
        // already running.
        pendingLoop_ = 0;
        musicLoop();
    });
}

// The source's current volume decides the direction, not the stored key. musicStandVol must
// therefore not be 0, or the switch would take the turning-on branch each time.
void SoundScript::turnOnOffMusic() {
    auto& music = platform::Services::r->audio().music();
    if (music.volume() != 0) {
        music.setVolume(0);
        // Stored so that the next start finds the music switched off.
        platform::Services::r->settings().setInt(musicOffKey, 1);
        musicSettingText = musicOffLabel;
    } else {
        music.setVolume(musicStandVol);
        platform::Services::r->settings().setInt(musicOffKey, 0);
        musicSettingText = musicOnLabel;
    }
}

// Works like turnOnOffMusic on the effects source, with its own key and label, so each source is
// switched without touching the other. Here uiStandVol must not be 0.
void SoundScript::turnOnOffUi() {
    auto& effects = platform::Services::r->audio().effects();
    if (effects.volume() != 0) {
        effects.setVolume(0);
        platform::Services::r->settings().setInt(uiOffKey, 1);
        uiSettingText = uiOffLabel;
    } else {
        effects.setVolume(uiStandVol);
        platform::Services::r->settings().setInt(uiOffKey, 0);
        uiSettingText = uiOnLabel;
    }
}

void SoundScript::effect(const char* operation, const char* clip, Cut cut) {
    // The operation is recorded rather than the clip, since several operations share one:
    // playCancel and playClosePanel both use "close panel". It is recorded even while effects are
    // switched off.
    played.emplace_back(operation);
    auto& effects = platform::Services::r->audio().effects();
    // Stopping comes before the new clip starts; the other way round it would silence the new clip
    // as well.
    if (cut == Cut::stopFirst) {
        effects.stop();
    }
    effects.playOneShot(clip);
}

std::string SoundScript::bldSelectionClip(const LocalBuilding& lb) {
    // Tested before the type, so an unfinished building gives the same sound whatever it is going
    // to be.
    if (!lb.constCompleted) {
        return "building construction";
    }
    switch (lb.type) {
        case bld::hut:
        case bld::abode:
        case bld::residence:
        case bld::mansion:
            return "door opening";
        case bld::market:
            return "market";
        case bld::civicCenter:
        case bld::civicCenterLevel2:
        case bld::civicCenterLevel3:
            return "city hall";
        case bld::grainFarm:
        case bld::flaxFarm:
            return "farm";
        case bld::warehouse:
            return "second door opening";
        case bld::smallPyramid:
        case bld::temple:
            return "mystical bells";
        case bld::palace:
            return "palace";
        case bld::clayPit:
            return "clay pit";
        case bld::stoneQuarry:
        case bld::copperMine:
            return "mine";
        case bld::brickyard:
            return "brickyard";
        case bld::fishery:
            return "fishery";
        case bld::potter:
            return "potter";
        case bld::sculptor:
            return "sculpting";
        case bld::tradeStation:
            return "trade station";
        case bld::well:
            return "well";
        case bld::barracks:
            return "barracks";
        case bld::archeryRange:
            return "archery range";
        case bld::square:
            return "chatter";
        case bld::workshop:
            return "workshop";
        case bld::constructionCamp:
            return "shovel";
        case bld::expeditionBase:
            return "expedition base";
        // Types without a case of their own still get a sound, so a new building type works before
        // a clip is chosen for it.
        default:
            return "birds";
    }
}

void SoundScript::playBldSelection(const LocalBuilding& lb) {
    // The temporary string lives until the end of the full statement, so its pointer stays valid
    // throughout the call to effect. Cutting first lets a quick second tap replace the sound of
    // the first.
    effect("playBldSelection", bldSelectionClip(lb).c_str(), Cut::stopFirst);
}

void SoundScript::playButtonPress() {
    effect("playButtonPress", "button press");
}
void SoundScript::playClosePanel() {
    effect("playClosePanel", "close panel");
}
void SoundScript::playCancel() {
    effect("playCancel", "close panel");
}
void SoundScript::playCitySelection() {
    effect("playCitySelection", "button press");
}
void SoundScript::playBldPlacement() {
    effect("playBldPlacement", "building placement");
}
void SoundScript::playBldConstr() {
    effect("playBldConstr", "building construction", Cut::stopFirst);
}
void SoundScript::playBldProd() {
    effect("playBldProd", "add production");
}
void SoundScript::playBuySell() {
    // Plays the same clip as playHireAdvisor but cuts off what is still sounding, so quick
    // repeated trades do not pile up.
    effect("playBuySell", "coins", Cut::stopFirst);
}
void SoundScript::playHireAdvisor() {
    effect("playHireAdvisor", "coins");
}
void SoundScript::playExtraTax() {
    effect("playExtraTax", "extra tax");
}
void SoundScript::playCollectTax() {
    effect("playCollectTax", "collect");
}
void SoundScript::playCollectResource() {
    // Sounds the same as playCollectTax; only the entry in played tells the two apart.
    effect("playCollectResource", "collect");
}
void SoundScript::playGreatProjCollect() {
    effect("playGreatProjCollect", "great-project collect");
}
void SoundScript::playGreatProjComplete() {
    effect("playGreatProjComplete", "great-project complete");
}
void SoundScript::playGreatProjClick() {
    effect("playGreatProjClick", "shovel");
}
void SoundScript::playMysticalBells() {
    effect("playMysticalBells", "mystical bells");
}
void SoundScript::playBirds() {
    effect("playBirds", "birds");
}
void SoundScript::playOcean() {
    // Shares its clip with the selection of a fishery, so replacing that clip changes both.
    effect("playOcean", "fishery");
}
void SoundScript::playDemolish() {
    effect("playDemolish", "demolish");
}
void SoundScript::playInfoBox() {
    effect("playInfoBox", "info box");
}
void SoundScript::playHelpBox() {
    effect("playHelpBox", "help box");
}
void SoundScript::playMessage() {
    effect("playMessage", "message");
}
void SoundScript::playCityHallPanel() {
    effect("playCityHallPanel", "city-hall panel");
}
void SoundScript::playCommandsPanel() {
    effect("playCommandsPanel", "commands panel");
}
void SoundScript::playStartCampaign() {
    effect("playStartCampaign", "campaign start");
}
void SoundScript::playStartEpisode() {
    effect("playStartEpisode", "episode start");
}
void SoundScript::playEpisodeComplete() {
    effect("playEpisodeComplete", "episode complete");
}
void SoundScript::playEpisodePanel() {
    effect("playEpisodePanel", "paper");
}
void SoundScript::playGameOver() {
    effect("playGameOver", "defeat");
}
void SoundScript::playNextTut() {
    effect("playNextTut", "next tutorial step");
}
void SoundScript::playDispatch() {
    effect("playDispatch", "dispatch");
}
void SoundScript::playSendExpedition() {
    effect("playSendExpedition", "send expedition");
}
void SoundScript::playBattlePopup() {
    effect("playBattlePopup", "battle pop-up");
}
void SoundScript::playBattleWin() {
    effect("playBattleWin", "battle win");
}
void SoundScript::playBattleLoose() {
    // Shares the "defeat" clip with playGameOver.
    effect("playBattleLoose", "defeat");
}
void SoundScript::playAxeHit() {
    effect("playAxeHit", "battle axe");
}
void SoundScript::playArrowHit() {
    effect("playArrowHit", "battle arrow");
}
void SoundScript::playPalaceUpgrade() {
    effect("playPalaceUpgrade", "palace upgrade");
}
void SoundScript::playPalace() {
    // The clip is the one a finished palace gives when selected, but here it does not stop earlier
    // effects.
    effect("playPalace", "palace");
}

}  // namespace nc
