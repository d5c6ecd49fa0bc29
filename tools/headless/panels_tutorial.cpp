/*
 * Describes the tutorial's two text panels and its overall state, including what the tutorial
 * currently lets the player build. Most fields copy one member of TutorialScript; the indicator
 * target and the two type lists are worked out by helpers that scan the indicators and the
 * building menu. The helpers reach the singleton, so they are called only from inside a field's
 * lambda.
 */
#include <string>
#include <vector>

#include "panel_groups.hpp"
#include "platform/services.hpp"
#include "record_visitors.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc::headless {

namespace {

const TutorialScript& tutor() {
    return *TutorialScript::r;
}

// The menu's types whose buttons stand, or stand locked, in category order.
std::vector<int> menuTypes(bool locked) {
    std::vector<int> types;
    for (const auto& category : tutor().handlers.buildingMenu().categories) {
        for (const auto& button : category.buttons) {
            // The two flags are tested separately: a button with both set appears in both lists,
            // and one with neither set appears in none.
            if (locked ? button.locked : button.shown) {
                types.push_back(button.type);
            }
        }
    }
    return types;
}

// The first shown indicator in container order wins, later ones are ignored, and an empty string
// comes back when none is shown.
std::string shownTarget() {
    for (const auto& indicator : tutor().indContainer) {
        if (indicator.shown) {
            return indicator.target;
        }
    }
    return {};
}

template <class V>
void largePanel(V& v) {
    v("shown", [] { return tutor().tutorialSection.largePanel.shown; });
    v("text", [] { return tutor().tutorialSection.largePanel.text; });
    v("picture", [] { return tutor().tutorialSection.largePanel.picture; });
}

template <class V>
void smallPanel(V& v) {
    v("shown", [] { return tutor().tutorialSection.smallPanel.shown; });
    v("text", [] { return tutor().tutorialSection.smallPanel.text; });
}

template <class V>
void indicator(V& v, const TutorialIndicatorView& view) {
    v("shown", [&] { return view.shown; });
    v("target", [&] { return view.target; });
}

template <class V>
void tutorialState(V& v) {
    v("step", [] { return tutor().currentStep; });
    v("indStep", [] { return tutor().indStep; });
    v("cornerElementShown", [] { return tutor().tutorialSection.cornerElementShown; });
    v("hiddenPanelShown", [] { return tutor().tutorialSection.hiddenPanel.shown; });
    v("testText", [] { return tutor().tutorialSection.testText.text; });
    v.list(
        "indicators", [] { return tutor().indContainer; }, indicator<V>, "indicator 0 first");
    // Shortcut for the common question; the list above still holds every indicator, shown or not.
    v("indicatorTarget", [] { return shownTarget(); });
    v("availableTypes", [] { return menuTypes(false); });
    v("lockedTypes", [] { return menuTypes(true); });
    v("worldButtonShown", [] { return tutor().handlers.cornerButtons().worldButtonShown; });
    // True while the scheduler still runs the next-step routine, so a script can tell a step that
    // is about to change from one that waits for the player.
    v("nextStepWaiting", [] {
        return platform::Services::r->scheduler().routineRunning(TutorialScript::nextStepRoutine);
    });
}

}  // namespace

template <class V>
void tutorialPanels(V& v) {
    v.panel("tutorialLargePanel", largePanel<V>, "the current step's explanation");
    v.panel("tutorialSmallPanel", smallPanel<V>, "the current step's task");
    v.panel("tutorial", tutorialState<V>,
            "the step, the indicators and what the building menu and the corner offer");
}

template void tutorialPanels(RecordWriter&);
template void tutorialPanels(FieldLister&);

}  // namespace nc::headless
