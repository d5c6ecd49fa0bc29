/*
 * Describes the clock's controls and the store's displays as named fields. clockAndStorePanels
 * registers the panels: the time button, the pause panel and the day slider read TimeScript, the
 * rest read InventoryScript. The singletons are reached inside the lambdas, so listing the field
 * names touches neither.
 */
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "panel_groups.hpp"
#include "record_visitors.hpp"

namespace nc::headless {

namespace {

// Shares its name with the C library's time, but the lookup finds this one first, so time() in
// this file means the clock script.
const TimeScript& time() {
    return *TimeScript::r;
}

const InventoryScript& store() {
    return *InventoryScript::r;
}

template <class V>
void timeButton(V& v) {
    v("monthText", [] { return time().timeButton.monthText; });
    v("playingIndicatorShown", [] { return time().timeButton.playingIndicatorShown; });
    v("pausedIndicatorShown", [] { return time().timeButton.pausedIndicatorShown; });
    v("speedText", [] { return time().timeButton.speedText; });
}

template <class V>
void pausePanel(V& v) {
    v("shown", [] { return time().pausePanel.shown; });
    v("hintShown", [] { return time().pausePanel.hintShown; });
    v("hintText", [] { return time().pausePanel.hintText; });
}

template <class V>
void daySlider(V& v) {
    // Recorded with its limits, since the value alone does not tell how far along the slider
    // stands.
    v("value", [] { return time().daySlider.value; });
    v("minValue", [] { return time().daySlider.minValue; });
    v("maxValue", [] { return time().daySlider.maxValue; });
}

template <class V>
void topBar(V& v) {
    // One text holds all the lines, so a reader has to split it to get a single figure.
    v("text", [] { return store().topList.text; });
}

template <class V>
void storagePanel(V& v) {
    v("totalText", [] { return store().totalStorageText.text; });
    v("resourceList", [] { return store().resourceList.text; });
    v("barValue", [] { return store().storageBar.value; });
    v("barMax", [] { return store().storageBar.maxValue; });
    v("barColor", [] { return store().storageBar.color; });
}

template <class V>
void throwPanel(V& v) {
    v("shown", [] { return store().throwPanel.shown; });
    v("title", [] { return store().throwPanel.title; });
    // The rows go to the visitor whole, in the order the panel holds them.
    v("rows", [] { return store().throwPanel.rows; });
}

}  // namespace

template <class V>
void clockAndStorePanels(V& v) {
    v.panel("timeButton", timeButton<V>);
    v.panel("pausePanel", pausePanel<V>);
    v.panel("daySlider", daySlider<V>);
    v.panel("topBar", topBar<V>, "treasury, authority, axemen, archers, a line each");
    v.panel("storagePanel", storagePanel<V>);
    v.panel("throwPanel", throwPanel<V>, "the eight goods in display order");
}

template void clockAndStorePanels(RecordWriter&);
template void clockAndStorePanels(FieldLister&);

}  // namespace nc::headless
