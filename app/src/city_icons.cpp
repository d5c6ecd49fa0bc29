/*
 * Paints the world map's city icons and the marks laid over them, straight into an ImGui draw
 * list. Each shape is measured in multiples of the radius r from the centre c, with y growing
 * downwards, so an icon keeps its form at any size; some line widths have a floor in pixels to
 * stay visible when small. paintCityIcon chooses a colour set and a mark by the picture's name and
 * paints the disc before the mark. The other public functions are separate calls that draw round
 * or over the disc, so they belong after it.
 */
#include "city_icons.hpp"

#include <algorithm>
#include <cmath>

namespace nc::app {

namespace {

// The colours of one icon: the disc, its edge and the figure on it. The figure is drawn in one
// flat colour, so mark has to stand out from fill.
struct Medallion {
    ImU32 fill;
    ImU32 rim;
    ImU32 mark;
};

constexpr Medallion egyptian{IM_COL32(236, 204, 122, 255), IM_COL32(140, 96, 40, 255),
                             IM_COL32(120, 78, 36, 255)};
// An occupied city has the same pylon as an Egyptian one; only the colours tell them apart.
constexpr Medallion occupied{IM_COL32(168, 70, 56, 255), IM_COL32(90, 30, 24, 255),
                             IM_COL32(246, 222, 180, 255)};
constexpr Medallion oasis{IM_COL32(156, 204, 120, 255), IM_COL32(56, 108, 48, 255),
                          IM_COL32(44, 92, 40, 255)};
constexpr Medallion nubian{IM_COL32(112, 72, 52, 255), IM_COL32(56, 34, 24, 255),
                           IM_COL32(242, 214, 168, 255)};
constexpr Medallion canaanite{IM_COL32(150, 100, 160, 255), IM_COL32(76, 44, 86, 255),
                              IM_COL32(250, 236, 222, 255)};
// The rim colour also paints the arrow in voyage, which lies mostly outside the disc.
constexpr Medallion distant{IM_COL32(86, 138, 170, 255), IM_COL32(36, 68, 96, 255),
                            IM_COL32(250, 244, 230, 255)};
// Gold is for the marks laid over an icon. Ink is the dark colour set beside it, and also draws
// the undiscovered icon.
constexpr ImU32 gold = IM_COL32(250, 206, 64, 255);
constexpr ImU32 ink = IM_COL32(48, 34, 22, 255);

// ImGui 1.86 draws no ellipses: a path round one, filled or stroked.
void ellipse(ImDrawList* d, ImVec2 c, ImVec2 radii, ImU32 col, float thickness = 0) {
    // Twenty points, 18 degrees apart. The last stops one step short of the first, and closing the
    // path draws the final side.
    constexpr int steps = 20;
    for (int i = 0; i < steps; ++i) {
        const float a = static_cast<float>(i) * 6.2832f / steps;
        d->PathLineTo({c.x + std::cos(a) * radii.x, c.y + std::sin(a) * radii.y});
    }
    // A thickness of 0 asks for a filled shape. Either call also empties the draw list's path, so
    // the next shape starts afresh.
    if (thickness > 0) {
        d->PathStroke(col, ImDrawFlags_Closed, thickness);
    } else {
        d->PathFillConvex(col);
    }
}

// The shadow goes first, shifted right and down, so that only a crescent of it shows. The rim is
// centred on r and so reaches half its width beyond: with r = 20 it is 2.4 pixels wide, with r =
// 10 it is held at 1.5.
void medallion(ImDrawList* d, ImVec2 c, float r, const Medallion& m) {
    d->AddCircleFilled({c.x + r * 0.08f, c.y + r * 0.12f}, r, IM_COL32(0, 0, 0, 90), 32);
    d->AddCircleFilled(c, r, m.fill, 32);
    d->AddCircle(c, r, m.rim, 32, std::max(1.5f, r * 0.12f));
}

// A temple's pylon: two sloping towers under their cornices and the lower gate between them,
// a shade apart, with its doorway.
void pylon(ImDrawList* d, ImVec2 c, float r, ImU32 col, ImU32 door) {
    const float base = c.y + r * 0.45f, top = c.y - r * 0.36f;
    // One pass for each tower, mirrored by the sign. The inner edge is upright while the outer one
    // leans in from 0.62 r at the base to 0.5 r at the top.
    for (const float side : {-1.0f, 1.0f}) {
        const float inner = c.x + side * r * 0.1f;
        const float outer = c.x + side * r * 0.62f;
        const float outerTop = c.x + side * r * 0.5f;
        d->AddQuadFilled({inner, base}, {outer, base}, {outerTop, top}, {inner, top}, col);
        // The rectangle wants its left edge first. On the right tower that is the inner edge, on
        // the left one the outer, so min and max sort them.
        d->AddRectFilled({std::min(inner, outerTop + side * r * 0.06f), top - r * 0.1f},
                         {std::max(inner, outerTop + side * r * 0.06f), top}, col);
    }
    // The gate is wider than the gap between the towers and covers their inner edges. It takes the
    // door colour, while the doorway inside it goes back to the towers' colour.
    d->AddRectFilled({c.x - r * 0.16f, c.y - r * 0.04f}, {c.x + r * 0.16f, base}, door);
    d->AddRect({c.x - r * 0.16f, c.y - r * 0.04f}, {c.x + r * 0.16f, base}, col, 0, 0,
               std::max(1.0f, r * 0.06f));
    d->AddRectFilled({c.x - r * 0.07f, c.y + r * 0.12f}, {c.x + r * 0.07f, base}, col);
}

// A palm over a pool.
void palm(ImDrawList* d, ImVec2 c, float r, ImU32 col) {
    // The pool comes first, so that the trunk's foot stands on it.
    ellipse(d, {c.x, c.y + r * 0.45f}, {r * 0.5f, r * 0.14f}, IM_COL32(70, 130, 190, 255));
    d->AddBezierQuadratic({c.x + r * 0.05f, c.y + r * 0.42f}, {c.x + r * 0.12f, c.y},
                          {c.x - r * 0.02f, c.y - r * 0.35f}, col, r * 0.12f);
    const ImVec2 crown{c.x - r * 0.02f, c.y - r * 0.38f};
    for (int i = 0; i < 5; ++i) {
        // With y downwards, angles from 3.6 to 5.8 point up, so the five fronds fan out over the
        // crown. The middle tip ends about 0.22 r above the crown, the outer ones about 0.05 r.
        const float a = 3.6f + static_cast<float>(i) * 0.55f;
        const ImVec2 tip{crown.x + std::cos(a) * r * 0.5f,
                         crown.y + std::sin(a) * r * 0.32f + r * 0.1f};
        // The bend point lies above the crown, halfway out to the tip, which makes each frond arch
        // before it falls.
        d->AddBezierQuadratic(crown, {(crown.x + tip.x) / 2, crown.y - r * 0.12f}, tip, col,
                              r * 0.1f);
    }
}

// A round house under a pointed thatch.
void hut(ImDrawList* d, ImVec2 c, float r, ImU32 col) {
    d->AddRectFilled({c.x - r * 0.4f, c.y}, {c.x + r * 0.4f, c.y + r * 0.45f}, col, r * 0.06f);
    d->AddTriangleFilled({c.x - r * 0.56f, c.y + r * 0.04f}, {c.x + r * 0.56f, c.y + r * 0.04f},
                         {c.x, c.y - r * 0.55f}, col);
    // The doorway has the disc's own colour and so looks cut out; on a medallion of another colour
    // it would not.
    d->AddRectFilled({c.x - r * 0.1f, c.y + r * 0.16f}, {c.x + r * 0.1f, c.y + r * 0.45f},
                     nubian.fill);
}

// A walled town: battlements and a gate.
void walls(ImDrawList* d, ImVec2 c, float r, ImU32 col, ImU32 gate) {
    d->AddRectFilled({c.x - r * 0.55f, c.y - r * 0.2f}, {c.x + r * 0.55f, c.y + r * 0.45f}, col);
    for (int i = 0; i < 4; ++i) {
        // Battlements 0.18 r wide in steps of 0.32 r leave gaps of 0.14 r.
        const float x = c.x - r * 0.55f + static_cast<float>(i) * r * 0.32f;
        d->AddRectFilled({x, c.y - r * 0.4f}, {x + r * 0.18f, c.y - r * 0.2f}, col);
    }
    d->AddRectFilled({c.x - r * 0.13f, c.y + r * 0.08f}, {c.x + r * 0.13f, c.y + r * 0.45f}, gate,
                     r * 0.12f, ImDrawFlags_RoundCornersTop);
}

// A ship under sail, and an arrow out of the medallion towards the far land.
void voyage(ImDrawList* d, ImVec2 c, float r, ImU32 col, ImVec2 towards) {
    d->AddQuadFilled({c.x - r * 0.5f, c.y + r * 0.18f}, {c.x + r * 0.5f, c.y + r * 0.18f},
                     {c.x + r * 0.32f, c.y + r * 0.4f}, {c.x - r * 0.32f, c.y + r * 0.4f}, col);
    d->AddLine({c.x, c.y + r * 0.18f}, {c.x, c.y - r * 0.5f}, col, r * 0.08f);
    d->AddTriangleFilled({c.x + r * 0.06f, c.y - r * 0.45f}, {c.x + r * 0.06f, c.y + r * 0.08f},
                         {c.x + r * 0.42f, c.y + r * 0.08f}, col);
    // Brought to length 1, so that a diagonal such as (1, 1), whose length is 1.41, gets an arrow
    // as long as a straight one. The direction must not be zero, since it is divided by its
    // length.
    const float length = std::hypot(towards.x, towards.y);
    const ImVec2 u{towards.x / length, towards.y / length};
    // At right angles to the direction, to spread the arrow's base 0.3 r to each side. The base
    // starts just inside the rim at 0.95 r and the point reaches 1.55 r.
    const ImVec2 n{-u.y, u.x};
    const ImVec2 from{c.x + u.x * r * 0.95f, c.y + u.y * r * 0.95f};
    const ImVec2 tip{c.x + u.x * r * 1.55f, c.y + u.y * r * 1.55f};
    const float w = r * 0.3f;
    d->AddTriangleFilled({from.x + n.x * w, from.y + n.y * w}, {from.x - n.x * w, from.y - n.y * w},
                         tip, distant.rim);
}

void question(ImDrawList* d, ImVec2 c, float r, ImU32 col) {
    // The arc runs from the left over the top to the lower right, and the next point draws the
    // hook down to the stem. The path stays open, so its ends are not joined.
    d->PathArcTo({c.x, c.y - r * 0.18f}, r * 0.26f, 3.3f, 6.9f, 12);
    d->PathLineTo({c.x, c.y + r * 0.16f});
    d->PathStroke(col, 0, r * 0.15f);
    d->AddCircleFilled({c.x, c.y + r * 0.4f}, r * 0.09f, col, 12);
}

}  // namespace

void paintCityIcon(ImDrawList* d, const std::string& picture, ImVec2 c, float r) {
    if (picture == "egyptian") {
        medallion(d, c, r, egyptian);
        pylon(d, c, r, egyptian.mark, IM_COL32(214, 170, 96, 255));
    } else if (picture == "egyptianOccupied") {
        medallion(d, c, r, occupied);
        pylon(d, c, r, occupied.mark, IM_COL32(206, 150, 120, 255));
    } else if (picture == "oasis") {
        medallion(d, c, r, oasis);
        palm(d, c, r, oasis.mark);
    } else if (picture == "nubian") {
        medallion(d, c, r, nubian);
        hut(d, c, r, nubian.mark);
    } else if (picture == "canaanite") {
        medallion(d, c, r, canaanite);
        walls(d, c, r, canaanite.mark, canaanite.rim);
    } else if (picture == "distantNorth" || picture == "distantSouth" ||
               picture == "distantSouthEast" || picture == "distantNorthWest") {
        // North is up, which is negative y. The last arm stands for distantNorthWest, the one name
        // left of the four let in above; a further name there needs its own arm here.
        const ImVec2 towards = picture == "distantNorth"       ? ImVec2{0, -1}
                               : picture == "distantSouth"     ? ImVec2{0, 1}
                               : picture == "distantSouthEast" ? ImVec2{1, 1}
                                                               : ImVec2{-1, -1};
        medallion(d, c, r, distant);
        voyage(d, c, r, distant.mark, towards);
    } else if (picture == "undiscovered") {
        d->AddCircleFilled(c, r, IM_COL32(240, 232, 214, 150), 32);
        // A dashed rim: nobody has drawn this place yet.
        for (int i = 0; i < 12; ++i) {
            // Twelve starts 30 degrees apart go once round. Each dash covers 0.3 radians, about 17
            // degrees, and is stroked by itself, as one path would join them into a full ring.
            const float a = static_cast<float>(i) * 0.5236f;
            d->PathArcTo(c, r, a, a + 0.3f, 4);
            d->PathStroke(ink, 0, std::max(1.5f, r * 0.1f));
        }
        question(d, c, r, ink);
    } else {
        // A name not listed above gets a disc without a mark, so the city still shows on the map.
        medallion(d, c, r, egyptian);
    }
}

// At 1.4 r the ring stands clear of the medallion's rim. The dark ring is wider and goes first,
// leaving an edge on both sides of the gold: with r = 20 they are 4.4 and 2.8 pixels, so 0.8 shows
// on each side.
void paintSelectionRing(ImDrawList* d, ImVec2 c, float r) {
    d->AddCircle(c, r * 1.4f, IM_COL32(40, 28, 10, 160), 40, std::max(3.0f, r * 0.22f));
    d->AddCircle(c, r * 1.4f, gold, 40, std::max(2.0f, r * 0.14f));
}

void paintKingdomBanner(ImDrawList* d, ImVec2 c, float r, bool secondPart) {
    // The pole's foot is just inside the medallion's upper right edge, so it seems planted in it.
    const ImVec2 foot{c.x + r * 0.7f, c.y - r * 0.6f};
    const ImVec2 top{foot.x, foot.y - r * 1.5f};
    d->AddLine(foot, top, ink, std::max(2.0f, r * 0.12f));
    const ImVec2 far{top.x + r * 1.1f, top.y + r * 0.6f};
    d->AddRectFilled(top, far, IM_COL32(52, 84, 170, 255));
    d->AddRect(top, far, gold, 0, 0, std::max(1.0f, r * 0.08f));
    if (secondPart) {
        // The long banner's tail, cut as a swallow's.
        d->AddTriangleFilled({top.x, far.y}, {far.x, far.y}, {top.x + r * 0.2f, far.y + r * 0.7f},
                             gold);
        // Both tails hang from the cloth's right corner and overlap at the root, then part towards
        // tips at 0.2 r and 1 r from the pole.
        d->AddTriangleFilled({top.x + r * 0.45f, far.y}, {far.x, far.y},
                             {far.x - r * 0.1f, far.y + r * 0.7f}, gold);
    }
}

void paintRebellionMarker(ImDrawList* d, ImVec2 c, float r) {
    // At the upper left, away from the banner, so that an icon can carry both.
    const ImVec2 m{c.x - r * 0.9f, c.y - r * 0.9f};
    const float size = r * 0.6f;
    const ImU32 red = IM_COL32(210, 52, 40, 255);
    d->AddCircleFilled(m, size, red, 20);
    d->AddCircle(m, size, IM_COL32(255, 240, 220, 255), 20, std::max(1.5f, r * 0.1f));
    // The bar and the dot below it make an exclamation mark.
    d->AddLine({m.x, m.y - size * 0.55f}, {m.x, m.y + size * 0.15f}, IM_COL32_WHITE,
               std::max(2.0f, r * 0.16f));
    d->AddCircleFilled({m.x, m.y + size * 0.5f}, std::max(1.2f, r * 0.09f), IM_COL32_WHITE, 8);
}

void paintPlayerMarker(ImDrawList* d, ImVec2 c, float r) {
    // An ankh over the medallion: where the player's own city lies.
    const ImVec2 a{c.x, c.y - r * 1.55f};
    const float w = std::max(2.0f, r * 0.13f);
    // The whole figure goes down in ink first, 2 pixels wider, then again in gold, which leaves a
    // dark edge of 1 pixel. The gold arms and stem are also a little shorter, so the edge runs
    // round their ends.
    ellipse(d, {a.x, a.y - r * 0.28f}, {r * 0.16f, r * 0.22f}, ink, w + 2);
    d->AddLine({a.x - r * 0.3f, a.y}, {a.x + r * 0.3f, a.y}, ink, w + 2);
    d->AddLine({a.x, a.y}, {a.x, a.y + r * 0.45f}, ink, w + 2);
    ellipse(d, {a.x, a.y - r * 0.28f}, {r * 0.16f, r * 0.22f}, gold, w);
    d->AddLine({a.x - r * 0.28f, a.y}, {a.x + r * 0.28f, a.y}, gold, w);
    d->AddLine({a.x, a.y}, {a.x, a.y + r * 0.43f}, gold, w);
}

}  // namespace nc::app
