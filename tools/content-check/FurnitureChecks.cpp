/*
 * Checks four kinds of furniture component in a loaded scene, each with its own function. These
 * components work in modes chosen by flags, so a check first tests what is needed in every mode,
 * then follows the flag and tests only the fields of that mode. A reporter made for each component
 * carries the file and the component, leaving the checks to name just the field and the problem.
 * Findings go to the engine log, and a failed test does not keep the next component from being
 * checked.
 */
#include "tools/content-check/FurnitureChecks.h"

#include <cmath>

#include "engine/anim/AnimationController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/furniture/LockerObject.h"
#include "game/furniture/ObjectGenerator.h"
#include "game/furniture/StateChangerObject.h"
#include "game/furniture/SwitcherObject.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"

namespace playhouse::contentcheck {

namespace {

// Keeps references, not copies, so the file name and the component must outlive it. In this code
// it is a temporary that lasts for one check call.
class Reporter {
public:
    Reporter(const std::string& file, const engine::Component& c) : file_(file), component_(c) {}
    void operator()(const std::string& field, const std::string& message) const {
        engine::Log::error(file_ + ": " + component_.sceneObject().path() + ": " + component_.className() + "." + field + ": " +
                           message);
    }

private:
    const std::string& file_;
    const engine::Component& component_;
};

// Taps reach these components through the collider on their own object.
void needsOwnCollider(const engine::Component& c, const Reporter& report) {
    // Asks for the general collider type; checks that need a box test for BoxCollider2D
    // themselves.
    if (!c.sceneObject().getComponent<engine::Collider2D>()) report("collider", "needs a 2D collider on its object to be tapped");
}

void checkLocker(const LockerObject& l, const Reporter& report) {
    if (l.arrayOfAreaUnderConsidration.empty()) report("arrayOfAreaUnderConsidration", "guards no area");
    for (size_t i = 0; i < l.arrayOfAreaUnderConsidration.size(); ++i) {
        // The entries are colliders, but what makes one a placement area is the PlacingObjectData
        // on the same object, so that is looked up through the collider.
        engine::Collider2D* c = l.arrayOfAreaUnderConsidration[i].get();
        if (!c) report("arrayOfAreaUnderConsidration", "entry " + std::to_string(i) + " is empty");
        else if (!c->sceneObject().getComponent<PlacingObjectData>())
            report("arrayOfAreaUnderConsidration", c->sceneObject().path() + " is not a placement area");
    }
    if (!l.openingSound) report("openingSound", "missing: the locker opens in silence");
    if (!l.closingSound) report("closingSound", "missing: the locker closes in silence");
    if (l.isAngleBased) {
        if (!l.sceneObject().getComponent<engine::BoxCollider2D>()) report("isAngleBased", "a swinging locker needs a BoxCollider2D");
        // Compares the two angles on the circle, so full turns do not count: 360 against 0 leaves
        // 0, and 359.5 against 0 leaves -0.5, both reported as under one degree, while 90 passes.
        // The object's present angle is taken as the closed one, so the locker has to be closed
        // when this runs.
        if (std::fabs(std::remainder(l.rotationAngleY - l.sceneObject().worldEulerAngles().y, 360.0f)) < 1)
            report("rotationAngleY", "equals the closed angle: the door would not move");
        // A swinging locker is done here; the open and closed pictures below matter only to the
        // other mode.
        return;
    }
    // Runs the same test on both pictures, paired with the field name for the message.
    // isColliderBased decides which component must supply the touch region, a 2D collider or a
    // sprite renderer.
    for (auto [field, picture] : {std::pair{"OpenStateImage", l.OpenStateImage.get()}, std::pair{"CloseStateImage", l.CloseStateImage.get()}}) {
        if (!picture) {
            report(field, "missing");
        } else if (l.isColliderBased ? !picture->getComponent<engine::Collider2D>() : !picture->getComponent<engine::SpriteRenderer>()) {
            report(field, std::string("has no ") + (l.isColliderBased ? "2D collider" : "SpriteRenderer") + " to give its touch region");
        }
    }
}

void checkSwitcher(const SwitcherObject& s, const Reporter& report) {
    if (!s.sceneObject().getComponent<engine::BoxCollider2D>()) report("collider", "needs a BoxCollider2D to be tapped");
    if (!s.tappingSound) report("tappingSound", "missing: the switch makes no sound");
    // Without particle systems only the list of objects counts, and the return keeps the particle
    // fields from being reported for a switch that does not use them.
    if (!s.isParticleSystemBased) {
        if (s.arrayOfToTurnOn.empty()) report("arrayOfToTurnOn", "switches nothing");
        for (const auto& o : s.arrayOfToTurnOn)
            if (!o) report("arrayOfToTurnOn", "has an empty entry");
        return;
    }
    if (s.arrayOfParticleSystems.empty()) report("arrayOfParticleSystems", "switches no particle system");
    for (const auto& p : s.arrayOfParticleSystems)
        if (!p) report("arrayOfParticleSystems", "has an empty entry");
    // Applies to bursts, not loops. The list and its first entry are tested before the duration is
    // read, as either may be empty here. Only the first system is judged: a duration of 0 there is
    // reported.
    if (!s.isParticleLoopBased && !s.arrayOfParticleSystems.empty() && s.arrayOfParticleSystems.front() &&
        s.arrayOfParticleSystems.front()->duration <= 0)
        report("arrayOfParticleSystems", "the first system's duration times the burst's sound and is not positive");
}

void checkStateChanger(const StateChangerObject& s, const Reporter& report) {
    needsOwnCollider(s, report);
    if (!s.tappingSound) report("tappingSound", "missing: the change makes no sound");
    if (s.isSpriteBased) {
        if (s.arrayOfSpritesToChangeWith.empty()) report("arrayOfSpritesToChangeWith", "is empty");
        for (const auto& sprite : s.arrayOfSpritesToChangeWith)
            if (!sprite) report("arrayOfSpritesToChangeWith", "has an empty entry");
        if (!s.sceneObject().getComponent<engine::SpriteRenderer>()) report("isSpriteBased", "no SpriteRenderer on the object to show the sprites");
        // Clips and the controller are not needed when the change is made with sprites.
        return;
    }
    if (s.arrayOfAnimatioinClips.empty()) report("arrayOfAnimatioinClips", "is empty");
    auto* controller = s.sceneObject().getComponent<engine::AnimationController>();
    // Has to return, because the loop below asks the controller about each clip.
    if (!controller) {
        report("isSpriteBased", "no AnimationController on the object to play the clips");
        return;
    }
    // Clips are matched to states by name: a clip called "Open" passes only if the controller has
    // a state "Open".
    for (const auto& clip : s.arrayOfAnimatioinClips) {
        if (!clip) report("arrayOfAnimatioinClips", "has an empty entry");
        else if (!controller->hasState(clip->name()))
            report("arrayOfAnimatioinClips", "\"" + clip->name() + "\" is not a state of the object's AnimationController");
    }
}

void checkGenerator(const ObjectGenerator& g, const Reporter& report) {
    needsOwnCollider(g, report);
    if (!g.tappingSound) report("tappingSound", "missing: the generator makes no sound");
    if (g.arrayOfObjectsHolding.empty()) report("arrayOfObjectsHolding", "holds nothing to hand out");
    for (size_t i = 0; i < g.arrayOfObjectsHolding.size(); ++i) {
        engine::SceneObject* o = g.arrayOfObjectsHolding[i].get();
        if (!o) report("arrayOfObjectsHolding", "entry " + std::to_string(i) + " is empty");
        else if (!o->getComponent<Interactable>()) report("arrayOfObjectsHolding", o->path() + " has no Interactable");
    }
    // The point may be left out only when both flags are set. With isObjectPickWhenClick on and
    // isGenerateInfinite off it is still required.
    if (!g.instantiationPoint && (!g.isObjectPickWhenClick || !g.isGenerateInfinite))
        report("instantiationPoint", "missing: where handed-out things appear");
}

}  // namespace

// Each loop makes a fresh reporter for the component at hand, so messages carry the right path and
// class name.
void checkFurniture(engine::Engine& engine, const std::string& file) {
    for (auto* l : engine.findComponents<LockerObject>(true)) checkLocker(*l, Reporter(file, *l));
    for (auto* s : engine.findComponents<SwitcherObject>(true)) checkSwitcher(*s, Reporter(file, *s));
    for (auto* s : engine.findComponents<StateChangerObject>(true)) checkStateChanger(*s, Reporter(file, *s));
    for (auto* g : engine.findComponents<ObjectGenerator>(true)) checkGenerator(*g, Reporter(file, *g));
}

}  // namespace playhouse::contentcheck
