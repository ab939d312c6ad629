#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameClasses.h"
#include "core/StoredSettingNames.h"
#include "menus/PlayerSettings.h"
#include "platform/core/ChildProcess.h"
#include "platform/core/DataFolderLock.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/FileAccess.h"
#include "platform/core/ScratchFolder.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/RunRecorder.h"
#include "platform/input/SdlInputFeed.h"
#include "platform/input/TrackPlayback.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/AssetError.h"
#include "platform/render/Presentation.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/LocalServices.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Notices.h"
#include "platform/ui/ScriptedPointer.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/GameWindow.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserLoop.h"
#endif
#include "replays/BoardRunWatcher.h"
#include "replays/GhostRace.h"
#include "replays/PoseTrace.h"
#include "replays/ReplaySession.h"
#include "replays/RunArchive.h"
#include "replays/RunCheck.h"

namespace {

constexpr float headlessFrameSeconds = engine::InputScript::defaultStep;

engine::Platform platformNamed(const std::string& name) {
    if (name == "android") return engine::Platform::Android;
    if (name == "iphone") return engine::Platform::IPhone;
    if (name == "web") return engine::Platform::Web;
    return engine::Platform::Desktop;
}

/// Runs the frames of a headless run, each as long as the input track says (a recorded track
/// names every frame's step; while a run plays back, its track), else 1/60 s.
int runHeadless(const CommandLine& line, engine::Engine& engine,
                const std::optional<engine::InputScript>& track) {
    auto& render = *engine.system<engine::RenderSystem>();
    const auto& playback = *engine.system<engine::TrackPlayback>();
    line.screenshots.takeDue(0, render);
    for (long frame = 1; frame <= line.frames && !engine.application().quitRequested(); ++frame) {
        const float step =
            track ? track->stepOf(frame, headlessFrameSeconds) : headlessFrameSeconds;
        engine.runFrame(playback.playing() ? playback.stepOfNextFrame(step) : step);
        line.screenshots.takeDue(frame, render);
    }
    return 0;
}

/// The kept run a --replay names, read whole; an error names the file and what is wrong.
KeptRun readKeptRun(const std::string& file) {
    const engine::FileAccess::Bytes bytes = engine::FileAccess::readAllBytes(file);
    return KeptRun::parse(std::string(bytes.begin(), bytes.end()), file);
}

/// Sets the engine up to play a kept run: its hero, its seed, its track; throws KeptRunError
/// naming why a run from another version of the game or of its level cannot play.
void startReplay(engine::Engine& engine, const KeptRun& run, const std::string& file) {
    if (const std::string why = RunArchive::whyItCannotPlay(engine, run); !why.empty())
        throw KeptRunError(file + " cannot be played: " + why);
    engine.settings().setString(storedSetting::selectedPlayer, run.hero);
    engine.random().setSeed(run.seed);
}

/// Everything a run of the game holds until it ends. On the web it outlives main, which hands
/// it to the browser's frame callback.
struct GameRun {
    std::optional<engine::ScratchFolder> scratch;
    std::optional<KeptRun> replay;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::GameWindow> window;
    std::unique_ptr<engine::SdlInputFeed> inputFeed;
    std::optional<engine::InputScript> track;
    /// The hero's poses a headless replay writes (--poses), or none.
    PoseTrace* poses = nullptr;

    /// Runs the whole game (headless, or the window's loop), then shuts it down; the exit code.
    int play(const CommandLine& line) {
        int exitCode = 0;
        try {
            if (line.headless)
                exitCode = runHeadless(line, *engine, track);
            else
                window->run(line.frames);
        } catch (const engine::AssetError& e) {
            std::fprintf(stderr, "pawtrials: %s\n", e.what());
            exitCode = 2;
        }
        // However the run ended, the scene goes down through its hooks: the level saves.
        engine->shutdown();
        if (poses) {
            try {
                engine::FileAccess::writeAllText(line.posesFile, poses->text());
            } catch (const std::exception& e) {
                std::fprintf(stderr, "pawtrials: %s\n", e.what());
                exitCode = 2;
            }
        }
        return exitCode;
    }

    /// One window frame, for a host with its own clock; once the game has ended (or a missing
    /// asset ended it) it shuts down as play does and returns false.
    bool playFrame() {
        try {
            if (window->runOneFrame()) return true;
        } catch (const engine::AssetError& e) {
            std::fprintf(stderr, "pawtrials: %s\n", e.what());
        }
        engine->shutdown();
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto line = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "pawtrials: %s\nsee --help\n", error.c_str());
        return 2;
    }
    if (line->help || line->version) {
        std::fputs((line->help ? CommandLine::usage() : CommandLine::versionLine()).c_str(),
                   stdout);
        return 0;
    }
    engine::Application::quitOnTerminationSignals();
    auto owned = std::make_unique<GameRun>();
    GameRun& run = *owned;
    if (!line->replayFile.empty()) {
        try {
            run.replay = readKeptRun(line->replayFile);
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "pawtrials: %s\n", e.what());
            return 2;
        }
    }
    // A replay plays from a fresh save, as a level does the first time; the player's own
    // progress is never touched by watching a run.
    if ((line->headless || run.replay) && line->dataDir.empty()) {
        run.scratch.emplace();
        std::fprintf(stderr,
                     "pawtrials: no --data-dir: this run keeps its save and settings in %s, "
                     "removed when it ends\n",
                     run.scratch->path().c_str());
    }
    engine::EngineConfig config;
    config.registry = &gameClassRegistry();
    config.dataDir = run.scratch ? run.scratch->path().string() : line->dataDir;
    config.logFile = line->logFile;
    config.lockDataFolder = true;
    try {
        run.engine = std::make_unique<engine::Engine>(std::move(config));
    } catch (const engine::DataFolderInUse& e) {
        std::fprintf(stderr,
                     "pawtrials: %s; close it first, or give this game a folder of its own with "
                     "--data-dir DIR\n",
                     e.what());
        return 2;
    } catch (const std::runtime_error& e) {  // the log file
        std::fprintf(stderr, "pawtrials: %s\n", e.what());
        return 2;
    }
    engine::Engine& engine = *run.engine;
    engine.application().setPlatform(platformNamed(line->platform));
    engine::installPresentation(engine, line->headless ? engine::PresentationMode::Headless
                                                       : engine::PresentationMode::Window);
    if (!line->headless) {
        std::string error;
        const engine::WindowLook look{"Paw Trials", PAWTRIALS_APP_ID,
                                      engine.assets().find("icons/window.png")};
        const engine::RendererChoice renderer =
            line->renderer.value_or(PlayerSettings::rendererIn(engine.settings(), &engine.log()));
        run.window = engine::GameWindow::open(engine, look, renderer, error);
        if (!run.window) {
            std::fprintf(stderr,
                         "pawtrials: %s; run without a display with --headless --frames N\n",
                         error.c_str());
            return 2;
        }
        // A played game pauses and aims differently each time; headless runs and played-back
        // input tracks stay repeatable.
        if (line->inputFile.empty() && !run.replay) engine.random().setSeed(std::random_device{}());
    }
    try {
        engine.loadProjectSettings();
        engine::installPhysics(engine);
        engine::Input& input = engine::installInput(engine);
        engine::installFocusNavigation(engine);
        engine::installLocalServices(engine);
        PlayerSettings::read(engine, &engine.log()).applyTo(engine);
        // Board entries are proven by replaying their runs in another of this program; a
        // replay itself checks nothing (it would only start one more).
        if (!run.replay) RunCheck::install(engine, engine::ownProgram());
        ReplaySession::install(engine);
        BoardRunWatcher::install(engine);
        if (!run.replay) GhostRace::install(engine, line->headless);
        if (!line->posesFile.empty())
            run.poses = &engine.addSystem(std::make_unique<PoseTrace>(engine));
        if (run.replay) {
            startReplay(engine, *run.replay, line->replayFile);
            engine.system<engine::TrackPlayback>()->play(
                engine::InputScript::parse(run.replay->track, line->replayFile),
                [&game = engine] { game.application().quit(); });
            if (auto* notices = engine.system<engine::Notices>())
                notices->show("replay", std::numeric_limits<float>::max());
        }
        if (run.window) {
            run.inputFeed = std::make_unique<engine::SdlInputFeed>(input);
            run.window->addEventHandler(
                [&run](const SDL_Event& event) { run.inputFeed->handleEvent(event); });
        } else {
            engine.addSystem(std::make_unique<engine::ScriptedPointer>(
                input, *engine.system<engine::UiSystem>()));
        }
        if (!line->inputFile.empty()) {
            run.track = engine::InputScript::load(line->inputFile);
            // A window plays the track frame for frame, at its own steps, then the player plays.
            if (run.window)
                engine.system<engine::TrackPlayback>()->playThenHandBack(*run.track);
            else
                input.playScript(*run.track);
        }
        const auto gameView = [&game = engine] {
            const auto& target = game.system<engine::RenderSystem>()->target();
            return engine::Vec2{static_cast<float>(target.width()),
                                static_cast<float>(target.height())};
        };
        const engine::Vec2 trackSize{engine::headlessWidth, engine::headlessHeight};
        engine.addSystem(
            std::make_unique<engine::RunRecorder>(input, engine.time(), gameView, trackSize));
        const std::string scene = run.replay ? run.replay->level
                                  : line->scene.empty() && !engine.buildList().empty()
                                      ? engine.buildList().front()
                                      : line->scene;
        engine.loadScene(scene);
        if (!line->recordFile.empty())
            engine.addSystem(std::make_unique<engine::InputRecorder>(
                input, engine.time(), line->recordFile, scene, gameView, trackSize));
    } catch (const std::runtime_error& e) {  // scene, settings and input script errors
        std::fprintf(stderr, "pawtrials: %s\n", e.what());
        return 2;
    }
#ifdef __EMSCRIPTEN__
    // In a browser page the frames come from the browser's animation callback: main returns and
    // the run lives on in that callback.
    if (run.window) {
        engine::BrowserLoop::start(
            [kept = std::shared_ptr<GameRun>(std::move(owned))] { return kept->playFrame(); });
        return 0;
    }
#endif
    return run.play(*line);
}
