#pragma once
// The engine's one random source. Tests seed it to get the same sequence every run; the
// desktop program seeds it from the system at start. The sequence for a seed is the same on
// every platform and compiler (a PCG32 generator with our own range mapping).

#include <cstdint>

namespace engine {

class Random {
public:
    static constexpr uint64_t kDefaultSeed = 20240601;

    Random() { seed(kDefaultSeed); }
    explicit Random(uint64_t seed) { this->seed(seed); }

    // Restarts the sequence of `seed`.
    void seed(uint64_t seed);

    // A uniform integer in [min, maxExclusive); `min` when the range is empty.
    int range(int min, int maxExclusive);
    // A uniform float between `a` and `b`, both ends included (either order).
    float range(float a, float b);
    // A uniform float in [0, 1).
    float value();
    // The next raw 32 bits.
    uint32_t nextBits();

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

}  // namespace engine
