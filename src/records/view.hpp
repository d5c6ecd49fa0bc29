#pragma once

#include <string>

namespace nc {

// The smallest view records: what the front end draws and tests read.
struct PanelView {
    bool shown = false;
};

struct TextView {
    std::string text;
    bool shown = true;
};

}  // namespace nc
