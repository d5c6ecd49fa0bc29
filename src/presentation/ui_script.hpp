#pragma once

#include <string>

namespace nc {

// The shared feedback layer: info boxes, messages, floating changes and building pop-ups.
class UIScript {
  public:
    static UIScript* r;

    struct InfoBoxView {
        std::string text;
        int xAdj = 0;
        int yAdj = 0;
        int count = 0;
    } infoBoxView;

    void infoBox(const std::string& t, int xAdj, int yAdj);
    void monthlyEvents();
};

}  // namespace nc
