/*
 * Describes the two trade panels, the partner list and the buy/sell panel, once for writing their
 * state and once for --help. tradePanels registers both; their lists pass each element to a small
 * template that reads from the element, not from the singleton.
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
void partnerEntry(V& v, const TradeCityEntryView& entry) {
    v("shown", [&] { return entry.shown; });
    v("text", [&] { return entry.text; });
    v("tint", [&] { return entry.tint; });
}

template <class V>
void tradeRoutesPanel(V& v) {
    v("shown", [] { return city().tradeRoutesPanel.shown; });
    v("title", [] { return city().tradeRoutesPanel.title; });
    // The last argument reaches --help only, after the element's fields: "entries (shown text
    // tint, entry i is city i of the campaign)".
    v.list(
        "entries", [] { return city().tradeRoutesPanel.entries; }, partnerEntry<V>,
        "entry i is city i of the campaign");
}

template <class V>
void tradeButton(V& v, const TradeButtonView& button) {
    v("shown", [&] { return button.shown; });
    v("text", [&] { return button.text; });
}

template <class V>
void smallTradePanel(V& v) {
    // This flag belongs to the building panel; the other fields are read from smallTradePanel, so
    // they are written even while the panel is hidden.
    v("shown", [] { return city().bldPanel.tradePanelShown; });
    v("noPartnerShown", [] { return city().smallTradePanel.noPartnerShown; });
    v.list(
        "buttons", [] { return city().smallTradePanel.buttons; }, tradeButton<V>,
        "button i is buySell2(i): buy the first and second good, sell the first and second");
    v("capacity", [] { return city().smallTradePanel.capacity; });
    v("maxCapacity", [] { return city().smallTradePanel.maxCapacity; });
    v("capacityLabel", [] { return city().smallTradePanel.capacityLabel; });
}

}  // namespace

template <class V>
void tradePanels(V& v) {
    v.panel("tradeRoutesPanel", tradeRoutesPanel<V>, "the trade station's partner list");
    v.panel("smallTradePanel", smallTradePanel<V>,
            "the buy/sell panel beside a trade station's details panel, with its capacity bar");
}

// One instantiation writes records, the other lists names.
template void tradePanels(RecordWriter&);
template void tradePanels(FieldLister&);

}  // namespace nc::headless
