#pragma once
// A particle system: emits small pictures (sparkles, grains, steam, coins) that fly, fall and
// fade, drawn like a sprite renderer with a sorting layer and order.
//
// One run of the system lasts `duration` seconds: particles come at `emissionRate` a second and
// in `bursts` at set times of the run; a looping system starts a new run at the end of each,
// one that does not loop stops emitting at the end of its run. Each particle lives
// `startLifetime` seconds, leaves in a direction within `spread` degrees around `direction`
// (degrees in the object's own frame, 90 = up) at `startSpeed` units a second, from a random
// point within `radius` of the object, falls with `gravity` (units a second², world down), and
// is `startSize` units across, growing to `endSize` times that by its end. Units are world units
// at the object's scale: a system in a scaled object makes scaled particles.
// Its colour is `startColor` (times the renderer's `color`), fading to transparent with
// `fadeOut`. Ranges are picked per particle from the system's own random source (seeded by
// `randomSeed`, or by the object's name when it is 0, so runs are repeatable).
//
// Timing, at a fixed frame time: play() in frame N (or between frames N and N + 1) starts the
// run at time 0 in frame N (a burst at time 0 appears in frame N's particles phase); the run
// and the particles advance by the frame's time in each later frame. Particles are stepped in
// the particles phase, after animation; new particles start at age 0 where they are emitted.
//
// Scene fields: those of Renderer, and "playOnAwake" (default true: plays when first enabled),
// "duration", "looping", "startDelay", "startLifetime", "startSpeed", "startSize",
// "startRotation", "startColor", "gravity", "emissionRate", "bursts", "maxParticles",
// "direction", "spread", "radius", "endSize", "fadeOut", "simulationSpace", "sprite" (none: a
// soft round dot), "randomSeed", "unscaledTime".
//
// Limits: at most kMaxParticlesAlive particles live in one system, whatever maxParticles says;
// scene files give maxParticles, emissionRate and burst counts within 0..kMaxParticlesAlive and
// times within 0..kMaxSeconds (other values are content errors).
//
// Deactivating or disabling the system removes its particles and stops it.

#include <memory>
#include <vector>

#include "engine/particles/ParticleValues.h"
#include "engine/platform/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    static constexpr int kMaxParticlesAlive = 10000;
    static constexpr double kMaxSeconds = 3600;

    bool playOnAwake = true;
    float duration = 5;        // seconds of one run
    bool looping = true;
    float startDelay = 0;      // seconds from play() to the run's start
    FloatRange startLifetime = 5;
    FloatRange startSpeed = 5;
    FloatRange startSize = 1;
    FloatRange startRotation = 0;  // degrees
    Color startColor = Color::white();
    float gravity = 0;
    float emissionRate = 10;   // particles a second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    float direction = 90;      // degrees, in the object's frame
    float spread = 360;        // degrees, the whole fan of directions
    float radius = 0;          // world units
    float endSize = 1;         // size at the end of a particle's life, times its start size
    bool fadeOut = false;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    std::shared_ptr<const Sprite> sprite;
    int randomSeed = 0;
    bool unscaledTime = false;

    static void reflect(ClassBuilder<ParticleSystem>& c);

    // Starts a run. A run that goes on is left alone; one that has ended (a burst whose last
    // particles still fly) starts again, so each play() of a one-shot system is a new burst.
    // With children, the particle systems of the object's descendants play too.
    void play(bool withChildren = true);
    // Stops emitting; the particles there are live out their lives (or vanish at once with
    // `clear`). With children, as for play().
    void stop(bool withChildren = true, bool clear = false);
    // Removes every particle at once.
    void clear();
    // Emits `count` particles now, whether the system plays or not.
    void emit(int count);

    // Playing: from play() until stop(), or until a run that does not loop has ended and its
    // last particle is gone.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    // Playing, or particles left. (Not named isAlive: that says whether the component exists.)
    bool isPlayingOrShowing() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current run.
    float time() const { return static_cast<float>(runTime_); }

    struct Particle {
        Vec3 position;  // in the simulation space (the object's local space, or the world)
        Vec3 velocity;
        float age = 0, lifetime = 1;
        float size = 1, rotation = 0;
        Color color = Color::white();
    };
    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's position in the world.
    Vec3 worldPositionOf(const Particle& p) const;

    // ---- Renderer ----
    Bounds worldBounds() const override;
    bool hasContent() const override { return !particles_.empty(); }
    void draw(Draw2D& draw, const WorldView& view) override;
    // The largest particle's size (particles spread wide are each drawn small).
    float drawnPixels(const WorldView& view) const override;

    // ---- hooks ----
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

    // One step of `seconds`, called by the ParticleRunner.
    void advance(float seconds);

private:
    // "Play" and "Stop" for buttons, events and invoke-by-name: with children, particles live on.
    void playByName() { play(); }
    void stopByName() { stop(); }
    void startRun();
    void emitOne();
    void seedIfNeeded();
    float pick(const FloatRange& r);
    // maxParticles within 0..kMaxParticlesAlive.
    int capacity() const;

    std::vector<Particle> particles_;
    Random random_;
    bool seeded_ = false;
    bool awakeDone_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    long playFrame_ = -1;
    double delayLeft_ = 0;
    double runTime_ = 0;
    double emitDebt_ = 0;        // fractions of particles owed by the emission rate
    double burstsDoneUntil_ = -1;  // bursts of the run up to this time have been emitted
};

}  // namespace engine
