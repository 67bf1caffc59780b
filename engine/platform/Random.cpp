#include "engine/platform/Random.h"

#include <algorithm>

namespace engine {

void Random::seed(uint64_t seed) {
    state_ = 0;
    increment_ = (0xda3e39cb94b95bdbULL << 1u) | 1u;
    nextBits();
    state_ += seed;
    nextBits();
}

uint32_t Random::nextBits() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejecting the few values above the last whole multiple of `span` keeps every result equally likely.
    const uint32_t threshold = (0u - span) % span;
    uint32_t r = nextBits();
    while (r < threshold) r = nextBits();
    return static_cast<int>(static_cast<int64_t>(min) + r % span);
}

float Random::range(float a, float b) {
    // 24 random bits map onto [0, 1] with both ends reachable.
    float t = static_cast<float>(nextBits() >> 8) / 16777215.0f;
    float v = a + (b - a) * t;
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

float Random::value() { return static_cast<float>(nextBits() >> 8) * (1.0f / 16777216.0f); }

}  // namespace engine
