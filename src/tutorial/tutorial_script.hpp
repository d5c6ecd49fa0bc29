#pragma once

namespace nc {

// The tutorial's guided steps; for now the state the clock's pause panel reads.
class TutorialScript {
  public:
    static TutorialScript* r;

    bool tutorialActive = false;
    int currentStep = 0;
    int indStep = 0;

    void checkStep();
    void listen(int newIndStep);
    void clearInds();
    void resetTutorial();
    void lightStart();
    void leaveTutorial();
};

}  // namespace nc
