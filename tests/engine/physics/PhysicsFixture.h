/*
 * Places colliders in the engine's scene and records what the physics reports about them. Tests
 * build objects with box and circle, add a body where one should move, and attach a ReportLog to
 * the objects whose reports they want. Running steps then fills the logs, which are compared with
 * expected lines. Only entries and presses are written down, so leaving a trigger or ending a
 * contact leaves no trace.
 */
#pragma once
// A headless engine with helpers that place colliders, and a component that writes down the
// contact and press reports its object receives.

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {

// Writes down every report as "<kind> <other object's name>" (presses as "press", "drag", "release").
class ReportLog : public engine::Component {
public:
    std::vector<std::string> lines;
    // Filled by collisions only, so its indexes match those of lines only as long as no trigger or
    // press is logged.
    std::vector<engine::Collision2D> collisions;

    void onTriggerEnter(engine::Collider2D& other) override { lines.push_back("trigger " + other.sceneObject().name()); }
    void onCollisionEnter(const engine::Collision2D& c) override {
        lines.push_back("collision " + c.sceneObject->name());
        // Keeps a copy, but the pointers in it still refer to the live objects and must not be
        // followed once those are destroyed.
        collisions.push_back(c);
    }
    void onPress() override { lines.push_back("press"); }
    void onDrag() override { lines.push_back("drag"); }
    void onRelease() override { lines.push_back("release"); }
    int count(const std::string& line) const {
        int n = 0;
        // Adds 1 for each line equal to the whole text; a partial match does not count.
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

class PhysicsFixture : public EngineFixture {
protected:
    engine::Physics2D& physics() { return engine().system<engine::Physics2D>(); }

    engine::BoxCollider2D& box(const std::string& name, engine::Vec2 center, engine::Vec2 size = {1, 1},
                               bool trigger = false, int layer = 0, engine::SceneObject* parent = nullptr) {
        auto& o = make(name, parent);
        o.setLayer(layer);
        // Set after the parent is in place, so center is a world position even for a child. The
        // size is local and scales with the object.
        o.setWorldPosition({center.x, center.y, 0});
        auto& b = o.addComponent<engine::BoxCollider2D>();
        b.setSize(size);
        b.setTrigger(trigger);
        return b;
    }

    engine::CircleCollider2D& circle(const std::string& name, engine::Vec2 center, float radius, bool trigger = false) {
        auto& o = make(name);
        o.setWorldPosition({center.x, center.y, 0});
        auto& c = o.addComponent<engine::CircleCollider2D>();
        c.setRadius(radius);
        c.setTrigger(trigger);
        return c;
    }

    // Keeps the order of the list, so a test can check the order of a query's results too.
    static std::vector<std::string> names(const std::vector<engine::Collider2D*>& list) {
        std::vector<std::string> out;
        for (auto* c : list) out.push_back(c->sceneObject().name());
        return out;
    }
    static std::vector<std::string> names(const std::vector<engine::RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->sceneObject().name());
        return out;
    }
    using Names = std::vector<std::string>;
};

}  // namespace playhouse::testing
