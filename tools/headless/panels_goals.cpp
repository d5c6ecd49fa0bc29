/*
 * Describes the episode's goals, the challenges and the great project, read from the GlobalScript
 * singleton when the visitor asks for a value. goalPanels registers the three records, and the
 * lists of icons and blocks are walked with a describer for one element.
 */
#include "campaign/global_script.hpp"
#include "panel_groups.hpp"
#include "record_visitors.hpp"

namespace nc::headless {

namespace {

const GlobalScript& global() {
    return *GlobalScript::r;
}

template <class V>
void goalsPanel(V& v) {
    // There is no shown field here: the area belongs to the episode panel, whose own record tells
    // whether it is open.
    v("header", [] { return global().episodeGoals.header; });
    v("list", [] { return global().episodeGoals.list; });
    v("status", [] { return global().episodeGoals.status; });
    v("epComplIndicatorShown", [] { return global().epComplIndicator.shown; });
}

template <class V>
void challengeIcon(V& v, const ChallengeIconView& icon) {
    v("icon", [&] { return icon.icon; });
    v("inner", [&] { return icon.inner; });
    v("highlightShown", [&] { return icon.highlightShown; });
}

template <class V>
void challengesPanel(V& v) {
    // The member is spelled challangesPanel, while the record is published as challengesPanel;
    // keep both as they are, since readers use the published name.
    v("shown", [] { return global().challangesPanel.shown; });
    v.list(
        "icons", [] { return global().challangesPanel.icons; }, challengeIcon<V>, "in panel order");
    v("description", [] { return global().challangesPanel.description; });
}

template <class V>
void greatProjectBlock(V& v, const GreatProjectBlockView& block) {
    v("shown", [&] { return block.shown; });
    v("position", [&] { return block.position; });
    // Recorded beside position so that a reader can compare the two.
    v("restPosition", [&] { return block.restPosition; });
    v("size", [&] { return block.size; });
}

template <class V>
void greatProject(V& v) {
    v.list(
        "blocks", [] { return global().greatProjectContainer.blocks; }, greatProjectBlock<V>,
        "in building order");
}

}  // namespace

template <class V>
void goalPanels(V& v) {
    v.panel("goalsPanel", goalsPanel<V>, "the episode panel's goals area");
    v.panel("challengesPanel", challengesPanel<V>);
    v.panel("greatProject", greatProject<V>);
}

template void goalPanels(RecordWriter&);
template void goalPanels(FieldLister&);

}  // namespace nc::headless
