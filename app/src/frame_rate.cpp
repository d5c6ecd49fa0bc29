/*
 * Averages the frame rate over spans of at least one second.
 */
#include "frame_rate.hpp"

#include <cstdio>

namespace nc::app {

void FrameRate::frame(double seconds) {
    ++frames_;
    elapsed_ += seconds;
    if (elapsed_ < 1) {
        return;
    }
    char text[32];
    // For example, 30 frames in 1.2 seconds give "25.0".
    std::snprintf(text, sizeof text, "%.1f", frames_ / elapsed_);
    text_ = text;
    frames_ = 0;
    elapsed_ = 0;
}

}  // namespace nc::app
