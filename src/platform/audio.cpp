/*
 * Implements the silent audio classes, which record each playback request as text and keep a
 * playing flag instead of making sound.
 */
#include "platform/audio.hpp"

namespace nc::platform {

void SilentSource::play() {
    playing_ = true;
    calls_.push_back("play:" + clip_);
}

void SilentSource::stop() {
    playing_ = false;
    calls_.push_back("stop");
}

// A one-shot leaves playing_ and the current clip as they are.
void SilentSource::playOneShot(const std::string& clip) {
    calls_.push_back("oneShot:" + clip);
}

void SilentSource::pause() {
    playing_ = false;
    calls_.push_back("pause");
}

double SilentAudio::clipLength(const std::string& clip) const {
    const auto it = lengths_.find(clip);
    return it == lengths_.end() ? defaultLength_ : it->second;
}

}  // namespace nc::platform
