#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "records/city.hpp"
#include "records/panel_view.hpp"
#include "records/tutorial_view.hpp"
#include "records/world_map_view.hpp"

namespace nc {

// How a step is finished.
enum class goalTypes : int {
    next = 0,  // the player closes the explanation
    end = 1,   // never: the last step
    buildMarket = 2,
    buildShackInMarketZone = 3,
    buildWell = 4,
    buildFarm = 5,
    activeClayPits = 6,
    activeTradeStation = 7,
    stoneAmount = 8,
    tradeWithGebtu = 9,
    hireAdvisor = 10,
    brickAmount = 11,
    greatProj = 12,
    complete = 13,
    explore = 14,
};

struct TutorialStep {
    goalTypes type = goalTypes::next;
    int goal = 0;
    std::string longTxt;   // the explanation, rich text
    std::string shortTxt;  // the task; empty for an information step

    TutorialStep(goalTypes t, int g, std::string lTxt, std::string sTxt);
};

// The guided steps of the tutorial campaign in Zawty: their panels, the buildings they open and
// the arrows that point at the next button to press.
class TutorialScript {
  public:
    static TutorialScript* r;

    static constexpr const char* stepKey = "tutorialStep";
    static constexpr const char* indStepKey = "indStep";
    static constexpr const char* nextStepRoutine = "nextStep";
    static constexpr int stepCount = 20;
    static constexpr int finalUnlock = 100;  // the indicator number of the final unlock
    static constexpr double nextStepSeconds = 2;
    static constexpr double greatProjectExtraSeconds = 0.5;

    // The city, the world and the campaign stand above the tutorial: what it reads and changes
    // of them, the scene fills in.
    struct Handlers {
        std::function<int(int type)> placedOf;     // placed buildings of a type, finished or not
        std::function<int(int type)> completedOf;  // finished buildings of a type
        std::function<int(int type)> activeOf;     // finished buildings of a type at work
        std::function<int()> housesWithMarketAccess;
        std::function<const std::vector<City>&()> cities;
        std::function<bool()> firstAdvisorHired;
        std::function<bool()> greatProjectComplete;
        std::function<bool()> campaignCompleted;
        std::function<void()> checkgoals;
        // Type information off, the highlight reset, no type selected, the menu closed.
        std::function<void()> closeBuildingMenu;
        std::function<void(int cat)> openCat;
        std::function<void()> hideEpisodePanel;
        std::function<BldCatPanelView&()> buildingMenu;
        std::function<CornerButtonsView&()> cornerButtons;
        std::function<bool()> worldOpen;
        std::function<void(int index)> showCity;  // visible, with its icon
    } handlers;

    TutorialSectionView tutorialSection;
    TutorialIndicatorsView indContainer;  // indicator i is indContainer[i]

    bool tutorialActive = false;
    bool hasGottenMarbleGift = false;
    bool bldIndHasRepeated = false;  // the well step has shown the build indicator again
    int rapidStep = 0;
    int currentStep = 0;  // saved under "tutorialStep"
    std::vector<TutorialStep> steps;
    int indStep = -1;  // the last indicator shown; saved under "indStep"
    // The developer's controls below do nothing in a player's game.
    bool developerControls = false;

    // Step i shows picture i.
    static const std::array<const char*, stepCount>& stepPictures();

    void defineSteps();
    void lightStart();
    void resetTutorial();
    void leaveTutorial();
    void endUnlock();

    // Whether the current step's condition holds now.
    bool stepDone() const;
    void checkStep();
    // One advance of the step; what the timed routine runs when it wakes.
    void nextStep();

    void openLargePanel();
    void closeLargePanel();
    void openSmallPanel();
    void closeSmallPanel();
    void updateSmallPanel();
    void updateLargePanel();

    void setLimitations(bool justEnable);

    void listen(int newIndStep);
    void clearInds();
    // What indicator `index` points at at the current step.
    std::string indicatorTarget(int index) const;

    void debugSkip(int step);
    void debugGradualSkip(bool forward);
    void rapidTextUpdate(bool forward);
    void inGameTut(const std::string& name);

  private:
    const TutorialStep* current() const;
    void showAllBuildings();
    void writeIndStep();
};

}  // namespace nc
