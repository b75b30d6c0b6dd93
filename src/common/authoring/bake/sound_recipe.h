#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data_node.h"

namespace velmora {

// A sound recipe is a YAML map of voices mixed together, then echoed, reverberated and scaled.
// Times are in seconds.
//
//   channels: 2                  # 1 or 2 [1]
//   length: 4                    # the clip's length; needed for a loop [where the sound dies away]
//   loop: true                   # [false]
//   peak: -1                     # dBFS the loudest sample reaches at most [-1]
//   loudness: -18                # dBFS RMS of the audible part, aimed for unless `peak` stops it [-18]
//   echo: {delay: 0.25, feedback: 0.3, mix: 0.25}
//   reverb: {time: 1.2, mix: 0.15}
//   voices:
//     - wave: triangle
//       envelope: {attack: 0.01, decay: 0.15, sustain: 0.5, release: 0.2}
//       step: 0.25
//       sequence: "C4 E4 G4 - C5 . G4 E4"
//     - wave: noise
//       volume: 0.3
//       lowpass: 2000
//       notes:
//         - {time: 0, length: 0.05}
//         - {time: 1, length: 0.05, volume: 0.5}
//
// A voice takes (defaults in brackets):
//   wave      sine, triangle, square (with softened edges) or noise
//   volume    [1] multiplies every note of the voice
//   pan       [0] -1 left to 1 right, for two channels
//   envelope  attack [0.005], decay [0.05], sustain [0.8] level 0..1 held while the note lasts,
//             release [0.1]. Attack and release last at least 2 ms, so no note clicks.
//   slide     [0] semitones the pitch moves across each note's length, up or down
//   transpose [0] semitones, fractions too, every pitch of the voice is moved by: an overtone that
//             follows a melody, or a slightly detuned double that thickens it
//   lowpass   cutoff in Hz of a gentle two-pole filter [none]
//   notes     a list of {time, pitch, length, volume [1]}. `pitch` is a name such as A4, C#5 or
//             Bb3, or a frequency in Hz; a noise voice needs none
//   sequence  notes in steps of `step` seconds starting at `start` [0]: a pitch per step, "." for
//             a rest, "-" to hold the note before one step more
// `echo` repeats the mix every `delay` [0.2], each repeat `feedback` [0.3] (below 1) as loud,
// added at `mix` [0.3]. `reverb` rings for `time` [1] (to -60 dB), added at `mix` [0.2].
//
// A loop is made seamless by adding what rings past its end into its beginning, as it would when
// played round. A one-shot given a `length` is cut there with a short fade.

struct SoundClip {
    std::vector<float> samples;  // interleaved when there are two channels
    int channels = 1;
    int sampleRate = 48000;
    bool loop = false;

    size_t FrameCount() const { return samples.size() / static_cast<size_t>(channels); }
};

// Renders the recipe at 48 kHz. Throws a `ContentError` with file and line for an unknown or
// faulty key, and at the recipe itself for a sound that comes out silent.
SoundClip BakeSound(const DataNode& recipe);
SoundClip BakeSound(std::string_view yaml, std::string fileName);

}  // namespace velmora
