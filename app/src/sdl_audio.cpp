/*
 * Plays synthesized samples through SDL_mixer and falls back to a silent driver, then to a silent
 * device, when no sound opens. The two Source objects turn play, stop and volume calls into mixer
 * channel calls, and fetch effects from a cache that is filled on first use. The music track is
 * made on a worker thread, so musicMutex_ guards its chunk, the wish to play it and the music
 * volume. playMusic and stopMusic do not lock: their callers must hold the mutex.
 */
#include "sdl_audio.hpp"

#include <SDL.h>

#include <cstring>

#include "synth.hpp"

namespace nc::app {

namespace {

constexpr int musicChannel = 0;
constexpr int channels = 8;

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        // Undoes the init above, so that a second attempt starts the subsystem afresh and reads
        // the driver variable again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(channels);
    // Keeps channel 0 out of the search for a free channel, so an effect played on -1 cannot land
    // on the music.
    Mix_ReserveChannels(1);  // the music's own channel
    return true;
}

}  // namespace

std::shared_ptr<platform::AudioDevice> MixerAudio::open(std::string& why) {
    if (!openMixer()) {
        why = Mix_GetError();
        // No sound card: SDL's dummy driver keeps the clock of the sounds without a speaker.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!openMixer()) {
            why += "; the silent driver failed too: " + std::string(Mix_GetError());
            return std::make_shared<platform::SilentAudio>();
        }
        why = "no sound device (" + why + "); playing silently";
    }
    // The constructor is private, so make_shared could not reach it.
    return std::shared_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::MixerAudio() : music_(*this, true), effects_(*this, false) {
    // The slow synthesis runs without the lock. The chunk is then published and the wish to play
    // checked under one lock, so a play call from the main thread falls either before both or
    // after both and is not lost.
    musicMade_ = std::async(std::launch::async, [this] {
        const Pcm pcm = synthesizeMusic();
        std::lock_guard lock(musicMutex_);
        musicChunk_ = makeChunk("music", pcm);
        if (musicWanted_) {
            playMusic();
        }
    });
}

MixerAudio::~MixerAudio() {
    // The worker writes musicChunk_ and may start the channel, so it has to end before anything is
    // halted or freed.
    musicMade_.wait();
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_) {
        Mix_FreeChunk(c);
    }
    Mix_FreeChunk(musicChunk_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const std::string& clip) const {
    if (auto it = chunks_.find(clip); it != chunks_.end()) {
        return it->second;
    }
    Mix_Chunk* c = makeChunk(clip, synthesizeClip(clip));
    chunks_[clip] = c;
    return c;
}

Mix_Chunk* MixerAudio::makeChunk(const std::string& clip, const Pcm& pcm) const {
    // Mix_QuickLoad_RAW keeps a pointer to the samples and does not copy them, and Mix_FreeChunk
    // leaves such a buffer alone. samples_ therefore owns it for as long as the device lives.
    auto data = std::make_unique<std::int16_t[]>(pcm.size());
    std::memcpy(data.get(), pcm.data(), pcm.size() * sizeof(std::int16_t));
    Mix_Chunk* c = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(data.get()),
                                     static_cast<Uint32>(pcm.size() * sizeof(std::int16_t)));
    samples_[clip] = std::move(data);
    return c;
}

double MixerAudio::clipLength(const std::string& clip) const {
    // Worked out from the frame count, since the track itself may not be made yet.
    if (clip == "music") {
        return static_cast<double>(musicFrames()) / sampleRate;
    }
    const Mix_Chunk* c = chunk(clip);
    // alen counts bytes: a second takes sampleRate frames of two 16-bit samples, four bytes a
    // frame.
    return c ? static_cast<double>(c->alen) / (sampleRate * 2 * sizeof(std::int16_t)) : 0;
}

void MixerAudio::playMusic() {
    // With no chunk yet, the wish is only noted and the worker acts on it when the track is ready.
    musicWanted_ = musicChunk_ == nullptr;
    if (musicChunk_) {
        Mix_PlayChannel(musicChannel, musicChunk_, 0);
        Mix_Volume(musicChannel, static_cast<int>(music_.volume() * MIX_MAX_VOLUME));
    }
}

void MixerAudio::stopMusic(bool pause) {
    // Also cancels a play asked for before the track was made, which would otherwise start after
    // the stop.
    musicWanted_ = false;
    if (pause) {
        Mix_Pause(musicChannel);
    } else {
        Mix_HaltChannel(musicChannel);
    }
}

void MixerAudio::Source::play() {
    if (clip_.empty()) {
        return;
    }
    if (music_ && clip_ == "music") {
        std::lock_guard lock(device_.musicMutex_);
        // playMusic sets the volume itself: Source::setVolume would lock the same mutex again and
        // deadlock.
        device_.playMusic();
        return;
    }
    if (Mix_Chunk* c = device_.chunk(clip_)) {
        lastChannel_ = Mix_PlayChannel(music_ ? musicChannel : -1, c, 0);
        setVolume(volume_);
    }
}

void MixerAudio::Source::stop() {
    if (music_) {
        std::lock_guard lock(device_.musicMutex_);
        device_.stopMusic(false);
    } else if (lastChannel_ >= 0) {
        Mix_HaltChannel(lastChannel_);
    }
}

void MixerAudio::Source::playOneShot(const std::string& clip) {
    if (Mix_Chunk* c = device_.chunk(clip)) {
        const int channel = Mix_PlayChannel(music_ ? musicChannel : -1, c, 0);
        if (channel >= 0) {
            Mix_Volume(channel, static_cast<int>(volume_ * MIX_MAX_VOLUME));
        }
    }
}

void MixerAudio::Source::pause() {
    if (music_) {
        std::lock_guard lock(device_.musicMutex_);
        device_.stopMusic(true);
    } else if (lastChannel_ >= 0) {
        Mix_Pause(lastChannel_);
    }
}

// A volume of 0.5 becomes 64 of the mixer's 128. The music's value is stored under the lock
// because the worker may read it in playMusic; the effects' volume goes to every channel but the
// music's.
void MixerAudio::Source::setVolume(float volume) {
    const int v = static_cast<int>(volume * MIX_MAX_VOLUME);
    if (music_) {
        std::lock_guard lock(device_.musicMutex_);
        volume_ = volume;
        Mix_Volume(musicChannel, v);
    } else {
        volume_ = volume;
        for (int ch = 1; ch < channels; ++ch) {
            Mix_Volume(ch, v);
        }
    }
}

}  // namespace nc::app
