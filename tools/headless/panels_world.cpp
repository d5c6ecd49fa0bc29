/*
 * Describes the world map, the selected city's panel and the interaction panel below it.
 * worldPanels registers the three, and their fields read WorldScript through the short accessors
 * world, panel and interaction. Buttons share one description, cityButton, whether they stand
 * alone as a record or in a list. The accessors dereference the singleton, so they may be called
 * only inside the lambdas, which FieldLister never runs.
 */
#include "panel_groups.hpp"
#include "record_visitors.hpp"
#include "world/world_script.hpp"

namespace nc::headless {

namespace {

const WorldScript& world() {
    return *WorldScript::r;
}

const CityPanelView& panel() {
    return world().cityPanel;
}

template <class V>
void worldMap(V& v) {
    v("mapPicture", [] { return world().world.mapPicture; });
    v("backdropShown", [] { return world().world.backdropShown; });
    v("mapShown", [] { return world().world.mapShown; });
    v("fadeIn", [] { return world().world.fadeIn; });
    v("fade", [] { return world().world.fade; });
    v("overlaysShown", [] { return world().world.overlaysShown; });
    v("returnToCityShown", [] { return world().cornerUI.returnToCityShown; });
    v("worldButtonShown", [] { return world().cornerUI.worldButtonShown; });
    v("buildButtonShown", [] { return world().cornerUI.buildButtonShown; });
    // The map record repeats only the shown flags of the city, request and interaction panels, so
    // one record tells what is open; the contents of the panels are in the records below.
    v("cityPanelShown", [] { return world().cityPanel.shown; });
    v("requestPanelShown", [] { return world().requestPanel.shown; });
    v("interactionFrameShown", [] { return world().cityInterFrame.shown; });
}

template <class V>
void cityButton(V& v, const CityButtonView& button) {
    v("shown", [&] { return button.shown; });
    v("label", [&] { return button.label; });
}

template <class V>
void requestPanel(V& v, const RequestPanelView& request) {
    v("shown", [&] { return request.shown; });
    v("text", [&] { return request.text; });
}

template <class V>
void cityPanel(V& v) {
    v("shown", [] { return panel().shown; });
    v("title", [] { return panel().title; });
    v("resourceSlotsShown", [] { return panel().resourceSlotsShown; });
    v("resourceSlots", [] { return panel().resourceSlots; });
    v("actionsShown", [] { return panel().actions.shown; });
    v("buttonRowShown", [] { return panel().actions.buttonRowShown; });
    // A nested record: RecordWriter passes the button that the lambda returns to cityButton,
    // whereas FieldLister takes just the lambda's return type and describes a default-made button,
    // hence the type must be default constructible.
    v.record(
        "attackButton", [] { return panel().actions.attackButton; }, cityButton<V>);
    v("diplomacyButtonShown", [] { return panel().actions.diplomacyButtonShown; });
    v("exploreButtonShown", [] { return panel().actions.exploreButtonShown; });
    v("status", [] { return panel().actions.status; });
    v("statistics", [] { return panel().statistics; });
    v("tradeLabel", [] { return panel().tradeLabel; });
    // The request sits inside the city panel's record but is read from WorldScript directly, not
    // from the city panel's view.
    v.record(
        "requestPanel", [] { return world().requestPanel; }, requestPanel<V>);
}

const CityInterPanelView& interaction() {
    return world().cityInterPanel;
}

template <class V>
void interactionPanel(V& v) {
    // Visibility belongs to the frame, cityInterFrame, while the remaining fields come from
    // cityInterPanel; they are written even when the frame is hidden.
    v("shown", [] { return world().cityInterFrame.shown; });
    v("text", [] { return interaction().text; });
    v.record(
        "attackButton", [] { return interaction().attackButton; }, cityButton<V>);
    v.record(
        "breakFreeButton", [] { return interaction().breakFreeButton; }, cityButton<V>);
    v("giftButtonsShown", [] { return interaction().giftButtonsShown; });
    // The position in the list tells which good a button stands for, so the order text is part of
    // what a reader of the record needs.
    v.list(
        "giftButtons", [] { return interaction().giftButtons; }, cityButton<V>,
        "first and second needed resource, gold");
    v("demandButtonsShown", [] { return interaction().demandButtonsShown; });
    v.list(
        "demandButtons", [] { return interaction().demandButtons; }, cityButton<V>,
        "first and second produced resource, gold");
    v.record(
        "sendExpeditionButton", [] { return interaction().sendExpeditionButton; }, cityButton<V>);
}

}  // namespace

template <class V>
void worldPanels(V& v) {
    v.panel("worldMap", worldMap<V>);
    v.panel("cityPanel", cityPanel<V>, "the selected city, with its request");
    v.panel("interactionPanel", interactionPanel<V>,
            "under the city panel: attack, break free, gift and demand, explore");
}

// Both visitor types must be instantiated here, where the template's body is visible.
template void worldPanels(RecordWriter&);
template void worldPanels(FieldLister&);

}  // namespace nc::headless
