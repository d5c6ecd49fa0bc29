/*
 * Draws the episode's scroll button and page, the questions asked before a restart, the notice of
 * a lost game and the row of challenge medals. What is visible is decided by flags in the global
 * script: a panel returns early while its flag is off, and a tap calls the script or sets a flag
 * that another panel here reads on its next call. Restarting the episode thus takes two steps, a
 * button on the page and then a separate question. Panels are centred on the window and measured
 * before they are drawn where their height depends on text.
 */
#include <algorithm>

#include "campaign/challenges.hpp"
#include "campaign/global_script.hpp"
#include "challenge_pictures.hpp"
#include "city/construction_script.hpp"
#include "hud.hpp"
#include "hud_style.hpp"
#include "layout_record.hpp"

namespace nc::app {

namespace {

ImU32 toU32(Color32 c) {
    return IM_COL32(c.r, c.g, c.b, c.a);
}

}  // namespace

// Hidden while the episode page is open or something is being constructed. Its place is reckoned
// from timeButtonLeft_, which therefore has to be up to date before this runs.
void Hud::episodeButton() {
    auto& global = *GlobalScript::r;
    if (global.episodePanel.shown || ConstructionScript::r->constructing) {
        return;
    }
    // A scroll left of the time button; a green seal on it once the goals are met.
    const float b = tall(44);
    const ImVec2 pos{timeButtonLeft_ - b - s(12), s(2)};
    beginPanel("episodeButton", pos, {b, b}, style::panelDark);
    ImGui::SetCursorScreenPos(pos);
    // The tap area is put down first and the scroll painted over it by hand; the tap itself is
    // kept until the panel has ended.
    const bool pressed = tapArea("##episode", {b, b});
    ImDrawList* d = ImGui::GetWindowDrawList();
    d->AddRectFilled({pos.x + b * 0.22f, pos.y + b * 0.18f}, {pos.x + b * 0.78f, pos.y + b * 0.82f},
                     IM_COL32(250, 240, 215, 255), s(3));
    d->AddRect({pos.x + b * 0.22f, pos.y + b * 0.18f}, {pos.x + b * 0.78f, pos.y + b * 0.82f},
               style::border, s(3));
    for (int i = 0; i < 3; ++i) {
        // The three lines of writing lie at 0.34, 0.48 and 0.62 of the button's height, inside the
        // sheet that spans 0.18 to 0.82.
        const float y = pos.y + b * (0.34f + 0.14f * static_cast<float>(i));
        d->AddLine({pos.x + b * 0.32f, y}, {pos.x + b * 0.68f, y}, style::text, s(2));
    }
    if (global.epComplIndicator.shown) {
        d->AddCircleFilled({pos.x + b * 0.78f, pos.y + b * 0.78f}, b * 0.16f, style::good, 16);
    }
    endPanel();
    if (pressed) {
        global.openEpisodePanel("player");
    }
}

void Hud::episodePanel() {
    auto& global = *GlobalScript::r;
    const auto& panel = global.episodePanel;
    if (!panel.shown) {
        return;
    }
    const float w = std::min(s(760), static_cast<float>(width_) - s(16));
    const float h = std::min(s(600), static_cast<float>(height_) - s(16));
    const ImVec2 pos{(static_cast<float>(width_) - w) / 2, (static_cast<float>(height_) - h) / 2};
    // The cover is laid down in either case; without a backdrop it only gets the clear colour.
    pageCover("episodeCover", panel.backdropShown ? IM_COL32(30, 22, 14, 150) : style::clear);
    beginPanel("episodePanel", pos, {w, h}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    const float inner = w - s(48);
    if (panel.ornamentShown) {
        d->AddRect({pos.x + s(8), pos.y + s(8)}, {pos.x + w - s(8), pos.y + h - s(8)},
                   style::border, s(6), 0, s(2));
    }
    RichLabel title = label(56, inner);
    // Keeps the text colour and replaces its alpha byte. The clamp holds the result within 0 to
    // 255, as a larger value would not fit the byte: 0.5 gives 127, and 1.7 gives 255.
    title.color =
        (style::text & ~IM_COL32_A_MASK) |
        (static_cast<ImU32>(std::clamp(panel.titleAlpha, 0.0f, 1.0f) * 255) << IM_COL32_A_SHIFT);
    float y = pos.y + s(22);
    // The drawing call returns the size it used, so y moves down by the wrapped height and a
    // longer title pushes the rest along.
    y += layoutRichText(fonts_, panel.title, title, d, {pos.x + s(24), y}).y + s(12);
    y += layoutRichText(fonts_, panel.description, label(32, inner), d, {pos.x + s(24), y}).y +
         s(16);
    // The goals: the header on the middle line for durations and free mode, else above the list.
    const auto& goals = global.episodeGoals;
    d->AddLine({pos.x + s(24), y}, {pos.x + w - s(24), y}, style::border, s(1));
    y += s(10);
    RichLabel header = label(36, inner);
    if (panel.headerAlignment == HeaderAlignment::middleJustified) {
        header.centred = true;
        // Measured before drawing, because the starting point of a centred header depends on its
        // width.
        const ImVec2 t = layoutRichText(fonts_, goals.header, header);
        y += layoutRichText(fonts_, goals.header, header, d, {pos.x + (w - t.x) / 2, y}).y;
    } else {
        y += layoutRichText(fonts_, goals.header, header, d, {pos.x + s(24), y}).y;
    }
    y += s(6);
    // List and status are two columns of 70 and 30 per cent, begun at the same height in the same
    // text size. Their lines face each other as long as no entry wraps, so the two sizes should be
    // changed together.
    layoutRichText(fonts_, goals.list, label(32, inner * 0.7f), d, {pos.x + s(24), y});
    layoutRichText(fonts_, goals.status, label(32, inner * 0.3f), d,
                   {pos.x + s(24) + inner * 0.7f, y});
    // The buttons along the bottom: restart on the left, close and the main one on the right.
    const float bh = s(56);
    // Reckoned from the bottom edge, so the buttons keep their place however long the texts above
    // are.
    const float by = pos.y + h - bh - s(18);
    const float bw = s(170);
    if (panel.restartButton.shown) {
        ImGui::SetCursorScreenPos({pos.x + s(24), by});
        if (richButton("##restart", panel.restartButton.text, {bw, bh}, true, 32)) {
            // Only raises the question; resetEpPanel() restarts the episode once it is answered
            // with yes.
            global.resetEpPanel.shown = true;
        }
    }
    if (!panel.fillerShown && panel.restartButton.shown) {
        // The challenges, a medal beside the restart button on the player's page.
        const ImVec2 mp{pos.x + s(24) + bw + s(10), by};
        ImGui::SetCursorScreenPos(mp);
        if (tapButton("##challengesOpen", {bh, bh})) {
            global.openChallenges();
        }
        const ImVec2 c{mp.x + bh / 2, mp.y + bh * 0.56f};
        // The ribbon's point reaches the medal's centre and is covered by the disc, which must
        // therefore be drawn after it.
        d->AddTriangleFilled({c.x - bh * 0.22f, mp.y + bh * 0.12f},
                             {c.x + bh * 0.22f, mp.y + bh * 0.12f}, {c.x, c.y}, style::bad);
        d->AddCircleFilled(c, bh * 0.22f, IM_COL32(221, 173, 82, 255), 20);
        d->AddCircle(c, bh * 0.22f, style::border, 20, s(2));
    }
    // The right edge still free, moved left by each button shown. On a page 760 units wide the
    // main button starts at 526 and the close button at 346; without the main one, close moves up
    // to 566.
    float rx = pos.x + w - s(24);
    if (panel.mainButton.shown) {
        rx -= bw + s(40);
        ImGui::SetCursorScreenPos({rx, by});
        if (richButton("##main", "<b>" + panel.mainButton.text + "</b>", {bw + s(40), bh}, true, 32,
                       IM_COL32(190, 214, 160, 255))) {
            global.nextEpisode();
        }
        rx -= s(10);
    }
    if (panel.closeButton.shown) {
        rx -= bw;
        ImGui::SetCursorScreenPos({rx, by});
        if (richButton("##close", panel.closeButton.text, {bw, bh}, true, 32)) {
            global.closeEpisodePanel();
        }
    }
    endPanel();
}

void Hud::resetEpPanel() {
    auto& global = *GlobalScript::r;
    if (!global.resetEpPanel.shown) {
        return;
    }
    // The question borrows the restart button's own text, so the two read alike.
    const auto answer =
        yesNoPanel("resetEpPanel", "<b>" + global.episodePanel.restartButton.text + "</b> ?");
    // Until a button is pressed the answer is neither yes nor no, and the question simply stays
    // up.
    if (answer == Answer::yes) {
        global.resetEpisode(false);
    } else if (answer == Answer::no) {
        global.resetEpPanel.shown = false;
    }
}

void Hud::restartConfirmation() {
    auto& global = *GlobalScript::r;
    // A confirmation counts only while its own menu is shown, so a flag left set in a closed menu
    // asks nothing.
    const bool campaign = global.campSelection.shown && global.campSelection.confirmPanelShown;
    const bool sandbox = global.sandboxMenu.shown && global.sandboxMenu.confirmPanelShown;
    if (!campaign && !sandbox) {
        return;
    }
    const auto answer = yesNoPanel(
        "restartConfirmation", std::string("<b>Restart ") + (campaign ? "campaign" : "sandbox") +
                                   "</b> ?\n<size=32>The saved city is replaced.");
    if (answer == Answer::yes) {
        // Should both menus ask at once, the campaign is the one named in the question and the one
        // started.
        campaign ? global.startCamp() : global.startSandboxCity(false);
    } else if (answer == Answer::no) {
        global.cancelRestart();
    }
}

void Hud::gameOverPanel() {
    auto& global = *GlobalScript::r;
    if (!global.gameOverPanel.shown) {
        return;
    }
    const float w = std::min(s(520), static_cast<float>(width_) - s(16));
    RichLabel l = label(64, w - s(40));
    l.centred = true;
    const ImVec2 t = layoutRichText(fonts_, global.gameOverPanel.text, l);
    // The 110 units beyond the text are 20 above it, 18 between text and tick, the tick's 54 and
    // 18 below. The offsets used further down depend on this sum.
    const float h = t.y + s(110);
    const ImVec2 pos{(static_cast<float>(width_) - w) / 2, (static_cast<float>(height_) - h) / 2};
    // Dimmed: nothing else may be played until the loss is acknowledged.
    pageCover("gameOverCover", IM_COL32(20, 10, 6, 170));
    beginPanel("gameOverPanel", pos, {w, h}, style::panel);
    layoutRichText(fonts_, global.gameOverPanel.text, l, ImGui::GetWindowDrawList(),
                   {pos.x + (w - t.x) / 2, pos.y + s(20)});
    if (tickButton("##closeGameOver", {pos.x + (w - s(54)) / 2, pos.y + h - s(72)}, s(54))) {
        global.closeGameOverPanel();
    }
    endPanel();
}

void Hud::challengesPanel() {
    auto& global = *GlobalScript::r;
    auto& panel = global.challangesPanel;
    if (!panel.shown) {
        return;
    }
    const float w = std::min(s(560), static_cast<float>(width_) - s(16));
    // Eight medals with seven gaps of 8 have to fit the width. At 560 units there is room for 60
    // each, so the limit of 56 holds; at 400 they shrink to 40.
    const float icon = std::min(s(56), (w - s(24) - s(8) * 7) / 8);
    const RichLabel desc = label(32, w - s(24));
    const float dh = layoutRichText(fonts_, panel.description, desc).y;
    const float top = std::max(s(48), s(10) + finger());  // the medals stand below the close button
    // A short description still gets 60 units, so the panel does not collapse around a single
    // line.
    const float h = top + s(8) + icon + s(20) + std::max(dh, s(60));
    const ImVec2 pos{(static_cast<float>(width_) - w) / 2, (static_cast<float>(height_) - h) / 2};
    pageCover("challengesCover", style::clear);
    beginPanel("challengesPanel", pos, {w, h}, style::panel);
    ImDrawList* d = ImGui::GetWindowDrawList();
    if (closeButton("##closeChallenges", {pos.x + w - s(6), pos.y + s(6)})) {
        // The rest of the panel is still drawn in this call; the flag takes effect on the next
        // one.
        panel.shown = false;
    }
    const float y = pos.y + top;
    // The icons and the challenges table are matched by position, so both must keep the same order
    // and the table must be at least as long.
    for (std::size_t i = 0; i < panel.icons.size(); ++i) {
        const auto& view = panel.icons[i];
        const ImVec2 p{pos.x + s(12) + (icon + s(8)) * static_cast<float>(i), y};
        ImGui::SetCursorScreenPos(p);
        ImGui::PushID(static_cast<int>(i));
        if (tapArea("##challenge", {icon, icon})) {
            global.openChallenge(challenges[i].key);
        }
        ImGui::PopID();
        // A medal: its disc, an inner ring gold once achieved, and the challenge's picture,
        // faint while it is locked; an achieved one carries a tick.
        const ImVec2 c{p.x + icon / 2, p.y + icon / 2};
        // Drawn first and slightly larger than the medal, so that only a glowing rim shows around
        // it.
        if (view.highlightShown) {
            d->AddCircleFilled(c, icon * 0.52f, IM_COL32(250, 226, 150, 255), 24);
        }
        d->AddCircleFilled(c, icon * 0.44f, toU32(view.icon), 24);
        d->AddCircle(c, icon * 0.44f, style::border, 24, s(2));
        d->AddCircle(c, icon * 0.36f, toU32(view.inner), 24, icon * 0.07f);
        const float picture = icon * 0.5f;
        // The icon's alpha also sets how strongly the picture shows: an alpha of 102 draws it at
        // 0.4.
        paintChallengePicture(d, challengePicture(challenges[i].key),
                              {c.x - picture / 2, c.y - picture / 2}, picture,
                              static_cast<float>(view.icon.a) / 255);
        // Full alpha is the only sign of an achieved challenge here. An icon colour of 255 for a
        // locked one would give it a tick as well.
        if (view.icon.a == 255) {
            const ImVec2 t{p.x + icon * 0.78f, p.y + icon * 0.8f};
            d->AddCircleFilled(t, icon * 0.16f, style::good, 16);
            const ImVec2 tick[] = {{t.x - icon * 0.08f, t.y},
                                   {t.x - icon * 0.02f, t.y + icon * 0.06f},
                                   {t.x + icon * 0.08f, t.y - icon * 0.06f}};
            d->AddPolyline(tick, 3, IM_COL32_WHITE, 0, s(2));
        }
    }
    layoutRichText(fonts_, panel.description, desc, d, {pos.x + s(12), y + icon + s(16)});
    endPanel();
}

}  // namespace nc::app
