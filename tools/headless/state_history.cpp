/*
 * Describes the game's history rows as one list part of the state document. historyPart hands over
 * the rows together with historyRow, which nests stock and opinion inside each row. The same
 * templates serve StateWriter, which reads the values, and StateLister, which collects the field
 * names.
 */
#include "campaign/global_script.hpp"
#include "state_parts.hpp"
#include "state_visitors.hpp"

namespace nc::headless {

namespace {

template <class V>
void stock(V& v, const HistoryRow& row) {
    // Names come from the goods table and amounts from row.stock by the same index, so both must
    // keep one order.
    for (std::size_t i = 0; i < goods.size(); ++i) {
        v(goods[i].name, [&row, i] { return row.stock[i]; });
    }
}

template <class V>
void opinion(V& v, const CityOpinion& o) {
    v("city", [&] { return o.city; });
    v("opinion", [&] { return o.opinion; });
}

template <class V>
void historyRow(V& v, const HistoryRow& row) {
    v("month", [&] { return row.month; });
    v("episode", [&] { return row.episode; });
    v("treasury", [&] { return row.treasury; });
    v("households", [&] { return row.households; });
    v("workers", [&] { return row.workers; });
    v("jobs", [&] { return row.jobs; });
    v("authority", [&] { return row.authority; });
    v.record(
        "goods", [&]() -> const auto& { return row; }, stock<V>);
    v("axemen", [&] { return row.axemen; });
    v("archers", [&] { return row.archers; });
    v.list(
        "opinions", [&]() -> const auto& { return row.opinions; }, opinion<V>);
}

}  // namespace

template <class V>
void historyPart(V& v) {
    v.list(
        "/history", []() -> const auto& { return GlobalScript::r->history.rows(); },
        historyRow<typename V::Inner>,
        "the city's rows, one at the end of each month played, as its history file keeps them");
}

// The body is visible only here, so both visitors need an instantiation for callers that include
// just state_parts.hpp.
template void historyPart(StateWriter&);
template void historyPart(StateLister&);

}  // namespace nc::headless
