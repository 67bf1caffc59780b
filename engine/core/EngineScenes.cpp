// Scene loading: by name now, at the end of the frame, or in the background; replacing the
// current scene with a built one.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineState.h"
#include "engine/core/SceneFile.h"

namespace engine {

// An empty result stands for both a refused name and a missing file, so callers need only one
// test. Separators and ".." are refused to keep the lookup directly in the scenes folder:
// "kitchen" becomes "scenes/kitchen.json".
std::filesystem::path Engine::sceneFilePath(const std::string& name) const {
    namespace fs = std::filesystem;
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos)
        return {};
    std::string path = "scenes/" + name + ".json";
    return content_->isFile(path) ? fs::path(path) : fs::path{};
}

// Only notes the name; runPendingSceneLoads does the work. A second call before then overwrites
// the first, so the last request wins.
void Engine::loadScene(const std::string& name) {
    if (sceneFilePath(name).empty()) {
        Log::error("the scene \"" + name + "\" does not exist");
        return;
    }
    pendingSceneLoad_ = name;
}

// The file is read before anything is torn down, so a file that fails to load leaves the current
// scene running.
bool Engine::loadSceneNow(const std::string& name) {
    auto path = sceneFilePath(name);
    if (path.empty()) {
        Log::error("the scene \"" + name + "\" does not exist");
        return false;
    }
    auto file = SceneFile::load(*content_, path.string());
    if (!file) return false;
    replaceScene(*file);
    return true;
}

bool Engine::loadSceneFrom(const SceneFile& file) {
    replaceScene(file);
    return true;
}

// The operation is shared between the caller and the engine, and runPendingSceneLoads moves it
// along one stage per call. A name without a file gives an operation that is already done and
// failed, not a null pointer.
std::shared_ptr<SceneLoadOperation> Engine::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = name;
    if (sceneFilePath(name).empty()) {
        Log::error("the scene \"" + name + "\" does not exist");
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    if (pendingAsyncLoad_) {
        // The earlier load never happens; it ends now so that nothing waits on it for ever.
        Log::warning("the background load of \"" + pendingAsyncLoad_->name_ + "\" gives way to \"" + name + "\"");
        pendingAsyncLoad_->failed_ = true;
        pendingAsyncLoad_->done_ = true;
    }
    pendingAsyncLoad_ = op;
    return op;
}

void Engine::newEmptyScene(const std::string& name) {
    SceneFile f;
    f.name = name;
    f.source = name;
    replaceScene(f);
}

void Engine::clearScene() {
    // destroyNow erases from sceneRoots_ and its hooks may destroy further roots, so the loop runs
    // over a separate list of references and tests each one again.
    std::vector<Ref<SceneObject>> old;
    for (auto& r : sceneRoots_) old.emplace_back(r.get());
    for (auto& r : old)
        if (SceneObject* o = r.get()) destroyNow(*o);
    pendingStart_.clear();
    // Frees the old objects now instead of at the end of the frame; raw pointers into the old
    // scene must not be used after this.
    graveyard_.clear();
    componentGraveyard_.clear();
}

// The order matters: the old scene is destroyed first, systems hear of the change while no new
// object exists yet, then the new objects are built, and afterSceneLoad handlers run last, when
// surviving components have been told.
void Engine::replaceScene(const SceneFile& file) {
    clearScene();
    // Only finished routines are dropped, so one still running on a surviving object carries on in
    // the new scene.
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
    activeSceneName_ = file.name;
    referenceResolution_ = file.referenceResolution;
    for (EngineSystem* s : byPhase_)
        if (s) s->onSceneChanged(*this);
    SceneBuilder::build(*this, file.objects, file.source, nullptr);
    // Surviving components hear about the new scene before its start hooks run.
    std::vector<Component*> survivors;
    for (auto& r : survivingRoots_)
        for (Component* c : r->getComponentsInChildren<Component>()) survivors.push_back(c);
    // A hook may destroy other survivors or change survivingRoots_, so the components are gathered
    // first and each reference is checked just before its call.
    std::vector<Ref<Component>> refs(survivors.begin(), survivors.end());
    for (auto& r : refs)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) c->onSceneLoaded();
    for (auto& fn : afterSceneLoad) fn(activeSceneName_);
}

// A background load needs two calls: the first parses the file and sets progress to 0.9, the
// second swaps the scene. A loadScene request is handled after that, so if both are due in one
// call, the scene named there ends up current.
void Engine::runPendingSceneLoads() {
    if (pendingAsyncLoad_) {
        auto op = pendingAsyncLoad_;
        if (op->stage_ == 0) {
            // First frame: read and parse the file while the old scene runs on.
            auto path = sceneFilePath(op->name_);
            auto file = path.empty() ? std::nullopt : SceneFile::load(*content_, path.string());
            if (!file) {
                Log::error("cannot load the scene \"" + op->name_ + "\"");
                op->failed_ = true;
                op->done_ = true;
                pendingAsyncLoad_.reset();
            } else {
                op->file_ = std::make_shared<SceneFile>(std::move(*file));
                op->progress_ = 0.9f;
                op->stage_ = 1;
            }
        } else {
            // Cleared before the swap, so that a hook calling loadSceneAsync during it registers a
            // new load and does not mark this one as failed. The local `op` keeps the operation
            // alive.
            pendingAsyncLoad_.reset();
            replaceScene(*op->file_);
            op->progress_ = 1;
            op->done_ = true;
        }
    }

    if (!pendingSceneLoad_.empty()) {
        std::string name;
        // Taking the name out first lets a hook of the new scene call loadScene again; that
        // request then stays for the next call.
        name.swap(pendingSceneLoad_);
        auto path = sceneFilePath(name);
        auto file = path.empty() ? std::nullopt : SceneFile::load(*content_, path.string());
        if (file)
            replaceScene(*file);
        else
            Log::error("cannot load the scene \"" + name + "\"");
    }
}

}  // namespace engine
