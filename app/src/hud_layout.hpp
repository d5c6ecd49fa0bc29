#pragma once

#include <imgui.h>

#include <optional>
#include <vector>

namespace nc::app {

// The rectangles the panels of this frame stand on, in the order they were laid out, so that a
// panel placed later (a message, the info box, the pause panel) can keep clear of those already
// up instead of covering their texts and buttons.
class PanelSpace {
  public:
    struct Rect {
        ImVec2 min;
        ImVec2 max;
    };
    void clear() { taken_.clear(); }
    void take(ImVec2 pos, ImVec2 size) {
        taken_.push_back({pos, {pos.x + size.x, pos.y + size.y}});
    }
    bool isClear(ImVec2 pos, ImVec2 size, float gap) const;
    // The place nearest `want` inside `bounds` where a box of `size` covers no panel, keeping
    // `gap` from each; sideways moves count double, so that boxes rather keep their column.
    // Nothing when no such place exists.
    std::optional<ImVec2> nearestClear(ImVec2 want, ImVec2 size, Rect bounds, float gap) const;

  private:
    std::vector<Rect> taken_;
};

}  // namespace nc::app
