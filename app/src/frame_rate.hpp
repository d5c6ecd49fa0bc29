#pragma once

#include <string>

namespace nc::app {

// The frame rate the F3 readout shows, measured afresh every second for as long as the window
// runs; the game's own measurement stops once it has chosen the quality.
class FrameRate {
  public:
    void frame(double seconds);
    // "-" until the first second has passed, then the last second's rate to one decimal.
    const std::string& text() const { return text_; }

  private:
    int frames_ = 0;
    double elapsed_ = 0;
    std::string text_ = "-";
};

}  // namespace nc::app
