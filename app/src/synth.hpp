#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nc::app {

constexpr int sampleRate = 44100;

// Stereo 16-bit samples, interleaved.
using Pcm = std::vector<std::int16_t>;

// The game's sounds, made by code: a short clip for every effect name, and the music track.
Pcm synthesizeClip(const std::string& name);
Pcm synthesizeMusic();
// The music's length in frames (a left and a right sample each), known without making it.
std::size_t musicFrames();

}  // namespace nc::app
