#include "panel_groups.hpp"
#include "record_visitors.hpp"
#include "world/world_script.hpp"

namespace nc::headless {

namespace {

const WorldScript& world() {
    return *WorldScript::r;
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
    v("cityPanelShown", [] { return world().cityPanel.shown; });
    v("requestPanelShown", [] { return world().requestPanel.shown; });
    v("interactionFrameShown", [] { return world().cityInterFrame.shown; });
}

}  // namespace

template <class V>
void worldPanels(V& v) {
    v.panel("worldMap", worldMap<V>);
}

template void worldPanels(RecordWriter&);
template void worldPanels(FieldLister&);

}  // namespace nc::headless
