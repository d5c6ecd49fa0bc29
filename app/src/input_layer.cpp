/*
 * Collects mouse and finger events into a small state and hands it out once per frame. handle may
 * run many times between frames; it updates positions, queues left button changes and adds up
 * wheel and turn. feedInterface then passes the pointer and one queued change to ImGui, and
 * feedCity passes the rest to CameraScript::r and UIScript::r and empties the sums. press and
 * release bracket a gesture, which lasts from the first contact until no finger and no left button
 * is down, and decide whether it was a tap.
 */
#include "input_layer.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "presentation/ui_script.hpp"

namespace nc::app {

namespace {

constexpr float tapSlop = 12;         // pixels a tap may wander
constexpr Uint32 tapTime = 600;       // milliseconds a tap may last
constexpr float wheelSteps = 3;       // zoom steps per wheel notch
constexpr float turnPerPixel = 0.3f;  // degrees the right button turns per pixel

}  // namespace

// Only the first contact of a gesture sets the start point and time; a second finger landing later
// changes nothing here. Whether the gesture belongs to a panel is not known yet, so pressPending_
// leaves that to the next feedCity.
void InputLayer::press(float x, float y) {
    if (!gestureActive_) {
        gestureActive_ = true;
        pressPending_ = true;
        pressX_ = x;
        pressY_ = y;
        pressTime_ = SDL_GetTicks();
        moved_ = false;
        maxFingers_ = 0;
    }
}

// Callers must update leftDown_ or fingers_ before calling, since the gesture ends only when both
// say nothing is down. A tap needs a gesture that never strayed more than 12 pixels on either
// axis, began off the panels, had at most one contact and lasted at most 600 ms.
void InputLayer::release(float x, float y) {
    if (std::abs(x - pressX_) > tapSlop || std::abs(y - pressY_) > tapSlop) {
        moved_ = true;
    }
    const bool nothingDown = !leftDown_ && fingers_.empty();
    if (gestureActive_ && nothingDown) {
        if (!moved_ && !gestureOverPanel_ && maxFingers_ <= 1 &&
            SDL_GetTicks() - pressTime_ <= tapTime) {
            tap_ = SDL_Point{static_cast<int>(x), static_cast<int>(y)};
        }
        gestureActive_ = false;
    }
}

void InputLayer::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                break;  // the finger events carry it
            }
            pointerX_ = static_cast<float>(e.motion.x);
            pointerY_ = static_cast<float>(e.motion.y);
            // moved_ stays set until the next gesture begins, so a drag that returns to its start
            // is still no tap.
            if (leftDown_ && (std::abs(pointerX_ - pressX_) > tapSlop ||
                              std::abs(pointerY_ - pressY_) > tapSlop)) {
                moved_ = true;
            }
            if (rightDown_) {
                // Summed over all motion events of the frame: 10 pixels to the right add 3
                // degrees. feedCity applies the sum and clears it.
                turn_ += (pointerX_ - rightLastX_) * turnPerPixel;
                rightLastX_ = pointerX_;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            pointerX_ = static_cast<float>(e.button.x);
            pointerY_ = static_cast<float>(e.button.y);
            // A repeated event for a state already held is dropped, so the queue holds strictly
            // real changes from the mouse.
            if (e.button.button == SDL_BUTTON_LEFT && down != leftDown_) {
                leftDown_ = down;
                leftChanges_.push_back(down);
                if (down) {
                    mouseFinger_ = {pointerX_, pointerY_, Touch::Phase::began, true};
                    press(pointerX_, pointerY_);
                } else {
                    mouseFinger_.phase = Touch::Phase::ended;
                    release(pointerX_, pointerY_);
                }
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                rightDown_ = down;
                // Taking the position at the press makes the turn start from zero instead of
                // jumping by the distance since the last one.
                rightLastX_ = pointerX_;
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            wheel_ += static_cast<float>(e.wheel.y);
            break;
        case SDL_FINGERDOWN: {
            // SDL gives finger positions as fractions of the window, so 0.5 in a window 1280 wide
            // is pixel 640.
            const float x = e.tfinger.x * static_cast<float>(width_);
            const float y = e.tfinger.y * static_cast<float>(height_);
            fingers_[e.tfinger.fingerId] = {x, y, Touch::Phase::began, true};
            fingerOrder_.push_back(e.tfinger.fingerId);
            pointerX_ = x;
            pointerY_ = y;
            // For ImGui only the first finger presses the left button, and only the last one to
            // lift releases it; fingers between them cause no clicks.
            if (fingers_.size() == 1) {
                leftChanges_.push_back(true);
            }
            press(x, y);
            break;
        }
        case SDL_FINGERMOTION: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it != fingers_.end()) {
                it->second.x = e.tfinger.x * static_cast<float>(width_);
                it->second.y = e.tfinger.y * static_cast<float>(height_);
                if (!it->second.fresh) {
                    it->second.phase = Touch::Phase::moved;  // a new finger stays "began"
                }
                if (std::abs(it->second.x - pressX_) > tapSlop ||
                    std::abs(it->second.y - pressY_) > tapSlop) {
                    moved_ = true;
                }
                // The pointer follows the finger that has been down longest, so a second finger's
                // movement does not drag it about.
                if (fingerOrder_.front() == e.tfinger.fingerId) {
                    pointerX_ = it->second.x;
                    pointerY_ = it->second.y;
                }
            }
            break;
        }
        case SDL_FINGERUP: {
            const float x = e.tfinger.x * static_cast<float>(width_);
            const float y = e.tfinger.y * static_cast<float>(height_);
            // Both containers must lose the finger before release is called, or the gesture would
            // not be seen to end.
            fingers_.erase(e.tfinger.fingerId);
            std::erase(fingerOrder_, e.tfinger.fingerId);
            if (fingers_.empty()) {
                leftChanges_.push_back(false);
            }
            release(x, y);
            break;
        }
        default:
            break;
    }
}

void InputLayer::feedInterface() {
    ImGuiIO& io = ImGui::GetIO();
    // A press and release that arrive between two frames are spread over two: down in this one, up
    // in the next. Set at once, they would cancel out and ImGui would miss the click.
    if (!leftChanges_.empty()) {
        imguiLeft_ = leftChanges_.front();
        leftChanges_.pop_front();
    }
    // The pointer starts at -1, before any event has placed it; -FLT_MAX is ImGui's way of saying
    // there is no mouse.
    io.MousePos = pointerX_ >= 0 ? ImVec2(pointerX_, pointerY_) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = imguiLeft_;
    io.MouseDown[1] = rightDown_;
    io.MouseWheel = 0;
}

std::optional<SDL_Point> InputLayer::feedCity(bool pointerOverPanel) {
    ImGuiIO& io = ImGui::GetIO();

    if (pressPending_) {
        // Whether this gesture belongs to a panel is decided where it began.
        gestureOverPanel_ = pointerOverPanel;
        pressPending_ = false;
    }
    // Keeps the highest number of contacts seen in the gesture, so a pinch whose fingers lift one
    // by one does not end as a tap.
    maxFingers_ = std::max(maxFingers_, static_cast<int>(fingers_.size()) + (leftDown_ ? 1 : 0));

    auto& camera = *CameraScript::r;
    camera.touches.clear();
    // The camera counts y from the bottom: in a window 720 high, y 100 becomes 620.
    const auto toTouch = [this](const Finger& f) {
        return Touch{{f.x, static_cast<float>(height_) - f.y}, f.phase};
    };
    if (!gestureOverPanel_) {
        // Fingers go in the order they landed, which keeps each one's place in the list steady
        // while others move. The mouse stands in as a single touch only when no finger is down.
        if (!fingerOrder_.empty()) {
            for (auto id : fingerOrder_) {
                camera.touches.push_back(toTouch(fingers_[id]));
            }
        } else if (leftDown_) {
            // A fresh press is reported as began once; after that, comparing with the position of
            // the previous frame tells moved from stationary.
            if (!mouseFinger_.fresh) {
                const bool same = mouseFinger_.x == pointerX_ && mouseFinger_.y == pointerY_;
                mouseFinger_.phase = same ? Touch::Phase::stationary : Touch::Phase::moved;
            }
            mouseFinger_.x = pointerX_;
            mouseFinger_.y = pointerY_;
            camera.touches.push_back(toTouch(mouseFinger_));
        }
    }
    // Must follow the copying above: it ages the phases for the next frame, and clearing fresh
    // lets later motion count as moved.
    for (auto& [id, f] : fingers_) {
        f.phase = Touch::Phase::stationary;  // until it moves again
        f.fresh = false;
    }
    mouseFinger_.fresh = false;

    if (pointerOverPanel) {
        io.MouseWheel = wheel_;
    } else {
        // The product is cut to a whole number: two notches make six zoom steps, all in the
        // direction of the sum.
        for (int i = 0; i < static_cast<int>(std::abs(wheel_) * wheelSteps); ++i) {
            camera.newZoom(wheel_ > 0);
        }
        if (turn_ != 0) {
            camera.turn(turn_);
        }
    }
    // Cleared even over a panel, so a turn made there is dropped and not applied to the city
    // later.
    wheel_ = 0;
    turn_ = 0;

    auto& ui = *UIScript::r;
    ui.mousePoint = {pointerX_, static_cast<float>(height_) - pointerY_};
    if (!fingerOrder_.empty()) {
        const auto& f = fingers_[fingerOrder_.front()];
        ui.touchPoint = Vec2{f.x, static_cast<float>(height_) - f.y};
    } else {
        ui.touchPoint.reset();
    }
    // A panel keeps the gesture until everything is lifted, even if the pointer has left the panel
    // meanwhile.
    if (!leftDown_ && fingers_.empty()) {
        gestureOverPanel_ = false;
    }
    // Hands the tap out once and empties it, so the next frame does not see it again.
    return std::exchange(tap_, std::nullopt);
}

}  // namespace nc::app
