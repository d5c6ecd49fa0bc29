#pragma once

#include <string>

namespace nc {

// What the host applies to its display: set at start-up and by the automatic quality choice.
struct DisplaySettingsView {
    int vSyncCount = 1;
    int targetFrameRate = 60;
    int qualityLevel = 2;  // 1, 2 or 4: how much the host renders
};

// The diagnostics display of the frame-rate measurement, and the two water surfaces.
struct DiagnosticsView {
    std::string fpsText;
    std::string qualTxt;
    bool complexWaterShown = true;
    bool simpleWaterShown = false;
};

}  // namespace nc
