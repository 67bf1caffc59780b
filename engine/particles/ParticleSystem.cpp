/*
 * Simulates one system's particles and turns them into triangles. play() opens a run through
 * startRun(); advance() then ages and moves the living particles, works out how many the emission
 * rate and the bursts owe for the elapsed time, and passes that number to emit(). Emitting and
 * playing are separate states, because particles can still fly after a run has ended. Positions
 * are kept in the simulation space, so bounds and drawing go through worldPositionOf().
 * onEnabled() joins the ParticleRunner that calls advance(), and onDisabled() leaves it.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleRunner.h"
#include "engine/render/Draw2D.h"
#include "engine/render/WorldView.h"

namespace engine {

namespace {

constexpr double kTimeEpsilon = 1e-5;  // frame times summed up are not exact in binary
constexpr int kDotSegments = 12;

uint32_t hashOf(const std::string& text) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char ch : text) h = (h ^ ch) * 16777619u;
    return h;
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void ParticleSystem::reflect(ClassBuilder<ParticleSystem>& c) {
    c.base<Renderer>();
    c.field("playOnAwake", &ParticleSystem::playOnAwake);
    c.field("duration", &ParticleSystem::duration).limits(0, kMaxSeconds);
    c.field("looping", &ParticleSystem::looping);
    c.field("startDelay", &ParticleSystem::startDelay).limits(0, kMaxSeconds);
    c.field("startLifetime", &ParticleSystem::startLifetime).limits(0, kMaxSeconds);
    c.field("startSpeed", &ParticleSystem::startSpeed);
    c.field("startSize", &ParticleSystem::startSize);
    c.field("startRotation", &ParticleSystem::startRotation);
    c.field("startColor", &ParticleSystem::startColor);
    c.field("gravity", &ParticleSystem::gravity);
    c.field("emissionRate", &ParticleSystem::emissionRate).limits(0, kMaxParticlesAlive);
    c.field("bursts", &ParticleSystem::bursts).limits(0, kMaxParticlesAlive);  // times and counts
    c.field("maxParticles", &ParticleSystem::maxParticles).limits(0, kMaxParticlesAlive);
    c.field("direction", &ParticleSystem::direction);
    c.field("spread", &ParticleSystem::spread);
    c.field("radius", &ParticleSystem::radius);
    c.field("endSize", &ParticleSystem::endSize);
    c.field("fadeOut", &ParticleSystem::fadeOut);
    c.field("simulationSpace", &ParticleSystem::simulationSpace);
    c.field("sprite", &ParticleSystem::sprite);
    c.field("randomSeed", &ParticleSystem::randomSeed);
    c.field("unscaledTime", &ParticleSystem::unscaledTime);
    c.method("Play", &ParticleSystem::playByName);
    c.method("Stop", &ParticleSystem::stopByName);
}
PLAYHOUSE_REGISTER_COMPONENT(ParticleSystem)

// ---- control ----

void ParticleSystem::play(bool withChildren) {
    // A finished run whose particles still fly counts as not emitting, so it restarts and the old
    // particles stay. During a start delay emitting is already true, so a second play() does not
    // reset the delay.
    if (isActiveAndEnabled() && !isEmitting()) startRun();
    if (!withChildren) return;
    for (ParticleSystem* child : sceneObject().getComponentsInChildren<ParticleSystem>())
        if (child != this) child->play(false);
}

void ParticleSystem::stop(bool withChildren, bool clearParticles) {
    playing_ = false;
    emitting_ = false;
    if (clearParticles) clear();
    if (!withChildren) return;
    for (ParticleSystem* child : sceneObject().getComponentsInChildren<ParticleSystem>(true))
        if (child != this) child->stop(false, clearParticles);
}

void ParticleSystem::clear() { particles_.clear(); }

int ParticleSystem::capacity() const { return std::clamp(maxParticles, 0, kMaxParticlesAlive); }

void ParticleSystem::emit(int count) {
    seedIfNeeded();
    const int room = capacity() - static_cast<int>(particles_.size());
    for (int i = 0; i < std::min(count, room); ++i) emitOne();
}

void ParticleSystem::startRun() {
    seedIfNeeded();
    playing_ = true;
    emitting_ = true;
    runTime_ = 0;
    emitDebt_ = 0;
    // Starting below zero lets a burst at time 0 count as not yet emitted.
    burstsDoneUntil_ = -1;
    delayLeft_ = std::max(0.0f, startDelay);
    // advance() gives the run no time in this frame, so a play() before the particles phase still
    // begins at time 0.
    playFrame_ = engine().time().frameCount;
}

void ParticleSystem::seedIfNeeded() {
    if (seeded_) return;
    // Seeding happens once, so later runs continue the random sequence, and a changed seed or name
    // has no effect after the first use.
    seeded_ = true;
    random_.seed(randomSeed != 0 ? static_cast<uint64_t>(randomSeed) : hashOf(sceneObject().name()));
}

float ParticleSystem::pick(const FloatRange& r) { return r.min == r.max ? r.min : random_.range(r.min, r.max); }

// ---- hooks ----

void ParticleSystem::onCreated() { Renderer::onCreated(); }

void ParticleSystem::onEnabled() {
    engine().system<ParticleRunner>().add(*this);
    // Only the first enabling can start playOnAwake; after a disable, which stops the system,
    // play() must be called again.
    if (awakeDone_) return;
    awakeDone_ = true;
    if (playOnAwake) play(false);
}

void ParticleSystem::onDisabled() {
    if (ParticleRunner* runner = engine().systemIfCreated<ParticleRunner>()) runner->remove(*this);
    playing_ = false;
    emitting_ = false;
    particles_.clear();
}

// ---- simulation ----

void ParticleSystem::emitOne() {
    Particle p;
    float half = std::clamp(spread, 0.0f, 360.0f) * 0.5f;
    float angle = (direction + (half > 0 ? random_.range(-half, half) : 0.0f)) * kDegToRad;
    Vec3 dir{std::cos(angle), std::sin(angle), 0};
    Vec3 offset;
    if (radius > 0) {
        // The square root spreads points evenly over the disc: a random value of 0.25 gives half
        // the radius, and the circle of half the radius holds a quarter of the area.
        float r = radius * std::sqrt(random_.value());
        float a = random_.range(0.0f, 360.0f) * kDegToRad;
        offset = {r * std::cos(a), r * std::sin(a), 0};
    }
    float speed = pick(startSpeed);
    if (simulationSpace == ParticleSpace::Local) {
        p.position = offset;
        p.velocity = dir * speed;
    } else {
        const Affine& m = sceneObject().localToWorld();
        p.position = m.transformPoint(offset);
        Vec3 worldDir = m.transformVector(dir);
        float len = worldDir.length();
        // Dividing by the length takes the object's scale out of the speed. An object scaled to
        // zero leaves no direction, so the particle starts without velocity instead of dividing by
        // zero.
        p.velocity = len > 0 ? worldDir * (speed / len) : Vec3{};
    }
    // The minimum keeps draw() from dividing an age by a zero lifetime.
    p.lifetime = std::max(pick(startLifetime), 0.001f);
    p.size = std::max(pick(startSize), 0.0f);
    p.rotation = pick(startRotation);
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::advance(float seconds) {
    const double dt = std::max(0.0f, seconds);

    // The particles there: age, fall and move.
    Vec3 fall{0, -gravity, 0};
    // Gravity points down in the world, so local particles need it turned into the object's frame;
    // otherwise a rotated object would make them fall sideways.
    if (simulationSpace == ParticleSpace::Local && gravity != 0) fall = sceneObject().worldToLocal().transformVector(fall);
    std::erase_if(particles_, [dt](Particle& p) {
        p.age += static_cast<float>(dt);
        return p.age >= p.lifetime;
    });
    for (Particle& p : particles_) {
        p.velocity += fall * static_cast<float>(dt);
        p.position += p.velocity * static_cast<float>(dt);
    }

    // The run: the emission rate and the bursts of the time that passed.
    if (playing_ && emitting_) {
        double runDt = playFrame_ == engine().time().frameCount ? 0 : dt;
        if (delayLeft_ > 0) {
            delayLeft_ -= runDt;
            // The step that uses up the delay begins the run at time 0 and drops the time beyond
            // it: with 0.02 left, a step of 0.05 does not put the run at 0.03.
            runDt = 0;
        }
        if (delayLeft_ <= kTimeEpsilon) {
            const double length = std::max(0.0f, duration);
            double next = runTime_ + runDt;
            // Counts are summed as doubles and capped at the room there is: rates and bursts set
            // from code may be anything.
            const double cap = capacity();
            emitDebt_ = std::min(emitDebt_ + std::max(0.0, static_cast<double>(emissionRate)) * runDt, cap);
            // An infinite rate times a zero step fails this comparison, and would otherwise stay
            // in the sum for good.
            if (!(emitDebt_ >= 0)) emitDebt_ = 0;  // not a number
            // Whole particles are taken and the fraction waits: 10 a second at steps of 0.05 owes
            // 0.5, then 1, so one particle comes every second step. The epsilon lets a sum such as
            // 0.9999999 count as 1, and the max below removes the small negative rest.
            double owed = std::floor(emitDebt_ + kTimeEpsilon);
            emitDebt_ = std::max(0.0, emitDebt_ - owed);
            // Adds the bursts after burstsDoneUntil_ up to and including `until`, then moves the
            // mark, so calls with rising times take each burst once.
            auto burstsUntil = [this, &owed](double until) {
                for (const ParticleBurst& b : bursts)
                    if (b.time > burstsDoneUntil_ + kTimeEpsilon && b.time <= until + kTimeEpsilon)
                        owed += std::max(0, b.count);
                burstsDoneUntil_ = until;
            };
            if (next < length - kTimeEpsilon) {
                burstsUntil(next);
            } else if (looping && length > 0) {
                // The wrap closes one run and opens the next. With duration 5, time 4.98 and a
                // step of 0.05, bursts up to 5 are emitted, the time becomes 0.03, and resetting
                // the mark to -1 lets a burst at 0 come again.
                burstsUntil(length);
                next = std::fmod(next, length);
                burstsDoneUntil_ = -1;
                burstsUntil(next);
            } else {
                // A duration of 0 ends up here even when looping, which keeps fmod from a zero
                // divisor; its bursts at time 0 are still emitted.
                burstsUntil(length);
                next = length;
                emitting_ = false;  // the run has ended
            }
            runTime_ = next;
            // Capping before the cast keeps a huge total within int; emit() then trims it to the
            // room left.
            emit(static_cast<int>(std::min(owed, cap)));
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// ---- drawing ----

Vec3 ParticleSystem::worldPositionOf(const Particle& p) const {
    return simulationSpace == ParticleSpace::Local ? sceneObject().transformPoint(p.position) : p.position;
}

Bounds ParticleSystem::worldBounds() const {
    if (particles_.empty()) return Renderer::worldBounds();
    float scale = std::fabs(sceneObject().lossyScale().x);
    Vec3 lo = worldPositionOf(particles_.front()), hi = lo;
    float largest = 0;
    for (const Particle& p : particles_) {
        Vec3 w = worldPositionOf(p);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
        largest = std::max(largest, p.size * std::max(1.0f, endSize) * scale);
    }
    Vec3 pad{largest * 0.5f, largest * 0.5f, 0};
    return Bounds::fromMinMax(lo - pad, hi + pad);
}

float ParticleSystem::drawnPixels(const WorldView& view) const {
    float largest = 0;
    for (const Particle& p : particles_) largest = std::max(largest, p.size);
    return largest * std::max(1.0f, endSize) * std::fabs(sceneObject().lossyScale().x) * view.pixelsPerUnit;
}

void ParticleSystem::draw(Draw2D& draw, const WorldView& view) {
    if (particles_.empty()) return;
    const float scale = std::fabs(sceneObject().lossyScale().x);
    const float turn = simulationSpace == ParticleSpace::Local ? sceneObject().worldEulerAngles().z : 0;
    const float aspect = sprite && sprite->pixelSize().x > 0 ? sprite->pixelSize().y / sprite->pixelSize().x : 1;

    std::vector<Vertex2D> vertices;
    std::vector<int> indices;
    float largestPixels = 0;
    for (const Particle& p : particles_) {
        float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // Size runs linearly with life: with endSize 3, a particle halfway through is drawn at
        // twice its start size.
        float size = p.size * (1 + (endSize - 1) * life) * scale * view.pixelsPerUnit;
        if (size <= 0) continue;
        Color tint = times(color, p.color);
        if (fadeOut) tint.a *= 1 - life;
        Vec2 centre = view.toScreen(worldPositionOf(p));
        // Particles that flew off the target are not drawn (far ones would hand the renderer
        // coordinates beyond its integers).
        const float reach = size + view.targetSize.x + view.targetSize.y;
        // The test is negated so that a position that is not a number is skipped too.
        if (!(std::fabs(centre.x - view.targetSize.x * 0.5f) <= reach && std::fabs(centre.y - view.targetSize.y * 0.5f) <= reach))
            continue;
        int base = static_cast<int>(vertices.size());
        if (sprite) {
            // The larger side of the picture is the particle's size.
            float w = aspect <= 1 ? size : size / aspect, h = aspect <= 1 ? size * aspect : size;
            largestPixels = std::max(largestPixels, std::max(w, h));
            float a = (p.rotation + turn) * kDegToRad, c = std::cos(a), s = std::sin(a);
            const Vec2 corners[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
            const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int i = 0; i < 4; ++i)
                vertices.push_back({{centre.x + corners[i].x * c - corners[i].y * s, centre.y + corners[i].x * s + corners[i].y * c},
                                    uvs[i], tint});
            for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
        } else {
            // A soft dot: full colour in the middle, fading out at its rim.
            Color rim = tint;
            rim.a = 0;
            // Each dot has 25 vertices: the centre, then 12 pairs of an inner point at full tint
            // and a rim point with alpha 0.
            vertices.push_back({centre, {0.5f, 0.5f}, tint});
            for (int i = 0; i < kDotSegments; ++i) {
                float a = 2 * 3.14159265f * i / kDotSegments;
                Vec2 d{std::cos(a), std::sin(a)};
                vertices.push_back({centre + d * (size * 0.3f), {0.5f, 0.5f}, tint});
                vertices.push_back({centre + d * (size * 0.5f), {0.5f, 0.5f}, rim});
            }
            for (int i = 0; i < kDotSegments; ++i) {
                int inner = base + 1 + 2 * i, outer = inner + 1;
                // The remainder joins the last segment to the first: for i = 11 the next inner
                // point is base + 1.
                int nextInner = base + 1 + 2 * ((i + 1) % kDotSegments), nextOuter = nextInner + 1;
                indices.insert(indices.end(), {base, inner, nextInner, inner, outer, nextOuter, inner, nextOuter, nextInner});
            }
        }
    }
    if (vertices.empty()) return;
    if (sprite) draw.drawTriangles(*sprite, vertices, indices, {largestPixels, largestPixels * aspect});
    else draw.fillTriangles(vertices, indices);
}

}  // namespace engine
