#include "game/persistence/RestoredValueCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/characters/CameraController.h"
#include "game/characters/CharacterBarController.h"
#include "game/core/MainScript.h"
#include "game/interaction/PlacingObjectData.h"

namespace playhouse {

namespace {

using engine::SceneObject;
using Member = nrbf::MyLevelDataMember;

// A character in the closed bar is at a tenth of its size; nothing the game does grows a thing
// beyond a few times its resting size.
constexpr float kSmallestScale = 1.0f / 16.0f;
constexpr float kLargestScale = 8.0f;
// A resting scale this small says nothing about the size a thing should have.
constexpr float kTinyScale = 1e-4f;
// A picture's draw order is a 16-bit number.
constexpr int kLowestOrder = -32768;
constexpr int kHighestOrder = 32767;

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class Check {
public:
    Check(const nrbf::MyLevelData& record, const PlaceToRestore& place) : out_(record), place_(place) {
        camera_ = engine::Camera::main();
        for (std::size_t k = 0; k < place.allObjects.size(); ++k)
            if (const SceneObject* o = place.allObjects[k].get()) indexOf_.emplace(o, static_cast<std::int32_t>(k));
        // The restore reads entry i of every per-object array only while all of them have it.
        restored_ = place.things.size();
        nrbf::forEachArray(record, [&](Member member, const auto& values) {
            if (static_cast<int>(member) <= static_cast<int>(Member::arrayOfActiveStatus))
                restored_ = std::min(restored_, values.size());
        });
        for (std::size_t i = 0; i < place.things.size(); ++i)
            if (Interactable* thing = place.things[i].get()) thingAt_.emplace(&thing->sceneObject(), i);
        if (MainScript* dispatcher = MainScript::instance.get())
            if (SceneObject* background = dispatcher->bgTransform.get())
                if (auto* picture = background->getComponent<engine::SpriteRenderer>()) {
                    background_ = picture->worldBounds();
                    backgroundPicture_ = picture;
                }
    }

    nrbf::MyLevelData run() {
        checkCamera();
        checkParents();
        checkScales();
        checkPositions();
        checkSortingOrders();
        report();
        return std::move(out_);
    }

private:
    // ---- the camera ----
    void checkCamera() {
        if (!camera_) return;
        const float designed = camera_->sceneObject().worldPosition().x;
        float x = out_.CameraX;
        bool shown = std::isfinite(x);
        if (shown && background_) shown = x >= background_->min().x && x <= background_->max().x;
        if (!shown) {
            replace(Member::CameraX, out_.CameraX, designed);
            return;
        }
        if (CameraController* pan = CameraController::instance.get()) {
            // As the pan clamps: when the view is wider than the background the limits cross and pin it.
            x = x < pan->minimum_CameraX ? pan->minimum_CameraX : (x > pan->maximum_CameraX ? pan->maximum_CameraX : x);
        }
        out_.CameraX = x;
    }

    // ---- parent links ----
    void checkParents() {
        const std::size_t all = place_.allObjects.size();
        for (nrbf::serializationInfo& link : out_.arrayOfStructure) {
            const bool inRange = link.childIndex >= 0 && static_cast<std::size_t>(link.childIndex) < all &&
                                 link.parentIndex >= -1 && link.parentIndex < static_cast<std::int64_t>(all);
            if (!inRange) continue;  // the restore skips it and says so
            SceneObject* child = place_.allObjects[static_cast<std::size_t>(link.childIndex)].get();
            SceneObject* parent =
                link.parentIndex == -1 ? nullptr : place_.allObjects[static_cast<std::size_t>(link.parentIndex)].get();
            if (!child || (link.parentIndex != -1 && !parent)) continue;
            if (parent == parentOf(child)) continue;
            if (mayHangUnder(*child, parent)) {
                newParent_[child] = parent;
                continue;
            }
            const std::int32_t designed = designedLink(*child);
            replace(Member::arrayOfStructure, link.parentIndex, designed);
            SceneObject* back = designed == -1 ? nullptr : place_.allObjects[static_cast<std::size_t>(designed)].get();
            // A circle is left to the restore, which refuses it.
            if (!(back && (back == child || isUnder(*back, *child)))) newParent_[child] = back;
        }
    }

    // The link the game's own save writes for `object` as designed.
    std::int32_t designedLink(const SceneObject& object) const {
        auto found = object.parent() ? indexOf_.find(object.parent()) : indexOf_.end();
        return found == indexOf_.end() ? -1 : found->second;
    }

    bool mayHangUnder(const SceneObject& child, SceneObject* parent) const {
        if (!thingAt_.count(&child)) return false;  // only saved things move
        if (!parent) return true;                   // the place's root
        if (parent == &child || isUnder(*parent, child)) return false;
        if (parent == child.parent()) return true;  // where it is designed to be
        const SceneObject* above = parentOf(parent);
        const bool barPoint = above && above->getComponent<CharacterBarController>();
        const bool area =
            parent->getComponent<PlacingObjectData>() || (above && above->getComponent<PlacingObjectData>());
        if (!area && !barPoint) return false;
        const SceneObject* camera = camera_ ? &camera_->sceneObject() : nullptr;
        for (const SceneObject* o = parent; o; o = parentOf(o)) {
            if (o->getComponent<engine::Canvas>()) return false;
            if (o == camera && !barPoint) return false;
            if (!staysShown(*o)) return false;
        }
        return true;
    }

    // An object the game shows again by itself counts as shown: a saved thing as the file has it,
    // the bar (closed until the child opens it) and areas (a character's hands are off while it
    // stands in the bar).
    bool staysShown(const SceneObject& o) const {
        if (auto thing = thingAt_.find(&o); thing != thingAt_.end() && thing->second < restored_)
            return out_.arrayOfActiveStatus[thing->second];
        return o.activeSelf() || o.getComponent<CharacterBarController>() || o.getComponent<PlacingObjectData>();
    }

    SceneObject* parentOf(const SceneObject* o) const {
        auto moved = newParent_.find(o);
        return moved != newParent_.end() ? moved->second : o->parent();
    }
    bool isUnder(const SceneObject& o, const SceneObject& ancestor) const {
        for (const SceneObject* p = parentOf(&o); p; p = parentOf(p))
            if (p == &ancestor) return true;
        return false;
    }

    // ---- scales ----
    void checkScales() {
        for (std::size_t i = 0; i < restored_; ++i) {
            Interactable* thing = place_.things[i].get();
            if (!thing) continue;
            const float resting = restingScale(*thing);
            const float s = out_.arrayOfLocalScaleX[i];
            const bool sound = std::isfinite(s) && (s > 0) == (resting > 0) &&
                               std::fabs(s) >= std::fabs(resting) * kSmallestScale &&
                               std::fabs(s) <= std::fabs(resting) * kLargestScale;
            if (sound) continue;
            // Where it stays put it keeps the size it has; elsewhere it takes its resting size.
            SceneObject& object = thing->sceneObject();
            const float designed = parentOf(&object) == object.parent() ? object.localScale().x : resting;
            replace(Member::arrayOfLocalScaleX, out_.arrayOfLocalScaleX[i], designed);
        }
    }
    static float restingScale(const Interactable& thing) {
        if (std::fabs(thing.originalScale.x) >= kTinyScale) return thing.originalScale.x;
        const float now = thing.sceneObject().localScale().x;
        return std::fabs(now) >= kTinyScale ? now : 1.0f;
    }

    // ---- positions ----
    void checkPositions() {
        const std::optional<engine::Bounds> world = reachableWorld();
        if (!world) return;
        // Parents first, so that a thing on the point of a misplaced one is judged where that one ends.
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < restored_; ++i)
            if (place_.things[i]) order.push_back(i);
        auto depth = [&](std::size_t i) {
            int d = 0;
            for (const SceneObject* p = parentOf(&place_.things[i]->sceneObject()); p; p = parentOf(p)) ++d;
            return d;
        };
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return depth(a) < depth(b); });
        std::unordered_set<std::size_t> sentBack;
        // Sending one back may move those on its points: look again until nothing moves.
        for (std::size_t round = 0; round <= order.size(); ++round) {
            bool moved = false;
            for (std::size_t i : order) {
                if (sentBack.count(i)) continue;
                SceneObject& object = place_.things[i]->sceneObject();
                const float x = out_.arrayOfPositionsX[i], y = out_.arrayOfPositionsY[i];
                worlds_.clear();
                if (std::isfinite(x) && std::isfinite(y) &&
                    world->contains2D(worldOf(parentOf(&object)).transformPoint({x, y, 0}).xy()))
                    continue;
                sendBack(i, object);
                sentBack.insert(i);
                moved = true;
            }
            if (!moved) break;
        }
    }

    // The background and half a view's height around it; without a background, the camera's view.
    std::optional<engine::Bounds> reachableWorld() const {
        if (!camera_) return std::nullopt;
        const float margin = camera_->orthographicSize;
        engine::Bounds box = background_.value_or(engine::Bounds{
            camera_->sceneObject().worldPosition(), {2 * camera_->halfWidth(), 2 * camera_->orthographicSize, 0}});
        box.size = box.size + engine::Vec3{2 * margin, 2 * margin, 0};
        return box;
    }

    // A thing outside the world goes back to where it is designed to be: its designed parent (as
    // the game's own save would link it) and its designed spot.
    void sendBack(std::size_t i, SceneObject& object) {
        if (auto listed = indexOf_.find(&object); listed != indexOf_.end()) {
            const std::int32_t designed = designedLink(object);
            SceneObject* back = designed == -1 ? nullptr : place_.allObjects[static_cast<std::size_t>(designed)].get();
            if (!(back && isUnder(*back, object))) {
                for (nrbf::serializationInfo& link : out_.arrayOfStructure)
                    if (link.childIndex == listed->second && link.parentIndex != designed)
                        replace(Member::arrayOfStructure, link.parentIndex, designed);
                newParent_[&object] = back;
            }
        }
        engine::Vec3 local = object.localPosition();
        if (SceneObject* parent = parentOf(&object); parent != object.parent()) {
            worlds_.clear();
            local = worldOf(parent).inverse().transformPoint(object.worldPosition());
        }
        replace(Member::arrayOfPositionsX, out_.arrayOfPositionsX[i], local.x);
        replace(Member::arrayOfPositionsY, out_.arrayOfPositionsY[i], local.y);
    }

    // Where `o` will be once the record is applied: its new parent, and for a saved thing the
    // file's local position and scale; the camera at the record's x.
    engine::Affine worldOf(const SceneObject* o) {
        if (!o) return {};
        if (auto known = worlds_.find(o); known != worlds_.end()) return known->second;
        engine::Vec3 position = o->localPosition();
        engine::Vec3 scale = o->localScale();
        if (auto thing = thingAt_.find(o); thing != thingAt_.end() && thing->second < restored_) {
            const std::size_t i = thing->second;
            position = {out_.arrayOfPositionsX[i], out_.arrayOfPositionsY[i], 0};
            scale = {out_.arrayOfLocalScaleX[i], out_.arrayOfLocalScaleX[i], 1};
        }
        SceneObject* parent = parentOf(o);
        if (camera_ && o == &camera_->sceneObject() && !parent) position.x = out_.CameraX;
        const engine::Affine world = worldOf(parent) * engine::Affine::fromTRS(position, o->localRotation(), scale);
        worlds_[o] = world;
        return world;
    }

    // ---- draw orders ----
    // The restore draws a thing one above its saved lowest order: never behind the background on
    // its layer, where it would be lost, and within the orders a picture can have.
    void checkSortingOrders() {
        for (std::size_t i = 0; i < restored_; ++i) {
            Interactable* thing = place_.things[i].get();
            if (!thing) continue;
            const std::int32_t order = out_.arrayOfBaseSortingOrder[i];
            const std::string layer = out_.arrayOfSortingLayerName[i].value_or("Default");
            bool sound = order >= kLowestOrder && order < kHighestOrder;
            if (sound && backgroundPicture_ && layer == backgroundPicture_->sortingLayerName)
                sound = order + 1 > backgroundPicture_->sortingOrder;
            if (!sound) {
                // As a file saved from the designed place holds it.
                const int designed = std::clamp(thing->GetLowesetSortingOrder(), kLowestOrder, kHighestOrder - 1);
                replace(Member::arrayOfBaseSortingOrder, out_.arrayOfBaseSortingOrder[i],
                        static_cast<std::int32_t>(designed));
            }
        }
    }

    // ---- the log ----
    template <class T>
    void replace(Member member, T& value, T designed) {
        if constexpr (std::is_same_v<T, float>) {
            if (sameBits(value, designed)) return;
        } else {
            if (value == designed) return;
        }
        value = designed;
        ++replaced_[static_cast<std::size_t>(member)];
    }

    void report() const {
        std::string counts;
        for (std::size_t m = 0; m < nrbf::kMyLevelDataMemberCount; ++m)
            if (replaced_[m] > 0)
                counts += (counts.empty() ? "" : ", ") + std::string(nrbf::kMyLevelDataMemberNames[m]) + " " +
                          std::to_string(replaced_[m]);
        if (!counts.empty())
            engine::Log::warning("State file " + place_.fileName +
                                 " holds values the place cannot show, replaced by the designed ones: " + counts);
    }

    nrbf::MyLevelData out_;
    const PlaceToRestore& place_;
    engine::Camera* camera_ = nullptr;
    std::optional<engine::Bounds> background_;
    const engine::SpriteRenderer* backgroundPicture_ = nullptr;
    std::size_t restored_ = 0;
    std::unordered_map<const SceneObject*, std::int32_t> indexOf_;
    std::unordered_map<const SceneObject*, std::size_t> thingAt_;
    std::unordered_map<const SceneObject*, SceneObject*> newParent_;
    std::unordered_map<const SceneObject*, engine::Affine> worlds_;
    std::array<int, nrbf::kMyLevelDataMemberCount> replaced_{};
};

}  // namespace

nrbf::MyLevelData keepWhatThePlaceCanShow(const nrbf::MyLevelData& record, const PlaceToRestore& place) {
    return Check(record, place).run();
}

}  // namespace playhouse
