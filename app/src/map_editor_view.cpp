/*
 * Draws the map painter's screen with Dear ImGui: the tiles, blocks and sites behind, and a fixed
 * panel in front. The map pass turns the window's corners into tile coordinates and draws just
 * that range. The panel reads the same painter and source, and its buttons act on them during the
 * frame in which they are clicked.
 */
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "map_editor.hpp"
#include "platform/services.hpp"

namespace nc::app {

namespace {

// Alpha is fixed at 255, so tiles and paint buttons are opaque whatever alpha the colour carries.
ImU32 tileColour(Color32 c) {
    return IM_COL32(c.r, c.g, c.b, 255);
}

}  // namespace

void MapEditor::drawMap() {
    // The background list lies behind every ImGui window, which keeps the panel on top of the map.
    ImDrawList* d = ImGui::GetBackgroundDrawList();
    const float ppt = pixelsPerTile();
    const auto screen = [this](float x, float z) { return toScreen(x, z); };
    const auto& img = painter_.img;
    // Only the tiles in the window.
    const ImVec2 topLeft = toMap(0, 0);
    const ImVec2 bottomRight = toMap(static_cast<float>(width_), static_cast<float>(height_));
    // The ranges are half open and clamped to the picture. A left edge at -2.5 gives 0, and a
    // right edge at 12.3 gives 14, so tile 13 is the last one drawn.
    const int x0 = std::max(0, static_cast<int>(std::floor(topLeft.x)));
    const int x1 = std::min(img.width, static_cast<int>(std::ceil(bottomRight.x)) + 1);
    const int z0 = std::max(0, static_cast<int>(std::floor(topLeft.y)));
    const int z1 = std::min(img.height, static_cast<int>(std::ceil(bottomRight.y)) + 1);
    // From 8 pixels a tile, each tile is drawn one pixel short at its right and lower sides, and
    // the gaps read as grid lines.
    const bool lines = ppt >= 8;
    for (int z = z0; z < z1; ++z) {
        for (int x = x0; x < x1; ++x) {
            const ImVec2 a = screen(static_cast<float>(x), static_cast<float>(z));
            const ImVec2 b = screen(static_cast<float>(x + 1), static_cast<float>(z + 1));
            d->AddRectFilled(a, lines ? ImVec2{b.x - 1, b.y - 1} : b, tileColour(img.pixel(x, z)));
        }
    }
    // What the source places on the map, for orientation: the project's blocks and the sites.
    for (const auto& block : map_.source.blocks) {
        d->AddRect(screen(block.x, block.z), screen(block.x + block.width, block.z + block.depth),
                   IM_COL32(255, 255, 255, 220), 0, 0, 2);
    }
    for (const auto& site : map_.source.sites) {
        const ImVec2 at = screen(site.x, site.z);
        // The dot grows with the zoom but keeps a radius of at least 3 pixels: at 20 pixels a tile
        // it is 6.
        d->AddCircleFilled(at, std::max(3.0f, ppt * 0.3f), IM_COL32(30, 20, 10, 230));
        if (ppt >= 6) {
            d->AddText({at.x + 6, at.y - 8}, IM_COL32(20, 12, 6, 255), site.name.c_str());
        }
    }
}

void MapEditor::drawPanel() {
    // Set every frame, so the panel follows the window's height with 8 pixels free above and
    // below.
    ImGui::SetNextWindowPos({8, 8});
    ImGui::SetNextWindowSize({320, static_cast<float>(height_) - 16});
    ImGui::Begin("##painter", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings);
    ImGui::TextUnformatted(("Map painter: " + map_.source.city).c_str());
    ImGui::TextDisabled("The text source is the master.");
    ImGui::Separator();
    ImGui::TextUnformatted(painter_.registrationOn ? "Painting (Space stops)"
                                                   : "Stopped (Space paints)");
    for (const auto& p : paintKeys()) {
        const bool chosen = painter_.currentColName == p.paint;
        ImGui::PushStyleColor(ImGuiCol_Button, tileColour(p.colour));
        // ImGui hides what follows "##" but uses it as the button's identity, so the paint names
        // must differ from one another.
        if (ImGui::Button((std::string("##") + p.paint).c_str(), {40, 28})) {
            painter_.setTileType(p.paint);
        }
        ImGui::PopStyleColor();
        ImGui::SameLine();
        ImGui::TextUnformatted(
            (std::string(chosen ? "> " : "  ") + p.keyName + "  " + p.says).c_str());
    }
    ImGui::Separator();
    ImGui::TextWrapped(
        "W S A D move, Tab widens, left Shift narrows the view; the left button "
        "paints.");
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    const ImVec2 under = toMap(mouse.x, mouse.y);
    // Rounding down, where a plain cast would go towards zero, puts -0.5 in tile -1 and so off the
    // map.
    const int tx = static_cast<int>(std::floor(under.x));
    const int tz = static_cast<int>(std::floor(under.y));
    if (painter_.img.contains(tx, tz)) {
        ImGui::Text("Tile x%d z%d", tx, tz);
    } else {
        ImGui::TextUnformatted("Off the map");
    }
    if (ImGui::Button("Save  (Ctrl+S)", {180, 36})) {
        save();
    }
    if (ImGui::Button("Reset to moist land", {240, 36})) {
        painter_.resetImg();
    }
    for (const auto& problem : problems_) {
        ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(180, 40, 30, 255));
        // The "%s" keeps a percent sign in a message from being read as a format.
        ImGui::TextWrapped("%s", problem.c_str());
        ImGui::PopStyleColor();
    }
    ImGui::Separator();
    const auto& log = services_->log().lines();
    // Shows the last six log lines: with 10 lines it starts at 4. The test comes first because the
    // unsigned subtraction would wrap on a shorter log.
    for (std::size_t i = log.size() > 6 ? log.size() - 6 : 0; i < log.size(); ++i) {
        ImGui::TextWrapped("%s", log[i].c_str());
    }
    ImGui::End();
}

}  // namespace nc::app
