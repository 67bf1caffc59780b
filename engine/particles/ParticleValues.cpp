/*
 * Converts float ranges and particle bursts to and from JSON. Each reader reports a bad value
 * through the LoadContext and leaves its target untouched, so whatever the caller had stored there
 * survives a failed read.
 */
#include "engine/particles/ParticleValues.h"

#include <algorithm>

namespace engine {

bool FieldCodec<FloatRange>::read(const nlohmann::json& j, FloatRange& v, LoadContext& ctx, const std::string& f) {
    float a = 0, b = 0;
    if (codec_detail::readFloat(j, a)) return v = FloatRange(a), true;
    // The two ends may come in either order: [2, 0.5] is stored as min 0.5 and max 2.
    if (j.is_array() && j.size() == 2 && codec_detail::readFloat(j[0], a) && codec_detail::readFloat(j[1], b))
        return v = FloatRange(std::min(a, b), std::max(a, b)), true;
    ctx.error(f, "expected a number or [min, max], found " + codec_detail::describe(j));
    return false;
}

nlohmann::json FieldCodec<FloatRange>::write(const FloatRange& v, const DumpContext&) {
    if (v.min == v.max) return v.min;
    return {v.min, v.max};
}

bool FieldCodec<ParticleBurst>::read(const nlohmann::json& j, ParticleBurst& v, LoadContext& ctx, const std::string& f) {
    if (!j.is_object() || !j.contains("count")) {
        ctx.error(f, "expected { \"time\": seconds, \"count\": particles }, found " + codec_detail::describe(j));
        return false;
    }
    ParticleBurst burst;
    bool ok = FieldCodec<int>::read(j["count"], burst.count, ctx, f + ".count");
    // The read stands left of && so that a bad time is still reported when the count has already
    // failed.
    if (j.contains("time")) ok = FieldCodec<float>::read(j["time"], burst.time, ctx, f + ".time") && ok;
    if (ok && (burst.count < 0 || burst.time < 0)) {
        ctx.error(f, "a burst needs a time and a count of 0 or more");
        ok = false;
    }
    if (ok) v = burst;
    return ok;
}

nlohmann::json FieldCodec<ParticleBurst>::write(const ParticleBurst& v, const DumpContext&) {
    return {{"time", v.time}, {"count", v.count}};
}

}  // namespace engine
