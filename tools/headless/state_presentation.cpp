/*
 * Describes the on-screen feedback of the running game as the parts under /ui. feedbackParts names
 * each part's pointer and passes the description that walks its records, while the values are read
 * through ui() when a visitor asks for them. Both StateWriter and StateLister are instantiated at
 * the end, so the document and its help come from one description.
 */
#include "presentation/ui_script.hpp"
#include "state_parts.hpp"
#include "state_visitors.hpp"

namespace nc::headless {

namespace {

// Looks UIScript::r up anew on each call, so it must be set before StateWriter walks these parts.
const UIScript& ui() {
    return *UIScript::r;
}

template <class V>
void infoBox(V& v) {
    v("text", [] { return ui().infoBoxView.text; });
    v("xAdj", [] { return ui().infoBoxView.xAdj; });
    v("yAdj", [] { return ui().infoBoxView.yAdj; });
    v("count", [] { return ui().infoBoxView.count; });
    v("shown", [] { return ui().infoBoxView.shown; });
    v("position", [] { return ui().infoBoxView.position; });
    v("textColor", [] { return ui().infoBoxView.textColor; });
    v("background", [] { return ui().infoBoxView.background; });
    v("showings", [] { return ui().infoBoxView.showings; });
}

template <class V>
void messageCard(V& v, const UIScript::MessageCard& card) {
    v("id", [&] { return card.id; });
    v("title", [&] { return card.title; });
    v("message", [&] { return card.message; });
    v("indicatorType", [&] { return card.indicatorType; });
    v("effect", [&] { return card.effect; });
    v("shown", [&] { return card.shown; });
    v("text", [&] { return card.text; });
    v("effectText", [&] { return card.effectText; });
}

template <class V>
void bldPop(V& v, const BldPop& pop) {
    // The pop-up is identified by its building's id, so pop.building must refer to a building
    // whenever this field is read.
    v("id", [&] { return pop.building->id; });
    v("collectShown", [&] { return pop.collectShown; });
    v("amount", [&] { return pop.amount; });
    v("alertShown", [&] { return pop.alertShown; });
    // The icon is worked out by UIScript from the pop-up instead of being read from a field of it;
    // the std::string gives the value its own text.
    v("collectIcon", [&] { return std::string(ui().collectIcon(pop)); });
    v("onScreen", [&] { return pop.onScreen; });
}

// Gathers just the text of each change, in the order of floatingChanges, because a value part
// takes a plain list of texts and not records.
std::vector<std::string> floatingTexts() {
    std::vector<std::string> texts;
    for (const auto& change : ui().floatingChanges) {
        texts.push_back(change.text);
    }
    return texts;
}

}  // namespace

template <class V>
void feedbackParts(V& v) {
    using Inner = typename V::Inner;
    v.record("/ui/infoBox", infoBox<Inner>, "the last info box; count: info boxes shown so far");
    v.value(
        "/ui/announcement", []() -> const auto& { return ui().announcementView.text; },
        "the text of the last announcement");
    v.list(
        "/ui/messages", []() -> const auto& { return ui().messages; }, messageCard<Inner>,
        "the message cards, top first");
    v.list(
        "/ui/bldPops", []() -> const auto& { return ui().activeBldPops; }, bldPop<Inner>,
        "a record per building pop-up");
    v.value("/ui/floating", floatingTexts, "the floating change texts still present");
}

template void feedbackParts(StateWriter&);
template void feedbackParts(StateLister&);

}  // namespace nc::headless
