/*
 * Describes the army's dispatch panel for the state document and for --help, through warPanels as
 * the single entry point.
 */
#include "panel_groups.hpp"
#include "record_visitors.hpp"
#include "world/world_script.hpp"

namespace nc::headless {

namespace {

const WorldScript& world() {
    return *WorldScript::r;
}

template <class V>
void dispatchPanel(V& v) {
    v("shown", [] { return world().dispatchPanel.shown; });
    v("headline", [] { return world().dispatchPanel.headline; });
    v("forces", [] { return world().dispatchPanel.forces; });
    v("typeChoiceShown", [] { return world().dispatchPanel.typeChoiceShown; });
    // Held by WorldScript itself, not by the panel view, so it is reported whether or not the
    // panel is shown.
    v("tempType", [] { return world().tempType; });
}

}  // namespace

template <class V>
void warPanels(V& v) {
    v.panel("dispatchPanel", dispatchPanel<V>,
            "the army's dispatch; typeChoiceShown: WorldScript.displayDispatchPanel 0 or 1 "
            "switches raid and conquest; the conflict itself is /save/conflictData");
}

template void warPanels(RecordWriter&);
template void warPanels(FieldLister&);

}  // namespace nc::headless
