#pragma once

#include <string>

#include "campaign/city_history.hpp"
#include "records/campaign.hpp"
#include "records/episode.hpp"
#include "records/game_start_view.hpp"
#include "records/goals_view.hpp"
#include "records/great_project_view.hpp"
#include "records/history_panel_view.hpp"
#include "records/menus_view.hpp"
#include "records/view.hpp"

namespace nc {

// Start-up, saving and the campaign: the current campaign and episode, and the calls that the
// clock and the store make.
class GlobalScript {
  public:
    static GlobalScript* r;

    Campaign currentCampaign;
    bool freeMode = false;
    std::string selectedCamp;
    bool checkFps = false;
    // A great project exists and is not complete: construction camps may take orders.
    bool canBuildGreatProject = false;

    // The episode being played: the very element episodes[currentEpisodeIndex] of the current
    // campaign, so that changes to it are saved with the campaign. Without a campaign (or with
    // an index past the list) it is an empty episode, fresh at every call.
    Episode& currentEpisode();
    const Episode& currentEpisode() const;

    // A city's two save files: the state as it stands, and the state at the episode's start,
    // to which a restart or a lost game returns. A sandbox city's files are numbered 2 higher.
    static constexpr int currentSave = 0;
    static constexpr int episodeCheckpoint = 1;
    // The number in the file name of `slot` for the campaign being played.
    int saveVersion(int slot) const { return slot + (currentCampaign.sandbox ? 2 : 0); }

    void start();
    void save(int version);
    void midMonthlyEvents();
    void monthlyEvents();
    void checkgoals();
    void checkChallenges();
    void checkEpisodeModifiers();
    void updateGreatProject(bool fromLoad);

    void readCampaign(const std::string& campName, int eNr);
    void applyEpisode(bool fromLoad);

    // ---- Goals, challenges and the great project ----
    bool epDone = false;  // all goals held at the last evaluation; not saved
    PanelView epComplIndicator;
    EpisodeGoalsView episodeGoals;  // the goals area of the episode panel
    ChallengesPanelView challangesPanel;
    int greatProjProg = 0;  // percent, 0..100
    bool greatProjectComplete = false;
    GreatProjectView greatProjectContainer;
    static constexpr const char* greatProjectTweenTag = "greatProjectBlocks";
    static constexpr double blockRiseSeconds = 2;
    static constexpr float blockRiseDepth = 3;

    // Placed buildings of a catalogue type whose `active` flag is set.
    int nrOfActiveBlds(int type) const;
    void checkHeroChallange();
    void openChallenges();
    void openChallenge(const std::string& chal);
    // Makes the project's blocks from the city scene entered last, the foundation shown and the
    // rest waiting below ground; false when the city has no great project.
    bool buildGreatProjectContainer();
    // A developer button: one unit of progress, as if collected.
    void testGreatProj();
    // ---- end of goals, challenges and the great project ----
    // ---- Start-up, saving and loading, the episode flow and the menus ----
    bool fromTut = false;
    bool isRestart = false;
    bool canStart = false;
    std::string selectedSandboxCity;
    EpisodePanelView episodePanel;
    PanelView resetEpPanel;
    GameOverPanelView gameOverPanel;
    MenuScreenView menuScreen;
    CampSelectionView campSelection;
    SandboxMenuView sandboxMenu;
    // The frame-rate measurement and the quality it chooses.
    DisplaySettingsView display;
    DiagnosticsView diagnostics;
    int calcsDone = 0;
    int frameCount = 0;
    float dt = 0;
    float fps = 0;
    float updateRate = 1;  // measurements per second
    // The rows of the city being played, written beside its saves, and the page that draws them.
    CityHistory history;
    HistoryPanelView historyPanel;
    void openHistory();
    void closeHistory();
    // Which chart the page shows; the host keeps it to the charts it has.
    void showHistoryChart(int chart);
    // The month whose values the page shows, by its index in the rows; any other index, none.
    void pickHistoryRow(int row);
    // A save that could not be written has been told to the player; cleared by the next success.
    bool saveFailureTold = false;

    static constexpr const char* recentSaveKey = "recentSave";
    static constexpr const char* tutorialCampaign = "Zawty campaign";
    static constexpr const char* titleBlinkTag = "episodeTitleBlink";

    // `fileName` is the name of a save file in the data folder, never a path. `backupLoad` is
    // not read; every caller passes `startup` true and `returnCity` false.
    void load(const std::string& fileName, bool startup, const std::string& backupLoad,
              bool returnCity);
    void removeSaveFile(const std::string& city, int version);
    // Every key of the settings store and every file of the game's own data folder.
    void deleteAllProgressFiles();
    void changeRecentSave();
    void switchWater();
    // Once per rendered frame, with its duration in seconds; measures only while checkFps.
    void fpsCalc(float frameSeconds);
    void autoQual();

    void nextEpisode();
    void resetEpisode(bool gameOver);
    void resetGame();
    void gameOver(int type);
    void closeGameOverPanel();
    void startCamp();
    void continueCamp();
    void welcomeText();
    // One scripted event of the current episode, fired now.
    void applyEpisodeModifier(EpisodeModifier& modifier);

    void openCampSelection();
    void returnFromCampSelection();
    void selectCamp(const std::string& camp);
    // The campaign page's start button.
    void startCampButton();
    // The "no" of the question before a campaign or sandbox with a save starts anew; the "yes"
    // is startCamp or startSandboxCity(false).
    void cancelRestart();
    void openSandboxMenu();
    // The sandbox page's back button: the menu's main page again.
    void returnFromSandboxMenu();
    void selectSandboxCity(const std::string& city);
    void startSandboxCity(bool initial);
    void continueSandboxCity();
    void setFreeModeSwitch(bool on);
    // "player" from the corner button, "start" for a fresh episode.
    void openEpisodePanel(const std::string& type);
    void closeEpisodePanel();
    void openScreenShotUI();
    // The menu screen over the city: opening it from the city saves the city first; closing
    // it goes back to the city as it was left.
    void openMenuScreen();
    void closeMenuScreen();
    // Whether the game opens on the menu screen rather than in the city, as the player chose.
    bool startsOnMenu() const;
    void setStartOnMenu(bool on);
    static constexpr const char* startOnMenuKey = "startOnMenu";
    // ---- end of start-up, saving, the episode flow and the menus ----

  private:
    // Puts the menu screen up with its main page and holds the days while it is up.
    void showMenuScreen();
    Episode noEpisode_;
    bool menuHeldTime_ = false;  // the menu paused the days, so closing it lets them run
};

}  // namespace nc
