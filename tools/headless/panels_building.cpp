/*
 * Describes the construction side of the city screen: the building menu, the building info, the
 * cover over the build button, the details panel, the selection frame and the deposit panel.
 * buildingPanels registers these under their names, and their describers read the
 * ConstructionScript singleton through city(). Parts that occur several times, such as texts and
 * buttons, share one describer, so they have the same fields wherever they appear.
 */
#include "city/construction_script.hpp"
#include "panel_groups.hpp"
#include "record_visitors.hpp"

namespace nc::headless {

namespace {

// Returns a const reference, so a describer can read the city but cannot change it by accident.
const ConstructionScript& city() {
    return *ConstructionScript::r;
}

template <class V>
void typeButton(V& v, const BldTypeButtonView& button) {
    v("type", [&] { return button.type; });
    v("shown", [&] { return button.shown; });
    v("locked", [&] { return button.locked; });
    v("scale", [&] { return button.scale; });
    v("alpha", [&] { return button.alpha; });
}

template <class V>
void category(V& v, const BldCategoryView& category) {
    // The category's flag is not combined with those of its buttons. A button may be recorded as
    // shown inside a hidden category, so a reader has to check both.
    v("shown", [&] { return category.shown; });
    v.list(
        "buttons", [&] { return category.buttons; }, typeButton<V>);
}

template <class V>
void bldCatPanel(V& v) {
    v("shown", [] { return city().bldCatPanel.shown; });
    v("title", [] { return city().bldCatPanel.title; });
    v("tint", [] { return city().bldCatPanel.tint; });
    v.list(
        "categories", [] { return city().bldCatPanel.categories; }, category<V>);
    v("closeButtonShown", [] { return city().bldCatPanel.closeButtonShown; });
    // Kept by ConstructionScript itself and not by the panel's view, but recorded here beside the
    // menu.
    v("selectedBldImage", [] { return city().selectedBldImage; });
}

// For texts that can be hidden on their own, as in bldInfo and bldPanel. A text without such a
// flag is written as a plain field instead.
template <class V>
void text(V& v, const TextView& view) {
    v("text", [&] { return view.text; });
    v("shown", [&] { return view.shown; });
}

template <class V>
void bldInfo(V& v) {
    v.record(
        "title", [] { return city().bldInfo.title; }, text<V>);
    v.record(
        "cost", [] { return city().bldInfo.cost; }, text<V>);
    v.record(
        "description", [] { return city().bldInfo.description; }, text<V>);
    v.record(
        "constTime", [] { return city().bldInfo.constTime; }, text<V>);
    // Gives just the button's visibility; the cover that may lie over it is the separate
    // buildBlocker panel, so check that one too.
    v("buildButtonShown", [] { return city().bldInfo.buildButton.shown; });
}

template <class V>
void buildBlocker(V& v) {
    v("shown", [] { return city().buildBlocker.shown; });
    v("text", [] { return city().buildBlocker.text; });
}

template <class V>
void panelButton(V& v, const BldPanelButtonView& button) {
    v("text", [&] { return button.text; });
    v("shown", [&] { return button.shown; });
    // Separate from shown: a button can be visible and still not take a press, so a script should
    // test both before using it.
    v("interactable", [&] { return button.interactable; });
}

template <class V>
void bldPanel(V& v) {
    v("shown", [] { return city().bldPanel.shown; });
    v("text", [] { return city().bldPanel.text; });
    v.record(
        "staffing", [] { return city().bldPanel.staffing; }, text<V>);
    v.record(
        "why", [] { return city().bldPanel.why; }, text<V>);
    v.record(
        "demolishButton", [] { return city().bldPanel.demolishButton; }, panelButton<V>);
    v.record(
        "upgradeButton", [] { return city().bldPanel.upgradeButton; }, panelButton<V>);
    v.record(
        "downgradeButton", [] { return city().bldPanel.downgradeButton; }, panelButton<V>);
    v.record(
        "addToQueueButton", [] { return city().bldPanel.addToQueueButton; }, panelButton<V>);
    v.record(
        "queuePrice", [] { return city().bldPanel.queuePrice; }, text<V>);
    v.record(
        "clearQueueButton", [] { return city().bldPanel.clearQueueButton; }, panelButton<V>);
    v.record(
        "takeWorkerButton", [] { return city().bldPanel.takeWorkerButton; }, panelButton<V>);
    v.record(
        "callTraderButton", [] { return city().bldPanel.callTraderButton; }, panelButton<V>);
    v.record(
        "cityHallButton", [] { return city().bldPanel.cityHallButton; }, panelButton<V>);
    v.record(
        "tradePartnerButton", [] { return city().bldPanel.tradePartnerButton; }, panelButton<V>);
    v.record(
        "throwAwayButton", [] { return city().bldPanel.throwAwayButton; }, panelButton<V>);
    v("tradePanelShown", [] { return city().bldPanel.tradePanelShown; });
    // This and the two flags after it come from ConstructionScript, not from the panel's view, so
    // they are recorded even while the panel is closed.
    v("currentBldId", [] { return city().currentBldId; });
    v("enoughMaterialsA", [] { return city().enoughMaterialsA; });
    v("enoughMaterialsB", [] { return city().enoughMaterialsB; });
}

template <class V>
void selectionFrame(V& v) {
    // The game code calls this bldInd, while the record is published as selectionFrame; search for
    // the one or the other accordingly.
    v("shown", [] { return city().bldInd.shown; });
    v("showings", [] { return city().bldInd.showings; });
    v("position", [] { return city().bldInd.position; });
    v("sides", [] { return city().bldInd.sides; });
}

template <class V>
void resourcePanel(V& v) {
    v("shown", [] { return city().resourcePanel.shown; });
    v("text", [] { return city().resourcePanel.text; });
    v("resourceOnDisplay", [] { return city().resourceOnDisplay; });
}

}  // namespace

template <class V>
void buildingPanels(V& v) {
    // The first argument is the name readers of /ui/panels use, so renaming it breaks their paths
    // even though the code still compiles.
    v.panel("bldCatPanel", bldCatPanel<V>);
    v.panel("bldInfo", bldInfo<V>);
    v.panel("buildBlocker", buildBlocker<V>, "the cover over the build button");
    // The last argument is a note about the record. It explains why, whose meaning the field name
    // alone does not tell.
    v.panel("bldPanel", bldPanel<V>,
            "the details panel; why: in plain words, what holds the building back and when its "
            "next output, departure or completion comes");
    v.panel("selectionFrame", selectionFrame<V>,
            "the frame around the building whose panel is open");
    v.panel("resourcePanel", resourcePanel<V>, "the deposit panel");
}

// The panel templates are defined in this file alone, so both visitors have to be instantiated
// here for describePanels to link.
template void buildingPanels(RecordWriter&);
template void buildingPanels(FieldLister&);

}  // namespace nc::headless
