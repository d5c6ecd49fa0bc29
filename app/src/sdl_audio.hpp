#pragma once

#include <SDL_mixer.h>

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/audio.hpp"
#include "synth.hpp"

namespace nc::app {

// The game's sound through SDL2_mixer: the music on channel 0, effects on the others. Clips are
// made by code the first time they are asked for; the music, which takes a tenth of a second to
// make, on a worker from the moment the mixer opens, and it starts as soon as it is made if it
// was asked for before.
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

    MixerAudio();
    Mix_Chunk* chunk(const std::string& clip) const;
    Mix_Chunk* makeChunk(const std::string& clip, const Pcm& pcm) const;
    // The music's player: on the main thread and, once, on the worker that makes the track.
    void playMusic();
    void stopMusic(bool pause);

    Source music_;
    Source effects_;
    mutable std::map<std::string, Mix_Chunk*> chunks_;  // the effects'
    mutable std::map<std::string, std::unique_ptr<std::int16_t[]>> samples_;
    std::mutex musicMutex_;
    Mix_Chunk* musicChunk_ = nullptr;  // null until the worker has made it
    bool musicWanted_ = false;         // asked to play before it was made
    std::future<void> musicMade_;
};

}  // namespace nc::app
