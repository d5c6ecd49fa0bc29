/*
 * Records where a frame's panels, texts and controls were laid out and reports what would be hard
 * to read or hit. The record functions do nothing until keepLayoutRecord has made a record; after
 * that they append to it as the interface is drawn. Texts and controls are filed under the name of
 * the current ImGui window, panels under the id they are given, and layoutProblems matches texts
 * to panels by comparing the two. tapButton and tapArea work with or without a record and also
 * enforce the least size.
 */
#include "layout_record.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <memory>
#include <sstream>

namespace nc::app {

namespace {

// Holds null until keepLayoutRecord fills it, and that null is what switches recording off.
std::unique_ptr<LayoutRecord>& kept() {
    static std::unique_ptr<LayoutRecord> record;
    return record;
}

std::string windowName() {
    const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
    return window ? window->Name : "";
}

// Must run directly after the control is submitted, because ImGui's item rectangle is that of the
// last item.
void recordControl() {
    if (LayoutRecord* r = layoutRecord()) {
        r->controls.push_back(
            {windowName(), ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), 0, r->layer, {}});
    }
}

}  // namespace

void LayoutRecord::clear() {
    panels.clear();
    texts.clear();
    controls.clear();
    backdrops.clear();
    layer = 0;
}

namespace {

std::string where(const LayoutRecord::Box& b) {
    std::ostringstream out;
    out << "in " << b.panel << " at (" << static_cast<int>(b.min.x) << ", "
        << static_cast<int>(b.min.y) << ")-(" << static_cast<int>(b.max.x) << ", "
        << static_cast<int>(b.max.y) << ")";
    return out.str();
}

// The shared strip must be wider than one pixel on both axes. Spans 0 to 100 and 99 to 200 share
// exactly 1 and pass; 98 to 200 shares 2 and counts, if the other axis overlaps as well.
bool overlap(const LayoutRecord::Box& a, const LayoutRecord::Box& b) {
    // A shared edge or a pixel of rounding is no cover.
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > 1 &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > 1;
}

}  // namespace

std::vector<std::string> layoutProblems(const LayoutRecord& record, float minTextPx,
                                        float minControl) {
    std::vector<std::string> problems;
    for (const auto& t : record.texts) {
        // The 0.05 absorbs rounding: with a least height of 12, a text of 11.96 passes and one of
        // 11.9 is reported.
        if (t.px + 0.05f < minTextPx) {
            std::ostringstream out;
            out << "text \"" << t.text << "\" is " << t.px << " px high " << where(t);
            problems.push_back(out.str());
        }
    }
    for (const auto& t : record.texts) {
        // Takes the first panel bearing the text's window name. A text in a window that was never
        // recorded as a panel is not checked for running out.
        const auto panel =
            std::find_if(record.panels.begin(), record.panels.end(),
                         [&t](const LayoutRecord::Box& p) { return p.panel == t.panel; });
        // Text running out of its panel is cut off or stands over the city.
        if (panel != record.panels.end() &&
            (t.min.x < panel->min.x - 2 || t.max.x > panel->max.x + 2 ||
             t.min.y < panel->min.y - 2 || t.max.y > panel->max.y + 2)) {
            problems.push_back("text \"" + t.text + "\" runs out of its panel " + where(t));
        }
    }
    for (const auto& c : record.controls) {
        // The shorter side decides, so a control 200 wide and 30 high counts as 30 across.
        const float side = std::min(c.max.x - c.min.x, c.max.y - c.min.y);
        if (side + 0.05f < minControl) {
            std::ostringstream out;
            out << "a control is " << side << " px across " << where(c);
            problems.push_back(out.str());
        }
    }
    for (std::size_t i = 0; i < record.panels.size(); ++i) {
        // Starting after i compares each pair once and no panel with itself.
        for (std::size_t j = i + 1; j < record.panels.size(); ++j) {
            const auto& a = record.panels[i];
            const auto& b = record.panels[j];
            // Backdrops are known by name, so marking one exempts every panel recorded under that
            // name.
            const auto backdrop = [&record](const LayoutRecord::Box& p) {
                return std::find(record.backdrops.begin(), record.backdrops.end(), p.panel) !=
                       record.backdrops.end();
            };
            if (a.layer == b.layer && !backdrop(a) && !backdrop(b) && overlap(a, b)) {
                problems.push_back("panels " + a.panel + " and " + b.panel + " cover each other " +
                                   where(b));
            }
        }
    }
    return problems;
}

LayoutRecord* layoutRecord() {
    return kept().get();
}

// Replaces any record kept so far, so a pointer obtained earlier from layoutRecord is no longer
// valid.
void keepLayoutRecord() {
    kept() = std::make_unique<LayoutRecord>();
}

void recordPanel(const char* id, ImVec2 pos, ImVec2 size) {
    if (LayoutRecord* r = layoutRecord()) {
        r->panels.push_back({id, pos, {pos.x + size.x, pos.y + size.y}, 0, r->layer, {}});
    }
}

// Corrects the newest panel, so it has to be called before another panel is recorded.
void recordPanelEnd(ImVec2 pos, ImVec2 size) {
    if (LayoutRecord* r = layoutRecord(); r && !r->panels.empty()) {
        auto& panel = r->panels.back();
        panel.min = pos;
        panel.max = {pos.x + size.x, pos.y + size.y};
    }
}

void recordBackdrop() {
    if (LayoutRecord* r = layoutRecord(); r && !r->panels.empty()) {
        r->backdrops.push_back(r->panels.back().panel);
    }
}

// Panels recorded from here on get a higher layer and are no longer compared with those before;
// clear starts again at 0.
void recordPage() {
    if (LayoutRecord* r = layoutRecord()) {
        ++r->layer;
    }
}

void recordText(ImVec2 at, ImVec2 size, float px, const std::string& text) {
    if (LayoutRecord* r = layoutRecord()) {
        r->texts.push_back({windowName(), at, {at.x + size.x, at.y + size.y}, px, r->layer, text});
    }
}

namespace {

// A control is never smaller across than a fingertip; 0 keeps ImGui's own size for it.
ImVec2 fingerSized(ImVec2 size) {
    constexpr float finger = 40;
    return {size.x > 0 ? std::max(size.x, finger) : size.x,
            size.y > 0 ? std::max(size.y, finger) : size.y};
}

}  // namespace

bool tapButton(const char* id, const ImVec2& size) {
    const bool pressed = ImGui::Button(id, fingerSized(size));
    recordControl();
    return pressed;
}

// ImGui refuses an invisible button with a zero side, so both sides of the size must be given
// here.
bool tapArea(const char* id, const ImVec2& size) {
    const bool pressed = ImGui::InvisibleButton(id, fingerSized(size));
    recordControl();
    return pressed;
}

}  // namespace nc::app
