/*
 * Picks a run for a loaded level, gets its poses from a headless replay and moves a bare sprite
 * through them. sceneLoaded resets the state, then reuses the last trace or posts a job to the
 * worker; lateFrame collects the result through takeTrace and passes the poses to follow. The
 * worker's results reach the game thread only through handedBack_, under lock_, and load_ tells a
 * trace for this level from one for an earlier load.
 */
#include "replays/GhostRace.h"

#include <chrono>
#include <thread>

#include "menus/PlayerSettings.h"
#include "platform/core/ChildProcess.h"
#include "platform/core/Engine.h"
#include "platform/core/FileAccess.h"
#include "platform/core/GameObject.h"
#include "platform/core/ScratchFolder.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "replays/HeadlessReplay.h"
#include "replays/ReplaySession.h"
#include "replays/RunArchive.h"

namespace {

/// The ghost is the hero's picture, pale blue and see-through, drawn just behind the hero.
constexpr engine::Color ghostTint{0.65f, 0.85f, 1.0f, 0.55f};
constexpr int behindTheHero = -1;
/// Frames the replay runs past the run's own, so that the trace covers its last frame.
constexpr long spareFrames = 2;

std::string textOf(const std::filesystem::path& file) {
    const engine::FileAccess::Bytes bytes = engine::FileAccess::readAllBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

GhostRace::GhostRace(engine::Engine& engine, bool waitForPoses)
    : engine_(engine), waitForPoses_(waitForPoses) {}

// Members are destroyed in reverse order of declaration, so worker_, declared last, goes before
// lock_ and handedBack_, which its jobs use.
GhostRace::~GhostRace() = default;

GhostRace& GhostRace::install(engine::Engine& engine, bool waitForPoses) {
    return engine.addSystem(std::make_unique<GhostRace>(engine, waitForPoses));
}

std::optional<KeptRun> GhostRace::runToRace(const std::string& level) const {
    if (ReplaySession::watching(engine_) || !PlayerSettings::ghostIn(engine_.settings()))
        return std::nullopt;
    std::optional<KeptRun> run;
    try {
        run = RunArchive::of(engine_).best(level);
    } catch (const KeptRunError& e) {
        engine_.log().write(std::string("Ghost not shown: ") + e.what());
        return std::nullopt;
    }
    if (!run) return std::nullopt;
    if (const std::string why = RunArchive::whyItCannotPlay(engine_, *run); !why.empty()) {
        engine_.log().write("Ghost not shown: " + why);
        return std::nullopt;
    }
    return run;
}

void GhostRace::sceneLoaded(const engine::Scene& scene) {
    ++load_;
    loadFrame_ = engine_.time().frameCount;
    poses_.reset();
    ghost_ = nullptr;
    tracing_ = false;
    if (const std::optional<KeptRun> run = runToRace(scene.name())) {
        engine_.log().write("Ghost: the best run of level " + run->level + " (score " +
                            std::to_string(run->score) + ")");
        // The run's text is the key: a best run with other text is traced anew, while the same run
        // gets its poses here at once, without the worker.
        if (lastTrace_ && lastTrace_->first == run->text()) {
            poses_ = lastTrace_->second;
            return;
        }
        try {
            traceInTheBackground(*run);
        } catch (const std::exception& e) {  // no thread to trace on (a browser without them)
            engine_.log().write(std::string("Ghost not shown: ") + e.what());
            // tracing_ was set before the step that threw; left true, a game that waits for poses
            // would loop in lateFrame for a trace that never comes.
            tracing_ = false;
        }
    }
}

void GhostRace::traceInTheBackground(const KeptRun& run) {
    if (!worker_) worker_ = std::make_unique<engine::WorkerThread>();
    tracing_ = true;
    const std::filesystem::path runFile = RunArchive::of(engine_).fileOf(run.level);
    const std::filesystem::path game = engine::ownProgram();
    // load_ is copied now, since a later level load changes it while the job may still be running.
    // A run of 600 frames is replayed for 602.
    worker_->post([this, load = load_, text = run.text(), runFile, game,
                   frames = run.frames + spareFrames] {
        Trace trace{load, text, {}, ""};
        // A std::exception becomes failure text, so the job still hands back a trace and a waiting
        // lateFrame can end.
        try {
            const engine::ScratchFolder scratch;
            const std::filesystem::path poses = scratch.path() / "poses.txt";
            const int status =
                replayHeadless(game, runFile, frames, scratch.path(), {"--poses", poses.string()});
            if (status != 0)
                trace.failure = "its replay ended with status " + std::to_string(status);
            else
                trace.poses = PoseTrace::parse(textOf(poses), poses.string());
        } catch (const std::exception& e) {
            trace.failure = e.what();
        }
        const std::lock_guard<std::mutex> hold(lock_);
        handedBack_ = std::move(trace);
    });
}

bool GhostRace::takeTrace() {
    const std::lock_guard<std::mutex> hold(lock_);
    if (!handedBack_) return false;
    // A trace from an earlier load is dropped below but leaves tracing_ set, so polling goes on
    // for this level's own: with load_ at 3, a trace stamped 2 returns false.
    const bool ours = handedBack_->load == load_;
    if (ours && handedBack_->failure.empty()) {
        lastTrace_.emplace(std::move(handedBack_->run), handedBack_->poses);
        poses_ = std::move(handedBack_->poses);
    } else if (ours)
        engine_.log().write("Ghost not shown: " + handedBack_->failure);
    handedBack_.reset();
    if (ours) tracing_ = false;
    return ours;
}

void GhostRace::lateFrame() {
    // Without waitForPoses_ this makes at most one takeTrace call a frame and never sleeps; with
    // it, the frame is held until this load's trace arrives, whether good or failed.
    constexpr auto pollEvery = std::chrono::milliseconds(2);
    while (tracing_ && !takeTrace() && waitForPoses_) std::this_thread::sleep_for(pollEvery);
    if (!poses_) return;
    try {
        follow(*poses_);
    } catch (const std::exception& e) {  // a pose naming a picture this game does not have
        engine_.log().write(std::string("Ghost not shown: ") + e.what());
        poses_.reset();
        if (ghost_) engine_.destroy(*ghost_);
    }
}

void GhostRace::follow(const std::vector<Pose>& poses) {
    // Counted from the load: for a level loaded at frame 100, frame 101 gives 1 and shows
    // poses[0]. With 300 poses, 301 is past the end; the lower bound keeps the index from going
    // negative.
    const long frame = engine_.time().frameCount - loadFrame_;
    if (frame < 1 || frame > static_cast<long>(poses.size())) {
        if (ghost_) ghost_->setActive(false);  // the run has ended: its hero is gone
        return;
    }
    if (!ghost_) {
        engine::GameObject& made = engine_.createObject("Ghost");
        auto& look = made.addComponent<engine::SpriteRenderer>();
        look.setColor(ghostTint);
        const engine::GameObject* hero = engine_.findWithTag("Player");
        if (const auto* heroLook = hero ? hero->getComponent<engine::SpriteRenderer>() : nullptr) {
            look.setSortingLayer(heroLook->sortingLayer());
            look.setSortingOrder(heroLook->sortingOrder() + behindTheHero);
        }
        ghost_ = &made;
    }
    const Pose& pose = poses[static_cast<size_t>(frame - 1)];
    auto& look = ghost_->requireComponent<engine::SpriteRenderer>();
    // The library is asked only when the picture's name changes; an empty name, or no library,
    // gives a blank sprite.
    if (pose.sprite != look.sprite().name()) {
        auto* sprites = engine_.system<engine::SpriteLibrary>();
        look.setSprite(sprites && !pose.sprite.empty() ? sprites->sprite(pose.sprite)
                                                       : engine::Sprite{});
    }
    look.setFlipX(pose.flipX);
    ghost_->transform().setPosition({pose.position.x, pose.position.y, 0});
}
