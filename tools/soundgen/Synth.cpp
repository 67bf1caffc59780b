/*
 * Generates and shapes mono sample buffers. The oscillators and the noise source each return a new
 * buffer, the envelopes and the filter change one in place, and mixInto layers one over another.
 * Nothing is kept between calls: phase, filter memory and random generator live inside each call.
 * Mixing does not clamp, so a sum can pass 1 until normalize scales it.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace soundgen {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

int samplesOf(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

Samples sine(double hz, double seconds) {
    Samples s(samplesOf(seconds));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(std::sin(kTwoPi * hz * i / kSampleRate));
    return s;
}

Samples glide(double fromHz, double toHz, double seconds) {
    Samples s(samplesOf(seconds));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = s.size() > 1 ? static_cast<double>(i) / (s.size() - 1) : 0;
        // Equal times cover equal ratios: halfway from 200 to 800 Hz is 400, not 500. Both
        // frequencies must be above 0.
        double hz = fromHz * std::pow(toHz / fromHz, t);
        s[i] = static_cast<float>(std::sin(phase));
        // Summing the phase keeps the wave continuous while the pitch changes; sin(2π·hz·time)
        // with a moving hz would give wrong pitches.
        phase += kTwoPi * hz / kSampleRate;
    }
    return s;
}

Samples noise(double seconds, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    Samples s(samplesOf(seconds));
    for (float& v : s) v = dist(rng);
    return s;
}

void applyAttackRelease(Samples& s, double attack, double release) {
    const double n = static_cast<double>(s.size());
    const double a = attack * kSampleRate, r = release * kSampleRate;
    for (size_t i = 0; i < s.size(); ++i) {
        double gain = 1;
        if (a > 0 && i < a) gain = i / a;
        double fromEnd = n - 1 - static_cast<double>(i);
        // The last sample has fromEnd 0, hence gain 0. Where attack and release overlap, the
        // smaller gain wins.
        if (r > 0 && fromEnd < r) gain = std::min(gain, std::max(0.0, fromEnd / r));
        s[i] *= static_cast<float>(gain);
    }
}

void applyDecay(Samples& s, double tau, double attack) {
    const double a = attack * kSampleRate;
    for (size_t i = 0; i < s.size(); ++i) {
        double gain = std::exp(-static_cast<double>(i) / (tau * kSampleRate));
        if (a > 0 && i < a) gain *= i / a;
        s[i] *= static_cast<float>(gain);
    }
    applyAttackRelease(s, 0, 0.005);  // ends on exactly 0, with no click
}

void applySweepingLowPass(Samples& s, double fromHz, double toHz, double resonance) {
    // A state-variable filter (Chamberlin), stable for cutoffs well below a sixth of the rate.
    double low = 0, band = 0;
    const double damping = 1.0 / std::max(resonance, 0.5);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = s.size() > 1 ? static_cast<double>(i) / (s.size() - 1) : 0;
        double hz = fromHz * std::pow(toHz / fromHz, t);
        // The cutoff is capped at 7350 Hz, where f reaches 2·sin(π/6) = 1.
        double f = 2 * std::sin(kTwoPi * 0.5 * std::min(hz, kSampleRate / 6.0) / kSampleRate);
        // The order matters: low uses the previous band, high the new low, and band is updated
        // last.
        low += f * band;
        double high = s[i] - low - damping * band;
        band += f * high;
        s[i] = static_cast<float>(low);
    }
}

void mixInto(Samples& dst, const Samples& src, double atSeconds, float gain) {
    // atSeconds must not be negative, since the cast to size_t would wrap.
    size_t start = static_cast<size_t>(samplesOf(atSeconds));
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

void normalize(Samples& s, float peak) {
    float loudest = 0;
    for (float v : s) loudest = std::max(loudest, std::fabs(v));
    // Silence stays as it is; scaling it would divide by zero.
    if (loudest <= 0) return;
    for (float& v : s) v *= peak / loudest;
}

double noteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

}  // namespace soundgen
