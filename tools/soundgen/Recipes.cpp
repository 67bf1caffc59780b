#include "tools/soundgen/Recipes.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace soundgen {

namespace {

double orDefault(double value, double fallback) { return value > 0 ? value : fallback; }

// A soft tone: a sine with a little second harmonic, gentle on small speakers.
Samples tone(const Options& o) {
    double hz = orDefault(o.pitchHz, noteHz(3));  // C5
    double seconds = orDefault(o.seconds, 0.5);
    Samples s = sine(hz, seconds);
    mixInto(s, sine(hz * 2, seconds), 0, 0.2f);
    applyAttackRelease(s, 0.01, 0.08);
    normalize(s, o.peak);
    return s;
}

// One bell strike: inharmonic partials that die away, higher ones sooner.
Samples bell(double hz, double seconds) {
    static const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    static const float gains[] = {1.0f, 0.5f, 0.35f, 0.2f, 0.12f};
    Samples s(samplesOf(seconds), 0.0f);
    for (int i = 0; i < 5; ++i) {
        Samples p = sine(hz * ratios[i], seconds);
        applyDecay(p, seconds * 0.35 / (1 + i * 0.6));
        mixInto(s, p, 0, gains[i]);
    }
    return s;
}

// Two bell notes a fifth apart: a friendly "ding-ding" for something placed or found.
Samples chime(const Options& o) {
    double hz = orDefault(o.pitchHz, noteHz(15));  // C6
    double seconds = orDefault(o.seconds, 1.0);
    Samples s(samplesOf(seconds), 0.0f);
    mixInto(s, bell(hz, seconds), 0);
    mixInto(s, bell(hz * 1.5, seconds - 0.12), 0.12);
    s.resize(samplesOf(seconds));
    applyAttackRelease(s, 0, 0.02);
    normalize(s, o.peak);
    return s;
}

// A bubble pop: a quick downward pitch drop that fades fast.
Samples pop(const Options& o) {
    double hz = orDefault(o.pitchHz, 900);
    double seconds = orDefault(o.seconds, 0.15);
    Samples s = glide(hz, hz * 0.25, seconds);
    applyDecay(s, seconds * 0.25, 0.002);
    normalize(s, o.peak);
    return s;
}

// A swish of air: noise through a filter that opens and closes.
Samples swish(const Options& o) {
    double seconds = orDefault(o.seconds, 0.4);
    double hz = orDefault(o.pitchHz, 3000);
    Samples s = noise(seconds, o.seed);
    applySweepingLowPass(s, hz * 0.15, hz, 2.0);
    // Rise over the first third, fall over the rest.
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / s.size();
        double gain = t < 0.33 ? t / 0.33 : (1 - t) / 0.67;
        s[i] *= static_cast<float>(gain * gain);
    }
    normalize(s, o.peak * 0.8f);
    return s;
}

// A button click: a tiny tick of noise on a short high tone.
Samples click(const Options& o) {
    double hz = orDefault(o.pitchHz, 2400);
    double seconds = orDefault(o.seconds, 0.06);
    Samples s = sine(hz, seconds);
    applyDecay(s, 0.012, 0.001);
    Samples tick = noise(0.004, o.seed);
    applyAttackRelease(tick, 0, 0.004);
    mixInto(s, tick, 0, 0.5f);
    normalize(s, o.peak);
    return s;
}

// Praise: a rising arpeggio of bells, C E G C.
Samples jingle(const Options& o) {
    double hz = orDefault(o.pitchHz, noteHz(3));
    double seconds = orDefault(o.seconds, 1.2);
    static const int steps[] = {0, 4, 7, 12};
    Samples s(samplesOf(seconds), 0.0f);
    for (int i = 0; i < 4; ++i) {
        double at = i * 0.11;
        mixInto(s, bell(hz * std::pow(2.0, steps[i] / 12.0), seconds - at), at, i == 3 ? 1.0f : 0.7f);
    }
    s.resize(samplesOf(seconds));
    applyAttackRelease(s, 0, 0.02);
    normalize(s, o.peak);
    return s;
}

// A missed try: two falling tones, "uh-oh", kind rather than harsh.
Samples uhoh(const Options& o) {
    double hz = orDefault(o.pitchHz, noteHz(-2));  // G4
    double seconds = orDefault(o.seconds, 0.6);
    Samples s(samplesOf(seconds), 0.0f);
    Options first = o;
    first.pitchHz = hz;
    first.seconds = seconds * 0.4;
    Options second = o;
    second.pitchHz = hz * std::pow(2.0, -4 / 12.0);
    second.seconds = seconds * 0.55;
    mixInto(s, tone(first), 0);
    mixInto(s, tone(second), seconds * 0.45);
    s.resize(samplesOf(seconds));
    normalize(s, o.peak);
    return s;
}

// A simple looping tune in C major pentatonic at 120 beats a minute: a melody over a bass, in
// whole bars, every note ending before the bar line, so the end joins the start without a click.
Samples tune(const Options& o) {
    const double beat = 0.5;
    const int bars = static_cast<int>(orDefault(std::round(o.seconds / (4 * beat)), 4));
    const double length = bars * 4 * beat;
    static const int scale[] = {-9, -7, -5, -2, 0, 3, 5, 7};  // C4 D4 E4 G4 A4 C5 D5 E5
    static const int bassRoots[] = {-21, -16, -19, -14};     // C3 F3 D3 G3
    std::mt19937 rng(o.seed);
    Samples s(samplesOf(length), 0.0f);
    int degree = 4;
    for (int bar = 0; bar < bars; ++bar) {
        int root = bassRoots[bar % 4];
        for (int b = 0; b < 4; b += 2) {
            Samples bass = sine(noteHz(root), beat * 1.8);
            applyAttackRelease(bass, 0.01, 0.2);
            mixInto(s, bass, (bar * 4 + b) * beat, 0.35f);
        }
        for (int b = 0; b < 8; ++b) {
            if (b % 2 == 1 && rng() % 3 == 0) continue;  // a rest now and then
            degree = std::clamp(degree + static_cast<int>(rng() % 5) - 2, 0, 7);
            if (bar == bars - 1 && b >= 6) degree = 4;   // come home to A before the loop
            double hz = noteHz(scale[degree]);
            Samples note = sine(hz, beat * 0.45);
            mixInto(note, sine(hz * 2, beat * 0.45), 0, 0.15f);
            applyAttackRelease(note, 0.008, 0.12);
            mixInto(s, note, (bar * 8 + b) * beat * 0.5, 0.5f);
        }
    }
    s.resize(samplesOf(length));
    normalize(s, o.peak * 0.75f);
    return s;
}

// Folds the last `fade` seconds over the start, so a sound made a little longer than its loop
// plays round without a click.
void foldIntoLoop(Samples& s, double fade) {
    size_t n = static_cast<size_t>(samplesOf(fade));
    if (s.size() <= 2 * n) return;
    size_t loop = s.size() - n;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n);
        s[i] = s[i] * t + s[loop + i] * (1 - t);
    }
    s.resize(loop);
}

// Running water, looping: soft rushing noise with small bubbles rising through it.
Samples water(const Options& o) {
    double seconds = orDefault(o.seconds, 2.0);
    const double fade = 0.25;
    Samples s = noise(seconds + fade, o.seed);
    applySweepingLowPass(s, 1400, 1400, 0.7);
    for (float& v : s) v *= 0.5f;
    std::mt19937 rng(o.seed);
    for (int i = 0; i < static_cast<int>(seconds * 14); ++i) {
        double at = std::uniform_real_distribution<double>(0, seconds)(rng);
        double hz = std::uniform_real_distribution<double>(500, 1300)(rng);
        Samples bubble = glide(hz, hz * 1.8, 0.05);
        applyDecay(bubble, 0.015, 0.003);
        mixInto(s, bubble, at, 0.35f);
    }
    s.resize(samplesOf(seconds + fade));
    foldIntoLoop(s, fade);
    normalize(s, o.peak * 0.7f);
    return s;
}

// A gas flame, looping: a low, soft roar with a crackle now and then.
Samples flame(const Options& o) {
    double seconds = orDefault(o.seconds, 2.0);
    const double fade = 0.25;
    Samples s = noise(seconds + fade, o.seed);
    applySweepingLowPass(s, 380, 380, 0.9);
    std::mt19937 rng(o.seed + 7);
    for (int i = 0; i < static_cast<int>(seconds * 6); ++i) {
        double at = std::uniform_real_distribution<double>(0, seconds)(rng);
        Samples crack = noise(0.012, o.seed + static_cast<uint32_t>(i) + 11);
        applyDecay(crack, 0.003, 0.0005);
        mixInto(s, crack, at, 0.25f);
    }
    s.resize(samplesOf(seconds + fade));
    foldIntoLoop(s, fade);
    normalize(s, o.peak * 0.6f);
    return s;
}

// A cupboard door on its hinge: a short wobbling glide up, friendly rather than spooky.
Samples creak(const Options& o) {
    double hz = orDefault(o.pitchHz, 420);
    double seconds = orDefault(o.seconds, 0.45);
    Samples s = glide(hz, hz * 1.6, seconds);
    Samples wobble = glide(hz * 1.01, hz * 1.63, seconds);
    mixInto(s, wobble, 0, 0.8f);
    mixInto(s, glide(hz * 2, hz * 3.2, seconds), 0, 0.25f);
    applyAttackRelease(s, 0.03, 0.12);
    normalize(s, o.peak * 0.6f);
    return s;
}

// A soft knock of something shutting: a low thump with a touch of wood.
Samples thud(const Options& o) {
    double hz = orDefault(o.pitchHz, 140);
    double seconds = orDefault(o.seconds, 0.25);
    Samples s = glide(hz * 1.5, hz, seconds);
    applyDecay(s, 0.05, 0.002);
    Samples knock = noise(0.03, o.seed);
    applySweepingLowPass(knock, 900, 300, 0.5);
    applyDecay(knock, 0.01, 0.001);
    mixInto(s, knock, 0, 0.6f);
    normalize(s, o.peak);
    return s;
}

// Applause: many short claps of filtered noise at random moments, thickest in the middle.
Samples applause(const Options& o) {
    double seconds = orDefault(o.seconds, 1.6);
    std::mt19937 rng(o.seed);
    std::uniform_real_distribution<double> at(0, 1);
    Samples s(samplesOf(seconds), 0.0f);
    const int claps = static_cast<int>(seconds * 40);
    for (int i = 0; i < claps; ++i) {
        // Two draws averaged: more claps near the middle than at the ends.
        double t = (at(rng) + at(rng)) * 0.5 * (seconds - 0.05);
        Samples clap = noise(0.03, o.seed * 977u + static_cast<uint32_t>(i));
        applySweepingLowPass(clap, 1800 + 1400 * at(rng), 900, 1.0);
        applyDecay(clap, 0.006, 0.001);
        mixInto(s, clap, t, static_cast<float>(0.5 + 0.5 * at(rng)));
    }
    applyAttackRelease(s, 0.05, 0.3);
    normalize(s, o.peak);
    return s;
}

// A soft cartoon boom: a low falling tone under a burst of dark noise.
Samples boom(const Options& o) {
    double seconds = orDefault(o.seconds, 0.7);
    double hz = orDefault(o.pitchHz, 140);
    Samples s = glide(hz, hz * 0.35, seconds);
    applyDecay(s, seconds * 0.3, 0.003);
    Samples rumble = noise(seconds, o.seed);
    applySweepingLowPass(rumble, 1200, 150, 1.0);
    applyDecay(rumble, seconds * 0.25, 0.002);
    mixInto(s, rumble, 0, 0.8f);
    normalize(s, o.peak);
    return s;
}

// A splash of water: a quick bright burst of noise that closes down.
Samples splash(const Options& o) {
    double seconds = orDefault(o.seconds, 0.45);
    Samples s = noise(seconds, o.seed);
    applySweepingLowPass(s, orDefault(o.pitchHz, 5000), 400, 1.5);
    applyDecay(s, seconds * 0.3, 0.004);
    mixInto(s, glide(600, 1400, 0.12), 0, 0.25f);
    normalize(s, o.peak * 0.8f);
    return s;
}

// A giggle: "hee-hee-hee" syllables, each a little voice that slides down, the row stepping down
// in pitch and fading, with a breath of air in each.
Samples giggle(const Options& o) {
    double hz = orDefault(o.pitchHz, 520);
    double seconds = orDefault(o.seconds, 0.9);
    const int syllables = 6;
    const double step = seconds / (syllables + 1.0);
    Samples s(samplesOf(seconds), 0.0f);
    for (int i = 0; i < syllables; ++i) {
        double f = hz * std::pow(2.0, -i / 12.0);
        double length = step * 0.7;
        Samples voice = glide(f * 1.18, f * 0.94, length);
        mixInto(voice, glide(f * 2.36, f * 1.88, length), 0, 0.45f);
        mixInto(voice, glide(f * 3.54, f * 2.82, length), 0, 0.2f);
        Samples breath = noise(length, o.seed + static_cast<uint32_t>(i));
        applySweepingLowPass(breath, 1500, 4000, 1.0);
        mixInto(voice, breath, 0, 0.12f);
        applyAttackRelease(voice, 0.008, length * 0.45);
        mixInto(s, voice, i * step, static_cast<float>(1.0 - i * 0.09));
    }
    applyAttackRelease(s, 0, 0.02);
    normalize(s, o.peak);
    return s;
}

}  // namespace

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> all = {
        {"tone", "a soft tone (default C5, 0.5 s)", tone},
        {"chime", "two bell notes a fifth apart (1 s)", chime},
        {"pop", "a bubble pop (0.15 s)", pop},
        {"swish", "a swish of air (0.4 s)", swish},
        {"click", "a button click (0.06 s)", click},
        {"jingle", "a rising arpeggio of bells, for praise (1.2 s)", jingle},
        {"uhoh", "two falling tones, for a missed try (0.6 s)", uhoh},
        {"tune", "a looping tune in whole bars (4 bars, 8 s)", tune},
        {"water", "running water that loops (2 s)", water},
        {"flame", "a gas flame that loops (2 s)", flame},
        {"creak", "a cupboard door swinging (0.45 s)", creak},
        {"thud", "a soft knock of something shutting (0.25 s)", thud},
        {"applause", "clapping hands, for a good try (1.6 s)", applause},
        {"boom", "a soft cartoon boom (0.7 s)", boom},
        {"splash", "a splash of water (0.45 s)", splash},
        {"giggle", "a little giggle, hee-hee-hee (0.9 s)", giggle},
    };
    return all;
}

const Recipe* findRecipe(const std::string& name) {
    for (const Recipe& r : recipes())
        if (name == r.name) return &r;
    return nullptr;
}

}  // namespace soundgen
