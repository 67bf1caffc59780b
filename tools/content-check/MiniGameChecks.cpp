/*
 * Verifies the wiring of the basketball, whack-a-mole and fishing games, and of the sounds and
 * lost popup they share. The entry point makes one checker for the scene file and passes it to a
 * function per game, which loops over that game's main components. A scene without these
 * components therefore logs nothing. Small reusable tests in the checker cover what the games have
 * in common, such as names, triggers, animation events and life icons. A function looks into a
 * referenced object only after testing that it is set.
 */
#include "tools/content-check/MiniGameChecks.h"

#include <algorithm>

#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/basketball/BasketBallMain.h"
#include "game/minigames/basketball/BasketCollider.h"
#include "game/minigames/common/LostGame.h"
#include "game/minigames/common/MiniGameSounds.h"
#include "game/minigames/fishing/Boat.h"
#include "game/minigames/fishing/BoatScene.h"
#include "game/minigames/fishing/CollectFish.h"
#include "game/minigames/fishing/FishData.h"
#include "game/minigames/whackamole/HammerHit.h"
#include "game/minigames/whackamole/HammerHittingDetected.h"
#include "game/minigames/whackamole/HoleData.h"
#include "game/minigames/whackamole/WackMole.h"

namespace playhouse::contentcheck {

namespace {

using engine::SceneObject;

// Keeps a reference to the file name, so it must not outlive the string passed to checkMiniGames.
// Messages are filed under the component that holds the reference, not under the object it points
// to.
struct Checker {
    const std::string& file;
    void problem(const engine::Component& c, const std::string& what) const {
        engine::Log::error(file + ": " + c.sceneObject().path() + ": " + what);
    }
    // `object` is there and named `name`.
    bool named(const engine::Component& c, const SceneObject* object, const std::string& field, const std::string& name) const {
        // Only a missing object gives false. Callers use the result as leave to dereference the
        // object, so a wrong name is reported but still returns true and the remaining tests go
        // on. An empty `name` accepts any name.
        if (!object) {
            problem(c, field + " is not set");
            return false;
        }
        if (!name.empty() && object->name() != name) problem(c, field + " must be named \"" + name + "\"");
        return true;
    }
    // A trigger that notices objects moved without a body of their own.
    void kinematicTrigger(const engine::Component& c, const SceneObject& o, const std::string& what) const {
        auto* collider = o.getComponent<engine::Collider2D>();
        // No collider and a collider that is not a trigger give the same message; the body below
        // is treated the same way.
        if (!collider || !collider->isTrigger()) problem(c, what + " needs a trigger collider");
        auto* body = o.getComponent<engine::RigidBody2D>();
        if (!body || body->bodyType() != engine::RigidbodyType2D::Kinematic) problem(c, what + " needs a kinematic RigidBody2D");
    }
    // The controller has the state, and its clip calls `event`.
    void clipWithEvent(const engine::Component& c, const SceneObject& o, const std::string& state, const std::string& event) const {
        auto* controller = o.getComponent<engine::AnimationController>();
        // The clip is null both without a controller and without the state, so one message covers
        // the two cases.
        const engine::AnimationClip* clip = controller ? controller->findClip(state) : nullptr;
        if (!clip) return problem(c, o.name() + " needs an animation controller with the state \"" + state + "\"");
        // One matching event is enough, wherever it lies in the clip. The names must be equal,
        // including upper and lower case.
        for (const auto& e : clip->events())
            if (e.method == event) return;
        problem(c, "the clip \"" + state + "\" never calls " + event);
    }
    void lives(const engine::Component& c, const std::vector<engine::Ref<SceneObject>>& lifes) const {
        // An empty list and an empty entry are separate problems; each missing icon gives a
        // message of its own.
        if (lifes.empty()) problem(c, "the game has no life icons");
        for (const auto& l : lifes)
            if (!l) problem(c, "a life icon is missing");
    }
    void lostPopup(const engine::Component& c, const SceneObject* popup) const {
        // The empty name means that the popup may be called anything, as long as it is set.
        if (!named(c, popup, "the lost popup", "")) return;
        if (!popup->getComponent<LostGame>()) problem(c, "the lost popup has no LostGame");
    }
};

void checkBasketBall(const Checker& k, engine::Engine& e) {
    for (BasketBallMain* game : e.findComponents<BasketBallMain>(true)) {
        if (k.named(*game, game->basketBall.get(), "basketBall", "basketball")) {
            if (!game->basketBall->getComponent<engine::SpriteRenderer>() || !game->basketBall->getComponent<engine::Collider2D>())
                k.problem(*game, "the ball needs a sprite and a collider");
        }
        k.named(*game, game->endPosition.get(), "endPosition", "");
        k.named(*game, game->net.get(), "net", "");
        // The second half runs only when the object is set, since it dereferences it.
        if (k.named(*game, game->endCollider.get(), "endCollider", "End Collider") &&
            !game->endCollider->getComponent<BasketCollider>())
            k.problem(*game, "the end trigger has no BasketCollider");
        k.lives(*game, game->lifes);
        k.lostPopup(*game, game->lostGamePopup.get());
        // The rim is not referenced by the game, so it is searched for by name among the basket
        // colliders of the scene. The match is exact: "End Collider" does not count as a rim.
        // Every match is tested as a trigger, and the flag only records that there was at least
        // one.
        bool rim = false;
        for (BasketCollider* trigger : e.findComponents<BasketCollider>(true))
            if (trigger->sceneObject().name() == "Collider") {
                rim = true;
                k.kinematicTrigger(*trigger, trigger->sceneObject(), "the rim");
            }
        if (!rim) k.problem(*game, "no rim trigger named \"Collider\" with a BasketCollider");
    }
}

void checkWhackAMole(const Checker& k, engine::Engine& e) {
    for (WackMole* game : e.findComponents<WackMole>(true)) {
        if (game->holes.empty()) k.problem(*game, "the game has no holes");
        std::vector<int> ids;
        for (const auto& holeObject : game->holes) {
            // An empty entry and an object without HoleData both end up as null, and the hole is
            // skipped because nothing more can be read from it.
            HoleData* hole = holeObject ? holeObject->getComponent<HoleData>() : nullptr;
            if (!hole) {
                k.problem(*game, "a hole is missing or has no HoleData");
                continue;
            }
            // Compares with the holes already seen, so the later one is blamed: ids 1, 2, 1 give
            // one message, on the third hole. Each id is remembered for the holes still to come.
            if (std::find(ids.begin(), ids.end(), hole->id) != ids.end()) k.problem(*hole, "two holes have the id " + std::to_string(hole->id));
            ids.push_back(hole->id);
            if (k.named(*hole, hole->animal.get(), "animal", "Animal")) {
                if (hole->animal->childCount() < 2) k.problem(*hole, "the animal needs two face parts as its first children");
                // A direct child is required; an animal nested deeper under the hole is reported.
                if (hole->animal->parent() != &hole->sceneObject()) k.problem(*hole, "the animal must be a child of its hole");
            }
            if (k.named(*hole, hole->bomb.get(), "bomb", "bomb") && hole->bomb->parent() != &hole->sceneObject())
                k.problem(*hole, "the bomb must be a child of its hole");
            // Animal and bomb must both be able to take a hit. An empty one is passed over because
            // it was reported above.
            for (SceneObject* item : {hole->animal.get(), hole->bomb.get()})
                if (item && (!item->getComponent<engine::Collider2D>() || !item->getComponent<HammerHittingDetected>()))
                    k.problem(*hole, item->name() + " needs a collider and a HammerHittingDetected");
            if (hole->damagedAnimal.size() < 3) k.problem(*hole, "damagedAnimal needs three pictures");
        }
        if (k.named(*game, game->hammer.get(), "hammer", "hammer")) {
            if (!game->hammer->getComponent<HammerHit>()) k.problem(*game, "the hammer has no HammerHit");
            // The hammer has to be a kinematic trigger and its clip "HammerHit" must call
            // AfterHit, two separate conditions that are both tested even if one fails.
            k.kinematicTrigger(*game, *game->hammer, "the hammer");
            k.clipWithEvent(*game, *game->hammer, "HammerHit", "AfterHit");
        }
        if (!game->explode) k.problem(*game, "explode is not set");
        k.lives(*game, game->lifes);
        k.lostPopup(*game, game->lostGame.get());
    }
}

void checkFishing(const Checker& k, engine::Engine& e) {
    for (Boat* boat : e.findComponents<Boat>(true)) {
        if (boat->sceneObject().name() != "boat") k.problem(*boat, "the boat must be named \"boat\"");
        // `boat->boat` is the object the component refers to, while the name test above is about
        // the component's own object.
        if (k.named(*boat, boat->boat.get(), "boat", "") && !boat->boat->getComponent<engine::Collider2D>())
            k.problem(*boat, "the boat needs a collider for taps");
        if (k.named(*boat, boat->hook.get(), "hook", "hook")) {
            if (!boat->hook->getComponent<CollectFish>()) k.problem(*boat, "the hook has no CollectFish");
            k.kinematicTrigger(*boat, *boat->hook, "the hook");
        }
        if (k.named(*boat, boat->fishingRod.get(), "fishingRod", ""))
            k.clipWithEvent(*boat, *boat->fishingRod, "FishingRod", "AnimationPlayed");
        // The result is not needed, as nothing further is asked of the bucket.
        k.named(*boat, boat->bucket.get(), "bucket", "");
    }
    for (BoatScene* fish : e.findComponents<BoatScene>(true)) {
        if (k.named(*fish, fish->fishParent.get(), "fishParent", "")) {
            // The child may be null, so the condition below tests it before reading its name. The
            // name only has to contain "fish" in lower case: "Goldfish 2" passes, "Fish" does not.
            SceneObject* picture = fish->fishParent->child(0);
            if (!fish->fishParent->getComponent<FishData>() || !picture || picture->name().find("fish") == std::string::npos ||
                !picture->getComponent<engine::SpriteRenderer>())
                k.problem(*fish, "the fish template needs a FishData and a first child named with \"fish\" that has a sprite");
        }
        // The size comes first so that entries 0 and 1 are read only when they exist. The order
        // counts as well: "Point 2" followed by "Point 1" is reported.
        if (fish->points.size() != 2 || !fish->points[0] || !fish->points[1] || fish->points[0]->name() != "Point 1" ||
            fish->points[1]->name() != "Point 2")
            k.problem(*fish, "points must be \"Point 1\" and \"Point 2\"");
        if (fish->fishSprites.empty()) k.problem(*fish, "no fish pictures");
    }
}

}  // namespace

void checkMiniGames(engine::Engine& e, const std::string& file) {
    Checker k{file};
    checkBasketBall(k, e);
    checkWhackAMole(k, e);
    checkFishing(k, e);
    // One message covers the three needs, so any of them may be the cause.
    for (MiniGameSounds* sounds : e.findComponents<MiniGameSounds>(true))
        if (sounds->audio.empty() || !sounds->missedSound || !sounds->sceneObject().getComponent<engine::AudioSource>())
            k.problem(*sounds, "MiniGameSounds needs an AudioSource, applause clips and the missed sound");
    // Looks at every LostGame in the scene, whether or not a game refers to it; lostPopup tests
    // the other direction, that a game's popup has one.
    for (LostGame* lost : e.findComponents<LostGame>(true))
        if (lost->audio.empty() || !lost->sceneObject().getComponent<engine::AudioSource>())
            k.problem(*lost, "LostGame needs an AudioSource and at least one clip");
}

}  // namespace playhouse::contentcheck
