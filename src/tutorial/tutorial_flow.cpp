/*
 * Moves the tutorial from step to step. checkStep asks stepDone whether the current goal holds,
 * reading the city and world through the handlers and the goods from the inventory; if so it
 * starts a timed routine that calls nextStep. nextStep saves the new number, opens the buildings
 * that belong to it and shows the next explanation. The step and indicator numbers live in the
 * settings store, which is how lightStart resumes and resetTutorial starts over. The handlers must
 * be filled before any of this runs.
 */
#include <algorithm>

#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "records/building_types.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

// With 20 steps these are 19 and 18, so a currentStep above lastStepBeforeEnd means the end step.
constexpr int lastStep = TutorialScript::stepCount - 1;
constexpr int lastStepBeforeEnd = lastStep - 1;
// The tutorial world's cities that the steps look at.
constexpr std::size_t lahun = 1;
constexpr std::size_t gebtu = 2;
constexpr std::size_t maghareh = 3;

platform::SettingsStore& settings() {
    return platform::Services::r->settings();
}

platform::Scheduler& scheduler() {
    return platform::Services::r->scheduler();
}

// Null when the world has fewer cities than the index asks for; callers then treat the goal as not
// met. The pointer leads into the world's own list, so use it at once and don't keep it.
const City* cityAt(const TutorialScript& tutorial, std::size_t index) {
    const auto& cities = tutorial.handlers.cities();
    return index < cities.size() ? &cities[index] : nullptr;
}

}  // namespace

void TutorialScript::lightStart() {
    tutorialActive = true;
    defineSteps();
    TimeScript::r->play = true;
    handlers.hideEpisodePanel();
    // A stored step outside the list (an edited or damaged store) resumes at the nearest end.
    currentStep = std::clamp(settings().getInt(stepKey, 0), 0, lastStep);
    // The default -1 lies below every indicator number, so the first listen(0) gets through its
    // check for a higher number.
    indStep = settings().getInt(indStepKey, -1);
    tutorialSection.cornerElementShown = true;
    tutorialSection.largePanel.shown = true;
    tutorialSection.smallPanel.shown = true;
    tutorialSection.hiddenPanel.shown = false;
    openLargePanel();
    handlers.openCat(0);
    // Hides and locks everything, then opens what the resumed step has earned: at step 8 that is
    // the market up to the trade station.
    setLimitations(false);
    // setLimitations has just locked the menu again, so a tutorial that had already reached its
    // final unlock needs everything reopened.
    if (indStep == finalUnlock || currentStep > lastStepBeforeEnd) {
        endUnlock();
    }
}

void TutorialScript::resetTutorial() {
    // An advance still waiting belongs to the progress being thrown away.
    scheduler().stopRoutine(nextStepRoutine);
    hasGottenMarbleGift = false;
    bldIndHasRepeated = false;
    // Only the stored step goes back to 0 here; currentStep takes it up when lightStart next reads
    // the store.
    settings().setInt(stepKey, 0);
    for (auto& indicator : indContainer) {
        indicator.shown = false;
    }
    indStep = -1;
    settings().setInt(indStepKey, -1);
}

// Leaves the stored step and indicator alone, so a later lightStart resumes where the player
// stopped. The world button and the building menu are opened again because setLimitations may have
// hidden them.
void TutorialScript::leaveTutorial() {
    // Nor may a waiting advance open its panel over the next campaign.
    scheduler().stopRoutine(nextStepRoutine);
    for (auto& indicator : indContainer) {
        indicator.shown = false;
    }
    tutorialActive = false;
    tutorialSection.largePanel.shown = false;
    tutorialSection.smallPanel.shown = false;
    tutorialSection.cornerElementShown = false;
    handlers.cornerButtons().worldButtonShown = true;
    showAllBuildings();
}

void TutorialScript::endUnlock() {
    showAllBuildings();
    handlers.showCity(static_cast<int>(lahun));
}

void TutorialScript::showAllBuildings() {
    auto& categories = handlers.buildingMenu().categories;
    for (std::size_t cat = 0; cat < categories.size(); ++cat) {
        auto& buttons = categories[cat].buttons;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // The culture list's second button stays out of the menu for good.
            buttons[i].shown = !(cat == 3 && i == 1);
            buttons[i].locked = false;
        }
    }
}

bool TutorialScript::stepDone() const {
    const TutorialStep* step = current();
    if (!step) {
        return false;
    }
    const Items& items = InventoryScript::r->items;
    // Neither kind is finished by polling: closing the panel advances an information step, and
    // nothing follows the end step.
    switch (step->type) {
        case goalTypes::next:
        case goalTypes::end:
            return false;
        // Counts are compared with >=, so buildings finished before their step began count too and
        // the step can pass at its first check.
        case goalTypes::buildMarket:
            return handlers.completedOf(bld::market) >= step->goal;
        case goalTypes::buildShackInMarketZone:
            return handlers.housesWithMarketAccess() >= step->goal;
        case goalTypes::buildWell:
            return handlers.completedOf(bld::well) >= step->goal;
        case goalTypes::buildFarm:
            return handlers.completedOf(bld::grainFarm) >= step->goal;
        case goalTypes::activeClayPits:
            return handlers.activeOf(bld::clayPit) >= step->goal;
        case goalTypes::activeTradeStation:
            return handlers.activeOf(bld::tradeStation) >= step->goal;
        case goalTypes::stoneAmount:
            return items.stoneStockpile >= step->goal;
        case goalTypes::tradeWithGebtu: {
            const City* city = cityAt(*this, gebtu);
            return city && city->canTrade;
        }
        case goalTypes::hireAdvisor:
            return handlers.firstAdvisorHired();
        case goalTypes::brickAmount:
            return items.brickStockpile >= step->goal;
        case goalTypes::greatProj:
            return handlers.greatProjectComplete();
        case goalTypes::complete:
            return handlers.campaignCompleted();
        case goalTypes::explore: {
            const City* city = cityAt(*this, maghareh);
            return city && !city->undiscovered;
        }
    }
    return false;
}

void TutorialScript::checkStep() {
    if (!tutorialActive || !stepDone()) {
        return;
    }
    // The first advance to wake does the step; one already waiting wakes first, so a second
    // would only advance the same step again.
    auto& clock = scheduler();
    if (clock.routineRunning(nextStepRoutine)) {
        return;
    }
    // The wait is 2 seconds, or 2.5 after the great project. It is worked out now and captured by
    // value, while current() is still the finished step.
    const double wait =
        nextStepSeconds + (current()->type == goalTypes::greatProj ? greatProjectExtraSeconds : 0);
    clock.startRoutine(
        nextStepRoutine, [wait] { return wait; },
        [this] {
            // The routine stops itself first, so one start gives one advance. The goal is not
            // tested again: stone spent during the wait doesn't hold the step back.
            scheduler().stopRoutine(nextStepRoutine);
            nextStep();
        });
}

void TutorialScript::nextStep() {
    if (!tutorialActive || currentStep >= lastStep) {
        return;
    }
    ++currentStep;
    settings().setInt(stepKey, currentStep);
    // True only adds openings; nothing already open is locked again.
    setLimitations(true);
    // The end step gets its texts only: no pause, no panel opened and no sound.
    if (current()->type == goalTypes::end) {
        updateSmallPanel();
        updateLargePanel();
        return;
    }
    openLargePanel();
    SoundScript::r->playNextTut();
}

}  // namespace nc
