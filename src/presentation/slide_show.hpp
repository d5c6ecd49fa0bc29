#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scheduler.hpp"

namespace nc {

// An image element of a panel that cycles through its sprites, one every 4 s, while it is
// shown; every showing starts again at the first sprite. Lives inside one scene.
class SlideShowScript {
  public:
    static constexpr double stepSeconds = 4;

    std::vector<std::string> sprites;
    int currentSpriteIndex = 0;  // the sprite the next step shows
    std::string shownSprite;     // what the element draws now; empty before the first step
    bool shown = false;

    SlideShowScript() = default;
    // Pending steps are tied to this object.
    SlideShowScript(const SlideShowScript&) = delete;
    SlideShowScript& operator=(const SlideShowScript&) = delete;

    // The panel shows the element: the cycle starts over at the first sprite.
    void onShown();
    // The panel hides it: nothing more is scheduled.
    void onHidden();

  private:
    void showNext();
    void cancelPending();

    platform::Scheduler::Handle pending_ = 0;  // 0: none
    // Pending steps hold this weakly, so one that outlives the element does nothing.
    std::shared_ptr<SlideShowScript*> self_ = std::make_shared<SlideShowScript*>(this);
};

}  // namespace nc
