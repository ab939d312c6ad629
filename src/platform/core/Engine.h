#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/AssetLocator.h"
#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/LogRepeats.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Scheduler.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/System.h"
#include "platform/core/Templates.h"
#include "platform/core/TweenSystem.h"

namespace engine {

class ClassRegistry;
class DataFolderLock;
class ObjectTemplate;

/// How an Engine is set up.
struct EngineConfig {
    /// The component classes scene files may name; must outlive the engine.
    const ClassRegistry* registry = nullptr;
    AssetLocator assets = AssetLocator::standard();
    /// The persistent-data folder; empty: $XDG_DATA_HOME/pawtrials or ~/.local/share/pawtrials.
    std::filesystem::path dataDir;
    /// Where the log is written; empty: stderr. Attached before anything is read, so the lines
    /// of the start (files set aside, temporaries removed) are in it.
    std::string logFile;
    /// Whether this engine keeps every other process off its data folder (DataFolderLock) for
    /// as long as it lives: the game does, tests that run engines side by side do not.
    bool lockDataFolder = false;
};

/// The runtime: scenes and their objects, the frame loop, game time, calls by name, tweens,
/// services and the subsystems. Everything runs on the thread that calls runFrame. Tests create
/// their own Engine and step it frame by frame.
///
/// One frame (runFrame): game time advances → systems' beginFrame → onFirstFrame of components
/// that became enabled since the last frame → the physics steps this frame owes (fixed 0.02 s of
/// game time each, accumulated; each one first starts what the step before it created or
/// enabled, then onPhysicsStep, then simulation and contact events) → onFrame →
/// due delayed calls and routine steps → tweens → systems' lateFrame → removal of destroyed
/// objects (onDisable, onDestroy) → objects created in the frame join the loop → a requested
/// scene load → systems' endFrame.
///
/// Removal, in one order for destroy, a scene load and shutdown: every running component of
/// everything removed together gets onDisable, then every created one onDestroy; objects in
/// scene order, parents before children, components in their object's order.
class Engine {
  public:
    /// Throws std::runtime_error when the log file cannot be written or the data folder is
    /// locked by another process (see EngineConfig).
    explicit Engine(EngineConfig config);
    /// Shuts down (if that has not happened yet), then drops the subsystems.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Services.
    const ClassRegistry& registry() const { return registry_; }
    Log& log() { return log_; }
    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenSystem& tweens() { return tweens_; }
    /// Random numbers for components; seeded with 1 at the start of a run (see Random).
    Random& random() { return random_; }
    StoredSettings& settings() { return *settings_; }
    Application& application() { return application_; }
    const AssetLocator& assets() const { return assets_; }
    Templates& templates() { return templates_; }
    Layers& layers() { return layers_; }
    const Layers& layers() const { return layers_; }
    SceneLoader& sceneLoader() { return loader_; }
    /// Keeps the player's files (the persistent-data folder and the stored settings read from
    /// its settings.json) in another folder from now on: a run watched in the middle of a game
    /// plays on files of its own and then hands the player's back. The lock stays on the folder
    /// the engine started with.
    void switchDataFolder(const std::filesystem::path& folder);

    /// Adds a subsystem; the engine owns it. Systems run in the order added.
    template <class T>
    T& addSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back(std::move(system));
        systemsByType_.clear();
        return ref;
    }
    /// The subsystem of type T, or nullptr. Cheap enough for every frame: each type is looked
    /// for once, then remembered.
    template <class T>
    T* system() const {
        const std::type_info* type = &typeid(T);
        for (const auto& [known, found] : systemsByType_)
            if (known == type) return static_cast<T*>(found);
        T* found = nullptr;
        for (const auto& s : systems_)
            if ((found = dynamic_cast<T*>(s.get()))) break;
        systemsByType_.emplace_back(type, found);
        return found;
    }

    // Scenes.
    /// Reads assets/scenes/build.json and assets/settings/layers.json. The build list is
    /// {"scenes": [names], "standIns": {FILE: [names]}}: a scene of the list that has no file of
    /// its own yet is built from scenes/FILE.json under its own name (one placeholder page for
    /// every level still to come). A stand-in for a name outside the list is refused.
    void loadProjectSettings();
    void setBuildList(std::vector<std::string> scenes) { buildList_ = std::move(scenes); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    /// The file the scene of this name is built from (its own scene file or map, else its
    /// stand-in's), or "" when there is none.
    std::string sceneFile(std::string_view name) const;
    /// Loads scenes/NAME.json. During a frame, or while an event is handled between frames, the
    /// load takes effect at the end of that (or the next) frame (the last request wins);
    /// otherwise at once. Throws SceneError for a missing or broken
    /// scene when loading at once; a deferred load that fails is logged and the current scene
    /// stays.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    /// Loads a scene as loadScene does, with the object at `path` (from the scene root: a panel,
    /// "Canvas/LevelSelect") switched on as it goes live, as if it had been placed so. A path
    /// that names no object is logged and the scene loads as it stands.
    void loadSceneShowing(std::string_view name, std::string_view path);
    /// The names of the scenes loaded so far, the active one last (the latest 32).
    const std::vector<std::string>& sceneHistory() const { return sceneHistory_; }
    /// Of `names`, the one whose scene was loaded most recently, or "" when none was.
    std::string latestLoadedOf(const std::vector<std::string>& names) const;
    /// Runs f as the handling of an input event between frames (a click of the window's pointer):
    /// the scene loads it asks for wait for the end of the next frame, as inside a frame, so the
    /// button being clicked outlives its own click.
    template <class F>
    void handleEvent(F&& f) {
        struct Restore {
            bool& flag;
            bool was;
            ~Restore() { flag = was; }
        } restore{inEvent_, inEvent_};
        inEvent_ = true;
        f();
    }
    /// Loads the active scene again, by its build index (by name outside the build list).
    void reloadScene();
    /// Builds a scene from data already in memory, as loadScene does with a file.
    void loadSceneData(const nlohmann::json& document, std::string name, int buildIndex = -1);
    Scene& activeScene() { return *active_; }
    const Scene& activeScene() const { return *active_; }
    /// Moves an object's root, with everything under it, out of the active scene so that it
    /// survives every later load.
    void keepAcrossLoads(GameObject& object);

    // Objects.
    /// A new, empty, active root object in the active scene.
    GameObject& createObject(std::string name);
    /// Copies a template as a root object at a world position and rotation; its components'
    /// onCreate and onEnable run inside this call. Throws MissingReference for an empty template.
    GameObject& instantiate(const ObjectTemplate& objectTemplate, Vec3 position,
                            float rotation = 0);
    /// Removes the object and its descendants at the end of this frame, or delay seconds of game
    /// time from now. Outside a frame the removal is immediate, except while a scene load or an
    /// instantiation runs its objects' onCreate and onEnable: then it happens when that is over.
    void destroy(GameObject& object, float delay = 0);
    /// The first object with this name / tag that is active in the hierarchy, or nullptr.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    /// The first component of type T on an active object, or nullptr.
    template <class T>
    T* findComponent() const {
        T* found = nullptr;
        forEachObject([&](GameObject& o) {
            if (!found && o.activeInHierarchy()) found = o.getComponent<T>();
        });
        return found;
    }
    /// Calls f for every object of the active scene and of the kept objects, in creation order.
    template <class F>
    void forEachObject(F&& f) const {
        for (const auto& o : active_->objects()) f(*o);
        for (const auto& o : kept_->objects()) f(*o);
    }

    // The loop.
    /// Runs one frame of frameSeconds real time (scaled by the time scale for game time).
    void runFrame(float frameSeconds);
    bool inFrame() const { return inFrame_; }

    /// Takes everything down through its hooks, between frames: the active scene first, then the
    /// kept objects (so that the level's hooks still reach them), each removed together (see
    /// above). A failing hook is logged and the rest go on; objects that hooks create meanwhile
    /// go down after them. Scene loads asked for from now on are dropped with a log line. Runs
    /// once; later calls do nothing. The game calls it when it ends for any reason.
    void shutdown();
    bool closing() const { return closing_; }

    /// Tells the game that its window lost or got back the focus: every running component gets
    /// onApplicationFocus, each as a guarded step. Repeating the state it already has does
    /// nothing. The game starts focused.
    void setApplicationFocus(bool focused);
    bool hasApplicationFocus() const { return focused_; }

    /// Runs f as one step of a component's hook; an error is logged as one line and ends only
    /// that step. The same error of the same step in consecutive frames is written once, then
    /// counted (see LogRepeats).
    template <class F>
    void guarded(Behaviour& component, const char* step, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            logError(component, step, e.what());
        }
    }
    void logError(const Behaviour& component, std::string_view step, std::string_view what);

    // Internals for GameObject and Behaviour.
    void activationChanged(GameObject& object);
    /// Runs onFirstFrame now for a running component that has not had it, so that nothing (a
    /// contact event delivered at once) reaches it before its first frame.
    void startIfNew(Behaviour& component);
    void refreshRunning(Behaviour& component);
    void componentAdded(Behaviour& component);

  private:
    void startNewComponents();
    void physicsStep();
    void frameSteps();
    void endOfFrame();
    void destroyNow(GameObject& object);
    /// Marks the object and its subtree for removal; with keepRiders its riders are put back at
    /// the scene root first.
    void markForRemoval(GameObject& object, bool keepRiders = true);
    /// Removes the objects and everything under them, riders too, in one removal.
    void removeTogether(const std::vector<GameObject*>& roots);
    void runRemovals();
    void goLive(const std::vector<GameObject*>& roots);
    void join(Behaviour& component);
    void replaceScene(std::unique_ptr<Scene> next, const std::vector<GameObject*>& roots,
                      const std::string& show = "");
    void requestLoad(std::string_view name, std::string_view show);
    void performPendingLoad();
    void dropLoadWhileClosing(std::string_view name);
    std::unique_ptr<Scene> buildScene(const std::string& name, int buildIndex,
                                      std::vector<GameObject*>& roots);
    int buildIndexOf(std::string_view name) const;
    void readStandIns(const nlohmann::json& standIns);

    const ClassRegistry& registry_;
    AssetLocator assets_;
    Log log_;
    LogRepeats errorRepeats_{log_};
    GameTime time_;
    Layers layers_;
    Application application_;
    std::unique_ptr<DataFolderLock> dataLock_;
    std::unique_ptr<StoredSettings> settings_;
    Scheduler scheduler_{*this};
    TweenSystem tweens_;
    Random random_;
    SceneLoader loader_{*this};
    Templates templates_{*this};
    std::vector<std::unique_ptr<System>> systems_;
    /// The answers of system<T>() so far, by type; forgotten when a system is added.
    mutable std::vector<std::pair<const std::type_info*, System*>> systemsByType_;

    std::vector<std::string> buildList_;
    std::map<std::string, std::string, std::less<>> standIns_;  // scene name → stand-in file
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> kept_;
    std::string pendingLoad_;
    std::string pendingShow_;  // the object the pending load switches on, or ""
    bool loadPending_ = false;
    std::vector<std::string> sceneHistory_;
    bool inEvent_ = false;

    std::vector<Behaviour*> behaviours_;  // components in the loop, in order of joining
    std::vector<Behaviour*> joining_;     // created during this frame; join at its end
    std::vector<Behaviour*> unstarted_;   // running but not yet through onFirstFrame
    std::vector<GameObject*> dying_;      // destroyed this frame
    struct DelayedDestroy {
        double due;
        Ref<GameObject> object;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    double physicsBacklog_ = 0;
    bool inFrame_ = false;
    bool removing_ = false;  // runRemovals is running
    bool closing_ = false;   // shutdown has begun
    bool focused_ = true;
    static constexpr int maxTeardownRounds = 8;
    int goingLive_ = 0;  // nesting depth of goLive; removals outside a frame wait for its end
};

}  // namespace engine
