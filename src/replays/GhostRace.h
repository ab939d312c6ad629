#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/System.h"
#include "platform/core/WorkerThread.h"
#include "replays/KeptRun.h"
#include "replays/PoseTrace.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

/// The ghost of a level's best run: with the "Ghost" setting on (the Options page, the intro
/// card), a level that has a kept run shows that run's hero as a translucent figure running
/// beside the player from the level's start, frame for frame.
///
/// How: when the level loads, the kept run is played headless by another of the game's own
/// program (`--replay RUN --poses FILE`, in a scratch folder) on a worker thread, off the frame
/// path; its poses (where the hero stood and how it looked in each frame) come back in well
/// under a second, and from then on the ghost stands, every frame, where the run's hero stood
/// in the same frame of its level (a ghost that comes late starts where the run was by then).
/// It is a bare sprite: no collider, no behaviour, no sound, nothing the camera or any trigger
/// sees, so the level plays out the same with it or without it. A run that cannot play in this
/// game (another version, a changed level) or that cannot be read shows no ghost and says why
/// in one log line; a level with no kept run shows none and says nothing. No ghost while a run
/// is being watched. A headless run (tests, screenshots) waits for the poses at the level's first
/// frame instead, so that its ghost runs from the start in every run alike. An engine System of
/// the game, installed at start-up.
class GhostRace : public engine::System {
  public:
    /// `waitForPoses`: the level's first frame waits for the ghost's poses (headless runs).
    GhostRace(engine::Engine& engine, bool waitForPoses);
    ~GhostRace() override;
    static GhostRace& install(engine::Engine& engine, bool waitForPoses);

    void sceneLoaded(const engine::Scene& scene) override;
    void lateFrame() override;

  private:
    /// What the worker hands back for the level loaded `load`th.
    struct Trace {
        long load = 0;
        std::string run;  // the kept run's text
        std::vector<Pose> poses;
        std::string failure;
    };

    /// The run the level has to race, or none (logging why a kept run is no ghost).
    std::optional<KeptRun> runToRace(const std::string& level) const;
    void traceInTheBackground(const KeptRun& run);
    /// Stands the ghost where the run's hero stood in this frame of the level.
    void follow(const std::vector<Pose>& poses);
    /// Takes what the worker has handed back for this level, if anything; true once taken.
    bool takeTrace();

    engine::Engine& engine_;
    const bool waitForPoses_;
    bool tracing_ = false;  // the worker traces this level's ghost
    long load_ = 0;         // scene loads so far
    long loadFrame_ = 0;
    std::optional<std::vector<Pose>> poses_;
    /// The last trace made, for the run whose text it names: a level loaded again (after a
    /// death, or played again) races the same run without replaying it again.
    std::optional<std::pair<std::string, std::vector<Pose>>> lastTrace_;
    engine::Ref<engine::GameObject> ghost_;
    std::mutex lock_;
    std::optional<Trace> handedBack_;  // guarded by lock_
    std::unique_ptr<engine::WorkerThread> worker_;
};
