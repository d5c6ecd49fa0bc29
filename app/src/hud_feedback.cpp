/*
 * Paints the passing signs of what happens in the game: message cards, the announcement banner,
 * the info box, rising change texts and the bubbles over buildings. Cards are panels with a
 * button, while the rest is painted straight onto ImGui's foreground or background lists and takes
 * no taps itself. For the bubbles, painting also records their rectangles, which a later lookup
 * turns into a building's id. Banner and info box each run on a counter of showings and a start
 * time kept between calls. Places given from the bottom of the window are flipped here, since
 * drawing counts from the top.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "city/construction_script.hpp"
#include "hud.hpp"
#include "hud_style.hpp"
#include "layout_record.hpp"
#include "platform/scheduler.hpp"
#include "presentation/ui_script.hpp"
#include "scene/scene.hpp"
#include "sprite_atlas.hpp"

namespace nc::app {

namespace {

constexpr double infoBoxSeconds = 2.5;
constexpr double announcementSeconds = 3.0;
constexpr double floatingSeconds = 1.6;

// The alpha factor multiplies the colour's own alpha, so a half transparent colour fades from
// there rather than from solid. It is meant to lie between 0 and 1.
ImU32 toU32(Color32 c, float alpha = 1) {
    return IM_COL32(c.r, c.g, c.b, static_cast<int>(static_cast<float>(c.a) * alpha));
}

ImU32 fade(ImU32 c, float alpha) {
    const auto a =
        static_cast<unsigned>(static_cast<float>((c >> IM_COL32_A_SHIFT) & 0xff) * alpha);
    return (c & ~IM_COL32_A_MASK) | (a << IM_COL32_A_SHIFT);
}

// Uses the baked sprite when there is an atlas and paints the shapes otherwise. The sprite takes r
// as its scale and is placed by its corner, hence the shift from the centre.
void marker(ImDrawList* d, ImVec2 c, float r, int indicatorType) {
    if (const SpriteAtlas* sprites = SpriteAtlas::baked()) {
        sprites->draw(d, indicatorType == 1 ? Sprite::threatMarker : Sprite::requestMarker,
                      {c.x - r, c.y - r}, r);
    } else {
        paintMarker(d, c, r, indicatorType);
    }
}

}  // namespace

// Type 1 is the threat and any other value is drawn as a request. Strokes and offsets are
// fractions of r, so the marker keeps its look at any size.
void paintMarker(ImDrawList* d, ImVec2 c, float r, int indicatorType) {
    const ImU32 colour = indicatorType == 1 ? style::bad : IM_COL32(70, 120, 190, 255);
    d->AddCircleFilled(c, r, colour, 20);
    d->AddCircle(c, r, IM_COL32(255, 255, 255, 230), 20, r * 0.12f);
    if (indicatorType == 1) {  // the threat: an exclamation mark
        d->AddRectFilled({c.x - r * 0.14f, c.y - r * 0.6f}, {c.x + r * 0.14f, c.y + r * 0.2f},
                         IM_COL32_WHITE, r * 0.1f);
        d->AddCircleFilled({c.x, c.y + r * 0.45f}, r * 0.15f, IM_COL32_WHITE);
    } else {  // the request: a scroll's lines
        for (int i = 0; i < 3; ++i) {
            const float y = c.y - r * 0.35f + r * 0.35f * static_cast<float>(i);
            d->AddLine({c.x - r * 0.45f, y}, {c.x + r * 0.45f, y}, IM_COL32_WHITE, r * 0.14f);
        }
    }
}

// The bubble is 32 units high and the pointer below it 8. bldPops() counts on their sum of 40 for
// overlaps and taps, so these heights must change together.
void paintCollectBubble(ImDrawList* d, ImVec2 p0, float w, float scale) {
    const ImVec2 p1{p0.x + w, p0.y + 32 * scale};
    d->AddRectFilled(p0, p1, style::panel, 14 * scale);
    d->AddRect(p0, p1, style::border, 14 * scale, 0, 1.5f * scale);
}

void paintCollectPointer(ImDrawList* d, ImVec2 top, float scale) {
    d->AddTriangleFilled({top.x - 6 * scale, top.y}, {top.x + 6 * scale, top.y},
                         {top.x, top.y + 8 * scale}, style::border);
}

void Hud::messages() {
    auto& ui = *UIScript::r;
    const float w = std::min(s(380), static_cast<float>(width_) * 0.45f);
    const float close = finger();
    int shown = 0;
    for (const auto& card : ui.messages) {
        if (!card.shown) {
            continue;
        }
        // Room for the marker is set aside even on a card without one, so the texts wrap at the
        // same width on each card.
        const float textW = w - s(40) - close;
        const RichLabel body = label(30, textW);
        RichLabel effect = label(28, textW);
        const float bh = layoutRichText(fonts_, card.text, body).y;
        const float eh =
            card.effect.empty() ? 0 : layoutRichText(fonts_, card.effectText, effect).y + s(6);
        // A card with little text is still high enough for the close button with 6 units above and
        // below it.
        const float h = std::max(bh + eh + s(18), close + s(12));
        // Down the right-hand side, each card below the last and clear of the open panels.
        const ImVec2 want{static_cast<float>(width_) - w - s(10), rightColumnTop_};
        const auto place = clearPlace(want, {w, h});
        if (!place) {
            break;  // the rest wait until there is room
        }
        const ImVec2 pos = *place;
        // A window of its own for each card: windows are told apart by name alone.
        const std::string name = "message##" + std::to_string(card.id);
        ImGui::PushID(card.id);
        beginPanel(name.c_str(), pos, {w, h}, style::panel);
        ImDrawList* d = ImGui::GetWindowDrawList();
        float x = pos.x + s(10);
        if (card.indicatorType == 1 || card.indicatorType == 2) {
            marker(d, {x + s(12), pos.y + s(20)}, s(12), card.indicatorType);
            x += s(30);
        }
        layoutRichText(fonts_, card.text, body, d, {x, pos.y + s(8)});
        if (!card.effect.empty()) {
            layoutRichText(fonts_, card.effectText, effect, d, {x, pos.y + s(10) + bh});
        }
        ImGui::SetCursorScreenPos({pos.x + w - close - s(6), pos.y + s(6)});
        if (tapButton("##close", {close, close})) {
            ui.destroyMessage(card.id);
        }
        // Reads the rectangle of the last item, so it has to follow the close button with no other
        // item in between.
        const ImVec2 a = ImGui::GetItemRectMin();
        const ImVec2 c{a.x + close / 2, a.y + close / 2};
        const float r = s(5);
        d->AddLine({c.x - r, c.y - r}, {c.x + r, c.y + r}, style::text, s(2.5f));
        d->AddLine({c.x + r, c.y - r}, {c.x - r, c.y + r}, style::text, s(2.5f));
        endPanel();
        ImGui::PopID();
        // At most four cards are drawn in a call. Hidden ones were skipped earlier and do not
        // count.
        if (++shown >= 4) {
            break;
        }
    }
}

void Hud::announcement(double seconds) {
    const auto& view = UIScript::r->announcementView;
    // A changed count starts the clock anew, so the same text announced twice gets its full time
    // again. Comparing the texts would miss that.
    if (view.showings != announcementShowings_) {
        announcementShowings_ = view.showings;
        announcementSince_ = seconds;
    }
    const double age = seconds - announcementSince_;
    if (!view.shown || view.text.empty() || age > announcementSeconds) {
        return;
    }
    // Solid until the last 0.4 seconds, then fading: at an age of 2.8 seconds 0.2 are left and
    // alpha is 0.5.
    const float alpha = static_cast<float>(std::clamp((announcementSeconds - age) / 0.4, 0.0, 1.0));
    RichLabel l = label(44);
    l.color = fade(style::bannerText, alpha);
    l.centred = true;
    const ImVec2 size = layoutRichText(fonts_, view.text, l);
    const ImVec2 box{size.x + s(60), size.y + s(20)};
    // High in the middle, or the nearest place where it hides no panel's text.
    const ImVec2 want{(static_cast<float>(width_) - box.x) / 2,
                      static_cast<float>(height_) * 0.22f};
    const ImVec2 pos = clearPlace(want, box).value_or(want);
    // Works for the info box only if the announcement is drawn before it.
    space_.take(pos, box);  // the info box keeps off it too
    ImDrawList* d = ImGui::GetForegroundDrawList();
    d->AddRectFilled(pos, {pos.x + box.x, pos.y + box.y}, fade(style::banner, alpha), s(10));
    layoutRichText(fonts_, view.text, l, d, {pos.x + s(30), pos.y + s(10)});
}

void Hud::infoBox(double seconds) {
    const auto& box = UIScript::r->infoBoxView;
    if (box.showings != infoShowings_) {
        infoShowings_ = box.showings;
        infoSince_ = seconds;
    }
    const double age = seconds - infoSince_;
    // A count of zero means that nothing has been shown yet, whatever the start time says.
    if (!box.shown || box.showings == 0 || age > infoBoxSeconds) {
        return;
    }
    const float alpha = static_cast<float>(std::clamp((infoBoxSeconds - age) / 0.3, 0.0, 1.0));
    RichLabel l = label(30, s(320));
    l.color = toU32(box.textColor, alpha);
    l.centred = true;
    const ImVec2 size = layoutRichText(fonts_, box.text, l);
    const ImVec2 outer{size.x + s(24), size.y + s(16)};
    // The box is centred on its point, which is in pixels from the bottom; it moves off any
    // panel it would cover, as little as it can.
    const float cx = std::clamp(box.position.x, outer.x / 2 + s(6),
                                static_cast<float>(width_) - outer.x / 2 - s(6));
    // Turns the height from the bottom into one from the top, then keeps the whole box on the
    // window: in a window 720 high, a point at 100 lies at 620.
    const float cy = std::clamp(static_cast<float>(height_) - box.position.y, outer.y / 2 + s(6),
                                static_cast<float>(height_) - outer.y / 2 - s(6));
    const ImVec2 want{cx - outer.x / 2, cy - outer.y / 2};
    const ImVec2 p0 = clearPlace(want, outer).value_or(want);
    const ImVec2 p1{p0.x + outer.x, p0.y + outer.y};
    ImDrawList* d = ImGui::GetForegroundDrawList();
    d->AddRectFilled(p0, p1, toU32(box.background, alpha), s(8));
    d->AddRect(p0, p1, fade(style::border, alpha), s(8), 0, s(1.5f));
    layoutRichText(fonts_, box.text, l, d, {p0.x + s(12), p0.y + s(8)});
}

void Hud::floatingChanges(double) {
    // Changes are stamped with the scheduler's time, so their age is taken from that clock and the
    // argument is left unused.
    const double now = Scene::r->scheduler().now();
    ImDrawList* d = ImGui::GetForegroundDrawList();
    for (const auto& change : UIScript::r->floatingChanges) {
        const double age = now - change.createdAt;
        // An expired change is only passed over; the list itself is not touched here.
        if (age < 0 || age > floatingSeconds) {
            continue;
        }
        // Fading and rising share one course: after 0.8 of the 1.6 seconds the text is half
        // transparent and has risen 25 of its 50 units.
        const float alpha = static_cast<float>(1 - age / floatingSeconds);
        RichLabel l = label(34);
        l.color = fade(style::text, alpha);
        l.outline = fade(IM_COL32(40, 30, 20, 230), alpha);
        const ImVec2 size = layoutRichText(fonts_, change.text, l);
        const float rise = s(50) * static_cast<float>(age / floatingSeconds);
        const ImVec2 at{change.position.x - size.x / 2,
                        static_cast<float>(height_) - change.position.y - size.y - rise};
        layoutRichText(fonts_, change.text, l, d, at);
    }
}

void Hud::bldPops() {
    ImDrawList* d = ImGui::GetBackgroundDrawList();
    // Emptied first, so that taps are tested only against the bubbles of the latest call.
    collectBubbles_.clear();
    // However small the panels, a pop-up stays a fingertip high.
    const float ps = std::max(scale_, 1.0f);
    const auto sp = [ps](float units) { return units * ps; };
    RichLabel l = label(30);
    l.unit = 0.5f * ps;

    // A pop-up with its place on the screen. It points into the list of active pop-ups, which must
    // not change while this method runs.
    struct Placed {
        const BldPop* pop;
        ImVec2 anchor;  // the building's point on the screen
        ImVec2 p0;      // the collect bubble's corner
        // Stays zero for a pop-up without a collect bubble, which the overlap test takes as
        // nothing to avoid.
        float w = 0;
    };
    std::vector<Placed> placed;
    for (const auto& pop : UIScript::r->activeBldPops) {
        if (pop.onScreen) {
            placed.push_back(
                {&pop, {pop.screenPos.x, static_cast<float>(height_) - pop.screenPos.y}, {}, 0});
        }
    }
    // Lower on the screen is nearer the camera: the nearest keeps its place and is drawn last,
    // so it takes the tap; a farther one that would cover a bubble placed already moves up
    // above it, so that every bubble in a close-built town can be read and tapped.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.anchor.y > b.anchor.y; });
    const float h = sp(40);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        auto& p = placed[i];
        if (!p.pop->collectShown) {
            continue;
        }
        p.w = sp(30) + layoutRichText(fonts_, std::to_string(p.pop->amount), l).x + sp(12);
        // With 40 units of bubble and pointer, the tip ends 4 above the building's point.
        p.p0 = {p.anchor.x - p.w / 2, p.anchor.y - sp(44)};
        // Moving clear of one bubble may run into another already checked, so the pass repeats
        // until nothing moves. It comes to an end because a bubble only ever moves up, and so
        // cannot meet the same neighbour twice.
        for (bool moved = true; moved;) {
            moved = false;
            for (std::size_t j = 0; j < i; ++j) {
                const auto& q = placed[j];
                if (q.w > 0 && p.p0.x < q.p0.x + q.w && q.p0.x < p.p0.x + p.w &&
                    p.p0.y < q.p0.y + h && q.p0.y < p.p0.y + h) {
                    // At a scale of 1, a bubble that clashes with one at 300 goes to 256: its own
                    // height of 40 and a gap of 4.
                    p.p0.y = q.p0.y - h - sp(4);
                    moved = true;
                }
            }
        }
    }
    // Walks the sorted list backwards, so the farthest is painted first and the nearest ends up on
    // top.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        const BldPop& pop = *it->pop;
        float x = it->anchor.x;
        if (pop.collectShown) {
            // The collect bubble: what the building made and how much waits.
            const ImVec2 p0 = it->p0;
            const float w = it->w;
            // Recorded in painting order, which collectBubbleAt() relies on to find the topmost.
            // The rectangle takes in the pointer too.
            collectBubbles_.push_back({pop.building->id, p0, {p0.x + w, p0.y + h}});
            if (const SpriteAtlas* sprites = SpriteAtlas::baked()) {
                // The ends hold the rounded corners; the straight middle takes the width.
                sprites->drawStretched(d, Sprite::collectBubble, p0, w, ps, 16);
                sprites->draw(d, Sprite::collectPointer, {p0.x + w / 2 - sp(6), p0.y + sp(32)}, ps);
            } else {
                paintCollectBubble(d, p0, w, ps);
                paintCollectPointer(d, {p0.x + w / 2, p0.y + sp(32)}, ps);
            }
            drawResourceIcon(d, resourceIconIndex(UIScript::r->collectIcon(pop)),
                             {p0.x + sp(6), p0.y + sp(4)}, sp(24));
            layoutRichText(fonts_, std::to_string(pop.amount), l, d, {p0.x + sp(32), p0.y + sp(6)});
            // Beside a bubble the alert follows it, even where it was moved up; without one it
            // hangs over the building's own point.
            x = p0.x + w + sp(16);
            if (pop.alertShown) {
                marker(d, {x, p0.y + sp(16)}, sp(13), 1);
            }
        } else if (pop.alertShown) {
            marker(d, {x, it->anchor.y - sp(28)}, sp(13), 1);
        }
    }
}

// Gives the id of the building whose bubble lies under the point, edges included, or nothing. It
// answers from what bldPops() last painted, so that has to have run first.
std::optional<std::string> Hud::collectBubbleAt(ImVec2 point) const {
    // The last drawn lies on top.
    for (auto it = collectBubbles_.rbegin(); it != collectBubbles_.rend(); ++it) {
        if (point.x >= it->min.x && point.x <= it->max.x && point.y >= it->min.y &&
            point.y <= it->max.y) {
            return it->id;
        }
    }
    return std::nullopt;
}

}  // namespace nc::app
