/*
 * Keeps a Box2D world in step with the scene's objects. Colliders and bodies register here; a sync
 * then reads their transforms, rebuilds world shapes, updates the query grid and adjusts bodies
 * and fixtures. A step syncs first, simulates, writes the moved bodies back to their objects and
 * delivers contacts last, when hooks can change the scene freely. Transform versions and dirty
 * flags tell what needs work, so code that moves an object on behalf of the simulation must also
 * record the new version.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Polygon.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ComponentHooks.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"

namespace engine {

using physics_detail::colliderOf;
using physics_detail::finite;
using physics_detail::fromB2;
using physics_detail::pairOf;
using physics_detail::PairKey;
using physics_detail::toB2;

namespace {
// Finite and within the reach of the world: farther out, the library's sums lose all precision
// or overflow and its checks abort.
bool inReach(Vec2 v) {
    // A NaN fails both comparisons, so it is rejected along with infinities and far-off values.
    return std::fabs(v.x) <= Physics2D::kMaxWorldCoordinate && std::fabs(v.y) <= Physics2D::kMaxWorldCoordinate;
}

bool usableShape(const ConvexShape& s) {
    if (s.isCircle()) return inReach(s.center) && s.radius <= Physics2D::kMaxWorldCoordinate && s.radius >= 0;
    for (int i = 0; i < s.pointCount; ++i)
        if (!inReach(s.points[static_cast<size_t>(i)])) return false;
    return true;
}

bool placeable(const b2Transform& pose) { return inReach({pose.p.x, pose.p.y}) && std::isfinite(pose.q.GetAngle()); }

// The object's world pose as the physics library sees it: position and angle about z.
b2Transform poseOf(const SceneObject& o) {
    Vec3 p = o.worldPosition();
    float angle = o.worldEulerAngles().z * kDegToRad;
    // Brings angles above half a turn down by a full one: 270 degrees becomes -90.
    if (angle > b2_pi) angle -= 2 * b2_pi;
    b2Transform xf;
    xf.Set({p.x, p.y}, angle);
    return xf;
}

// Inverse of outOfFrame. Both apply position and angle but no scale, so a circle's radius passes
// through unchanged.
ConvexShape intoFrame(const ConvexShape& world, const b2Transform& frame) {
    ConvexShape s = world;
    if (s.isCircle()) {
        s.center = fromB2(b2MulT(frame, toB2(world.center)));
        return s;
    }
    for (int i = 0; i < s.pointCount; ++i)
        s.points[static_cast<size_t>(i)] = fromB2(b2MulT(frame, toB2(world.points[static_cast<size_t>(i)])));
    return s;
}

ConvexShape outOfFrame(const ConvexShape& local, const b2Transform& frame) {
    ConvexShape s = local;
    if (s.isCircle()) {
        s.center = fromB2(b2Mul(frame, toB2(local.center)));
        return s;
    }
    for (int i = 0; i < s.pointCount; ++i)
        s.points[static_cast<size_t>(i)] = fromB2(b2Mul(frame, toB2(local.points[static_cast<size_t>(i)])));
    return s;
}

// The physics library asserts on shapes that are too small to simulate; such pieces are left
// to the queries only.
bool simulatable(const ConvexShape& s) {
    constexpr float weld = 0.5f * b2_linearSlop;
    if (s.isCircle()) return s.radius >= weld;
    std::vector<Vec2> kept;
    for (int i = 0; i < s.pointCount; ++i) {
        Vec2 p = s.points[static_cast<size_t>(i)];
        bool unique = true;
        // Points closer than b2_linearSlop count as one, so a sliver with four corners may keep
        // just two and be refused. Three distinct points can still be nearly in line, which the
        // area test at the end catches.
        for (const Vec2& k : kept)
            if ((p - k).length() < 2 * weld) unique = false;
        if (unique) kept.push_back(p);
    }
    if (kept.size() < 3) return false;
    return 2 * signedArea(kept) > 2e-5f;
}

bool sameShape(const ConvexShape& a, const ConvexShape& b) {
    // The tolerance has a fixed part and one that grows with the coordinate: about 1e-5 near zero
    // and about 0.001 at 100, since float rounding grows in the same way.
    constexpr float eps = 1e-5f;
    auto near = [](Vec2 p, Vec2 q) {
        return std::fabs(p.x - q.x) <= eps * (1 + std::fabs(p.x)) && std::fabs(p.y - q.y) <= eps * (1 + std::fabs(p.y));
    };
    if (a.pointCount != b.pointCount) return false;
    if (a.isCircle()) return near(a.center, b.center) && std::fabs(a.radius - b.radius) <= eps * (1 + a.radius);
    for (int i = 0; i < a.pointCount; ++i)
        if (!near(a.points[static_cast<size_t>(i)], b.points[static_cast<size_t>(i)])) return false;
    return true;
}

// The target must already be of the matching kind, as the casts are unchecked. syncCollider sees
// to that by comparing kinds before it changes a fixture in place.
void setB2Shape(b2Shape& target, const ConvexShape& s) {
    if (s.isCircle()) {
        auto& c = static_cast<b2CircleShape&>(target);
        c.m_p = toB2(s.center);
        c.m_radius = s.radius;
        return;
    }
    b2Vec2 pts[ConvexShape::kMaxPoints];
    for (int i = 0; i < s.pointCount; ++i) pts[i] = toB2(s.points[static_cast<size_t>(i)]);
    static_cast<b2PolygonShape&>(target).Set(pts, s.pointCount);
}

// A single rectangle with sides along the axes: its bounds are its exact shape.
bool isUnturnedRectangle(const std::vector<ConvexShape>& shapes) {
    if (shapes.size() != 1 || shapes[0].pointCount != 4) return false;
    const auto& p = shapes[0].points;
    for (size_t i = 0; i < 4; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % 4];
        // A side along an axis has the same x or the same y at both ends. The comparison is exact,
        // so a rectangle turned by the slightest angle is treated as a general polygon.
        if (a.x != b.x && a.y != b.y) return false;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- set-up

Physics2D::Physics2D(Engine&) : world_(std::make_unique<World>(*this)) {
    std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), kAllLayers);
}

Physics2D::~Physics2D() {
    // Tearing down the world ends its contacts, and the listener must not be called for them while
    // the colliders are being cut loose.
    world_->world.SetContactListener(nullptr);
    for (Collider2D* c : colliders_) {
        // Colliders and bodies can outlive the world. With world_ cleared, their later onDisabled
        // or destructor does not reach back into it.
        c->world_ = nullptr;
        c->fixtures_.clear();
        c->body_ = nullptr;
        c->attachedTo_ = nullptr;
        c->gridEntry_ = {};
        c->gridEntry_.collider = c;
    }
    for (RigidBody2D* b : bodies_) {
        b->world_ = nullptr;
        b->body_ = nullptr;
        b->colliders_.clear();
    }
}

Physics2D& Physics2D::current() { return Engine::current().system<Physics2D>(); }

Vec2 Physics2D::gravity() const { return fromB2(world_->world.GetGravity()); }
void Physics2D::setGravity(Vec2 g) { world_->world.SetGravity(toB2(g)); }

void Physics2D::setLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Log::warning("Physics2D::setLayerCollision: no physics layer " + std::to_string(a < 0 || a >= 32 ? a : b));
        return;
    }
    // The matrix is kept symmetric by setting both bits: switching off layers 3 and 5 clears bit 5
    // in row 3 and bit 3 in row 5.
    auto set = [collide](uint32_t& row, int bit) { row = collide ? row | (1u << bit) : row & ~(1u << bit); };
    set(layerMatrix_[a], b);
    set(layerMatrix_[b], a);
    // Pairs that already touch are filtered again at the next step.
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}

bool Physics2D::layersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (layerMatrix_[a] >> b) & 1u;
}

// ---------------------------------------------------------------- membership

void Physics2D::addCollider(Collider2D& c) {
    // A collider that is already registered is left alone. Adding just lists it and marks it
    // dirty; its shapes, grid entry and fixtures are made by the next sync.
    if (c.world_) return;
    c.world_ = this;
    c.slot_ = colliders_.size();
    c.dirty_ = true;
    colliders_.push_back(&c);
    anyDirty_ = true;
}

void Physics2D::removeCollider(Collider2D& c) {
    if (c.world_ != this) return;
    destroyFixtures(c);
    world_->grid.remove(c.gridEntry_);
    c.worldShapes_.clear();
    c.bodyShapes_.clear();
    // The last collider takes over the freed slot, which avoids shifting the list but changes its
    // order. Its slot_ has to be updated with it, or its own removal would later hit the wrong
    // entry.
    size_t slot = c.slot_;
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = slot;
    colliders_.pop_back();
    c.world_ = nullptr;
}

void Physics2D::colliderChanged(Collider2D& c) {
    c.dirty_ = true;
    anyDirty_ = true;
}

void Physics2D::addBody(RigidBody2D& rb) {
    if (rb.world_) return;
    rb.world_ = this;
    b2BodyDef def;
    b2Transform xf = poseOf(rb.sceneObject());
    if (placeable(xf)) {
        def.position = xf.p;
        def.angle = xf.q.GetAngle();
    } else {
        def.enabled = false;  // switched on once its object is within reach (syncBody)
        Log::warning(rb.sceneObject().path() + ": RigidBody2D is beyond the world's reach; it waits");
    }
    // Lets code that is handed a b2Body find its way back to the component.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->world.CreateBody(&def);
    // The body was just placed from this transform, so syncBody has nothing to do until the object
    // moves again.
    rb.syncedVersion_ = rb.sceneObject().transformVersion();
    bodies_.push_back(&rb);
    rb.applySettings();
    // A b2BodyDef describes a static body unless told otherwise, and Box2D ignores velocities set
    // on static bodies, so these follow applySettings.
    rb.body_->SetLinearVelocity(toB2(rb.pendingVelocity_));
    rb.body_->SetAngularVelocity(rb.pendingAngularVelocity_ * kDegToRad);
    // Colliders on the object and below it now move with the body.
    for (Collider2D* c : colliders_)
        if (c->sceneObject().isChildOf(&rb.sceneObject()) || &c->sceneObject() == &rb.sceneObject())
            colliderChanged(*c);
    anyDirty_ = true;
}

void Physics2D::removeBody(RigidBody2D& rb) {
    if (rb.world_ != this) return;
    // Its colliders become static (or join a body further up) at the next sync.
    std::vector<Collider2D*> attached = rb.colliders_;
    // The loop runs over a copy because destroyFixtures erases each collider from rb.colliders_.
    for (Collider2D* c : attached) {
        destroyFixtures(*c);
        colliderChanged(*c);
    }
    rb.colliders_.clear();
    // The velocities are saved while the body still exists; addBody gives them back if the
    // component joins a world again.
    rb.pendingVelocity_ = rb.velocity();
    rb.pendingAngularVelocity_ = rb.angularVelocity();
    world_->world.DestroyBody(rb.body_);
    rb.body_ = nullptr;
    std::erase(bodies_, &rb);
    rb.world_ = nullptr;
}

// ---------------------------------------------------------------- following the objects

void Physics2D::syncTransforms() {
    // Nothing moved and nothing changed since the last look: every collider is where it was.
    if (!anyDirty_ && SceneObject::transformChangeCount() == seenChangeCount_) return;
    seenChangeCount_ = SceneObject::transformChangeCount();
    // Bodies go first, since colliders express their pieces in the frame of the body they belong
    // to.
    for (RigidBody2D* rb : bodies_) syncBody(*rb);
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D& c = *colliders_[i];
        if (c.dirty_ || c.sceneObject().transformVersion() != c.syncedVersion_) syncCollider(c);
    }
    anyDirty_ = false;
}

void Physics2D::syncBody(RigidBody2D& rb) {
    unsigned version = rb.sceneObject().transformVersion();
    if (version == rb.syncedVersion_) return;
    // Moved by the game (a drag, a tween): the body jumps there. A place the library cannot
    // hold switches the body off until its object is back within reach.
    b2Transform xf = poseOf(rb.sceneObject());
    // Recorded before the reach test, so an object resting out of reach is not examined again
    // until it moves.
    rb.syncedVersion_ = version;
    if (!placeable(xf)) {
        // The body is still enabled the first time it leaves the world's reach, so the warning
        // comes once per departure.
        if (rb.body_->IsEnabled()) Log::warning(rb.sceneObject().path() + ": RigidBody2D is beyond the world's reach; it stops");
        rb.body_->SetEnabled(false);
        return;
    }
    if (!rb.body_->IsEnabled()) rb.body_->SetEnabled(true);
    rb.body_->SetTransform(xf.p, xf.q.GetAngle());
    // SetTransform does not wake a sleeping body, and one dragged into the air would stay hanging
    // there.
    rb.body_->SetAwake(true);
    rb.syncedVersion_ = version;
}

void Physics2D::syncColliderIfMoved(Collider2D& c) {
    if (c.world_ == this && (c.dirty_ || c.sceneObject().transformVersion() != c.syncedVersion_)) syncCollider(c);
}

// Brings one collider up to date in four stages: find its body, compute world shapes, refresh the
// query grid, then match the fixtures to the shapes. The first three also serve colliders that
// cannot be simulated, so queries still find those.
void Physics2D::syncCollider(Collider2D& c) {
    SceneObject& object = c.sceneObject();

    // Which body it moves with; that body is put where its object is first.
    RigidBody2D* rb = nullptr;
    // Walks from the object to the root and stops at the first body registered in this world, so a
    // disabled RigidBody2D is passed over in favour of one further up.
    for (SceneObject* o = &object; o && !rb; o = o->parent())
        for (RigidBody2D* candidate : o->getComponents<RigidBody2D>())
            if (candidate->world_ == this) {
                rb = candidate;
                break;
            }
    if (rb) syncBody(*rb);
    c.dirty_ = false;
    c.syncedVersion_ = object.transformVersion();

    // Where the shape is in the world.
    std::vector<ConvexShape> local;
    c.localShapes(local);
    const Affine& toWorld = object.localToWorld();
    c.worldShapes_.clear();
    bool bad = false;
    for (const ConvexShape& s : local) {
        ConvexShape w = s.transformed(toWorld);
        // A bad piece is skipped by itself; the others stay in use.
        if (!usableShape(w)) {
            bad = true;
            continue;
        }
        c.worldShapes_.push_back(w);
    }
    // The flag is shared with the warning for shapes too small to simulate, so a collider logs at
    // most one of the two, once.
    if (bad && !c.reportedBadShape_) {
        c.reportedBadShape_ = true;
        Log::warning(object.path() + ": " + c.className() +
                     " has a shape that is not a number or lies beyond the world's reach (scale or position); "
                     "it is left out");
    }
    updateQueryProxy(c);

    // Nothing to simulate, or a place the library cannot hold: no body at all.
    if (c.worldShapes_.empty() || (!rb && !placeable(poseOf(object)))) {
        destroyFixtures(c);
        return;
    }

    // A new attachment is needed when the collider changes bodies, turns static, or has no body
    // yet. attachFixtures leaves the fixture list empty, so the layout comparison below creates
    // the fixtures.
    if (rb != c.attachedTo_ || (!rb && !c.ownsBody_) || !c.body_) attachFixtures(c, rb);

    b2Body* body = c.body_;
    if (c.ownsBody_) {
        b2Transform pose = poseOf(object);
        const b2Transform& now = body->GetTransform();
        // Setting a transform makes Box2D update its broad phase, so a static body that has not
        // moved is left alone.
        if (pose.p.x != now.p.x || pose.p.y != now.p.y || pose.q.s != now.q.s || pose.q.c != now.q.c)
            body->SetTransform(pose.p, pose.q.GetAngle());
    }

    // The pieces in the body's frame; the library's shapes are changed in place when they
    // differ, so that contacts going on (a shrinking ball in a hoop) are not reported again.
    const b2Transform& frame = body->GetTransform();
    std::vector<ConvexShape> pieces;
    for (const ConvexShape& w : c.worldShapes_) {
        // World shapes already include the object's scale, and the frame takes away position and
        // angle alone. A 1 x 1 box scaled by 2 at x = 10 spans 9 to 11 in the world and -1 to 1 in
        // the frame.
        ConvexShape s = intoFrame(w, frame);
        if (simulatable(s)) pieces.push_back(s);
    }
    // A picture turned edge on about an axis in its plane (a door swinging on its hinge) is thin
    // for a moment as it should be; only a shape that is small in its own plane is a fault.
    Vec3 facing = object.localToWorld().transformVector({0, 0, 1});
    // The limit of 0.2 is the cosine of about 78 degrees, so an object tilted further than that
    // out of the plane gets no warning.
    const bool edgeOn = std::fabs(facing.z) < 0.2f * facing.length();
    if (pieces.size() < c.worldShapes_.size() && !c.reportedBadShape_ && !edgeOn) {
        c.reportedBadShape_ = true;
        Log::warning(object.path() + ": " + c.className() + " is too small to simulate; only queries find it");
    }

    bool sameLayout = pieces.size() == c.fixtures_.size();
    // Number and kind of the pieces must match in order. A polygon that gains or loses points
    // still counts as the same layout, because Set replaces all its points.
    for (size_t i = 0; sameLayout && i < pieces.size(); ++i)
        sameLayout = pieces[i].isCircle() == (c.fixtures_[i]->GetType() == b2Shape::e_circle);
    bool changed = false;
    if (!sameLayout) {
        for (b2Fixture* f : c.fixtures_) body->DestroyFixture(f);
        c.fixtures_.clear();
        for (const ConvexShape& s : pieces) {
            b2CircleShape circle;
            b2PolygonShape polygon;
            b2Shape* shape = s.isCircle() ? static_cast<b2Shape*>(&circle) : static_cast<b2Shape*>(&polygon);
            setB2Shape(*shape, s);
            b2FixtureDef def;
            def.shape = shape;
            def.density = 1;
            def.friction = 0.4f;
            def.isSensor = c.isTrigger();
            def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
            c.fixtures_.push_back(body->CreateFixture(&def));
        }
        changed = true;
    } else {
        for (size_t i = 0; i < pieces.size(); ++i) {
            // Converting to world units and back into the frame shifts the numbers slightly even
            // when the shape is the same. Pieces within the tolerance leave their fixture
            // untouched.
            if (i < c.bodyShapes_.size() && sameShape(pieces[i], c.bodyShapes_[i])) continue;
            setB2Shape(*c.fixtures_[i]->GetShape(), pieces[i]);
            changed = true;
        }
        if (changed) body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the pieces' bounds
    }
    c.bodyShapes_ = std::move(pieces);
    // The sensor flag is switched on the existing fixture, so changing isTrigger does not require
    // rebuilding it.
    for (b2Fixture* f : c.fixtures_)
        if (f->IsSensor() != c.isTrigger()) f->SetSensor(c.isTrigger());
    if (object.layer() != c.syncedLayer_) {
        for (b2Fixture* f : c.fixtures_) f->Refilter();
        c.syncedLayer_ = object.layer();
    }
    if (changed && rb) rb->applySettings();
}

// Chooses the body and records who owns it, but creates no fixtures. A collider under a
// RigidBody2D borrows that body and joins its list; one without gets a static body of its own.
void Physics2D::attachFixtures(Collider2D& c, RigidBody2D* rb) {
    destroyFixtures(c);
    if (rb) {
        c.body_ = rb->body_;
        c.ownsBody_ = false;
        c.attachedTo_ = rb;
        rb->colliders_.push_back(&c);
    } else {
        b2BodyDef def;
        b2Transform pose = poseOf(c.sceneObject());
        def.type = b2_staticBody;
        def.position = pose.p;
        def.angle = pose.q.GetAngle();
        c.body_ = world_->world.CreateBody(&def);
        c.ownsBody_ = true;
        c.attachedTo_ = nullptr;
    }
    c.syncedLayer_ = c.sceneObject().layer();
}

void Physics2D::destroyFixtures(Collider2D& c) {
    // An owned body goes away as a whole, and Box2D frees its fixtures with it. On a borrowed body
    // the fixtures are destroyed one by one and the collider leaves the body's list. The fields
    // are reset either way, so a second call does nothing.
    if (c.ownsBody_ && c.body_) {
        world_->world.DestroyBody(c.body_);  // with its fixtures
    } else if (c.body_) {
        for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
        if (c.attachedTo_) std::erase(c.attachedTo_->colliders_, &c);
        if (c.attachedTo_) c.attachedTo_->applySettings();
    }
    c.fixtures_.clear();
    c.bodyShapes_.clear();
    c.body_ = nullptr;
    c.ownsBody_ = false;
    c.attachedTo_ = nullptr;
}

void Physics2D::updateQueryProxy(Collider2D& c) {
    if (c.worldShapes_.empty()) {
        world_->grid.remove(c.gridEntry_);
        // Without shapes the bounds shrink to the object's position, so bounds() reports an empty
        // rectangle there.
        Vec3 p = c.sceneObject().worldPosition();
        c.worldBounds_ = {{p.x, p.y}, {p.x, p.y}};
        return;
    }
    Aabb b = boundsOf(c.worldShapes_[0]);
    for (size_t i = 1; i < c.worldShapes_.size(); ++i) b = b.merged(boundsOf(c.worldShapes_[i]));
    c.worldBounds_ = b;
    // The reach only grows here, even when a collider moves back inwards; onSceneChanged computes
    // it afresh.
    reach_ = hasReach_ ? reach_.merged(b) : b;
    hasReach_ = true;
    int layer = c.sceneObject().layer();
    // A layer outside 0 to 31 gets an empty mask, as shifting by such an amount would be
    // undefined.
    QueryGrid::Item item{&c, c.creationIndex(), b, layer >= 0 && layer < 32 ? 1u << layer : 0u,
                         isUnturnedRectangle(c.worldShapes_)};
    world_->grid.place(c.gridEntry_, item);
}

// ---------------------------------------------------------------- the step

void Physics2D::step(Engine& engine) {
    // Runs ahead of the early returns, so colliders follow their objects even in a frame with no
    // time or no bodies.
    syncTransforms();
    float dt = engine.time().deltaTime;
    if (dt <= 0) return;
    // Without a body nothing can move or touch (static colliders never meet each other).
    if (bodies_.empty()) return;
    // A frame 2.5 times the maximum step is cut into 3 equal steps. The small subtraction keeps a
    // ratio of 2.00001, which is rounding noise, at 2 steps. Beyond 8 steps each one grows longer
    // instead of adding more.
    int steps = std::clamp(static_cast<int>(std::ceil(dt / kMaxStepSeconds - 1e-4f)), 1, 8);
    for (int i = 0; i < steps; ++i) world_->world.Step(dt / static_cast<float>(steps), 8, 3);
    for (RigidBody2D* rb : bodies_) writeBack(*rb);
    // Those moves are accounted for: the colliders of the bodies moved with them.
    seenChangeCount_ = SceneObject::transformChangeCount();
    findKinematicTriggers();
    deliverContacts();
}

void Physics2D::onSceneChanged(Engine&) {
    // The old scene's colliders are gone: the reach of rays shrinks to the ones left.
    hasReach_ = false;
    for (Collider2D* c : colliders_)
        if (c->gridEntry_.listed) {
            reach_ = hasReach_ ? reach_.merged(c->worldBounds_) : c->worldBounds_;
            hasReach_ = true;
        }
}

void Physics2D::writeBack(RigidBody2D& rb) {
    b2Body* body = rb.body_;
    // A sleeping body has not moved, and static or switched-off bodies are not moved by the
    // simulation, so their objects keep their transforms.
    if (body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) return;
    SceneObject& o = rb.sceneObject();
    b2Vec2 p = body->GetPosition();
    Vec3 now = o.worldPosition();
    // z is kept because the simulation knows nothing of depth. An unchanged position is not
    // written, which avoids a needless transform change.
    if (now.x != p.x || now.y != p.y) o.setWorldPosition({p.x, p.y, now.z});
    if (!body->IsFixedRotation()) {
        float degrees = body->GetAngle() * kRadToDeg;
        float current = o.worldEulerAngles().z;
        // Body angles can run past a full turn while the object's do not. A body at 725 degrees
        // and an object at 5 differ by 720, which remainder turns into 0.
        float diff = std::remainder(degrees - current, 360.0f);
        if (std::fabs(diff) > 1e-4f) o.setWorldRotation(Quat::fromEuler(0, 0, degrees));
    }
    // Without this the next syncBody would take the simulated move for one made by the game and
    // set the body's transform again.
    rb.syncedVersion_ = o.transformVersion();
    // Its colliders moved with it: keep the queries' copy where the body is now.
    const b2Transform& frame = body->GetTransform();
    for (Collider2D* c : rb.colliders_) {
        // Equal counts mean that no piece was left out as too small, so index i names the same
        // piece in both lists.
        if (c->bodyShapes_.size() == c->worldShapes_.size()) {
            for (size_t i = 0; i < c->bodyShapes_.size(); ++i)
                c->worldShapes_[i] = outOfFrame(c->bodyShapes_[i], frame);
            updateQueryProxy(*c);
            c->syncedVersion_ = c->sceneObject().transformVersion();
        } else {
            colliderChanged(*c);  // pieces too small to simulate: recomputed from the transform
        }
    }
}

// Finds trigger overlaps between bodies that are not dynamic, for which Box2D creates no contacts.
// It compares this step's overlapping pairs with those of the step before and queues the new ones
// in the recorder, beside the contacts from the simulation.
void Physics2D::findKinematicTriggers() {
    std::set<PairKey> now;
    std::vector<std::pair<Collider2D*, Collider2D*>> began;
    for (RigidBody2D* rb : bodies_) {
        if (rb->bodyType() != RigidbodyType2D::Kinematic) continue;
        for (Collider2D* c : rb->colliders_) {
            if (!c->gridEntry_.listed || c->fixtures_.empty()) continue;
            world_->scratch.clear();
            world_->grid.forEachNear(c->worldBounds_, kAllLayers,
                                     [this](const QueryGrid::Item& i) { world_->scratch.push_back(i.collider); });
            // Sorting by creation gives reports a fixed order and puts duplicates side by side, as
            // std::unique needs.
            sortByCreation(world_->scratch);
            world_->scratch.erase(std::unique(world_->scratch.begin(), world_->scratch.end()), world_->scratch.end());
            for (Collider2D* other : world_->scratch) {
                if (other == c || other->fixtures_.empty() || !(c->isTrigger() || other->isTrigger())) continue;
                // Pairs with a dynamic body are left to Box2D's own contacts; handling them here
                // would report them twice.
                if (other->body_ == c->body_ || other->body_->GetType() == b2_dynamicBody) continue;
                if (!layersCollide(c->sceneObject().layer(), other->sceneObject().layer())) continue;
                bool touching = false;
                for (b2Fixture* fa : c->fixtures_)
                    for (b2Fixture* fb : other->fixtures_)
                        if (!touching && b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, c->body_->GetTransform(),
                                                       other->body_->GetTransform()))
                            touching = true;
                if (!touching) continue;
                PairKey key = pairOf(*c, *other);
                // The key is already present when the pair was met from its other side, as can
                // happen with two kinematic colliders.
                if (!now.insert(key).second) continue;
                if (!world_->kinematicOverlaps.count(key)) began.emplace_back(c, other);
            }
        }
    }
    // Pairs that have separated drop out with the old set, so touching again counts as a new
    // beginning.
    world_->kinematicOverlaps = std::move(now);
    for (auto& [a, b] : began) {
        BeganContact e;
        e.a = a;
        e.b = b;
        e.trigger = true;
        world_->recorder.began.push_back(std::move(e));
    }
}

void Physics2D::deliverContacts() {
    std::vector<BeganContact> began;
    // The recorder's list is emptied before any hook runs, so contacts recorded meanwhile wait for
    // the next delivery and the loop's list stays unchanged.
    began.swap(world_->recorder.began);
    for (const BeganContact& e : began) {
        for (int side = 0; side < 2; ++side) {
            Collider2D* own = (side == 0 ? e.a : e.b).get();
            Collider2D* other = (side == 0 ? e.b : e.a).get();
            if (!own || !other) break;  // destroyed by an earlier report
            Ref<Collider2D> otherRef = other;
            if (e.trigger) {
                callOnEnabledComponents(own->sceneObject(), [&](Component& comp) {
                    // A hook on one component may destroy the other collider, so the reference is
                    // checked again before each call.
                    if (otherRef) comp.onTriggerEnter(*other);
                });
                continue;
            }
            Collision2D collision;
            collision.collider = other;
            collision.ownCollider = own;
            collision.rigidbody = other->attachedRigidbody();
            collision.sceneObject = &other->sceneObject();
            Vec2 vOwn = side == 0 ? e.velocityA : e.velocityB;
            Vec2 vOther = side == 0 ? e.velocityB : e.velocityA;
            // If A moves at (3, 0) into a resting B, A is told (-3, 0) and B is told (3, 0).
            collision.relativeVelocity = vOther - vOwn;
            // The recorded normal points from A to B. A receives it reversed, so on either side it
            // leads from the other collider towards the receiver.
            collision.normal = side == 0 ? e.normal * -1.0f : e.normal;
            collision.contactPoints = e.points;
            collision.contactCount = e.pointCount;
            callOnEnabledComponents(own->sceneObject(), [&](Component& comp) {
                if (otherRef) comp.onCollisionEnter(collision);
            });
        }
    }
}

}  // namespace engine
