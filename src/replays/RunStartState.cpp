/*
 * Records what a level starts from and puts the same start back for a replay. A replay's start
 * travels in two parts, because the level loads in between: setUp writes the checkpoint to the
 * settings before loading and parks the whole start in the installed system, and beginLevel moves
 * the rest into the progress on the first frame. In ordinary play nothing is parked, and
 * beginLevel just notes the start with the recorder.
 */
#include "replays/RunStartState.h"

#include <memory>

#include "core/GameData.h"
#include "core/StoredSettingNames.h"
#include "platform/core/Engine.h"
#include "platform/input/RunRecorder.h"

namespace {

/// What the level now being entered begins with, as `progress` and the settings hold it.
KeptRun::Start startOf(engine::Engine& engine, const GameData& progress) {
    KeptRun::Start start;
    // One character per key in order: found, not found, found gives "101".
    if (progress.keyFound)
        for (const bool found : *progress.keyFound) start.keys += found ? '1' : '0';
    start.lives = progress.lives;
    start.score = progress.score;
    start.coins = progress.coinCount;
    const engine::StoredSettings& settings = engine.settings();
    // A checkpoint stored for another scene is left out, as it does not affect this level's start.
    if (settings.getString(storedSetting::checkpointScene) == engine.activeScene().name())
        start.checkpoint = KeptRun::Start::Point{settings.getFloat(storedSetting::checkpointX),
                                                 settings.getFloat(storedSetting::checkpointY)};
    return start;
}

}  // namespace

RunStartState& RunStartState::install(engine::Engine& engine) {
    return engine.addSystem(std::make_unique<RunStartState>());
}

void RunStartState::setUp(engine::Engine& engine, const KeptRun& run) {
    engine::StoredSettings& settings = engine.settings();
    // Forgotten first, so that a run without a checkpoint does not start from the player's own.
    storedSetting::forgetCheckpoint(settings);
    if (run.start && run.start->checkpoint) {
        settings.setFloat(storedSetting::checkpointX, run.start->checkpoint->x);
        settings.setFloat(storedSetting::checkpointY, run.start->checkpoint->y);
        settings.setString(storedSetting::checkpointScene, run.level);
    }
    // Assigned even when the run has no start, which clears one left over from an earlier set-up.
    if (auto* state = engine.system<RunStartState>()) state->pending_ = run.start;
}

void RunStartState::beginLevel(engine::Engine& engine, GameData& progress) {
    auto* state = engine.system<RunStartState>();
    if (state && state->pending_) {
        const KeptRun::Start& start = *state->pending_;
        // The saved keys are dropped before the run's are filled in: "10" gives found, not found,
        // and an empty string leaves no key list at all.
        progress.keyFound.reset();
        if (!start.keys.empty()) {
            progress.keyFound.emplace();
            for (const char flag : start.keys) progress.keyFound->push_back(flag == '1');
        }
        progress.lives = start.lives;
        progress.score = start.score;
        progress.coinCount = start.coins;
        progress.isFirstBoot = false;
        // Used once; otherwise the next level entered would begin from this replay's start too.
        state->pending_.reset();
    }
    // Comes after the replay's start is applied, so the recorder notes what the level really
    // begins with.
    if (auto* recorder = engine.system<engine::RunRecorder>())
        recorder->noteStartFacts(startOf(engine, progress).words());
}
