/*
 * Holds what the other tutorial code looks up by step number: the picture of each step and the
 * step record itself.
 */
#include "tutorial/tutorial_script.hpp"

#include <utility>

namespace nc {

TutorialScript* TutorialScript::r = nullptr;

TutorialStep::TutorialStep(goalTypes t, int g, std::string lTxt, std::string sTxt)
    : type(t), goal(g), longTxt(std::move(lTxt)), shortTxt(std::move(sTxt)) {}

// The position is the step number: step 9 shows "worldMapSprite". A name too few would still
// compile and leave a null pointer at the end.
const std::array<const char*, TutorialScript::stepCount>& TutorialScript::stepPictures() {
    static const std::array<const char*, stepCount> pictures{
        "welcomeSprite",           "buildMarketSprite", "buildWellSprite",    "householdsSprite",
        "buildShackSprite",        "FarmSprite",        "detailsPanelSprite", "lumberMillSprite",
        "buildTradeStationSprite", "worldMapSprite",    "buyStoneSprite",     "warehouseSprite",
        "advisorSprite",           "authoritySprite",   "sculptureSprite",    "barracksSprite",
        "exploreSprite",           "greatProjSprite",   "nextEpSprite",       "tutDoneSprite",
    };
    return pictures;
}

// Null while steps is empty, before defineSteps has run, so callers test the result.
const TutorialStep* TutorialScript::current() const {
    if (currentStep < 0 || static_cast<std::size_t>(currentStep) >= steps.size()) {
        return nullptr;
    }
    return &steps[static_cast<std::size_t>(currentStep)];
}

}  // namespace nc
