#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "platform/audio.hpp"

namespace nc::app {

// The game's sound through SDL2_mixer: the music on channel 0, effects on the others. Clips are
// made by code the first time they are asked for.
class MixerAudio : public platform::AudioDevice {
  public:
    // A mixer device, or a silent one (with the reason in `why`) when no sound can be opened.
    static std::shared_ptr<platform::AudioDevice> open(std::string& why);
    ~MixerAudio() override;

    platform::AudioSource& music() override { return music_; }
    platform::AudioSource& effects() override { return effects_; }
    double clipLength(const std::string& clip) const override;

  private:
    class Source : public platform::AudioSource {
      public:
        Source(MixerAudio& device, bool music) : device_(device), music_(music) {}
        void setClip(const std::string& clip) override { clip_ = clip; }
        const std::string& clip() const override { return clip_; }
        void play() override;
        void stop() override;
        void playOneShot(const std::string& clip) override;
        void pause() override;
        void setVolume(float volume) override;
        float volume() const override { return volume_; }

      private:
        MixerAudio& device_;
        bool music_;
        std::string clip_;
        float volume_ = 1;
        int lastChannel_ = -1;
    };

    MixerAudio() : music_(*this, true), effects_(*this, false) {}
    Mix_Chunk* chunk(const std::string& clip) const;

    Source music_;
    Source effects_;
    mutable std::map<std::string, Mix_Chunk*> chunks_;
    mutable std::map<std::string, std::unique_ptr<std::int16_t[]>> samples_;
};

}  // namespace nc::app
