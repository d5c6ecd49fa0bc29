#include "hud_layout.hpp"

#include <cmath>

namespace nc::app {

bool PanelSpace::isClear(ImVec2 pos, ImVec2 size, float gap) const {
    for (const Rect& r : taken_) {
        if (pos.x < r.max.x + gap && pos.x + size.x > r.min.x - gap && pos.y < r.max.y + gap &&
            pos.y + size.y > r.min.y - gap) {
            return false;
        }
    }
    return true;
}

std::optional<ImVec2> PanelSpace::nearestClear(ImVec2 want, ImVec2 size, Rect bounds,
                                               float gap) const {
    // A clear place, if any, has each of its edges against a panel, a bound or where it was
    // wanted: those are the only positions worth trying.
    std::vector<float> xs{want.x, bounds.min.x, bounds.max.x - size.x};
    std::vector<float> ys{want.y, bounds.min.y, bounds.max.y - size.y};
    for (const Rect& r : taken_) {
        xs.push_back(r.max.x + gap);
        xs.push_back(r.min.x - gap - size.x);
        ys.push_back(r.max.y + gap);
        ys.push_back(r.min.y - gap - size.y);
    }
    std::optional<ImVec2> best;
    float bestCost = 0;
    for (const float x : xs) {
        if (x < bounds.min.x || x + size.x > bounds.max.x) {
            continue;
        }
        for (const float y : ys) {
            if (y < bounds.min.y || y + size.y > bounds.max.y || !isClear({x, y}, size, gap)) {
                continue;
            }
            const float cost = 2 * std::abs(x - want.x) + std::abs(y - want.y);
            if (!best || cost < bestCost) {
                best = ImVec2{x, y};
                bestCost = cost;
            }
        }
    }
    return best;
}

}  // namespace nc::app
