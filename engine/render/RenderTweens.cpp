/*
 * Starts colour and alpha tweens on the runner of the renderer's engine, handing it accessors that
 * read and write the field.
 */
#include "engine/render/RenderTweens.h"

#include "engine/render/Renderer.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {

// The cast holds because tweenAlpha() passes these two functions on only together with a Renderer.
TweenValue readAlpha(Tracked& t) { return toTweenValue(static_cast<Renderer&>(t).color.a); }
void writeAlpha(Tracked& t, const TweenValue& v) { static_cast<Renderer&>(t).color.a = fromTweenValue<float>(v); }

}  // namespace

Tween tweenColor(Renderer& renderer, Color to, float seconds) {
    return TweenRunner::of(renderer.engine()).start(renderer, fieldAccess<&Renderer::color>(), toTweenValue(to), seconds);
}

Tween tweenAlpha(Renderer& renderer, float to, float seconds) {
    TweenAccess access{&readAlpha, &writeAlpha, TweenValueKind::Float};
    return TweenRunner::of(renderer.engine()).start(renderer, access, toTweenValue(to), seconds);
}

}  // namespace engine
