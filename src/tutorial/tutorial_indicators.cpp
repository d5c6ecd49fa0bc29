#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "records/building_types.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

// The indicator that asks for a pause button press would point at a clock that already stands.
constexpr int timeButtonIndicator = 6;

}  // namespace

std::string TutorialScript::indicatorTarget(int index) const {
    switch (index) {
        case 0:  // open the building menu for the market, then the well
        case 7:  // and for the trade station
            return "buildButton";
        case 1:
            return "typeButton:" + std::to_string(currentStep <= 1 ? bld::market : bld::well);
        case 2:
            return "buildTypeButton";
        case 3:
            return "confirmPlacement";
        case 4:
            return "categoryTab:1";
        case 5:
            return "categoryTab:2";
        case timeButtonIndicator:
            return "timeButton";
        case 8:
            return "worldButton";
        default:
            return {};
    }
}

void TutorialScript::listen(int newIndStep) {
    if (!tutorialActive || newIndStep <= indStep) {
        return;
    }
    indStep = newIndStep;
    for (auto& indicator : indContainer) {
        indicator.shown = false;
    }
    if (indStep == finalUnlock) {
        handlers.closeBuildingMenu();
        endUnlock();
    } else if (indStep >= 0 && indStep < tutorialIndicatorCount) {
        auto& indicator = indContainer[static_cast<std::size_t>(indStep)];
        indicator.target = indicatorTarget(indStep);
        indicator.shown = indStep != timeButtonIndicator || TimeScript::r->play;
    }
    writeIndStep();
}

void TutorialScript::clearInds() {
    if (!tutorialActive) {
        return;
    }
    for (auto& indicator : indContainer) {
        indicator.shown = false;
    }
}

void TutorialScript::writeIndStep() {
    platform::Services::r->settings().setInt(indStepKey, indStep);
}

}  // namespace nc
