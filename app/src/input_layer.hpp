#pragma once

#include <SDL.h>

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "presentation/camera_script.hpp"

namespace nc::app {

// Turns SDL's mouse and finger events into the camera's touches, the interface's pointer and
// taps. One finger or the left button drags, a pinch or the wheel zooms, a twist or the right
// button turns. ImGui 1.86's SDL backend ignores touches, so the pointer is fed from here.
class InputLayer {
  public:
    void setWindowSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void handle(const SDL_Event& event);
    // Once per frame before ImGui's new frame: the pointer and the left button (one change a
    // frame) into ImGui.
    void feedInterface();
    // Then, once ImGui knows whether the pointer is over a panel: the fingers into the camera
    // (unless the gesture began over a panel), the wheel and the turn, the UIScript pointer.
    // Returns a tap point (pixels, y down) when a short press on the city ended this frame.
    std::optional<SDL_Point> feedCity(bool pointerOverPanel);

  private:
    struct Finger {
        float x = 0, y = 0;  // pixels, y down
        Touch::Phase phase = Touch::Phase::began;
        bool fresh = true;
    };
    void press(float x, float y);
    void release(float x, float y);

    int width_ = 1280, height_ = 720;
    float pointerX_ = -1, pointerY_ = -1;
    bool leftDown_ = false;
    bool rightDown_ = false;
    float rightLastX_ = 0;
    float wheel_ = 0;
    float turn_ = 0;
    std::deque<bool> leftChanges_;  // for ImGui: one button change per frame
    bool imguiLeft_ = false;
    std::map<SDL_FingerID, Finger> fingers_;
    std::vector<SDL_FingerID> fingerOrder_;
    Finger mouseFinger_;
    bool gestureOverPanel_ = false;
    bool gestureActive_ = false;
    float pressX_ = 0, pressY_ = 0;
    Uint32 pressTime_ = 0;
    bool moved_ = false;
    int maxFingers_ = 0;
    std::optional<SDL_Point> tap_;
    bool pressPending_ = false;
};

}  // namespace nc::app
