/*
 * Takes the player out of their game, plays a kept run, and brings them back, as a cycle of
 * stages: Idle, Leaving, Playing, Returning, Idle. Scene loads drive it: start and end each load
 * the empty scene, and sceneLoaded does the swap once that scene is up. enterRun puts aside the
 * player's data folder, seed and data controller, and leaveRun restores them, so the two must stay
 * mirror images. While a run plays, endFrame watches for the moment to leave.
 */
#include "replays/ReplaySession.h"

#include <limits>

#include "core/DataCtrl.h"
#include "core/StoredSettingNames.h"
#include "platform/core/Engine.h"
#include "platform/core/FileAccess.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/TrackPlayback.h"
#include "platform/ui/Notices.h"
#include "platform/ui/UiSystem.h"
#include "replays/RunArchive.h"

namespace {

constexpr const char* banner = "replay";
/// The scene between the player's game and the run, so that each goes down on its own files.
constexpr const char* betweenScene = "Empty";
constexpr const char* controlsTemplate = "replay_controls";
constexpr const char* controlsBar = "Bar";
/// How long the watched run's results stay before the player comes back (its stars take ~3 s).
constexpr double resultsSeconds = 5;
/// Frames past the run's own end after which a replay without its results gives up (10 s).
constexpr long overrunFrames = 600;

}  // namespace

ReplaySession::ReplaySession(engine::Engine& engine) : engine_(engine) {}

ReplaySession::~ReplaySession() = default;

ReplaySession& ReplaySession::install(engine::Engine& engine) {
    return engine.addSystem(std::make_unique<ReplaySession>(engine));
}

ReplaySession* ReplaySession::of(engine::Engine& engine) {
    return engine.system<ReplaySession>();
}

std::string ReplaySession::watch(engine::Engine& engine, const KeptRun& run, Return back) {
    ReplaySession* session = of(engine);
    // A game without the session gets a reason as well, so one path both shows a refusal and
    // returns it.
    const std::string why = session ? session->start(run, std::move(back))
                                    : std::string("this game cannot play runs back");
    if (!why.empty()) engine::Notices::tell(engine, "This run cannot be played: " + why);
    return why;
}

bool ReplaySession::watching(engine::Engine& engine) {
    const ReplaySession* session = of(engine);
    return session && session->stage_ != Stage::Idle;
}

std::string ReplaySession::start(const KeptRun& run, Return back) {
    // Every refusal comes before the first member is changed, so a run that cannot play leaves
    // lastWatched and lastReturn as they were.
    if (stage_ != Stage::Idle) return "a run is playing already";
    if (std::string why = RunArchive::whyItCannotPlay(engine_, run); !why.empty()) return why;
    auto* playback = engine_.system<engine::TrackPlayback>();
    if (!playback) return "this game has no input to play runs back on";
    try {
        // The parsed script is thrown away: this only finds a broken track while the player's
        // level is still up. enterRun parses it again with no catch around it.
        engine::InputScript::parse(run.track, run.level + ".track");
    } catch (const engine::InputScriptError& e) {
        return std::string("its track cannot be read (") + e.what() + ")";
    }
    run_ = run;
    back_ = std::move(back);
    stage_ = Stage::Leaving;
    // A countdown left from the last replay would end this one as soon as it played.
    returnIn_.reset();
    engine_.log().write("Replay of level " + run.level + ": score " + std::to_string(run.score) +
                        ", " + run.hero);
    engine_.loadScene(betweenScene);
    return "";
}

void ReplaySession::enterRun() {
    scratch_ = std::make_unique<engine::ScratchFolder>();
    // The player's folder has to be noted before the switch below, since leaveRun goes back to it.
    playerFolder_ = engine_.application().persistentDataPath();
    const std::filesystem::path settings = playerFolder_ / "settings.json";
    if (engine::FileAccess::exists(settings))
        engine::FileAccess::copy(settings, scratch_->path() / "settings.json");
    engine_.switchDataFolder(scratch_->path());
    // The checkpoint and hero are changed only after the switch, so that the changes fall on the
    // copied settings and not on the player's.
    storedSetting::forgetCheckpoint(engine_.settings());
    engine_.settings().setString(storedSetting::selectedPlayer, run_->hero);
    playerSeed_ = engine_.random().seed();
    engine_.random().setSeed(run_->seed);
    // The level's own data controller takes over, reading the fresh save a first run has.
    playerData_ = DataCtrl::instance;
    DataCtrl::instance = nullptr;

    auto& playback = *engine_.system<engine::TrackPlayback>();
    playback.play(engine::InputScript::parse(run_->track, run_->level + ".track"),
                  [this] { end(); });
    // The longest time a float can hold keeps the banner up until leaveRun hides it.
    if (auto* notices = engine_.system<engine::Notices>())
        notices->show(banner, std::numeric_limits<float>::max());
    // The stage is set ahead of the load, because sceneLoaded places the controls only when it
    // finds Playing.
    stage_ = Stage::Playing;
    engine_.loadScene(run_->level);
}

void ReplaySession::leaveRun() {
    // The replay's controller goes before the player's is put back; the other way round, this
    // would destroy the player's own.
    if (DataCtrl::instance) engine_.destroy(DataCtrl::instance->gameObject());
    DataCtrl::instance = playerData_;
    playerData_ = nullptr;
    // The engine must be off the scratch folder before scratch_ is released below.
    engine_.switchDataFolder(playerFolder_);
    engine_.random().setSeed(playerSeed_);
    scratch_.reset();
    if (auto* notices = engine_.system<engine::Notices>()) notices->hide(banner);
    // Idle comes before the load so that sceneLoaded takes the player's scene for an ordinary one.
    stage_ = Stage::Idle;
    engine_.log().write("Replay ended: back to " + back_.scene);
    if (back_.showing.empty())
        engine_.loadScene(back_.scene);
    else
        engine_.loadSceneShowing(back_.scene, back_.showing);
}

void ReplaySession::placeControls() {
    engine::GameObject& controls =
        engine_.instantiate(engine_.templates().get(controlsTemplate), {});
    auto* ui = engine_.system<engine::UiSystem>();
    engine::GameObject* bar = controls.transform().findPath(controlsBar)
                                  ? &controls.transform().findPath(controlsBar)->gameObject()
                                  : nullptr;
    if (!ui || !bar) return;
    // The filter outlives this call, so it holds a Ref and tests it each time: once the bar is
    // gone it answers false for any point.
    const engine::Ref<engine::GameObject> held(bar);
    engine_.system<engine::TrackPlayback>()->setPointerFilter(
        [ui, held](engine::Vec2 point) { return held && ui->screenRect(*held).contains(point); });
}

void ReplaySession::resultsReached(int score) {
    // Results of an ordinary play, or of a replay already on its way out, start no countdown.
    if (stage_ != Stage::Playing) return;
    engine_.log().write("Replay reached its results: score " + std::to_string(score) +
                        " (the run kept " + std::to_string(run_->score) + ")");
    returnIn_ = resultsSeconds;
}

void ReplaySession::end() {
    // Several paths lead here, among them the countdown, the overrun and a change of scene; the
    // first moves the stage on and later calls do nothing.
    if (stage_ != Stage::Playing) return;
    engine_.system<engine::TrackPlayback>()->stop();
    stage_ = Stage::Returning;
    engine_.loadScene(betweenScene);
}

void ReplaySession::sceneLoaded(const engine::Scene& scene) {
    const bool between = scene.name() == betweenScene;
    switch (stage_) {
        case Stage::Leaving:
            // Loads of other scenes are passed over, since the swap must wait until the level is
            // down.
            if (between) enterRun();
            break;
        case Stage::Playing:
            // The level loads again after a death: the run goes on from its checkpoint.
            if (scene.name() == run_->level) {
                placeControls();
            } else {
                engine_.log().write("Replay left its level for " + scene.name());
                end();
            }
            break;
        case Stage::Returning:
            if (between) leaveRun();
            break;
        case Stage::Idle:
            break;
    }
}

// Real time: a challenge's results panel holds the game's clock.
void ReplaySession::endFrame() {
    if (stage_ != Stage::Playing) return;
    // Once the results are in, only the countdown counts; the overrun check below is skipped.
    if (returnIn_) {
        *returnIn_ -= engine_.time().unscaledDeltaTime;
        if (*returnIn_ <= 0) end();
        return;
    }
    // A run that plays on well past its own end without its results has gone off its way.
    const auto* playback = engine_.system<engine::TrackPlayback>();
    // A run of 4650 frames is given up at frame 5251, the first past 4650 + 600.
    if (playback && playback->framesPlayed() > run_->frames + overrunFrames) {
        engine_.log().write("Replay went off its run: no results by frame " +
                            std::to_string(playback->framesPlayed()));
        end();
    }
}
