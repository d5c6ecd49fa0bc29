#pragma once

// The panel records under /ui/panels, a group to a file, each described once (see
// record_visitors.hpp) and walked by RecordWriter and FieldLister.

namespace nc::headless {

template <class V>
void clockAndStorePanels(V& v);
template <class V>
void interfacePanels(V& v);
template <class V>
void worldPanels(V& v);
template <class V>
void warPanels(V& v);
template <class V>
void battlePanels(V& v);
template <class V>
void cityHallPanels(V& v);
template <class V>
void goalPanels(V& v);
template <class V>
void buildingPanels(V& v);
template <class V>
void campaignFlowPanels(V& v);
template <class V>
void tradePanels(V& v);
template <class V>
void tutorialPanels(V& v);

}  // namespace nc::headless
