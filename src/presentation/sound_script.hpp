#pragma once

#include <string>
#include <vector>

#include "platform/scheduler.hpp"

namespace nc {

struct LocalBuilding;

// Music and sound effects on the host's two audio sources: one looping track on the music
// source, every effect a one-shot on the effects ("ui") source. Each source has an on/off switch
// kept in the settings store under "musicOff" and "uiOff" (1 off, 0 or absent on).
class SoundScript {
  public:
    static SoundScript* r;

    static constexpr const char* musicOffKey = "musicOff";
    static constexpr const char* uiOffKey = "uiOff";
    // The music waits this long after the track ends before it starts again.
    static constexpr double musicPause = 1.5;

    std::vector<std::string> played;  // the play operations so far, in order

    float musicStandVol = 0.6f;
    float uiStandVol = 1.0f;
    std::string musicTrack = "music";
    std::string musicSettingText = "Music   ON";
    std::string uiSettingText = "Sound effects   ON";

    void start();
    void musicLoop();
    void turnOnOffMusic();
    void turnOnOffUi();

    // The clip a tap on the building plays.
    static std::string bldSelectionClip(const LocalBuilding& lb);

    void playButtonPress();
    void playClosePanel();
    void playCancel();
    void playCitySelection();
    void playBldPlacement();
    void playBldConstr();
    void playBldProd();
    void playBuySell();
    void playHireAdvisor();
    void playExtraTax();
    void playCollectTax();
    void playCollectResource();
    void playGreatProjCollect();
    void playGreatProjComplete();
    void playGreatProjClick();
    void playMysticalBells();
    void playBirds();
    void playOcean();
    void playDemolish();
    void playInfoBox();
    void playHelpBox();
    void playMessage();
    void playCityHallPanel();
    void playCommandsPanel();
    void playStartCampaign();
    void playStartEpisode();
    void playEpisodeComplete();
    void playEpisodePanel();
    void playGameOver();
    void playNextTut();
    void playDispatch();
    void playSendExpedition();
    void playBattlePopup();
    void playBattleWin();
    void playBattleLoose();
    void playAxeHit();
    void playArrowHit();
    void playPalaceUpgrade();
    void playPalace();
    void playBldSelection(const LocalBuilding& lb);

  private:
    enum class Cut { no, stopFirst };
    void effect(const char* operation, const char* clip, Cut cut = Cut::no);

    platform::Scheduler::Handle pendingLoop_ = 0;  // 0: none
};

}  // namespace nc
