/*
 * Walks one list of panel groups, describePanels, with either visitor: RecordWriter fills the
 * given JSON object, FieldLister gathers names for the help, so a group added to the list reaches
 * both.
 */
#include "panel_records.hpp"

#include "panel_groups.hpp"

namespace nc::headless {

namespace {

template <class V>
void describePanels(V& v) {
    clockAndStorePanels(v);
    interfacePanels(v);
    worldPanels(v);
    warPanels(v);
    battlePanels(v);
    cityHallPanels(v);
    goalPanels(v);
    buildingPanels(v);
    campaignFlowPanels(v);
    tradePanels(v);
    tutorialPanels(v);
}

}  // namespace

void addPanels(JsonObject& panels) {
    RecordWriter writer(panels);
    describePanels(writer);
}

std::vector<FieldLister::Panel> panelHelp() {
    FieldLister lister;
    describePanels(lister);
    return lister.panels();
}

}  // namespace nc::headless
