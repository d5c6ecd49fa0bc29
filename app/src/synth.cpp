/*
 * Makes the game's sounds by arithmetic, as interleaved 16-bit stereo. A Buffer collects tones and
 * noise bursts by adding them into one mono track, growing as needed, and stereo() turns the sum
 * into samples at the end. Clips are chosen by words in their name, the music from a table of
 * scale degrees. No random source or clock is used, so the same name gives the same sound on every
 * call.
 */
#include "synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nc::app {

namespace {

constexpr double tau = 2 * std::numbers::pi;

// A fixed noise value in -1..1 for a sample index: the same sound every time.
double noise(std::uint32_t n) {
    // The unsigned arithmetic wraps by definition, which the scrambling relies on. The low 31 bits
    // divided by 2^30 lie from 0 to just under 2, and the subtraction centres them on 0.
    n = (n << 13) ^ n;
    n = n * (n * n * 15731u + 789221u) + 1376312589u;
    return 1.0 - static_cast<double>(n & 0x7fffffffu) / 1073741824.0;
}

double midiToHz(double note) {
    // Note 69 is 440 Hz and 12 notes make an octave, so 81 is 880 Hz and 62 about 294 Hz.
    return 440.0 * std::pow(2.0, (note - 69) / 12);
}

struct Buffer {
    std::vector<double> mono;
    // Only grows, so a later, shorter sound does not cut off what is already mixed in.
    void ensure(std::size_t n) {
        if (mono.size() < n) {
            mono.resize(n, 0.0);
        }
    }
    // A plucked or bell-like tone: a sine with a few partials under an exponential decay.
    void tone(double start, double length, double hz, double gain, double decay,
              double brightness = 0.3) {
        const auto s0 = static_cast<std::size_t>(start * sampleRate);
        const auto n = static_cast<std::size_t>(length * sampleRate);
        ensure(s0 + n);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            // A rise over 6 ms here and a fall over the last 20 ms below bring the tone from and
            // to zero, since a sudden jump would be heard as a click. decay is a rate per second:
            // at 9, the tone is down to about 37% after a ninth of a second.
            const double attack = std::min(1.0, t / 0.006);
            const double env = attack * std::exp(-t * decay) * std::min(1.0, (length - t) / 0.02);
            const double wave = std::sin(tau * hz * t) + brightness * std::sin(tau * hz * 2 * t) +
                                brightness * 0.4 * std::sin(tau * hz * 3 * t);
            mono[s0 + i] += gain * env * wave;
        }
    }
    // A breath of filtered noise: sand, water, a swing.
    void hiss(double start, double length, double gain, double smooth, std::uint32_t seed) {
        const auto s0 = static_cast<std::size_t>(start * sampleRate);
        const auto n = static_cast<std::size_t>(length * sampleRate);
        ensure(s0 + n);
        double y = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            // Moves a fraction `smooth` of the way to each new noise value, a simple low-pass: 0.6
            // stays a bright hiss, while 0.03 leaves a dull rumble.
            y += (noise(static_cast<std::uint32_t>(i) + seed) - y) * smooth;
            // Half a sine wave: silent at both ends, loudest in the middle.
            const double env = std::sin(std::numbers::pi * t / length);
            mono[s0 + i] += gain * env * y;
        }
    }
    // Needs at least one sample, because the result of max_element is dereferenced. The divisor is
    // never under 1, so a quiet clip stays quiet. At a pan of 0, both sides get the same value.
    Pcm stereo(double pan = 0) const {
        Pcm out;
        out.reserve(mono.size() * 2);
        const double peak = std::max(
            1.0, *std::max_element(mono.begin(), mono.end(),
                                   [](double a, double b) { return std::abs(a) < std::abs(b); }));
        for (double s : mono) {
            const double v = std::clamp(s / peak, -1.0, 1.0) * 26000;
            out.push_back(static_cast<std::int16_t>(v * (1 - pan * 0.3)));
            out.push_back(static_cast<std::int16_t>(v * (1 + pan * 0.3)));
        }
        return out;
    }
};

// Notes of the scale the game's tunes use: a hijaz-like mode on D.
double scaleNote(int degree) {
    static const int steps[] = {0, 1, 4, 5, 7, 8, 10};
    // Rounds down for negative degrees too, where plain division would round towards zero. Degree
    // -1 gives octave -1 and index 6, so 62 - 12 + 10 = 60; degree 7 gives octave 1 and index 0,
    // so 74.
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    const int index = degree - octave * 7;
    return 62 + 12 * octave + steps[index];
}

bool has(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

}  // namespace

// The first branch that matches wins, so the order decides for names with several of the words:
// one with both "battle" and "start" sounds as a battle. The match is case-sensitive.
Pcm synthesizeClip(const std::string& name) {
    Buffer b;
    if (has(name, "coins") || has(name, "collect")) {
        for (int i = 0; i < 4; ++i) {
            b.tone(0.05 * i, 0.35, midiToHz(scaleNote(7 + i * 2)), 0.5, 9, 0.5);
        }
    } else if (has(name, "info box")) {
        b.tone(0, 0.18, midiToHz(scaleNote(1)), 0.6, 14);
        b.tone(0.09, 0.2, midiToHz(scaleNote(0)), 0.5, 14);
    } else if (has(name, "help box") || has(name, "paper")) {
        b.hiss(0, 0.16, 0.5, 0.5, 7);
        b.tone(0.03, 0.25, midiToHz(scaleNote(9)), 0.25, 10);
    } else if (has(name, "button") || has(name, "close")) {
        b.tone(0, 0.07, midiToHz(scaleNote(has(name, "close") ? 4 : 7)), 0.7, 40, 0.1);
    } else if (has(name, "message") || has(name, "next tutorial")) {
        b.tone(0, 0.5, midiToHz(scaleNote(4)), 0.5, 5, 0.4);
        b.tone(0.12, 0.6, midiToHz(scaleNote(7)), 0.5, 5, 0.4);
    } else if (has(name, "placement") || has(name, "shovel") || has(name, "demolish")) {
        b.hiss(0, 0.25, 0.8, 0.12, 3);
        b.tone(0, 0.2, midiToHz(scaleNote(-7)), 0.7, 18, 0.2);
    } else if (has(name, "construction")) {
        for (int i = 0; i < 3; ++i) {
            b.tone(0.11 * i, 0.12, midiToHz(scaleNote(-3)), 0.6, 30, 0.8);
            b.hiss(0.11 * i, 0.05, 0.4, 0.6, 11u + static_cast<std::uint32_t>(i));
        }
    } else if (has(name, "birds")) {
        for (int i = 0; i < 5; ++i) {
            // The pitches run 2600, 2900, 3200, 2600, 2900 Hz.
            b.tone(0.13 * i, 0.08, 2600 + 300 * (i % 3), 0.3, 20, 0.0);
        }
    } else if (has(name, "ocean")) {
        b.hiss(0, 2.0, 0.8, 0.03, 5);
    } else if (has(name, "battle") || has(name, "axe") || has(name, "arrow") ||
               has(name, "dispatch") || has(name, "defeat")) {
        // Picks the direction of the two notes: -5 then -6 falls from note 54 to 51, while -7 then
        // -3 rises from 50 to 58.
        const bool sad = has(name, "defeat") || has(name, "loose");
        b.tone(0, 0.25, midiToHz(scaleNote(sad ? -5 : -7)), 0.8, 10, 0.6);
        b.hiss(0, 0.15, 0.5, 0.25, 13);
        b.tone(0.18, 0.5, midiToHz(scaleNote(sad ? -6 : -3)), 0.6, 5, 0.5);
    } else if (has(name, "complete") || has(name, "win") || has(name, "start") ||
               has(name, "upgrade") || has(name, "mystical")) {
        for (int i = 0; i < 4; ++i) {
            b.tone(0.12 * i, 0.9, midiToHz(scaleNote(i * 2)), 0.45, 3, 0.5);
        }
    } else {
        // Every other name gets a short motif of its own, picked by its letters.
        std::uint32_t h = 2166136261u;
        for (char c : name) {
            // Depends on the characters and their order alone. The cast keeps characters above 127
            // from being sign-extended, so the motif does not vary with the signedness of char.
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        for (int i = 0; i < 2; ++i) {
            // Takes the first note from the whole hash and the second from the hash shifted by 4
            // bits, each a degree from 0 to 8.
            b.tone(0.08 * i, 0.3, midiToHz(scaleNote(static_cast<int>((h >> (i * 4)) % 9))), 0.5, 9,
                   0.35);
        }
    }
    return b.stereo();
}

namespace {

constexpr double beat = 0.42;
// A slow melody over a drone, two phrases of sixteen beats.
constexpr int melody[] = {4, 5, 4, 2, 1, 2, 4, -99, 5, 7, 5, 4, 2, 1, 0, -99,
                          7, 8, 7, 5, 4, 5, 4, 2,   1, 2, 4, 2, 1, 0, 0, -99};
// The drone starts anew every fourth beat and lasts four, so the melody's length should stay a
// multiple of 4 for it to end with the last beat.
constexpr int beats = static_cast<int>(std::size(melody));

}  // namespace

std::size_t musicFrames() {
    // Two beats of silence after the last note, which every tone has ended by.
    return static_cast<std::size_t>(beat * (beats + 2) * sampleRate);
}

Pcm synthesizeMusic() {
    Buffer b;
    for (int i = 0; i < beats; ++i) {
        const double t = beat * i;
        // -99 marks a rest. Other notes last 1.6 beats and so ring on under the next one.
        if (melody[i] != -99) {
            b.tone(t, beat * 1.6, midiToHz(scaleNote(melody[i])), 0.33, 3.2, 0.45);
        }
        if (i % 4 == 0) {
            b.tone(t, beat * 4, midiToHz(scaleNote(-7)), 0.28, 0.9, 0.2);
            b.tone(t, beat * 4, midiToHz(scaleNote(-3)), 0.12, 0.9, 0.1);
        }
        // A frame drum: a low thump on the beat, a tap off it.
        b.tone(t, 0.15, 70, i % 4 == 0 ? 0.35 : 0.15, 25, 0.0);
        // A seed that changes with the beat gives each tap its own noise.
        b.hiss(t + beat / 2, 0.05, 0.08, 0.5, static_cast<std::uint32_t>(i) * 977u);
    }
    // Adds the closing silence and makes the track exactly as long as musicFrames reports.
    b.mono.resize(musicFrames());
    return b.stereo();
}

}  // namespace nc::app
