/*
 * Moves the player between episodes and campaigns: going on, restarting, losing, starting and
 * continuing. Starting, continuing and restarting empty the running game with resetGame, then read
 * or load the new state and bring clock, panels and tutorial into line with it. Whatever is needed
 * from the old campaign has to be copied before resetGame, which replaces currentCampaign with an
 * empty one. Going on and restarting both end by saving the episode checkpoint, the save a restart
 * loads.
 */
#include <set>
#include <string>

#include "campaign/campaign_maker.hpp"
#include "campaign/campaign_menus.hpp"
#include "campaign/global_script.hpp"
#include "campaign/saved_games.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "tutorial/tutorial_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

// reset is true when an episode starts or restarts and false when a save is continued, where the
// tutorial's progress is not reset. Entering another city ends a tutorial that is still active.
void startOrLeaveTutorial(const std::string& cityName, bool reset) {
    auto& tutorial = *TutorialScript::r;
    if (cityName == "Zawty") {
        if (reset) {
            tutorial.resetTutorial();
        }
        tutorial.lightStart();
    } else if (tutorial.tutorialActive) {
        tutorial.leaveTutorial();
    }
}

void resumeMusic() {
    if (platform::Services::r->settings().getInt(SoundScript::musicOffKey) != 1) {
        platform::Services::r->audio().music().play();
    }
}

}  // namespace

void GlobalScript::nextEpisode() {
    auto& time = *TimeScript::r;
    // Once the campaign is completed there is no episode to go on to, so a further call leads to
    // the campaign selection instead.
    if (currentCampaign.completed) {
        if (TutorialScript::r->tutorialActive) {
            fromTut = true;
        }
        openCampSelection();
        menuScreen.mainPageShown = false;
        menuScreen.shown = true;
        // The completion page keeps the days paused: going back to the city from the menu must
        // not let them run.
        menuHeldTime_ = false;
        SoundScript::r->playButtonPress();
        return;
    }
    const auto episodes = currentCampaign.episodes.size();
    // With 3 episodes, index 1 gives 2 < 3 and goes on, while index 2 gives 3 < 3 and completes
    // the campaign. The episode's own index is compared but currentEpisodeIndex is raised, so the
    // two must agree.
    if (currentEpisode().index + 1u < episodes) {
        ++currentCampaign.currentEpisodeIndex;
        // Cleared before applyEpisode, which ends by checking goals and would otherwise meet the
        // status of the previous episode's goals.
        episodeGoals.status.clear();
        applyEpisode(false);
    } else {
        currentCampaign.completed = true;
        currentCampaign.campDuration = time.totalMonths;
        if (TutorialScript::r->tutorialActive) {
            TutorialScript::r->checkStep();
        }
        std::set<std::string> written;
        for (const Episode& episode : currentCampaign.episodes) {
            if (written.insert(episode.cityName).second) {
                platform::Services::r->settings().setInt(episode.cityName + " done", 1);
            }
        }
        // Runs after the loop because a key just written may be the last one the Pharaoh challenge
        // was waiting for.
        checkHeroChallange();
    }
    time.oldPlay = true;
    openEpisodePanel("start");
    SoundScript::r->playStartEpisode();
    // Saved last, so the checkpoint holds the new episode as applied, or the campaign marked as
    // completed.
    save(episodeCheckpoint);
}

void GlobalScript::resetEpisode(bool gameOver) {
    // A copy, not a reference: resetGame below empties the campaign that holds this name. The
    // checkpoint's name is worked out before the reset for the same reason.
    const std::string cityName = currentEpisode().cityName;
    const std::string checkpoint = checkpointOf({cityName, saveVersion(episodeCheckpoint)});
    resetGame();
    auto& time = *TimeScript::r;
    // After a game over the clock is not started here; closeGameOverPanel does that once the
    // player has seen the message.
    if (!gameOver) {
        SoundScript::r->playStartCampaign();
        time.play = true;
        time.forced = false;
    }
    time.updateTimeUI(true);
    UIScript::r->mainUi.shown = true;
    load(checkpoint, true, "", false);
    epComplIndicator.shown = false;
    episodePanel.shown = false;
    resetEpPanel.shown = false;
    InventoryScript::r->updateAllValueUIs();
    startOrLeaveTutorial(currentEpisode().cityName, true);
    save(episodeCheckpoint);
}

// Leaves currentCampaign without episodes, so a caller has to read or load a campaign before it
// uses currentEpisode() again.
void GlobalScript::resetGame() {
    TimeScript::r->loadTime(0);
    auto& world = *WorldScript::r;
    world.createCities({});
    world.waitingInterractions.clear();
    world.conflictData = ConflictData{};
    world.expeditionData = ExpeditionData{};
    world.lastAiAttack = -1;
    InventoryScript::r->items = Items{};
    // The city's model goes with the city; the next city entered brings its own.
    ConstructionScript::r->cityScene = CityScene{};
    epComplIndicator.shown = false;
    currentCampaign = Campaign{};
    freeMode = false;
    ConstructionScript::r->resetValuesForNewCity();
    ConstructionScript::r->openCat(0);
}

void GlobalScript::gameOver(int type) {
    TimeScript::r->forcePause();
    // The episode is restored before the panel is shown, so closing the panel only has to start
    // the clock and the music.
    resetEpisode(true);
    gameOverPanel.shown = true;
    gameOverPanel.text = std::string("Game over!<size=34>\n") + StandardColors::r->mediumGreyTxt +
                         (type == 0 ? "You were ousted by a foreign power!" : "");
    SoundScript::r->playGameOver();
    platform::Services::r->audio().music().pause();
}

void GlobalScript::closeGameOverPanel() {
    gameOverPanel.shown = false;
    SoundScript::r->playClosePanel();
    resumeMusic();
    TimeScript::r->play = true;
    TimeScript::r->forced = false;
    TimeScript::r->updateTimeUI(false);
}

void GlobalScript::startCamp() {
    // A name that is no campaign starts nothing and keeps the game being played.
    if (!CampaignMaker::r->make(selectedCamp)) {
        platform::Services::r->log().write("ERROR: no campaign named '" + selectedCamp + "'");
        return;
    }
    auto& time = *TimeScript::r;
    // The old game is gone from here on, which is why the campaign's name is checked before this
    // point.
    resetGame();
    fromTut = false;
    time.updateTimeUI(true);
    time.oldPlay = true;
    UIScript::r->mainUi.shown = true;
    campSelection.shown = false;
    menuScreen.mainPageShown = true;
    menuScreen.shown = false;
    readCampaign(selectedCamp, 0);
    openEpisodePanel("start");
    InventoryScript::r->updateAllValueUIs();
    time.updateTimeUI(true);
    SoundScript::r->playStartCampaign();
    // Can be read only after readCampaign, as the reset left no episode to take a city from.
    const std::string cityName = currentEpisode().cityName;
    startOrLeaveTutorial(cityName, true);
    CameraScript::r->setStartCam(cityName);
}

void GlobalScript::continueCamp() {
    // Saves are looked up by city, so the campaign's name is first turned into its city.
    const std::string save = mostRecentSave(recentSaveKey, menus::cityOfCampaign(selectedCamp));
    auto& time = *TimeScript::r;
    resetGame();
    fromTut = false;
    time.play = true;
    time.forced = false;
    time.updateTimeUI(true);
    UIScript::r->mainUi.shown = true;
    campSelection.shown = false;
    menuScreen.mainPageShown = true;
    menuScreen.shown = false;
    load(save, true, "", false);
    episodePanel.shown = false;
    InventoryScript::r->updateAllValueUIs();
    const std::string cityName = currentEpisode().cityName;
    startOrLeaveTutorial(cityName, false);
    checkgoals();
    SoundScript::r->playStartCampaign();
    CameraScript::r->setStartCam(cityName);
}

void GlobalScript::welcomeText() {}

}  // namespace nc
