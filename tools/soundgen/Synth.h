#pragma once
// Small building blocks of sound: oscillators, envelopes, noise and a filter, on mono float
// samples in -1..1. Everything is deterministic (noise from a seeded generator), so the same
// recipe always writes the same file.

#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// Number of samples of `seconds`.
int samplesOf(double seconds);

// A sine of `hz` for `seconds`, amplitude 1.
Samples sine(double hz, double seconds);
// A sine whose pitch glides exponentially from `fromHz` to `toHz` over its length.
Samples glide(double fromHz, double toHz, double seconds);
// White noise, amplitude 1.
Samples noise(double seconds, uint32_t seed);

// Attack / release envelope: rises linearly over `attack` seconds, holds, falls over `release`
// seconds to exactly 0 at the end.
void applyAttackRelease(Samples& s, double attack, double release);
// Exponential decay: the level falls to 1/e every `tau` seconds, after a short attack.
void applyDecay(Samples& s, double tau, double attack = 0.004);
// A resonant low-pass whose cutoff moves from `fromHz` to `toHz` (a swish of wind).
void applySweepingLowPass(Samples& s, double fromHz, double toHz, double resonance);

// Adds `src` × `gain` into `dst` starting at `atSeconds`; `dst` grows when needed.
void mixInto(Samples& dst, const Samples& src, double atSeconds, float gain = 1);
// Scales so that the loudest sample is at `peak`.
void normalize(Samples& s, float peak);

// A note's frequency: 0 = A4 (440 Hz), in semitones.
double noteHz(int semitonesFromA4);

}  // namespace soundgen
