/*
 * Renders a sound described in a data tree into finished samples. ReadRecipe checks and converts
 * the whole description first, so the later steps work with values already in range. Mix then
 * renders the voices note by note, pans them together and applies the effects; Fold or Cut brings
 * the result to its length, and BakeSound scales it last, once the samples that remain are known.
 * Noise comes from fixed seeds, so it does not vary from one bake to the next.
 */
#include "common/authoring/bake/sound_recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "common/authoring/bake/sound_effects.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

namespace velmora {
namespace {

constexpr int kRate = kSoundRate;
constexpr double kLongest = 300;  // seconds rendered at most, tails included
// Floor for attack, decay and release in seconds. It keeps Envelope::At from dividing by zero and
// notes from starting or stopping with a jump.
constexpr float kShortestEdge = 0.002f;

enum class Wave { Sine, Triangle, Square, Noise };

// Loudness over the life of a note: a linear rise to 1, a linear fall to `sustain`, a hold, then a
// linear release after the note's length. Times are in seconds.
struct Envelope {
    float attack = 0.005f, decay = 0.05f, sustain = 0.8f, release = 0.1f;

    // The level `t` seconds after a note of `length` began.
    float At(float t, float length) const {
        // The level while the note is held. With the defaults, 0.03 s in is halfway through the
        // decay, which gives 1 - 0.2 * 0.5 = 0.9.
        const auto held = [&](float s) {
            if (s < attack) return s / attack;
            if (s < attack + decay) return 1 - (1 - sustain) * (s - attack) / decay;
            return sustain;
        };
        if (t < length) return held(t);
        // The release starts from the level actually reached, so a note shorter than its attack
        // does not jump: 0.0025 s into a 0.005 s attack it fades from 0.5. The clamp holds it at
        // zero afterwards.
        return held(length) * std::max(0.0f, 1 - (t - length) / release);
    }
};

// Time and length are in seconds and frequency in Hz, which stays 0 for noise. The length excludes
// the envelope's release, which sounds after it.
struct Note {
    float time = 0;
    float frequency = 0;
    float length = 0;
    float volume = 1;
};

// One instrument line with its notes. `slide` is the change in semitones over the length of a
// note, `pan` runs from -1 for left to 1 for right, and an empty `lowpass` means no filter.
struct Voice {
    Wave wave = Wave::Sine;
    float volume = 1;
    float pan = 0;
    Envelope envelope;
    float slide = 0;
    float transpose = 0;  // semitones
    std::optional<float> lowpass;
    std::vector<Note> notes;
};

// Both bounds are allowed values. The fallback is not checked against them, which lets callers
// pass one outside the range.
float Number(const DataNode& map, std::string_view key, float fallback, float low, float high) {
    const DataNode* node = map.Find(key);
    if (!node) return fallback;
    const float value = node->AsFloat();
    if (value < low || value > high) node->Fail(fmt::format("\"{}\" must be from {} to {}", key, low, high));
    return value;
}

float Positive(const DataNode& map, std::string_view key, float fallback, float high) {
    const float value = Number(map, key, fallback, 0, high);
    // A fallback of zero makes the key required, as for a note's length: if it is absent, the zero
    // fails this test.
    if (value <= 0) map.At(key).Fail(fmt::format("\"{}\" must be above zero", key));
    return value;
}

// A name such as A4, C#5 or Bb3, or a number of Hz.
float Frequency(const DataNode& node, std::string_view text) {
    // A leading digit marks a frequency in Hz, since pitch names start with a letter. The number
    // must use up the whole text, so "440Hz" is refused.
    if (!text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) != 0)) {
        float hz = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hz);
        if (error != std::errc{} || end != text.data() + text.size()) {
            node.Fail(fmt::format("\"{}\" is not a pitch such as A4 or 440", text));
        }
        if (hz < 20 || hz > 20000) node.Fail(fmt::format("{} Hz is out of hearing", text));
        return hz;
    }
    // The position of a letter here is also its index in kSemitones, which holds its distance from
    // C.
    static constexpr std::string_view kLetters = "CDEFGAB";
    static constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
    const size_t letter = text.empty() ? std::string_view::npos : kLetters.find(text[0]);
    if (letter == std::string_view::npos)
        node.Fail(fmt::format("\"{}\" is not a pitch such as A4 or 440", text));
    int semitone = kSemitones[letter];
    text.remove_prefix(1);
    // The letters are upper case, so a lower-case b after one can be read as a flat: "Bb3" is B
    // lowered by one.
    if (text.starts_with('#')) ++semitone, text.remove_prefix(1);
    if (text.starts_with('b')) --semitone, text.remove_prefix(1);
    int octave = 0;
    if (text.size() != 1 || !std::isdigit(static_cast<unsigned char>(text[0]))) {
        node.Fail("a pitch name ends in its octave, 0 to 9");
    }
    octave = text[0] - '0';
    // Semitones numbered so that A4 is 69, the reference of 440 Hz; twelve steps double the
    // frequency. "Bb3" gives 12 * 4 + 10 = 58, eleven below A4 and so about 233 Hz.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12);
}

Wave ReadWave(const DataNode& node) {
    const std::string& name = node.AsText();
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "square") return Wave::Square;
    if (name == "noise") return Wave::Noise;
    node.Fail(fmt::format("unknown wave \"{}\"; expected sine, triangle, square or noise", name));
}

Envelope ReadEnvelope(const DataNode* node) {
    Envelope envelope;
    if (!node) return envelope;
    node->AllowOnly({"attack", "decay", "sustain", "release"});
    // Zero is accepted in the recipe but raised to kShortestEdge here, as are decay and release
    // below. A missing envelope keeps the defaults.
    envelope.attack = std::max(kShortestEdge, Number(*node, "attack", envelope.attack, 0, 60));
    envelope.decay = std::max(kShortestEdge, Number(*node, "decay", envelope.decay, 0, 60));
    envelope.sustain = Number(*node, "sustain", envelope.sustain, 0, 1);
    envelope.release = std::max(kShortestEdge, Number(*node, "release", envelope.release, 0, 60));
    return envelope;
}

// Reads tokens parted by spaces, one per step: a dot rests, a dash lengthens the note before it,
// and anything else starts a note. With a step of 0.25, "A4 - . C5" gives A4 at 0 for 0.5 s and C5
// at 0.75 for 0.25 s. In a noise voice the token is not read as a pitch, so any other word is a
// hit.
std::vector<Note> ReadSequence(const DataNode& voice, const DataNode& sequence, bool pitched) {
    const float step = Positive(voice, "step", 0.25f, 60);
    const float start = Number(voice, "start", 0, 0, static_cast<float>(kLongest));
    std::vector<Note> notes;
    std::istringstream tokens(sequence.AsText());
    std::string token;
    bool holding = false;
    for (int index = 0; tokens >> token; ++index) {
        // Computed from the index rather than summed up, so rounding does not pile up over a long
        // sequence.
        const float time = start + step * static_cast<float>(index);
        if (token == ".") {
            holding = false;
        } else if (token == "-") {
            // `holding` is true only right after a note or its dashes, so notes.back() exists
            // below. A dash after a rest fails too.
            if (!holding) sequence.Fail("\"-\" holds a note, but no note comes before it");
            notes.back().length += step;
        } else {
            notes.push_back({time, pitched ? Frequency(sequence, token) : 0, step, 1});
            holding = true;
        }
    }
    return notes;
}

Voice ReadVoice(const DataNode& node) {
    node.AllowOnly({"wave", "volume", "pan", "envelope", "slide", "transpose", "lowpass", "notes", "sequence",
                    "step", "start"});
    Voice voice;
    voice.wave = ReadWave(node.At("wave"));
    // Noise has no pitch, so its notes need no "pitch" key.
    const bool pitched = voice.wave != Wave::Noise;
    voice.volume = Number(node, "volume", 1, 0, 10);
    voice.pan = Number(node, "pan", 0, -1, 1);
    voice.envelope = ReadEnvelope(node.Find("envelope"));
    voice.slide = Number(node, "slide", 0, -96, 96);
    voice.transpose = Number(node, "transpose", 0, -48, 48);
    // The limit is half the sample rate, 24000 Hz, the highest frequency the samples can carry.
    if (node.Find("lowpass")) voice.lowpass = Positive(node, "lowpass", 0, kRate / 2.0f);
    if (const DataNode* notes = node.Find("notes")) {
        for (const DataNode& item : notes->Items()) {
            item.AllowOnly({"time", "pitch", "length", "volume"});
            voice.notes.push_back({Number(item, "time", 0, 0, static_cast<float>(kLongest)),
                                   pitched ? Frequency(item.At("pitch"), item.At("pitch").AsText()) : 0,
                                   Positive(item, "length", 0, static_cast<float>(kLongest)),
                                   Number(item, "volume", 1, 0, 10)});
        }
    }
    if (const DataNode* sequence = node.Find("sequence")) {
        // Appended, so a voice may have both listed notes and a sequence.
        for (const Note& note : ReadSequence(node, *sequence, pitched)) voice.notes.push_back(note);
    } else if (node.Find("step") || node.Find("start")) {
        node.Fail("\"step\" and \"start\" belong with a \"sequence\"");
    }
    if (voice.notes.empty()) node.Fail("a voice needs \"notes\" or a \"sequence\"");
    return voice;
}

// One oscillator cycle's value at `phase` (in cycles).
float Oscillate(Wave wave, double phase, RandomStream& noise) {
    // The whole cycles are removed while the phase is still a double; converting first would lose
    // precision as the phase grows over a long note.
    const float angle = 2 * kPi * static_cast<float>(phase - std::floor(phase));
    switch (wave) {
        case Wave::Sine:
            return std::sin(angle);
        case Wave::Triangle:
            // The arcsine folds the angle into a straight rise and fall between -pi/2 and pi/2,
            // which the factor brings to -1 and 1.
            return 2 / kPi * std::asin(std::sin(angle));
        // A square rounded off at its edges, which keeps it from buzzing harshly.
        case Wave::Square:
            // Dividing by tanh(5) brings the peaks back to exactly 1 and -1.
            return std::tanh(5 * std::sin(angle)) / std::tanh(5.0f);
        case Wave::Noise:
            return noise.Range(-1.0f, 1.0f);
    }
    return 0;
}

// Adds one note to `out`, so notes of a voice may overlap. It lasts for its length plus the
// release and stops early at the end of the buffer. The length must be above zero, as the slide
// divides by it.
void RenderNote(const Voice& voice, const Note& note, RandomStream& noise, std::vector<float>& out) {
    const auto first = static_cast<size_t>(std::lround(note.time * kRate));
    const auto count = static_cast<size_t>(std::ceil((note.length + voice.envelope.release) * kRate));
    double phase = 0;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The pitch shift in octaves. The slide reaches its full value at the end of the note's
        // length and stays there through the release: a slide of 12 is half an octave up at the
        // midpoint.
        const float glide = (voice.transpose + voice.slide * std::min(1.0f, t / note.length)) / 12;
        // The phase is accumulated, so a changing frequency bends the wave smoothly instead of
        // making it jump.
        phase += note.frequency * std::pow(2.0f, glide) / kRate;
        out[first + i] +=
            note.volume * voice.envelope.At(t, note.length) * Oscillate(voice.wave, phase, noise);
    }
}

std::optional<SoundEffect> ReadEffect(const DataNode& recipe, std::string_view key) {
    const DataNode* node = recipe.Find(key);
    if (!node) return std::nullopt;
    if (key == "echo") {
        node->AllowOnly({"delay", "feedback", "mix"});
        // The cap on feedback makes the repeats die away, which EffectTail relies on for a finite
        // length.
        return SoundEffect{Positive(*node, "delay", 0.2f, 10), Number(*node, "feedback", 0.3f, 0, 0.95f),
                           Number(*node, "mix", 0.3f, 0, 1)};
    }
    node->AllowOnly({"time", "mix"});
    // Reverb has no feedback setting, so that slot is zero; its ringing follows from the time.
    return SoundEffect{Positive(*node, "time", 1, 20), 0, Number(*node, "mix", 0.2f, 0, 1)};
}

// Loudness of the audible part: the mean power of 20 ms windows within 30 dB of the loudest.
double GatedRms(const std::vector<float>& samples) {
    constexpr size_t kWindow = kRate / 50;
    std::vector<double> powers;
    for (size_t at = 0; at < samples.size(); at += kWindow) {
        double sum = 0;
        const size_t end = std::min(samples.size(), at + kWindow);
        for (size_t i = at; i < end; ++i) sum += double{samples[i]} * samples[i];
        powers.push_back(sum / static_cast<double>(end - at));
    }
    // There must be at least one sample, or there is no largest window to read. BakeSound's test
    // for silence comes first and rules out an empty clip.
    const double loudest = *std::ranges::max_element(powers);
    double sum = 0;
    size_t count = 0;
    for (const double power : powers) {
        // A thousandth of the power is 30 dB down, so pauses do not drag the loudness lower.
        // Powers of 0.04, 0.01 and 0.00002 average the first two to 0.025, a level of about 0.16.
        // The loudest window passes its own test, so the count is not zero.
        if (power >= loudest * 1e-3) sum += power, ++count;
    }
    return std::sqrt(sum / static_cast<double>(count));
}

// The whole recipe after checking. Without a `length`, a one-shot ends where it has died away.
struct Recipe {
    int channels = 1;
    bool loop = false;
    std::optional<float> length;
    float peak = 0, loudness = 0;  // as sample values
    std::optional<SoundEffect> echo, reverb;
    std::vector<Voice> voices;
};

Recipe ReadRecipe(const DataNode& node) {
    if (!node.IsMap()) node.Fail("a sound recipe must be a map with \"voices\"");
    node.AllowOnly({"channels", "length", "loop", "peak", "loudness", "echo", "reverb", "voices"});
    Recipe recipe;
    if (const DataNode* channels = node.Find("channels")) {
        recipe.channels = channels->AsInt();
        if (recipe.channels != 1 && recipe.channels != 2) channels->Fail("a sound has 1 or 2 channels");
    }
    recipe.loop = node.Find("loop") && node.At("loop").AsBool();
    if (node.Find("length")) recipe.length = Number(node, "length", 0, 0.001f, static_cast<float>(kLongest));
    // Fold wraps the sound round at this length, so a loop cannot do without it.
    if (recipe.loop && !recipe.length) node.At("loop").Fail("a loop needs a \"length\"");
    // Decibels become sample values: -1 dB is about 0.891, and the -18 dB of the loudness about
    // 0.126.
    recipe.peak = std::pow(10.0f, Number(node, "peak", -1, -60, 0) / 20);
    recipe.loudness = std::pow(10.0f, Number(node, "loudness", -18, -60, 0) / 20);
    recipe.echo = ReadEffect(node, "echo");
    recipe.reverb = ReadEffect(node, "reverb");
    const DataNode& voices = node.At("voices");
    for (const DataNode& item : voices.Items()) recipe.voices.push_back(ReadVoice(item));
    if (recipe.voices.empty()) voices.Fail("a sound needs at least one voice");
    return recipe;
}

// Every voice, panned and mixed, then echoed and reverberated; long enough for all to die away.
std::vector<float> Mix(const Recipe& recipe, const DataNode& node) {
    // The latest moment at which a note, its release included, still sounds.
    double sounding = 0;
    for (const Voice& voice : recipe.voices) {
        for (const Note& note : voice.notes) {
            sounding = std::max(sounding, double{note.time} + note.length + voice.envelope.release);
        }
    }
    const double rendered =
        std::max(sounding, double{recipe.length.value_or(0)}) + EffectTail(recipe.echo, recipe.reverb);
    // Checked before the buffers are allocated, so an overlong recipe fails early; the limit
    // amounts to 14.4 million frames.
    if (rendered > kLongest)
        node.Fail(fmt::format("the sound rings for {:.1f} s; at most {} s", rendered, kLongest));
    const auto frames = static_cast<size_t>(std::ceil(rendered * kRate));
    const int channels = recipe.channels;

    std::vector<float> mix(frames * channels);
    for (size_t v = 0; v < recipe.voices.size(); ++v) {
        const Voice& voice = recipe.voices[v];
        // A buffer per voice, because the low-pass must not touch the other voices.
        std::vector<float> dry(frames);
        // Seeded by the voice's position, so noise voices differ from one another. Reordering the
        // voices changes their noise.
        RandomStream noise(v + 1);
        for (const Note& note : voice.notes) RenderNote(voice, note, noise, dry);
        if (voice.lowpass) LowPass(dry, *voice.lowpass);
        // Equal power across the field, so a sound keeps its loudness as it pans.
        const float angle = (voice.pan + 1) * kPi / 4;
        // At the centre both gains are 1, and at full left they are about 1.41 and 0. A mono sound
        // ignores the pan.
        const float gains[2] = {channels == 1 ? 1.0f : std::cos(angle) * std::sqrt(2.0f),
                                std::sin(angle) * std::sqrt(2.0f)};
        for (size_t f = 0; f < frames; ++f) {
            for (int c = 0; c < channels; ++c) mix[f * channels + c] += voice.volume * gains[c] * dry[f];
        }
    }
    for (int c = 0; c < channels; ++c) {
        // Echo comes before reverb, so the repeats reverberate too. That is why EffectTail adds
        // the two tails.
        if (recipe.echo) Echo(mix, channels, c, *recipe.echo);
        if (recipe.reverb) Reverb(mix, channels, c, *recipe.reverb);
    }
    return mix;
}

// A loop takes what rings past its end into its beginning, as it sounds when played round.
std::vector<float> Fold(const std::vector<float>& mix, size_t kept) {
    std::vector<float> folded(kept);
    // With 4 samples kept of 6, the fifth and sixth land on the first and second. `kept` must be
    // above zero and a whole number of frames, or the channels would change places on wrapping.
    for (size_t i = 0; i < mix.size(); ++i) folded[i % kept] += mix[i];
    return folded;
}

// A one-shot is cut at its length, or without one where it has died away, and its last few
// milliseconds fade so the cut never clicks.
std::vector<float> Cut(const std::vector<float>& mix, std::optional<size_t> kept, int channels,
                       float loudest) {
    // With a length the cut is fixed. Without one, the loop below drops samples from the end while
    // they stay under a ten-thousandth of the loudest.
    size_t last = kept ? std::min(*kept, mix.size()) : mix.size();
    while (!kept && last > 0 && std::abs(mix[last - 1]) < loudest * 1e-4f) --last;
    // Rounds up to a whole frame, since trimming can stop between channels: 5 samples in stereo
    // become 6.
    last = (last + channels - 1) / channels * channels;
    std::vector<float> cut(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(last));
    const size_t frames = last / channels;
    // 240 frames, or 5 ms, and less if the clip is shorter. The loop counts back from the end, so
    // the last frame is multiplied by zero.
    const size_t fade = std::min(frames, static_cast<size_t>(kRate / 200));
    for (size_t f = 0; f < fade; ++f) {
        for (int c = 0; c < channels; ++c)
            cut[(frames - 1 - f) * channels + c] *= static_cast<float>(f) / fade;
    }
    return cut;
}

float Loudest(const std::vector<float>& samples) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

}  // namespace

// Bakes in a fixed order: mix, bring to length, then measure and scale. Measuring the final
// samples means that what was cut off, or added by folding, counts correctly.
SoundClip BakeSound(const DataNode& node) {
    const Recipe recipe = ReadRecipe(node);
    const std::vector<float> mix = Mix(recipe, node);
    std::optional<size_t> kept;
    // Counted in samples over all channels, as Fold and Cut expect, and rounded to whole frames
    // before multiplying.
    if (recipe.length) kept = static_cast<size_t>(std::lround(*recipe.length * kRate)) * recipe.channels;

    SoundClip clip{.channels = recipe.channels, .loop = recipe.loop};
    clip.samples = recipe.loop ? Fold(mix, *kept) : Cut(mix, kept, recipe.channels, Loudest(mix));
    const float loudest = Loudest(clip.samples);
    // Stands before the gain, which divides by this value and by the loudness.
    if (loudest < 1e-6f) node.Fail("the sound comes out silent");
    // The smaller gain wins, so the sound reaches its loudness unless its peak would pass the
    // limit first. A peak of 0.5 and a level of 0.1 under the defaults allow 1.78 and 1.26; 1.26
    // is used and the peak ends near 0.63.
    const double gain = std::min(double{recipe.peak} / loudest, recipe.loudness / GatedRms(clip.samples));
    for (float& sample : clip.samples) sample = static_cast<float>(sample * gain);
    return clip;
}

SoundClip BakeSound(std::string_view yaml, std::string fileName) {
    return BakeSound(DataNode::Parse(yaml, std::move(fileName)));
}

}  // namespace velmora
