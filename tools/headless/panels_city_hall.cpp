/*
 * Describes the city hall's panels and the panel for taking workers, as named fields whose values
 * are fetched from ConstructionScript when the visitor asks. cityHallPanels registers the four
 * panels; entries, slots and buttons have small describers applied through v.list and v.record.
 * Beside what the panels display, the records carry the script's own state, such as the hired
 * advisors and the last extra tax.
 */
#include "city/construction_script.hpp"
#include "panel_groups.hpp"
#include "record_visitors.hpp"

namespace nc::headless {

namespace {

const ConstructionScript& city() {
    return *ConstructionScript::r;
}

template <class V>
void takeWorkerEntry(V& v, const TakeWorkerEntry& entry) {
    v("bldName", [&] { return entry.bldName; });
    v("type", [&] { return entry.type; });
    v("shown", [&] { return entry.shown; });
}

template <class V>
void takeWorkerPanel(V& v) {
    v("shown", [] { return city().takeWorkerPanel.shown; });
    // The note tells the reader which order to expect. Nothing here sorts, so the entries come out
    // as the panel holds them.
    v.list(
        "entries", [] { return city().takeWorkerPanel.entries; }, takeWorkerEntry<V>,
        "alphabetically");
}

template <class V>
void hallButton(V& v, const CityHallButtonView& button) {
    // There is no shown field for these buttons; their state is told by the text, the tint and
    // interactable.
    v("text", [&] { return button.text; });
    v("tint", [&] { return button.tint; });
    v("interactable", [&] { return button.interactable; });
}

template <class V>
void advisorSlot(V& v, const AdvisorSlotView& slot) {
    v("icon", [&] { return slot.icon; });
    v("name", [&] { return slot.name; });
    v("tint", [&] { return slot.tint; });
}

template <class V>
void cityHallPanel(V& v) {
    v("shown", [] { return city().cityHallPanel.shown; });
    v.record(
        "expandButton", [] { return city().cityHallPanel.expandButton; }, hallButton<V>);
    v.record(
        "extraTaxButton", [] { return city().cityHallPanel.extraTaxButton; }, hallButton<V>);
    v.list(
        "slots", [] { return city().cityHallPanel.slots; }, advisorSlot<V>);
    // The script's own record of who is hired, while slots above is what the panel displays.
    v("hiredAdvisors", [] { return city().hiredAdvisors; });
    v("extraTaxAmount", [] { return city().extraTaxAmount; });
    v("lastExtraTax", [] { return city().lastExtraTax; });
}

template <class V>
void advisorEntry(V& v, const AdvisorEntryView& entry) {
    // An entry carries no name, so a reader identifies an advisor by the entry's place in the
    // list. Filtering or reordering the list would lose that.
    v("tint", [&] { return entry.tint; });
    v("marked", [&] { return entry.marked; });
}

template <class V>
void advisorPanel(V& v) {
    v("shown", [] { return city().advisorPanel.shown; });
    v("title", [] { return city().advisorPanel.title; });
    v.list(
        "entries", [] { return city().advisorPanel.entries; }, advisorEntry<V>);
    v("description", [] { return city().advisorPanel.description; });
    // This and selectedAdvisor are kept by the script, outside the panel's view, and are recorded
    // whether the panel is open or not.
    v("currentAdvisorSlot", [] { return city().currentAdvisorSlot; });
    v("selectedAdvisor", [] { return city().selectedAdvisor; });
}

template <class V>
void actionTaken(V& v, const ActionTakenView& marker) {
    v("shown", [&] { return marker.shown; });
    v("entry", [&] { return marker.entry; });
    v("showings", [&] { return marker.showings; });
}

template <class V>
void impActPanel(V& v) {
    v("shown", [] { return city().impActPanel.shown; });
    v("title", [] { return city().impActPanel.title; });
    // Just the tints, passed on whole; which entry a tint belongs to follows from its position.
    v("entryTints", [] { return city().impActPanel.entryTints; });
    v.record(
        "actionTakenInd", [] { return city().impActPanel.actionTakenInd; }, actionTaken<V>);
    v("lastImpAction", [] { return city().lastImpAction; });
}

}  // namespace

template <class V>
void cityHallPanels(V& v) {
    v.panel("takeWorkerPanel", takeWorkerPanel<V>);
    v.panel("cityHallPanel", cityHallPanel<V>);
    v.panel("advisorPanel", advisorPanel<V>);
    v.panel("impActPanel", impActPanel<V>);
}

template void cityHallPanels(RecordWriter&);
template void cityHallPanels(FieldLister&);

}  // namespace nc::headless
