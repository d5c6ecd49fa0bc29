/*
 * Steps through the sprites on a timer: showNext publishes one and schedules its own next call,
 * until cancelPending breaks the chain.
 */
#include "presentation/slide_show.hpp"

#include "platform/services.hpp"

namespace nc {

void SlideShowScript::onShown() {
    // Without this, a second onShown with no onHidden between would leave two timers stepping.
    cancelPending();
    shown = true;
    currentSpriteIndex = 0;
    showNext();
}

void SlideShowScript::onHidden() {
    cancelPending();
    shown = false;
}

void SlideShowScript::cancelPending() {
    if (pending_ != 0) {
        platform::Services::r->scheduler().cancel(pending_);
        pending_ = 0;
    }
}

void SlideShowScript::showNext() {
    // An empty list schedules nothing, so the cycle rests until the next onShown.
    if (sprites.empty()) {
        shownSprite.clear();
        return;
    }
    if (currentSpriteIndex < 0 || currentSpriteIndex >= static_cast<int>(sprites.size())) {
        currentSpriteIndex = 0;  // the list may have shrunk since the last step
    }
    shownSprite = sprites[currentSpriteIndex];
    // Wraps at the end: with three sprites, 2 is followed by 0.
    currentSpriteIndex = (currentSpriteIndex + 1) % static_cast<int>(sprites.size());
    pending_ = platform::Services::r->scheduler().delay(stepSeconds, [self = std::weak_ptr(self_)] {
        if (const auto alive = self.lock()) {
            (*alive)->pending_ = 0;
            (*alive)->showNext();
        }
    });
}

}  // namespace nc
