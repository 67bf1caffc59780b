/*
 * Turns the JSON of a clip into lists of keys sorted by time, and works out the value of such a
 * list at a given time. loadAsset looks in a shared cache of weak pointers, and on a miss reads
 * and parses the file and hands the JSON to fromJson. There the curves come first and the events
 * after them; a piece that cannot be used is logged and left out while the rest goes on. The
 * sample methods depend on the time order fromJson sets up, as they search the keys by halving.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

using Json = nlohmann::json;

template <class Key>
size_t segmentOf(const std::vector<Key>& keys, float time) {
    // The last key at or before `time` (keys are sorted and not empty).
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    // A time before the first key also gives index 0; taking one off there would wrap the unsigned
    // index round.
    return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

// Stable, so keys at equal times stay in file order and the later one in the file wins in
// segmentOf. Events go through it too.
template <class Key>
void sortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Weak pointers let a clip go once nothing else holds it; its entry stays behind, expired, until
// the same file is loaded again.
std::map<std::string, std::weak_ptr<const AnimationClip>>& cache() {
    static std::map<std::string, std::weak_ptr<const AnimationClip>> clips;
    return clips;
}

// Reads [time, value] of a key; false (with the reason logged) when it has another shape.
bool readKey(const Json& key, float& time, const Json*& value, LoadContext& ctx, const std::string& where) {
    if (!key.is_array() || key.size() != 2 || !key[0].is_number()) {
        ctx.error(where, "a key is [seconds, value], found " + key.dump());
        return false;
    }
    time = key[0].get<float>();
    if (time < 0) {
        ctx.error(where, "a key at a negative time, " + key.dump());
        return false;
    }
    // Points into the caller's JSON, so it is valid only while that JSON lives. The value's type
    // is left for the caller to check.
    value = &key[1];
    return true;
}

// A string member, or `fallback` when it is absent (a value of another type is an error).
std::string stringMember(const Json& object, const char* key, const std::string& fallback, LoadContext& ctx) {
    if (!object.contains(key) || object[key].is_null()) return fallback;
    std::string out = fallback;
    FieldCodec<std::string>::read(object[key], out, ctx, key);
    return out;
}

}  // namespace

// The two end tests hold the outer values and also make keys[i + 1] valid: past them, time lies
// before the last key. Linear keys (0, 0) and (0.5, -40) at time 0.25 give u = 0.5 and the value
// -20.
float FloatCurve::sample(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    size_t i = segmentOf(keys, time);
    const FloatKey& a = keys[i];
    const FloatKey& b = keys[i + 1];
    if (interpolation == Interpolation::Constant || b.time <= a.time) return a.value;
    float u = (time - a.time) / (b.time - a.time);
    // Eases with zero slope at both keys: u = 0.25 becomes 0.0625 * 2.5 = 0.15625, while 0, 0.5
    // and 1 stay as they are.
    if (interpolation == Interpolation::Smooth) u = u * u * (3 - 2 * u);
    return a.value + (b.value - a.value) * u;
}

// Returns a reference, hence the static null pointer for a curve without keys. Otherwise it refers
// into the curve's own key and lasts no longer than that.
const std::shared_ptr<const Sprite>& SpriteCurve::sample(float time) const {
    static const std::shared_ptr<const Sprite> none;
    if (keys.empty()) return none;
    return keys[segmentOf(keys, time)].sprite;
}

bool ActiveCurve::sample(float time) const {
    if (keys.empty()) return true;
    return keys[segmentOf(keys, time)].active;
}

std::shared_ptr<const AnimationClip> AnimationClip::fromJson(const Json& json, const std::string& path,
                                                             std::shared_ptr<const ContentFiles> content) {
    LoadContext ctx;
    ctx.file = path;
    ctx.content = std::move(content);
    if (!json.is_object()) {
        ctx.error("", "an animation clip is a JSON object");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->path = path;
    clip->name_ = stringMember(json, "name", std::filesystem::path(path).stem().string(), ctx);
    if (json.contains("loop") && !FieldCodec<bool>::read(json["loop"], clip->loop_, ctx, "loop")) clip->loop_ = false;
    float explicitLength = 0;
    // Zero passes as not given. The negated >= turns down negative lengths and also a NaN, which a
    // plain < would let through.
    if (json.contains("length") && FieldCodec<float>::read(json["length"], explicitLength, ctx, "length") &&
        explicitLength != 0 && !(explicitLength >= kMinLength)) {
        ctx.error("length", "a clip lasts at least " + std::to_string(kMinLength) + " s (or 0: as long as its keys)");
        explicitLength = 0;
    }

    float lastTime = 0;
    const Json& curves = json.contains("curves") ? json["curves"] : Json::array();
    if (!curves.is_array()) ctx.error("curves", "expected a list of curves");
    for (size_t i = 0; curves.is_array() && i < curves.size(); ++i) {
        const Json& c = curves[i];
        ctx.objectPath = "curves[" + std::to_string(i) + "]";
        if (!c.is_object()) {
            ctx.error("", "a curve is an object with \"property\" and \"keys\"");
            continue;
        }
        std::string curvePath = stringMember(c, "path", "", ctx);
        std::string property = stringMember(c, "property", "", ctx);
        auto name = parsePropertyName(property);
        if (!name) {
            ctx.error(property, "unknown property \"" + property + "\"");
            continue;
        }
        Interpolation interpolation = Interpolation::Linear;
        std::string interp = stringMember(c, "interpolation", "linear", ctx);
        if (interp == "smooth") interpolation = Interpolation::Smooth;
        else if (interp == "constant") interpolation = Interpolation::Constant;
        else if (interp != "linear") ctx.error(property, "unknown interpolation \"" + interp + "\"; linear is used");
        // Missing keys become a JSON null, which fails the array test below. The value lives for
        // this pass of the loop, and `first` and `v` point into it.
        const Json& keys = c.contains("keys") ? c["keys"] : Json();
        if (!keys.is_array() || keys.empty()) {
            ctx.error(property, "a curve needs a list of keys");
            continue;
        }

        if (name->target == AnimTarget::Sprite) {
            SpriteCurve curve{curvePath, {}};
            for (const Json& k : keys) {
                float t = 0;
                const Json* v = nullptr;
                if (!readKey(k, t, v, ctx, property)) continue;
                SpriteKey key{t, nullptr};
                // A null is a real key that shows no picture, so it skips the codec.
                if (!v->is_null() && !FieldCodec<std::shared_ptr<const Sprite>>::read(*v, key.sprite, ctx, property)) continue;
                curve.keys.push_back(std::move(key));
            }
            sortByTime(curve.keys);
            // Reads the last time before the next line moves the keys away; as they are sorted,
            // back() has the greatest time.
            if (!curve.keys.empty()) lastTime = std::max(lastTime, curve.keys.back().time);
            if (!curve.keys.empty()) clip->spriteCurves_.push_back(std::move(curve));
            continue;
        }
        if (name->target == AnimTarget::Active) {
            ActiveCurve curve{curvePath, {}};
            for (const Json& k : keys) {
                float t = 0;
                const Json* v = nullptr;
                ActiveKey key;
                if (!readKey(k, t, v, ctx, property) || !FieldCodec<bool>::read(*v, key.active, ctx, property)) continue;
                key.time = t;
                curve.keys.push_back(key);
            }
            sortByTime(curve.keys);
            if (!curve.keys.empty()) lastTime = std::max(lastTime, curve.keys.back().time);
            if (!curve.keys.empty()) clip->activeCurves_.push_back(std::move(curve));
            continue;
        }

        // Numbers: one curve per channel. A vector property animates as many channels as its
        // first key's value has numbers ([x, y] leaves z alone).
        const Json* first = nullptr;
        float firstTime = 0;
        // The first key in the file, not the earliest one, fixes the channel count, so without a
        // readable first key the curve is dropped.
        if (!readKey(keys[0], firstTime, first, ctx, property)) continue;
        // For "localPosition" a first value [1, 2] gives min(2, 3) = 2 and drives x and y. A
        // colour string stands for all four channels, and a value that fits no case gives 0 and is
        // refused below.
        size_t channelCount = name->channels.size() == 1 ? 1
                              : name->isColor && first->is_string() ? 4
                              : first->is_array() ? std::min(first->size(), name->channels.size())
                                                  : 0;
        if (channelCount == 0 || (name->channels.size() > 1 && !name->isColor && channelCount < 2)) {
            ctx.error(property, "expected " + std::string(name->channels.size() == 1 ? "a number" : "a list of numbers") +
                                    ", found " + first->dump());
            continue;
        }
        std::vector<FloatCurve> channelCurves(channelCount);
        for (size_t ch = 0; ch < channelCount; ++ch)
            channelCurves[ch] = FloatCurve{curvePath, name->channels[ch], interpolation, {}};
        for (const Json& k : keys) {
            float t = 0;
            const Json* v = nullptr;
            if (!readKey(k, t, v, ctx, property)) continue;
            float values[4] = {0, 0, 0, 1};
            bool ok = true;
            if (name->isColor) {
                Color color;
                ok = FieldCodec<Color>::read(*v, color, ctx, property);
                values[0] = color.r, values[1] = color.g, values[2] = color.b, values[3] = color.a;
                // Only arrays are measured: after a first key [r, g, b], a "#rrggbbaa" key is
                // accepted and its alpha is not used, as three channels are filled.
                if (ok && v->is_array() && v->size() != channelCount) {
                    ctx.error(property, "every key needs as many numbers as the first, found " + v->dump());
                    ok = false;
                }
            } else if (channelCount == 1) {
                ok = FieldCodec<float>::read(*v, values[0], ctx, property);
            } else if (!v->is_array() || v->size() != channelCount) {
                ctx.error(property, "every key needs " + std::to_string(channelCount) + " numbers, found " + v->dump());
                ok = false;
            } else {
                for (size_t ch = 0; ch < channelCount && ok; ++ch) ok = FieldCodec<float>::read((*v)[ch], values[ch], ctx, property);
            }
            // A key goes into all channels or none, so the channel curves keep the same times.
            if (!ok) continue;
            for (size_t ch = 0; ch < channelCount; ++ch) channelCurves[ch].keys.push_back({t, values[ch]});
        }
        for (FloatCurve& curve : channelCurves) {
            if (curve.keys.empty()) continue;
            sortByTime(curve.keys);
            lastTime = std::max(lastTime, curve.keys.back().time);
            clip->curves_.push_back(std::move(curve));
        }
    }

    // Otherwise a wrong "events" value would be logged against the last curve.
    ctx.objectPath.clear();
    const Json& events = json.contains("events") ? json["events"] : Json::array();
    if (!events.is_array()) ctx.error("events", "expected a list of events");
    for (size_t i = 0; events.is_array() && i < events.size(); ++i) {
        const Json& e = events[i];
        ctx.objectPath = "events[" + std::to_string(i) + "]";
        AnimationEvent event;
        if (!e.is_object() || !e.contains("method") || !e["method"].is_string() || e["method"].get<std::string>().empty()) {
            ctx.error("", "an event is { \"time\": seconds, \"method\": name, \"argument\": value }");
            continue;
        }
        event.method = e["method"].get<std::string>();
        if (e.contains("time") && !FieldCodec<float>::read(e["time"], event.time, ctx, "time")) continue;
        if (event.time < 0) {
            ctx.error("time", "an event at a negative time");
            continue;
        }
        if (e.contains("argument")) event.argument = e["argument"];
        // Events stretch the clip as well: a last key at 1.5 and an event at 2.0 give a length of
        // 2.0 when the file sets none.
        lastTime = std::max(lastTime, event.time);
        clip->events_.push_back(std::move(event));
    }
    sortByTime(clip->events_);

    clip->length_ = explicitLength > 0 ? explicitLength : lastTime;
    // Only a message: the clip keeps the shorter length and the late keys.
    if (explicitLength > 0 && lastTime > explicitLength) {
        ctx.objectPath.clear();
        ctx.error("length", "keys or events lie after the clip's length and are never reached");
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::loadAsset(const std::string& path, LoadContext& ctx) {
    std::filesystem::path file(path);
    std::shared_ptr<const ContentFiles> content = ctx.content;
    std::string inContent = path;
    // A clip on disk by its full path (tools, tests) is read from its folder.
    if (file.is_absolute() || !content) {
        content = ContentFiles::folder(file.parent_path());
        inContent = file.filename().string();
    }
    std::string key = content->where(inContent);
    auto& clips = cache();
    // An expired entry falls through to a fresh load. A hit returns the clip as first loaded, with
    // the path it was given then.
    if (auto it = clips.find(key); it != clips.end())
        if (auto clip = it->second.lock()) return clip;

    auto text = content->read(inContent);
    if (!text) {
        Log::error("animation clip \"" + path + "\": cannot open " + key);
        return nullptr;
    }
    Json json = Json::parse(*text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (json.is_discarded()) {
        Log::error("animation clip \"" + path + "\": not valid JSON");
        return nullptr;
    }
    auto clip = fromJson(json, path, ctx.content);
    // Failures are not remembered, so the next request reads the file again.
    if (clip) clips[key] = clip;
    return clip;
}

}  // namespace engine
