#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DataFolderLock.h"
#include "platform/core/Errors.h"
#include "platform/core/FileAccess.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/maps/MapFrame.h"
#include "platform/maps/MapLocation.h"
#include "platform/maps/TiledMapReader.h"

namespace engine {

namespace {

/// The object and all its descendants, parents before children.
void collectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) collectSubtree(child->gameObject(), out);
}

std::vector<GameObject*> subtreeOf(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> all;
    for (GameObject* root : roots) collectSubtree(*root, all);
    return all;
}

/// Puts every rider below carrier (Transform::rideOn) back at the scene root where it is, with
/// whatever it carries itself; a rider already being removed goes with its carrier.
void releaseRiders(GameObject& carrier) {
    // The loop walks a copy because setParent changes the carrier's own list of children. Below a
    // rider it does not descend, so whatever rides on the rider stays with it.
    for (Transform* child : std::vector<Transform*>(carrier.transform().children())) {
        if (!child->isRiding())
            releaseRiders(child->gameObject());
        else if (!child->gameObject().isDestroyPending())
            child->setParent(nullptr);
    }
}

/// Whether a scene name stays in the assets' scenes folder: a name from the command line or from
/// a scene file must not open any other file ("../../elsewhere").
bool staysInScenes(std::string_view name) {
    return resolveAssetPath("scenes/", std::string(name) + ".json").starts_with("scenes/");
}

}  // namespace

Engine::Engine(EngineConfig config)
    : registry_(*config.registry),
      assets_(std::move(config.assets)),
      application_(config.dataDir, assets_),
      active_(std::make_unique<Scene>("Untitled", -1)),
      kept_(std::make_unique<Scene>("Kept", -1)) {
    // The lock comes first: a game refused for it must not even truncate a log file.
    const auto& folder = application_.persistentDataPath();
    if (config.lockDataFolder) dataLock_ = std::make_unique<DataFolderLock>(folder);
    if (!config.logFile.empty() && !log_.echoToFile(config.logFile))
        throw std::runtime_error("cannot write the log file '" + config.logFile + "'");
    settings_ = std::make_unique<StoredSettings>(folder / "settings.json", log_);
    if (const int removed = FileAccess::removeStaleTemporaries(folder); removed > 0)
        log_.write("Removed " + std::to_string(removed) +
                   " unfinished temporary file(s) that an earlier run left in " + folder.string());
}

void Engine::switchDataFolder(const std::filesystem::path& folder) {
    application_.setPersistentDataPath(folder);
    settings_->useFile(folder / "settings.json");
}

// The hooks that shutdown runs may still use the systems, so these are released only afterwards.
Engine::~Engine() {
    shutdown();
    systemsByType_.clear();
    systems_.clear();
}

void Engine::shutdown() {
    if (closing_) return;
    // Set before any hook runs, so that a hook asking for a scene gets a log line instead of a new
    // level. It also makes a second call, such as the destructor's, return at once.
    closing_ = true;
    loadPending_ = false;
    // The level goes first, so that its hooks still find the kept objects (the progress they
    // save). Hooks may create objects while things go down; those follow, for a few rounds.
    for (int round = 0; round < maxTeardownRounds; ++round) {
        // Looked up anew each round: kept objects have their turn only once the active scene is
        // empty, and an object that a hook adds to the active scene is taken before them.
        Scene& scene = !active_->objects().empty() ? *active_ : *kept_;
        if (scene.objects().empty()) break;
        removeTogether(scene.roots());
    }
    const size_t left = active_->objects().size() + kept_->objects().size();
    if (left > 0)
        log_.write("Closing: " + std::to_string(left) +
                   " objects made while the game closed go without their hooks");
    errorRepeats_.flush();
}

void Engine::loadProjectSettings() {
    const nlohmann::json build = assets_.readJson("scenes/build.json");
    if (!build.contains("scenes") || !build["scenes"].is_array())
        throw SceneError("scenes/build.json: needs a \"scenes\" array of scene names");
    buildList_.clear();
    for (const auto& name : build["scenes"]) {
        if (!name.is_string()) throw SceneError("scenes/build.json: scene names are strings");
        buildList_.push_back(name.get<std::string>());
    }
    readStandIns(build.value("standIns", nlohmann::json::object()));
    if (!assets_.exists("settings/layers.json")) return;
    const nlohmann::json layers = assets_.readJson("settings/layers.json");
    const auto& names = layers.value("layers", nlohmann::json::array());
    if (!names.is_array() || names.size() > 32)
        throw SceneError("settings/layers.json: \"layers\" lists at most 32 names");
    // The position in the list is the layer's number: the first name belongs to layer 0, and a
    // full list of 32 ends at layer 31.
    for (size_t i = 0; i < names.size(); ++i) {
        if (!names[i].is_string())
            throw SceneError("settings/layers.json: layer names are strings");
        layers_.setName(static_cast<int>(i), names[i].get<std::string>());
    }
}

// Turns the file's table round, from one scene file with many names to one entry per name.
// {"Arena": ["Cave", "Tower"]} gives standIns_ the entries Cave → Arena and Tower → Arena. A name
// listed under two files keeps the one read last.
void Engine::readStandIns(const nlohmann::json& standIns) {
    const std::string where = "scenes/build.json: \"standIns\"";
    if (!standIns.is_object())
        throw SceneError(where + " maps a scene file to the names it stands in for");
    standIns_.clear();
    for (const auto& [file, names] : standIns.items()) {
        if (!names.is_array()) throw SceneError(where + ": '" + file + "' needs a list of names");
        for (const auto& name : names) {
            if (!name.is_string() || buildIndexOf(name.get<std::string>()) < 0)
                throw SceneError(where + ": '" + file + "' stands in for " + name.dump() +
                                 ", which is not a scene of the build list");
            standIns_[name.get<std::string>()] = file;
        }
    }
}

std::string Engine::sceneFile(std::string_view name) const {
    const auto ownFile = [this](std::string_view scene) -> std::string {
        if (!staysInScenes(scene)) return "";
        const std::string file = "scenes/" + std::string(scene) + ".json";
        if (assets_.exists(file)) return file;
        const std::string map = "maps/" + std::string(scene) + ".tmj";
        return assets_.exists(map) ? map : "";
    };
    if (std::string file = ownFile(name); !file.empty()) return file;
    auto standIn = standIns_.find(name);
    return standIn == standIns_.end() ? "" : ownFile(standIn->second);
}

int Engine::buildIndexOf(std::string_view name) const {
    auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

std::unique_ptr<Scene> Engine::buildScene(const std::string& name, int buildIndex,
                                          std::vector<GameObject*>& roots) {
    if (!staysInScenes(name))
        throw SceneError("scene name '" + name + "' leads out of the scenes folder");
    const std::string file = sceneFile(name);
    if (file.empty()) throw SceneError("no scene named '" + name + "' (scenes/" + name + ".json)");
    auto scene = std::make_unique<Scene>(name, buildIndex);
    if (file.ends_with(".tmj"))
        roots = loader_.buildScene(TiledMapReader(*this).read(file), file, *scene);
    else
        roots =
            loader_.buildScene(framedScene(assets_, assets_.readJson(file), file), file, *scene);
    return scene;
}

void Engine::loadScene(std::string_view name) {
    requestLoad(name, "");
}

void Engine::loadSceneShowing(std::string_view name, std::string_view path) {
    requestLoad(name, path);
}

void Engine::requestLoad(std::string_view name, std::string_view show) {
    if (closing_) return dropLoadWhileClosing(name);
    if (inFrame_ || inEvent_) {
        pendingLoad_ = std::string(name);
        pendingShow_ = std::string(show);
        loadPending_ = true;
        return;
    }
    std::vector<GameObject*> roots;
    auto scene = buildScene(std::string(name), buildIndexOf(name), roots);
    replaceScene(std::move(scene), roots, std::string(show));
}

std::string Engine::latestLoadedOf(const std::vector<std::string>& names) const {
    for (auto at = sceneHistory_.rbegin(); at != sceneHistory_.rend(); ++at)
        if (std::find(names.begin(), names.end(), *at) != names.end()) return *at;
    return "";
}

void Engine::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size()))
        throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    loadScene(buildList_[static_cast<size_t>(buildIndex)]);
}

void Engine::reloadScene() {
    if (active_->buildIndex() >= 0)
        loadScene(active_->buildIndex());
    else
        loadScene(active_->name());
}

void Engine::loadSceneData(const nlohmann::json& document, std::string name, int buildIndex) {
    if (closing_) return dropLoadWhileClosing(name);
    auto scene = std::make_unique<Scene>(name, buildIndex);
    auto roots = loader_.buildScene(document, name, *scene);
    replaceScene(std::move(scene), roots);
}

void Engine::dropLoadWhileClosing(std::string_view name) {
    log_.write("Scene not loaded: " + std::string(name) + " was asked for while the game closes");
}

void Engine::performPendingLoad() {
    loadPending_ = false;
    const std::string name = std::move(pendingLoad_);
    const std::string show = std::move(pendingShow_);
    std::vector<GameObject*> roots;
    std::unique_ptr<Scene> scene;
    try {
        scene = buildScene(name, buildIndexOf(name), roots);
    } catch (const SceneError& e) {
        log_.write(std::string("Scene not loaded: ") + e.what());
        return;
    }
    replaceScene(std::move(scene), roots, show);
}

void Engine::replaceScene(std::unique_ptr<Scene> next, const std::vector<GameObject*>& roots,
                          const std::string& show) {
    removeTogether(active_->roots());
    active_ = std::move(next);
    // A scene starts as on a fresh run, however the run came to it: the random stream from its
    // seed, and the physics steps in step with its first frame (no part-step left from the
    // scene before).
    random_.restart();
    physicsBacklog_ = 0;
    constexpr size_t historyKept = 32;
    if (sceneHistory_.size() == historyKept) sceneHistory_.erase(sceneHistory_.begin());
    sceneHistory_.push_back(active_->name());
    if (!show.empty()) {
        if (GameObject* shown = active_->findPath(show))
            shown->setActive(true);
        else
            log_.write("Scene " + active_->name() + " has no object '" + show + "' to show");
    }
    goLive(roots);
    for (auto& system : systems_) system->sceneLoaded(*active_);
}

// Moves the whole hierarchy, from the topmost parent down, since a parent and its children must
// not end up in scenes with different lifetimes. For an object that is no longer in the active
// scene take gives nothing, so a repeated call changes nothing.
void Engine::keepAcrossLoads(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    std::vector<GameObject*> subtree;
    collectSubtree(*root, subtree);
    for (GameObject* o : subtree)
        if (auto owned = active_->take(*o)) kept_->add(std::move(owned));
}

GameObject& Engine::createObject(std::string name) {
    GameObject& object = active_->add(std::make_unique<GameObject>(*this, std::move(name)));
    goLive({&object});
    return object;
}

GameObject& Engine::instantiate(const ObjectTemplate& objectTemplate, Vec3 position,
                                float rotation) {
    GameObject& root =
        loader_.buildTemplate(objectTemplate.data(), objectTemplate.file(), *active_);
    // Position and rotation are set before goLive so that onCreate and onEnable already see the
    // object in its place.
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    goLive({&root});
    return root;
}

void Engine::destroy(GameObject& object, float delay) {
    if (delay > 0) {
        // The due time is in game time, so it stretches with timeScale. The entry holds a Ref, and
        // runFrame drops it if the object has gone by then.
        delayedDestroys_.push_back({time_.time + delay, Ref<GameObject>(object)});
        return;
    }
    destroyNow(object);
}

void Engine::destroyNow(GameObject& object) {
    markForRemoval(object);
    // Outside a frame the hooks run and the object is freed before this returns, unless a removal
    // is already running. Within a frame or a goLive pass the object is only marked, and stays in
    // memory until that is over.
    if (!inFrame_ && goingLive_ == 0) runRemovals();
}

// An object already marked is skipped, so dying_ never takes the same root twice. Riders must be
// released before the subtree is collected, or they would be marked along with their carrier.
void Engine::markForRemoval(GameObject& object, bool keepRiders) {
    if (object.isDestroyPending()) return;
    if (keepRiders) releaseRiders(object);
    std::vector<GameObject*> subtree;
    collectSubtree(object, subtree);
    for (GameObject* o : subtree) o->markDestroyPending();
    dying_.push_back(&object);
}

// With a whole scene going, riders go too: they are marked with their carriers, and releaseRiders
// passes over marked objects. Marking all roots before the single run means every onDisable of the
// batch comes before its first onDestroy.
void Engine::removeTogether(const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots) markForRemoval(*root, false);
    runRemovals();
}

void Engine::runRemovals() {
    // A hook below that destroys more objects only adds them to dying_: this loop takes them
    // in its next round, and no object is freed while a hook of its batch may still run.
    if (dying_.empty() || removing_) return;
    removing_ = true;
    while (!dying_.empty()) {
        const std::vector<GameObject*> roots = std::exchange(dying_, {});
        for (GameObject* root : roots) releaseRiders(*root);  // those that boarded since
        const auto batch = subtreeOf(roots);
        for (GameObject* object : batch)
            for (const auto& c : object->components()) {
                if (!c->runnable_) continue;
                // Cleared before the hook, so that a hook which switches this component off itself
                // does not bring a second onDisable.
                c->runnable_ = false;
                guarded(*c, "onDisable", [&] { c->onDisable(); });
            }
        for (GameObject* object : batch)
            for (const auto& c : object->components())
                if (c->created_) guarded(*c, "onDestroy", [&] { c->onDestroy(); });
    }
    removing_ = false;
    // These lists hold plain pointers, so the entries of marked objects must go before removeDead
    // frees the components behind them.
    auto gone = [](const Behaviour* c) { return c->gameObject().isDestroyPending(); };
    std::erase_if(behaviours_, gone);
    std::erase_if(joining_, gone);
    std::erase_if(unstarted_, gone);
    active_->removeDead();
    kept_->removeDead();
}

void Engine::goLive(const std::vector<GameObject*>& roots) {
    // An object destroyed by a hook of this pass (a duplicate singleton) stays until the pass is
    // over: the loop below still walks its components.
    ++goingLive_;
    // A snapshot: objects that a hook creates during this pass are not in it and go through a
    // goLive call of their own.
    const auto objects = subtreeOf(roots);
    for (GameObject* root : roots) root->refreshActivation();  // quiet: not live yet
    // All objects become live before the first onCreate, because componentAdded and refreshRunning
    // ignore an object that is not. A hook may thus add a component to any object of the group or
    // switch it on, and the right hooks follow.
    for (GameObject* object : objects) {
        object->setLive();
        for (const auto& c : object->components()) join(*c);
    }
    for (GameObject* object : objects) {
        // A hook of an earlier object may have switched this one off or destroyed it. If it is
        // only switched off, activationChanged makes up for onCreate later.
        if (!object->activeInHierarchy() || object->isDestroyPending()) continue;
        // Counted by index with the size read anew, as onCreate may add components and so move the
        // list. Those have been through componentAdded already, and the created_ check skips them.
        for (size_t i = 0; i < object->components().size(); ++i) {
            Behaviour& c = *object->components()[i];
            if (c.created_) continue;
            c.created_ = true;
            guarded(c, "onCreate", [&] { c.onCreate(); });
            refreshRunning(c);
        }
    }
    // Passes can nest when a hook instantiates something; only the outermost one may free objects.
    if (--goingLive_ == 0 && !inFrame_) runRemovals();
}

// In a frame the loops are walking behaviours_, so a newcomer waits in joining_ until endOfFrame.
// It can get onFirstFrame in the same frame, before a further physics step, but onPhysicsStep and
// onFrame begin with the next frame.
void Engine::join(Behaviour& component) {
    (inFrame_ ? joining_ : behaviours_).push_back(&component);
}

void Engine::componentAdded(Behaviour& component) {
    GameObject& object = component.gameObject();
    // Objects still being built are left alone here, since goLive will join and create their
    // components. On an inactive live object the component joins, but onCreate waits for
    // activationChanged.
    if (!object.isLive()) return;
    join(component);
    if (!object.activeInHierarchy()) return;
    component.created_ = true;
    guarded(component, "onCreate", [&] { component.onCreate(); });
    refreshRunning(component);
}

void Engine::activationChanged(GameObject& object) {
    const bool active = object.activeInHierarchy();
    for (size_t i = 0; i < object.components().size(); ++i) {
        Behaviour& c = *object.components()[i];
        if (active && !c.created_) {
            c.created_ = true;
            guarded(c, "onCreate", [&] { c.onCreate(); });
        }
        refreshRunning(c);
        // Activity is asked again, not taken from the value above, because a hook may have
        // switched the object in the meantime. Switching off just the component goes straight to
        // refreshRunning and does not pass this line.
        if (!object.activeInHierarchy()) scheduler_.stopRoutines(c);
    }
}

// Compares what the component should be with what it is and fires a hook only on a difference, so
// it may be called after any change. runnable_ is updated before the hook; a setEnabled(false)
// inside onEnable therefore finds the new state and fires onDisable correctly.
void Engine::refreshRunning(Behaviour& c) {
    if (!c.gameObject().isLive()) return;
    const bool should = c.created_ && c.enabled_ && c.gameObject().activeInHierarchy();
    if (should == c.runnable_) return;
    c.runnable_ = should;
    if (should) {
        // queuedStart_ keeps a component that is switched on, off and on again before its start
        // from being queued twice.
        if (!c.started_ && !c.queuedStart_) {
            c.queuedStart_ = true;
            unstarted_.push_back(&c);
        }
        guarded(c, "onEnable", [&] { c.onEnable(); });
    } else {
        guarded(c, "onDisable", [&] { c.onDisable(); });
    }
}

// The first active match wins. The walk has no early exit, so the check of found is what keeps a
// later object of the same name from replacing it.
GameObject* Engine::find(std::string_view name) const {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (!found && o.activeInHierarchy() && o.name() == name) found = &o;
    });
    return found;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (!found && o.activeInHierarchy() && o.tag() == tag) found = &o;
    });
    return found;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    forEachObject([&](GameObject& o) {
        if (o.activeInHierarchy() && o.tag() == tag) found.push_back(&o);
    });
    return found;
}

void Engine::setApplicationFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    // A hook may add or remove components; those added meanwhile hear of the next change.
    std::vector<Ref<Behaviour>> running;
    for (const auto* list : {&behaviours_, &joining_})
        for (Behaviour* b : *list)
            if (b->runnable_) running.emplace_back(*b);
    // Outside a frame a hook can free other components at once, so each is held by a Ref and
    // checked again before its turn, as is whether it still runs.
    for (const Ref<Behaviour>& b : running)
        if (b && b->runnable_)
            guarded(*b, "onApplicationFocus", [&] { b->onApplicationFocus(focused); });
}

void Engine::logError(const Behaviour& component, std::string_view step, std::string_view what) {
    errorRepeats_.report("Error in " + component.className() + "." + std::string(step) + " on '" +
                             component.gameObject().name() + "'",
                         what, time_.frameCount);
}

void Engine::runFrame(float frameSeconds) {
    inFrame_ = true;
    time_.unscaledDeltaTime = frameSeconds;
    // A frame of 0.02 s at a timeScale of 0.5 gives 0.01 s of game time. At 0 nothing is added to
    // the physics backlog, while onFrame still runs with a deltaTime of 0.
    const float frameDelta = frameSeconds * time_.timeScale;
    time_.deltaTime = frameDelta;
    time_.time += frameDelta;
    ++time_.frameCount;
    for (auto& s : systems_) s->beginFrame();

    startNewComponents();

    physicsBacklog_ += frameDelta;
    int steps = 0;
    // Game time is saved up and spent in fixed steps, with the remainder carried into the next
    // frame. The small tolerance keeps rounding errors from putting off a step that is due.
    while (physicsBacklog_ >= GameTime::fixedStep - 1e-6 &&
           steps < GameTime::maxPhysicsStepsPerFrame) {
        // What an earlier step of this frame created or switched on starts before this one.
        startNewComponents();
        physicsStep();
        physicsBacklog_ -= GameTime::fixedStep;
        ++steps;
    }
    // After a very slow frame the backlog is cut to one step at most. Without this, each frame
    // would inherit more overdue physics than it may work off, and the game would stay behind.
    if (steps == GameTime::maxPhysicsStepsPerFrame)
        physicsBacklog_ = std::min(physicsBacklog_, static_cast<double>(GameTime::fixedStep));
    // physicsStep leaves the fixed step in deltaTime, so the frame's own value is put back for
    // onFrame.
    time_.deltaTime = frameDelta;

    frameSteps();

    // destroyNow only marks objects during a frame, so no hook can add to this list while it is
    // being walked.
    for (auto& d : delayedDestroys_)
        if (d.object && d.due <= time_.time + 1e-7) destroyNow(*d.object);
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) {
        return !d.object || d.object->isDestroyPending();
    });
    scheduler_.update();
    tweens_.update(frameDelta);
    for (auto& s : systems_) s->lateFrame();

    endOfFrame();
    for (auto& s : systems_) s->endFrame();
    errorRepeats_.endFrame(time_.frameCount);
}

void Engine::startNewComponents() {
    // The list is taken away whole, so a component that an onFirstFrame hook switches on lands in
    // a fresh one. It starts before the next physics step, or else in the next frame.
    const auto batch = std::exchange(unstarted_, {});
    for (Behaviour* c : batch) {
        c->queuedStart_ = false;
        startIfNew(*c);
    }
}

void Engine::startIfNew(Behaviour& component) {
    // A component switched off again before its turn is passed over unstarted. Its queue flag is
    // already cleared, so refreshRunning queues it anew when it is next switched on.
    if (component.started_ || !component.runnable_) return;
    component.started_ = true;
    guarded(component, "onFirstFrame", [&] { component.onFirstFrame(); });
}

void Engine::physicsStep() {
    time_.deltaTime = GameTime::fixedStep;
    for (Behaviour* b : behaviours_)
        if (b->runnable_ && b->started_) guarded(*b, "onPhysicsStep", [b] { b->onPhysicsStep(); });
    for (auto& s : systems_) s->physicsStep(GameTime::fixedStep);
}

void Engine::frameSteps() {
    // Components live apart on the heap; fetching a few ahead keeps the loop from waiting on
    // memory at every step.
    constexpr size_t ahead = 8;
    // The list keeps its length during the loop, as newcomers go to joining_ and removals wait for
    // endOfFrame. The prefetch is only a hint to the processor and does not affect the result.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + ahead < count) __builtin_prefetch(behaviours_[i + ahead]);
        Behaviour* b = behaviours_[i];
        if (b->runnable_ && b->started_) guarded(*b, "onFrame", [b] { b->onFrame(); });
    }
}

void Engine::endOfFrame() {
    // Removal comes first, while inFrame_ is still set: it clears dead components out of joining_
    // before that list is merged, and what its hooks create is merged too.
    runRemovals();
    behaviours_.insert(behaviours_.end(), joining_.begin(), joining_.end());
    joining_.clear();
    // Must be cleared before the load, or the new scene's components would go to joining_ and sit
    // out the next frame.
    inFrame_ = false;
    if (loadPending_) performPendingLoad();
}

}  // namespace engine
