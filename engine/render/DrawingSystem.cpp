#include "engine/render/DrawingSystem.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Camera.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/render/IkCCD2D.h"
#include "engine/render/ParallelRaster.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Goes depth first with parents before children, the order that later settles ties in drawing. An
// inactive object ends the walk for its whole subtree. Passing null for `solvers` gathers
// renderers only.
void collectFrom(const SceneObject& object, std::vector<Renderer*>& renderers, std::vector<IkCCD2D*>* solvers) {
    if (!object.activeInHierarchy() || !object.isAlive()) return;
    for (const auto& c : object.components()) {
        if (!c->isAlive() || !c->enabled() || c->isDestroying()) continue;
        if (auto* r = dynamic_cast<Renderer*>(c.get()))
            renderers.push_back(r);
        else if (solvers)
            if (auto* ik = dynamic_cast<IkCCD2D*>(c.get())) solvers->push_back(ik);
    }
    for (const auto& child : object.childrenOwned()) collectFrom(*child, renderers, solvers);
}

}  // namespace

// Where `object` comes in a walk of the scene, parents first: the index of its root among
// `roots`, then its sibling index at each level down. Compared as lists, these give the walk's
// order.
std::vector<int> DrawingSystem::hierarchyPlace(const SceneObject& object, const std::vector<SceneObject*>& roots) {
    std::vector<int> place;
    const SceneObject* o = &object;
    // Collected from the object upwards and reversed below: child 1 of child 0 of root 2 gives {2,
    // 0, 1}. A parent's list is the start of its child's and so compares as smaller.
    for (; o->parent(); o = o->parent()) place.push_back(o->siblingIndex());
    auto root = std::find(roots.begin(), roots.end(), o);
    // A root missing from `roots` gets the index roots.size() and so sorts behind the others.
    place.push_back(static_cast<int>(root - roots.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}

namespace {

void report(Renderer& renderer, bool visible) {
    // A callback may add or destroy components, which would upset a loop over the live list; the
    // refs go null for those that are gone.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : renderer.sceneObject().components()) receivers.emplace_back(c.get());
    for (const auto& ref : receivers) {
        Component* c = ref.get();
        if (!c || c->isDestroying()) continue;
        if (visible)
            c->onBecameVisible();
        else
            c->onBecameInvisible();
    }
}

}  // namespace

DrawingSystem::DrawingSystem(Engine& engine) : engine_(engine) {
    // Pictures and textures are the program's largest blocks: their memory should go back to
    // the system when they are freed (ProcessMemory.h).
    settleHeap();
    // Renderers and solvers enabled before the system existed.
    std::vector<Renderer*> renderers;
    std::vector<IkCCD2D*> solvers;
    collect(renderers, &solvers);
    for (Renderer* r : renderers) onComponentEnabled(*r);
    for (IkCCD2D* ik : solvers) onComponentEnabled(*ik);
}

void DrawingSystem::onComponentEnabled(Component& component) {
    if (auto* r = dynamic_cast<Renderer*>(&component)) {
        // The index doubles as the membership mark: -1 means not listed, otherwise it is the
        // renderer's place in enabled_.
        if (r->enabledIndex_ >= 0) return;
        r->enabledIndex_ = static_cast<long>(enabled_.size());
        enabled_.push_back(r);
    } else if (auto* ik = dynamic_cast<IkCCD2D*>(&component)) {
        if (std::find(solvers_.begin(), solvers_.end(), ik) == solvers_.end()) solvers_.push_back(ik);
    }
}

void DrawingSystem::onComponentDisabled(Component& component) {
    if (auto* r = dynamic_cast<Renderer*>(&component)) {
        if (r->enabledIndex_ < 0) return;
        // Swap with the last one: the list has no order of its own.
        size_t i = static_cast<size_t>(r->enabledIndex_);
        // Removing index 1 from A, B, C moves C there and tells C its new index, without shifting
        // the rest.
        enabled_[i] = enabled_.back();
        enabled_[i]->enabledIndex_ = static_cast<long>(i);
        enabled_.pop_back();
        // Must come last: when the renderer is itself the last entry, the swap above has just
        // written its old index back.
        r->enabledIndex_ = -1;
    } else if (auto* ik = dynamic_cast<IkCCD2D*>(&component)) {
        std::erase(solvers_, ik);
    }
}

void DrawingSystem::collect(std::vector<Renderer*>& renderers, std::vector<IkCCD2D*>* solvers) const {
    for (SceneObject* root : engine_.roots()) collectFrom(*root, renderers, solvers);
}

void DrawingSystem::step(Engine&) {
    ++frame_;
    if (!solvers_.empty()) {
        // Chains solve in hierarchy order: the few enabled solvers are put in that order, without
        // walking the scene.
        std::vector<std::pair<std::vector<int>, IkCCD2D*>> ordered;
        std::vector<SceneObject*> roots = engine_.roots();
        for (IkCCD2D* ik : solvers_) {
            if (!ik->isAlive() || ik->isDestroying() || !ik->isActiveAndEnabled()) continue;
            ordered.emplace_back(hierarchyPlace(ik->sceneObject(), roots), ik);
        }
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [place, ik] : ordered) ik->solve();
    }
    updateVisibility(enabled_);
    if (target_) drawFrame();
}

void DrawingSystem::onSceneChanged(Engine&) {
    rasteriseAhead_ = true;
    // The rasters kept for the place left are of no use to the next one (a return reads the
    // picture cache's folder, or rasterises again).
    RasterCache::clearMemory();
    // Renderers that survived the load keep their state; the others are gone.
    std::erase_if(visible_, [](const Ref<Renderer>& r) { return !r; });
}

void DrawingSystem::updateVisibility(const std::vector<Renderer*>& renderers) {
    Camera* camera = Camera::main();
    Bounds view = camera ? camera->viewBounds() : Bounds{};
    std::vector<std::pair<Ref<Renderer>, bool>> changes;
    std::vector<Ref<Renderer>> nowVisible;
    for (Renderer* r : renderers) {
        // Stamps the renderer as handled in this frame, which lets the second loop find the ones
        // that dropped out without searching.
        r->seenInFrame_ = frame_;
        // Without a main camera nothing is visible, so renderers that were visible get their
        // invisible callback.
        bool visible = camera && r->hasContent() && r->worldBounds().intersects2D(view);
        if (visible != r->visible_) {
            r->visible_ = visible;
            changes.emplace_back(r, visible);
        }
        if (visible) nowVisible.emplace_back(r);
    }
    // Renderers that were visible and are no longer active and enabled.
    for (const auto& ref : visible_) {
        Renderer* r = ref.get();
        if (!r || r->seenInFrame_ == frame_ || !r->visible_) continue;
        r->visible_ = false;
        if (!r->isDestroying() && !r->sceneObject().isDestroying()) changes.emplace_back(r, false);
    }
    visible_ = std::move(nowVisible);
    // Callbacks run only after the flags and visible_ are final. They may enable or disable
    // renderers, which changes enabled_, the very list that step passes in and the first loop
    // walks.
    for (auto& [ref, visible] : changes)
        if (Renderer* r = ref.get()) report(*r, visible);
}

std::vector<Renderer*> DrawingSystem::renderersInDrawingOrder() const {
    std::vector<Renderer*> renderers;
    collect(renderers, nullptr);
    // Sort keys once per renderer; the index keeps hierarchy order for ties.
    struct Key {
        int rank, order;
        size_t index;
    };
    std::vector<Key> keys(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i)
        keys[i] = {renderers[i]->sortingLayerRank(), renderers[i]->sortingOrder, i};
    // The index makes every key distinct, so a plain sort gives a repeatable order.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.order != b.order) return a.order < b.order;
        return a.index < b.index;
    });
    std::vector<Renderer*> sorted(renderers.size());
    for (size_t i = 0; i < keys.size(); ++i) sorted[i] = renderers[keys[i].index];
    return sorted;
}

void DrawingSystem::warnAboutUnknownLayer(const std::string& name) {
    // The insert succeeds once per name, which limits the warning to one for each unknown layer
    // and not one per frame.
    if (Layers::isSortingLayer(name) || !reportedLayers_.insert(name).second) return;
    Log::warning("Sorting layer \"" + name + "\" does not exist; drawn as \"Default\"");
}

void DrawingSystem::drawFrame() {
    if (!target_ || !target_->sdlRenderer()) return;
    target_->beginFrame();
    const bool first = rasteriseAhead_;
    if (first) keepFreedMemory(true);
    if (rasteriseAhead_) {
        // A pass that draws only what has textures already and notes every picture still to be
        // rasterised; those are then rasterised together, and the frame is drawn.
        rasteriseAhead_ = false;
        std::vector<RasterRequest> wanted;
        target_->textures().gatherRequests(&wanted);
        drawEverything();
        target_->textures().gatherRequests(nullptr);
        // What the place before showed and this view does not is freed before the new
        // pictures are made (a return rasterises again, or reads the picture cache).
        if (target_->textures().dropUndrawn() > 0) returnFreedMemory();
        rasteriseAhead(wanted, target_->textures());
    }
    drawEverything();
    target_->endFrame();
    if (first) {
        keepFreedMemory(false);
        returnFreedMemory();
    }
    // The rasters made ahead are written to the picture cache's folder once the frame is drawn.
    RasterCache::writeQueued();
}

void DrawingSystem::drawEverything() {
    Draw2D draw(*target_);
    Vec2 size = draw.size();
    Camera* camera = Camera::main();
    if (camera) {
        view_ = WorldView::of(*camera, size);
        Color background = camera->backgroundColor;
        background.a = 1;
        draw.clear(background);
        for (Renderer* r : renderersInDrawingOrder()) {
            warnAboutUnknownLayer(r->sortingLayerName);
            if (!r->hasContent()) continue;
            float drawn = r->drawnPixels(view_);
            if (!(drawn <= Renderer::kMaxDrawnPixels)) {
                if (!r->reportedDrawnSize_) {
                    char size[64];
                    std::snprintf(size, sizeof size, "%.0f pixels large, larger than %.0f", static_cast<double>(drawn),
                                  static_cast<double>(Renderer::kMaxDrawnPixels));
                    Log::warning(r->sceneObject().path() + ": " + r->className() + " is drawn " + size +
                                 "; it is not drawn");
                }
                r->reportedDrawnSize_ = true;
                continue;
            }
            r->draw(draw, view_);
        }
    } else {
        draw.clear(Color::black());
    }

    std::erase_if(screenDrawers_, [](const ScreenDrawerEntry& e) { return !e.owner->alive; });
    // A drawer may remove drawers: call copies of the ones that were there when drawing began.
    std::vector<std::pair<int, ScreenDrawer>> calls;
    for (int id : screenDrawersInOrder()) {
        auto e = std::find_if(screenDrawers_.begin(), screenDrawers_.end(),
                              [id](const ScreenDrawerEntry& d) { return d.id == id; });
        calls.emplace_back(id, e->drawer);
    }
    for (auto& [id, drawer] : calls) {
        bool stillThere = std::any_of(screenDrawers_.begin(), screenDrawers_.end(),
                                      [id = id](const ScreenDrawerEntry& e) { return e.id == id && e.owner->alive; });
        if (stillThere) drawer(draw);
    }
    draw.flush();
}

int DrawingSystem::addScreenDrawer(const Tracked& owner, ScreenStage stage, int order, ScreenDrawer drawer) {
    // A fixed order is wrapped as a function, so both kinds of drawer share one entry type.
    return addScreenDrawer(
        owner, stage, [order] { return order; }, std::move(drawer));
}

int DrawingSystem::addScreenDrawer(const Tracked& owner, ScreenStage stage, std::function<int()> order,
                                   ScreenDrawer drawer) {
    // Ids count upwards and are not handed out again on removal, so an old id cannot hit a newer
    // drawer.
    int id = nextDrawerId_++;
    screenDrawers_.push_back({id, owner.life(), stage, std::move(order), std::move(drawer)});
    return id;
}

std::vector<int> DrawingSystem::screenDrawersInOrder() const {
    struct Key {
        ScreenStage stage;
        int order;
        int id;
    };
    std::vector<Key> keys;
    // Each order function is asked once per call and its answer stored, so the sort compares fixed
    // numbers.
    for (const auto& e : screenDrawers_)
        if (e.owner->alive) keys.push_back({e.stage, e.order(), e.id});
    // Stable: equal orders keep the order the drawers were added in.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.stage != b.stage) return a.stage < b.stage;
        return a.order < b.order;
    });
    std::vector<int> ids;
    for (const Key& k : keys) ids.push_back(k.id);
    return ids;
}

// An unknown or already removed id has no effect.
void DrawingSystem::removeScreenDrawer(int id) {
    std::erase_if(screenDrawers_, [id](const ScreenDrawerEntry& e) { return e.id == id; });
}

}  // namespace engine
