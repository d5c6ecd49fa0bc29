#pragma once

#include <imgui.h>

#include <string>
#include <vector>

namespace nc::app {

// What one frame of the window laid out: its panels, texts and tap targets, for the check that
// every text can be read and every control hit at every window size.
struct LayoutRecord {
    struct Box {
        std::string panel;  // the window it stands in
        ImVec2 min;
        ImVec2 max;
        float px = 0;   // a text's height
        int layer = 0;  // panels of one layer must not cover each other; a page opens a layer
        std::string text;
    };
    std::vector<Box> panels;
    std::vector<Box> texts;
    std::vector<Box> controls;
    std::vector<std::string> backdrops;  // panels others may stand on, as buttons on a bar
    int layer = 0;

    void clear();
};

// What keeps a frame from reading and handling well: a text under `minTextPx`, a control
// smaller than `minControl` across, two panels of one layer over each other. One line each.
std::vector<std::string> layoutProblems(const LayoutRecord& record, float minTextPx,
                                        float minControl);

// The record being kept, or none: recording costs nothing unless a check asks for it.
LayoutRecord* layoutRecord();
void keepLayoutRecord();

void recordPanel(const char* id, ImVec2 pos, ImVec2 size);
// The panel begun last, where it ended up: a panel may grow to what it holds.
void recordPanelEnd(ImVec2 pos, ImVec2 size);
void recordPage();
// The panel recorded last is a backdrop that others may stand on.
void recordBackdrop();
void recordText(ImVec2 at, ImVec2 size, float px, const std::string& text);
// ImGui's buttons, at least a fingertip across, recorded as tap targets.
bool tapButton(const char* id, const ImVec2& size = {0, 0});
bool tapArea(const char* id, const ImVec2& size);

}  // namespace nc::app
