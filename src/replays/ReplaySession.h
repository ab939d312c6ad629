#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/ScratchFolder.h"
#include "platform/core/System.h"
#include "replays/KeptRun.h"

namespace engine {
class Engine;
}
class DataCtrl;

/// Watching a kept run from inside the game (the results panel, the level selection, a board's
/// entry): the run plays back in its level from what the level began with (RunStartState), as
/// `--replay` plays it, with the "replay" banner and its controls (pause, 1×, 2×, 4×, back:
/// on-screen buttons, and Space, 1, 2, 4 and Escape or a pad's buttons), and the player comes
/// back to where they were when it has shown its results or when they end it.
///
/// Nothing of the player's is touched by watching: for the whole replay the engine keeps its
/// files in a scratch folder (Engine::switchDataFolder; the settings a copy of the player's,
/// with the run's own checkpoint, if it began at one, and the run's hero), the random seed is the
/// run's, and the data controller of the replayed level stands in for the player's
/// (DataCtrl::instance), so the level's saves, stars, unlocks, key flags, lives and kept run all
/// land in the scratch folder, which goes when the replay ends. The level scene the player leaves
/// goes down first, through the empty scene, so its own save is the player's as always; the
/// replayed level goes down the same way before the player's files come back.
///
/// An engine System of the game, installed at start-up (install).
class ReplaySession : public engine::System {
  public:
    /// Where the player comes back to: a scene, with an object of it switched on ("Menu",
    /// "Canvas/LevelSelect"), or the card of the run just watched (afterResults).
    struct Return {
        std::string scene;
        std::string showing;
        /// For the card after a results panel: the level the panel's next-level button led to,
        /// or "" when that button was not open.
        std::string nextLevel;
    };
    /// The card that offers a level's next steps after its run was watched from its results
    /// panel (RunWatchedCard).
    static constexpr const char* runWatchedScene = "RunWatched";

    explicit ReplaySession(engine::Engine& engine);
    ~ReplaySession() override;
    static ReplaySession& install(engine::Engine& engine);
    /// The engine's session, or nullptr when none is installed.
    static ReplaySession* of(engine::Engine& engine);

    /// Starts watching `run` and comes back to `back` after it; the entry point of every menu
    /// that offers a run to watch. Returns why the run cannot be played (another version of the
    /// game or of its level, a broken track, a replay already playing), which the player is also
    /// shown, or "" when it has started.
    static std::string watch(engine::Engine& engine, const KeptRun& run, Return back);
    /// Whether a run is being watched now (its level's results then report to no board).
    static bool watching(engine::Engine& engine);
    /// The run watched last (or being watched), for the card that follows it.
    const std::optional<KeptRun>& lastWatched() const { return run_; }
    /// Where the player came back to (or will) from the run watched last.
    const Return& lastReturn() const { return back_; }

    /// The watched level's results panel has opened with `score`: the player comes back a few
    /// seconds later, once it has shown its stars.
    void resultsReached(int score);
    /// Ends the replay now (the back button, Escape); nothing when none plays.
    void end();

    void sceneLoaded(const engine::Scene& scene) override;
    void endFrame() override;

  private:
    enum class Stage { Idle, Leaving, Playing, Returning };

    std::string start(const KeptRun& run, Return back);
    /// The player's level is down: the scratch files, the run's seed, hero and track, then the
    /// run's level.
    void enterRun();
    /// The replayed level is down: the player's files, seed and data controller come back.
    void leaveRun();
    /// Puts the replay's buttons over the level.
    void placeControls();

    engine::Engine& engine_;
    Stage stage_ = Stage::Idle;
    std::optional<KeptRun> run_;
    Return back_;
    std::unique_ptr<engine::ScratchFolder> scratch_;
    std::filesystem::path playerFolder_;
    std::uint32_t playerSeed_ = 1;
    engine::Ref<DataCtrl> playerData_;
    std::optional<double> returnIn_;  // real seconds until the player comes back after the results
};
