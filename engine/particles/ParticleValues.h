#pragma once
// Small value types of particle systems and how scene files write them.
//
//   a range:   1.5 (always 1.5) or [0.5, 2] (a uniform pick between the two for each particle)
//   a burst:   { "time": 0, "count": 30 }  (seconds into the system's duration, particles)
//   a space:   "Local" (particles move with the object) or "World" (they stay where they were emitted)

#include <array>
#include <utility>

#include "engine/core/FieldCodec.h"

namespace engine {

struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    bool operator==(const FloatRange&) const = default;
};

// A burst that failed to read from a scene file stays at its defaults: it emits nothing.
struct ParticleBurst {
    float time = 0;
    int count = 0;
    bool operator==(const ParticleBurst&) const = default;
};

enum class ParticleSpace { Local, World };

template <>
struct EnumNames<ParticleSpace> {
    static constexpr std::array values{std::pair{ParticleSpace::Local, "Local"}, std::pair{ParticleSpace::World, "World"}};
};

template <>
struct FieldCodec<FloatRange> {
    static bool read(const nlohmann::json& j, FloatRange& v, LoadContext& ctx, const std::string& f);
    static nlohmann::json write(const FloatRange& v, const DumpContext&);
};

template <>
struct FieldCodec<ParticleBurst> {
    static bool read(const nlohmann::json& j, ParticleBurst& v, LoadContext& ctx, const std::string& f);
    static nlohmann::json write(const ParticleBurst& v, const DumpContext&);
};

}  // namespace engine
