/*
 * Checks the sound script through the calls recorded by the test audio: one source for music, one
 * for effects. Playing an effect leaves a clip call on the effects source and the operation's name
 * in the script's own list, and the tests compare both. The music switch acts on volume while the
 * loop keeps running on the scene clock. Stored settings are read at start, so a test that changes
 * them restarts the scene afterwards.
 */
#include "presentation/sound_script.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/building_types.hpp"
#include "records/local_building.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

using Calls = std::vector<std::string>;

class SoundScriptTest : public test::SceneTest {
  protected:
    SoundScript& sound() { return *SoundScript::r; }
    // Counts the starts of the track in the music source's call list, which tells a restarted loop
    // from one that merely goes on.
    int musicPlays() {
        const auto& calls = audio->music().calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "play:music"));
    }
};

TEST_F(SoundScriptTest, StartsAtTheStandardVolumesWithTheMusicPlaying) {
    EXPECT_FLOAT_EQ(audio->music().volume(), sound().musicStandVol);
    EXPECT_FLOAT_EQ(audio->effects().volume(), sound().uiStandVol);
    EXPECT_EQ(sound().musicSettingText, "Music   ON");
    EXPECT_EQ(sound().uiSettingText, "Sound effects   ON");
    EXPECT_EQ(audio->music().calls(), (Calls{"play:music"}));
}

TEST_F(SoundScriptTest, StoredSwitchesStartSilentAndSwitchingOnRestoresTheVolume) {
    scene->settings().setInt("musicOff", 1);
    scene->settings().setInt("uiOff", 1);
    // The switches take effect at start, so they have to be stored before this restart. The call
    // list begins anew with it, which is why a single play is expected below.
    restart();
    EXPECT_FLOAT_EQ(audio->music().volume(), 0);
    EXPECT_FLOAT_EQ(audio->effects().volume(), 0);
    EXPECT_EQ(sound().musicSettingText, "Music   OFF");
    EXPECT_EQ(sound().uiSettingText, "Sound effects   OFF");
    EXPECT_EQ(musicPlays(), 1);  // the loop runs on, silent

    sound().turnOnOffMusic();
    sound().turnOnOffUi();
    EXPECT_FLOAT_EQ(audio->music().volume(), sound().musicStandVol);
    EXPECT_FLOAT_EQ(audio->effects().volume(), sound().uiStandVol);
    EXPECT_EQ(sound().musicSettingText, "Music   ON");
    EXPECT_EQ(sound().uiSettingText, "Sound effects   ON");
    // The default of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(scene->settings().getInt("musicOff", -1), 0);
    EXPECT_EQ(scene->settings().getInt("uiOff", -1), 0);

    // Switching off again must silence both sources and store 1, the same state the restart began
    // with.
    sound().turnOnOffMusic();
    sound().turnOnOffUi();
    EXPECT_FLOAT_EQ(audio->music().volume(), 0);
    EXPECT_FLOAT_EQ(audio->effects().volume(), 0);
    EXPECT_EQ(sound().musicSettingText, "Music   OFF");
    EXPECT_EQ(sound().uiSettingText, "Sound effects   OFF");
    EXPECT_EQ(scene->settings().getInt("musicOff"), 1);
    EXPECT_EQ(scene->settings().getInt("uiOff"), 1);
}

TEST_F(SoundScriptTest, MusicStartsAgainOneAndAHalfSecondsAfterTheTrackEnds) {
    // The length has to be set before the loop starts, because the next start is timed from it: 10
    // + 1.5 = 11.5 s.
    audio->setClipLength("music", 10);
    sound().musicLoop();  // starts over and replaces the loop of the start step
    ASSERT_EQ(musicPlays(), 2);
    // At 11.4 s the track must not have restarted; at 11.6 s it must have. If the loop of the
    // start step were still pending, it could add a play and upset the count.
    scene->advance(11.4);
    EXPECT_EQ(musicPlays(), 2);
    scene->advance(0.2);
    EXPECT_EQ(musicPlays(), 3);
    sound().turnOnOffMusic();
    // The third play began at 11.5 s, so the fourth is due at 23 s. This advance reaches 23.1 s,
    // and the loop goes round although the music is switched off.
    scene->advance(11.5);
    EXPECT_EQ(musicPlays(), 4);
    EXPECT_EQ(audio->music().clip(), "music");
}

TEST_F(SoundScriptTest, SecondCoinSoundCutsTheFirst) {
    sound().playBuySell();
    sound().playBuySell();
    // Hiring uses the same clip without a stop before it, so it sounds over the coins already
    // playing instead of cutting them.
    sound().playHireAdvisor();
    EXPECT_EQ(audio->effects().calls(),
              (Calls{"stop", "oneShot:coins", "stop", "oneShot:coins", "oneShot:coins"}));
    EXPECT_EQ(sound().played, (Calls{"playBuySell", "playBuySell", "playHireAdvisor"}));
}

TEST_F(SoundScriptTest, EveryEffectPlaysItsClipOnTheEffectsSource) {
    // One effect: the method to call, the name it must record, its clip, and whether it first
    // stops what the effects source is playing.
    struct Case {
        void (SoundScript::*play)();
        const char* name;
        const char* clip;
        bool stopsFirst;
    };
    // Several operations share a clip, such as cancel and close panel, or game over and a lost
    // battle. The recorded name is what tells them apart, so both name and clip are checked.
    const Case cases[] = {
        {&SoundScript::playButtonPress, "playButtonPress", "button press", false},
        {&SoundScript::playClosePanel, "playClosePanel", "close panel", false},
        {&SoundScript::playCancel, "playCancel", "close panel", false},
        {&SoundScript::playCitySelection, "playCitySelection", "button press", false},
        {&SoundScript::playBldPlacement, "playBldPlacement", "building placement", false},
        {&SoundScript::playBldConstr, "playBldConstr", "building construction", true},
        {&SoundScript::playBldProd, "playBldProd", "add production", false},
        {&SoundScript::playBuySell, "playBuySell", "coins", true},
        {&SoundScript::playHireAdvisor, "playHireAdvisor", "coins", false},
        {&SoundScript::playExtraTax, "playExtraTax", "extra tax", false},
        {&SoundScript::playCollectTax, "playCollectTax", "collect", false},
        {&SoundScript::playCollectResource, "playCollectResource", "collect", false},
        {&SoundScript::playGreatProjCollect, "playGreatProjCollect", "great-project collect",
         false},
        {&SoundScript::playGreatProjComplete, "playGreatProjComplete", "great-project complete",
         false},
        {&SoundScript::playGreatProjClick, "playGreatProjClick", "shovel", false},
        {&SoundScript::playMysticalBells, "playMysticalBells", "mystical bells", false},
        {&SoundScript::playBirds, "playBirds", "birds", false},
        {&SoundScript::playOcean, "playOcean", "fishery", false},
        {&SoundScript::playDemolish, "playDemolish", "demolish", false},
        {&SoundScript::playInfoBox, "playInfoBox", "info box", false},
        {&SoundScript::playHelpBox, "playHelpBox", "help box", false},
        {&SoundScript::playMessage, "playMessage", "message", false},
        {&SoundScript::playCityHallPanel, "playCityHallPanel", "city-hall panel", false},
        {&SoundScript::playCommandsPanel, "playCommandsPanel", "commands panel", false},
        {&SoundScript::playStartCampaign, "playStartCampaign", "campaign start", false},
        {&SoundScript::playStartEpisode, "playStartEpisode", "episode start", false},
        {&SoundScript::playEpisodeComplete, "playEpisodeComplete", "episode complete", false},
        {&SoundScript::playEpisodePanel, "playEpisodePanel", "paper", false},
        {&SoundScript::playGameOver, "playGameOver", "defeat", false},
        {&SoundScript::playNextTut, "playNextTut", "next tutorial step", false},
        {&SoundScript::playDispatch, "playDispatch", "dispatch", false},
        {&SoundScript::playSendExpedition, "playSendExpedition", "send expedition", false},
        {&SoundScript::playBattlePopup, "playBattlePopup", "battle pop-up", false},
        {&SoundScript::playBattleWin, "playBattleWin", "battle win", false},
        {&SoundScript::playBattleLoose, "playBattleLoose", "defeat", false},
        {&SoundScript::playAxeHit, "playAxeHit", "battle axe", false},
        {&SoundScript::playArrowHit, "playArrowHit", "battle arrow", false},
        {&SoundScript::playPalaceUpgrade, "playPalaceUpgrade", "palace upgrade", false},
        {&SoundScript::playPalace, "playPalace", "palace", false},
    };
    for (const auto& c : cases) {
        // A restart per case empties the recorded calls and names, so the exact comparisons see
        // one effect. The script is fetched through sound() again afterwards because the restart
        // may replace the instance.
        restart();
        (sound().*c.play)();
        Calls expected;
        if (c.stopsFirst) {
            expected.push_back("stop");
        }
        // The stop, where there is one, must come before the clip; the other way round it would
        // cut the sound just started.
        expected.push_back(std::string("oneShot:") + c.clip);
        EXPECT_EQ(audio->effects().calls(), expected) << c.name;
        EXPECT_EQ(sound().played, (Calls{c.name}));
        // The effect must leave the music source alone: its list holds nothing but the play from
        // the start step.
        EXPECT_EQ(audio->music().calls(), (Calls{"play:music"})) << c.name;
    }
}

TEST_F(SoundScriptTest, TappedBuildingPlaysItsTypeOrTheConstructionClip) {
    // Palm, road and the number 200 all give birds, the clip for types without a sound of their
    // own.
    const std::pair<int, const char*> clips[] = {
        {bld::hut, "door opening"},
        {bld::mansion, "door opening"},
        {bld::market, "market"},
        {bld::civicCenterLevel3, "city hall"},
        {bld::flaxFarm, "farm"},
        {bld::warehouse, "second door opening"},
        {bld::temple, "mystical bells"},
        {bld::palace, "palace"},
        {bld::clayPit, "clay pit"},
        {bld::copperMine, "mine"},
        {bld::brickyard, "brickyard"},
        {bld::fishery, "fishery"},
        {bld::potter, "potter"},
        {bld::sculptor, "sculpting"},
        {bld::tradeStation, "trade station"},
        {bld::well, "well"},
        {bld::barracks, "barracks"},
        {bld::archeryRange, "archery range"},
        {bld::square, "chatter"},
        {bld::workshop, "workshop"},
        {bld::constructionCamp, "shovel"},
        {bld::expeditionBase, "expedition base"},
        {bld::palm, "birds"},
        {bld::road, "birds"},
        {200, "birds"},
    };
    LocalBuilding lb;
    // Completion is checked ahead of the type, so it has to be set for the type's own clip to be
    // chosen.
    lb.constCompleted = true;
    for (const auto& [type, clip] : clips) {
        // The type is stored in a byte; 200 still fits, so it arrives unchanged.
        lb.type = static_cast<std::uint8_t>(type);
        EXPECT_EQ(SoundScript::bldSelectionClip(lb), clip) << type;
    }

    lb.type = bld::market;
    // An unfinished market gives the construction clip instead of "market". Playing it also stops
    // the effects source first, so quick taps on buildings do not pile up.
    lb.constCompleted = false;
    sound().playBldSelection(lb);
    EXPECT_EQ(audio->effects().calls(), (Calls{"stop", "oneShot:building construction"}));
    EXPECT_EQ(sound().played, (Calls{"playBldSelection"}));
}

}  // namespace
}  // namespace nc
