/*
 * Draws the city's history as line charts: a button that opens the panel, the panel with its tabs,
 * the plot and a legend. While the panel is shown, chartsOf builds a fresh set of charts in every
 * call, whose series read their numbers from a HistoryRow through a stored function, so plot and
 * legend treat gold, goods and opinions alike. historyPanel picks one chart and hands it to
 * historyChart and then historyLegend, which both need at least one row. The rows, the open chart
 * and the picked month live in GlobalScript, and taps act on them through its methods.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "campaign/global_script.hpp"
#include "hud.hpp"
#include "hud_style.hpp"
#include "layout_record.hpp"
#include "records/goods.hpp"

namespace nc::app {

// One line of a chart. Its function takes the row as an argument instead of holding on to one, so
// the same series serves the value range, the line, the picked month and the legend.
struct HistorySeries {
    std::string name;
    int icon = -1;  // a resource icon for the legend, or none
    ImU32 colour;
    std::function<int(const HistoryRow&)> value;
};

// All series of a chart share one value axis, scaled to the lowest and highest number among them.
struct HistoryChart {
    std::string title;
    std::vector<HistorySeries> series;
};

namespace {

// Lines that stay apart on the papyrus.
constexpr ImU32 palette[] = {
    IM_COL32(196, 84, 64, 255),  IM_COL32(60, 110, 170, 255),  IM_COL32(96, 150, 80, 255),
    IM_COL32(200, 140, 40, 255), IM_COL32(130, 80, 160, 255),  IM_COL32(40, 150, 150, 255),
    IM_COL32(120, 90, 50, 255),  IM_COL32(210, 100, 150, 255),
};
constexpr ImU32 episodeMark = IM_COL32(150, 110, 70, 200);
constexpr float smallText = 34;  // 12.75 pixels at the smallest scale

// The colours repeat after eight lines: index 8 gets the same colour as index 0.
ImU32 colourOf(std::size_t i) {
    return palette[i % std::size(palette)];
}

// Turns a pointer to a HistoryRow member into a series. The pointer is copied into the function,
// so the series can outlive this call; the member has to convert to int.
template <class Field>
HistorySeries field(std::string name, int icon, std::size_t colour, Field f) {
    return {std::move(name), icon, colourOf(colour), [f](const HistoryRow& r) { return r.*f; }};
}

// The order of the pushes is the order of the tabs, and the position in the vector is the number
// compared with panel.chart. A chart inserted in the middle shifts the numbers of those after it.
std::vector<HistoryChart> chartsOf(const std::vector<HistoryRow>& rows) {
    std::vector<HistoryChart> charts;
    charts.push_back({"Treasury", {field("gold", 8, 3, &HistoryRow::treasury)}});
    charts.push_back({"Citizens",
                      {field("households", -1, 0, &HistoryRow::households),
                       field("workers", -1, 1, &HistoryRow::workers)}});
    charts.push_back({"Authority", {field("authority", 9, 4, &HistoryRow::authority)}});
    HistoryChart stock{"Goods", {}};
    // Good number i reads stock[i], so the stock in a row has to follow the order of goods and be
    // at least as long.
    for (std::size_t i = 0; i < goods.size(); ++i) {
        stock.series.push_back({goods[i].name, goods[i].icon, colourOf(i),
                                [i](const HistoryRow& r) { return r.stock[i]; }});
    }
    charts.push_back(std::move(stock));
    // Workers keep colour 1 from the Citizens chart, so the same number looks the same on both
    // tabs.
    charts.push_back(
        {"Work",
         {field("workers", -1, 1, &HistoryRow::workers), field("jobs", -1, 2, &HistoryRow::jobs)}});
    charts.push_back({"Army",
                      {field("axemen", 10, 0, &HistoryRow::axemen),
                       field("archers", 11, 2, &HistoryRow::archers)}});
    // A line per city the newest row knows; a month without that city has no point on it.
    HistoryChart opinions{"Opinions", {}};
    if (!rows.empty()) {
        const auto& cities = rows.back().opinions;
        for (std::size_t i = 0; i < cities.size(); ++i) {
            // The lookup goes by a copy of the city's name, not by i, because the same position in
            // an older row may belong to another city.
            opinions.series.push_back(
                {cities[i].city, -1, colourOf(i), [city = cities[i].city](const HistoryRow& r) {
                     for (const CityOpinion& o : r.opinions) {
                         if (o.city == city) {
                             return o.opinion;
                         }
                     }
                     return 0;
                 }});
        }
    }
    // Pushed even without a line in it, so there are seven charts whatever the rows hold.
    charts.push_back(std::move(opinions));
    return charts;
}

// A step of 1, 2 or 5 times a power of ten that cuts `span` into at most `parts`.
float niceStep(float span, int parts) {
    // The step is at least 1, since the axes print whole numbers and a smaller step would print
    // the same one twice. With a span of 130 and 4 parts, raw is 32.5 and power is 10; 10 and 20
    // fall short, so the step is 50.
    const float raw = std::max(span / static_cast<float>(parts), 1.0f);
    const float power = std::pow(10.0f, std::floor(std::log10(raw)));
    for (const float m : {1.0f, 2.0f, 5.0f}) {
        if (m * power >= raw) {
            return m * power;
        }
    }
    // Reached when raw is more than five times the power: raw 70 has power 10, 50 is too small,
    // and the step becomes 100.
    return 10 * power;
}

}  // namespace

void Hud::historyButton(ImVec2 at, float height) {
    const float b = finger();
    // The square button stands on the bottom edge of the given height; if it is taller than that
    // height, it starts at the top instead.
    ImGui::SetCursorScreenPos({at.x, at.y + std::max(0.0f, height - b)});
    if (tapButton("##history", {b, b})) {
        GlobalScript::r->openHistory();
    }
    // A small chart: its axes and a rising line.
    const ImVec2 a = ImGui::GetItemRectMin();
    ImDrawList* d = ImGui::GetWindowDrawList();
    const float m = b * 0.22f;
    d->AddLine({a.x + m, a.y + m}, {a.x + m, a.y + b - m}, style::text, s(2));
    d->AddLine({a.x + m, a.y + b - m}, {a.x + b - m, a.y + b - m}, style::text, s(2));
    // Screen y grows downwards, so the shares 0.62, 0.45, 0.55 and 0.3 make a line that climbs,
    // dips once and climbs again.
    const ImVec2 line[] = {{a.x + m + b * 0.08f, a.y + b * 0.62f},
                           {a.x + b * 0.45f, a.y + b * 0.45f},
                           {a.x + b * 0.6f, a.y + b * 0.55f},
                           {a.x + b - m, a.y + b * 0.3f}};
    d->AddPolyline(line, 4, style::good, 0, s(2.5f));
}

void Hud::historyPanel() {
    auto& global = *GlobalScript::r;
    auto& panel = global.historyPanel;
    if (!panel.shown) {
        return;
    }
    const auto& rows = global.history.rows();
    const auto charts = chartsOf(rows);
    // Caps the stored index at the last chart, 6, before it is used. The list is never empty, so
    // the cap itself cannot fall below 0.
    panel.chart = std::min(panel.chart, static_cast<int>(charts.size()) - 1);
    // Chosen before the tabs are handled, so a tab tapped below cannot change what the rest of
    // this call draws.
    const HistoryChart& chart = charts[static_cast<std::size_t>(panel.chart)];

    const float m = s(8);
    const ImVec2 pos{m, m};
    const ImVec2 size{static_cast<float>(width_) - 2 * m, static_cast<float>(height_) - 2 * m};
    pageCover("historyCover", IM_COL32(40, 30, 20, 120));
    beginPanel("historyPanel", pos, size, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    const float b = finger();
    layoutRichText(fonts_, "<b>History of " + global.history.city() + "</b>", label(40), d,
                   {pos.x + s(12), pos.y + (b - s(20)) / 2 + s(6)});
    if (closeButton("##closeHistory", {pos.x + size.x - s(6), pos.y + s(6)})) {
        // There is no return here: the rest of the panel is still drawn, and beginPanel gets its
        // endPanel.
        global.closeHistory();
    }
    // The tabs, one per chart.
    const float gap = s(6);
    // The width left after the side margins and the six gaps between seven tabs, shared evenly.
    const float tabW =
        (size.x - s(24) - gap * static_cast<float>(charts.size() - 1)) / charts.size();
    const float tabY = pos.y + s(6) + b + gap;
    for (std::size_t i = 0; i < charts.size(); ++i) {
        ImGui::SetCursorScreenPos({pos.x + s(12) + (tabW + gap) * static_cast<float>(i), tabY});
        // The tabs all use the id "##tab"; the pushed number keeps them apart for ImGui.
        ImGui::PushID(static_cast<int>(i));
        const bool chosen = static_cast<int>(i) == panel.chart;
        if (richButton("##tab", chosen ? "<b>" + charts[i].title + "</b>" : charts[i].title,
                       {tabW, b}, true, smallText,
                       chosen ? IM_COL32(236, 214, 172, 255) : style::panelDark)) {
            global.showHistoryChart(static_cast<int>(i));
        }
        ImGui::PopID();
    }
    const float legendRows = chart.series.size() > 4 && size.x < s(900) ? 2 : 1;
    const float legendH = (finger() * 0.8f) * legendRows;
    const ImVec2 area{pos.x + s(12), tabY + b + gap * 2};
    const ImVec2 areaSize{size.x - s(24), pos.y + size.y - area.y - legendH - s(10)};
    // The plot and the legend take the first or last row without a check, so an empty history must
    // not reach them.
    if (rows.empty()) {
        const std::string none = "No month has ended in this city yet.";
        // Laid out once without a draw list to learn its width, then again to draw it centred.
        const ImVec2 t = layoutRichText(fonts_, none, label(smallText));
        layoutRichText(fonts_, none, label(smallText), d,
                       {area.x + (areaSize.x - t.x) / 2, area.y + areaSize.y / 2});
    } else {
        historyChart(chart, area, areaSize);
        historyLegend(chart, {area.x, area.y + areaSize.y + s(6)}, areaSize.x);
    }
    endPanel();
}

// Settles the value range first, then the plot rectangle, and from these the mappings yOf and xOf
// through which everything else is placed. Later shapes cover earlier ones, so the grid comes
// first and the picked month last.
void Hud::historyChart(const HistoryChart& chart, ImVec2 at, ImVec2 size) {
    auto& global = *GlobalScript::r;
    const auto& rows = global.history.rows();
    ImDrawList* d = ImGui::GetWindowDrawList();
    const RichLabel small = label(smallText);
    // Starting from 0 and 1 keeps zero on the axis and the range at least 1 high. Without that, a
    // chart of nothing but zeros would make yOf divide by zero.
    int low = 0;
    int high = 1;
    for (const HistoryRow& row : rows) {
        for (const auto& series : chart.series) {
            low = std::min(low, series.value(row));
            high = std::max(high, series.value(row));
        }
    }
    const float step = niceStep(static_cast<float>(high - low), 4);
    // Both ends are moved outwards to whole steps. Values from -30 to 100 give a step of 50 and an
    // axis from -50 to 100, with lines at -50, 0, 50 and 100.
    const float bottom = std::floor(static_cast<float>(low) / step) * step;
    const float top = std::ceil(static_cast<float>(high) / step) * step;
    // Room for the numbers left of the plot and for the months under it.
    const float left = layoutRichText(fonts_, std::to_string(static_cast<int>(top)), small).x +
                       layoutRichText(fonts_, "-", small).x * (bottom < 0) + s(10);
    const float under = s(26);
    // The strip of s(22) above the plot holds the episode names, which are drawn at at.y.
    const ImVec2 p0{at.x + left, at.y + s(22)};
    const ImVec2 p1{at.x + size.x - s(10), at.y + size.y - under};
    d->AddRectFilled(p0, p1, IM_COL32(252, 246, 232, 255));
    // Flips the axis for the screen: bottom lands on p1.y, the lower edge, and top on p0.y.
    const auto yOf = [&](float v) { return p1.y - (v - bottom) / (top - bottom) * (p1.y - p0.y); };
    // The extra half step keeps the line at top even if the repeated float additions end slightly
    // above it.
    for (float v = bottom; v <= top + step / 2; v += step) {
        const float y = yOf(v);
        d->AddLine({p0.x, y}, {p1.x, y}, IM_COL32(210, 190, 150, 255), 1);
        const std::string text = std::to_string(static_cast<int>(v));
        const ImVec2 t = layoutRichText(fonts_, text, small);
        layoutRichText(fonts_, text, small, d, {p0.x - t.x - s(6), y - t.y / 2});
    }
    const int first = rows.front().month;
    const int last = rows.back().month;
    // Places a month by its number, not by its position in rows, so rows must run in month order.
    // With a single month the span is zero, so it stands in the middle instead of dividing by it.
    const auto xOf = [&](int month) {
        return last == first
                   ? (p0.x + p1.x) / 2
                   : p0.x + static_cast<float>(month - first) / (last - first) * (p1.x - p0.x);
    };
    // The month axis, its numbers far enough apart to read and clear of its caption.
    const ImVec2 axis = layoutRichText(fonts_, "month", small);
    layoutRichText(fonts_, "month", small, d, {p1.x - axis.x, p1.y + s(5)});
    // Allows about one number per s(70) of width. For 50 months and room for 7, raw is about 7.1
    // and the step is 10. niceStep never returns less than 1, without which the loop below would
    // not end.
    const int monthStep = static_cast<int>(niceStep(
        static_cast<float>(last - first), std::max(1, static_cast<int>((p1.x - p0.x) / s(70)))));
    for (int month = first; month <= last; month += monthStep) {
        const float x = xOf(month);
        d->AddLine({x, p1.y}, {x, p1.y + s(4)}, style::text, 1);
        const std::string text = std::to_string(month);
        const ImVec2 t = layoutRichText(fonts_, text, small);
        // A month too close to the caption keeps its tick but loses its number.
        if (x + t.x / 2 < p1.x - axis.x - s(6)) {
            layoutRichText(fonts_, text, small, d, {x - t.x / 2, p1.y + s(5)});
        }
    }
    d->AddLine({p0.x, p1.y}, {p1.x, p1.y}, style::text, s(1.5f));
    d->AddLine({p0.x, p0.y}, {p0.x, p1.y}, style::text, s(1.5f));
    // A dashed mark where an episode begins.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The first row starts an episode in any case; a later one does when its number differs
        // from the row before. Episode 0 is shown as "Episode 1".
        if (i > 0 && rows[i].episode == rows[i - 1].episode) {
            continue;
        }
        const float x = xOf(rows[i].month);
        for (float y = p0.y; y < p1.y; y += s(10)) {
            d->AddLine({x, y}, {x, std::min(y + s(5), p1.y)}, episodeMark, s(2));
        }
        layoutRichText(fonts_, "Episode " + std::to_string(rows[i].episode + 1), small, d,
                       {x + s(4), at.y});
    }
    for (const auto& series : chart.series) {
        std::vector<ImVec2> points;
        points.reserve(rows.size());
        for (const HistoryRow& row : rows) {
            points.push_back({xOf(row.month), yOf(static_cast<float>(series.value(row)))});
        }
        d->AddPolyline(points.data(), static_cast<int>(points.size()), series.colour, 0, s(2.5f));
        // A polyline needs two points to be visible, so a lone month is drawn as a dot.
        if (points.size() == 1) {
            d->AddCircleFilled(points[0], s(4), series.colour);
        }
    }
    // A tap picks the month nearest it.
    ImGui::SetCursorScreenPos(p0);
    if (tapArea("##plot", {p1.x - p0.x, p1.y - p0.y})) {
        const float mx = ImGui::GetIO().MousePos.x;
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // The strict comparison leaves the earlier month chosen when the tap falls exactly
            // between two.
            if (std::abs(xOf(rows[i].month) - mx) < std::abs(xOf(rows[nearest].month) - mx)) {
                nearest = i;
            }
        }
        global.pickHistoryRow(static_cast<int>(nearest));
    }
    // Read after the tap has been handled, so a month picked just now can be marked in the same
    // frame. A number outside the rows, such as a negative one, marks nothing.
    const int picked = global.historyPanel.pickedRow;
    if (picked >= 0 && static_cast<std::size_t>(picked) < rows.size()) {
        const HistoryRow& row = rows[static_cast<std::size_t>(picked)];
        const float x = xOf(row.month);
        d->AddLine({x, p0.y}, {x, p1.y}, style::text, s(1.5f));
        for (const auto& series : chart.series) {
            const ImVec2 c{x, yOf(static_cast<float>(series.value(row)))};
            d->AddCircleFilled(c, s(5), series.colour);
            d->AddCircle(c, s(5), style::text, 0, s(1.5f));
        }
        // The month's values beside the line, on the side with room.
        std::string text = "<b>Month " + std::to_string(row.month) + "</b>";
        for (const auto& series : chart.series) {
            text += "\n" + series.name + ": " + std::to_string(series.value(row));
        }
        const ImVec2 t = layoutRichText(fonts_, text, small);
        // The box is t.x + s(12) wide and stands s(10) off the line: to the right if it ends
        // before p1.x, else to the left.
        const float bx = x + s(10) + t.x + s(12) < p1.x ? x + s(10) : x - s(10) - t.x - s(12);
        const ImVec2 box{bx, p0.y + s(6)};
        d->AddRectFilled(box, {box.x + t.x + s(12), box.y + t.y + s(10)}, style::panelDark, s(6));
        d->AddRect(box, {box.x + t.x + s(12), box.y + t.y + s(10)}, style::border, s(6));
        layoutRichText(fonts_, text, small, d, {box.x + s(6), box.y + s(5)});
    }
}

void Hud::historyLegend(const HistoryChart& chart, ImVec2 at, float width) {
    const auto& global = *GlobalScript::r;
    const auto& rows = global.history.rows();
    const int picked = global.historyPanel.pickedRow;
    // The values of the tapped month, else of the newest.
    const HistoryRow& row = picked >= 0 && static_cast<std::size_t>(picked) < rows.size()
                                ? rows[static_cast<std::size_t>(picked)]
                                : rows.back();
    ImDrawList* d = ImGui::GetWindowDrawList();
    const RichLabel small = label(smallText);
    const float rowH = finger() * 0.8f;
    // Half the series, rounded up, go in the first of two rows: seven are split into four and
    // three.
    const std::size_t perRow = chart.series.size() > 4 && width < s(900)
                                   ? (chart.series.size() + 1) / 2
                                   : chart.series.size();
    // A chart without series has perRow 0. The maximum avoids dividing by it here, and the loop
    // that also divides by perRow then never runs.
    const float entryW = width / static_cast<float>(std::max<std::size_t>(perRow, 1));
    for (std::size_t i = 0; i < chart.series.size(); ++i) {
        const auto& series = chart.series[i];
        const ImVec2 e{at.x + entryW * static_cast<float>(i % perRow),
                       at.y + rowH * static_cast<float>(i / perRow)};
        const float icon = s(26);
        d->AddRectFilled({e.x, e.y + rowH / 2 - s(2)}, {e.x + s(16), e.y + rowH / 2 + s(2)},
                         series.colour);
        float x = e.x + s(20);
        if (series.icon >= 0) {
            drawResourceIcon(d, series.icon, {x, e.y + (rowH - icon) / 2}, icon);
            x += icon + s(4);
        }
        // The icon stands in for the name, so a series that has one shows just its number.
        const std::string text =
            (series.icon >= 0 ? "" : series.name + " ") + std::to_string(series.value(row));
        const ImVec2 t = layoutRichText(fonts_, text, small);
        layoutRichText(fonts_, text, small, d, {x, e.y + (rowH - t.y) / 2});
    }
}

}  // namespace nc::app
