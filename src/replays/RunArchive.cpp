/*
 * Stores the best run of each level as one file in the "runs" folder of the engine's data folder,
 * and decides whether a stored run can still be played. A finished run is put together from the
 * recorder, the random seed and the active scene, then written only if it beats the file already
 * there. The archive object holds just a path and is made anew on request, so it follows the data
 * folder in use at that moment.
 */
#include "replays/RunArchive.h"

#include <algorithm>
#include <cctype>

#include "platform/core/ContentHash.h"
#include "platform/core/Engine.h"
#include "platform/core/FileAccess.h"
#include "platform/core/Scene.h"
#include "platform/input/RunRecorder.h"
#include "player/DefaultHeroChoice.h"

namespace {

constexpr const char* extension = ".track";

/// Level names that can name a file of the archive as they stand.
bool namesAFile(const std::string& level) {
    // With only letters, digits, '_' and '-' allowed, a level name cannot hold a dot or a
    // separator and so cannot point outside the folder. The unsigned char matters: isalnum is
    // undefined for negative values.
    return !level.empty() && level.size() <= 64 &&
           std::all_of(level.begin(), level.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

std::string readText(const std::filesystem::path& file) {
    const engine::FileAccess::Bytes bytes = engine::FileAccess::readAllBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

RunArchive::RunArchive(std::filesystem::path folder) : folder_(std::move(folder)) {}

RunArchive RunArchive::of(engine::Engine& engine) {
    return RunArchive(engine.application().persistentDataPath() / "runs");
}

std::filesystem::path RunArchive::fileOf(const std::string& level) const {
    // Does not check the name itself; best and keep do so before they touch the file.
    return folder_ / (level + extension);
}

std::optional<KeptRun> RunArchive::best(const std::string& level) const {
    const std::filesystem::path file = fileOf(level);
    // A name that fits no file and a level without a run both give none, whereas a file that
    // cannot be parsed throws KeptRunError.
    if (!namesAFile(level) || !engine::FileAccess::exists(file)) return std::nullopt;
    return KeptRun::parse(readText(file), file.string());
}

std::vector<KeptRun> RunArchive::all() const {
    std::vector<KeptRun> runs;
    std::error_code error;
    // With the error code, a folder that does not exist yet gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        if (entry.path().extension() != extension) continue;
        try {
            runs.push_back(KeptRun::parse(readText(entry.path()), entry.path().string()));
        } catch (const std::runtime_error&) {  // an unreadable file is no run
        }
    }
    // Levels sort as text, so "10" comes before "2".
    std::sort(runs.begin(), runs.end(),
              [](const KeptRun& a, const KeptRun& b) { return a.level < b.level; });
    return runs;
}

bool RunArchive::keep(const KeptRun& run, engine::ScoreOrder order) const {
    if (!namesAFile(run.level)) return false;
    try {
        // A run equal in score and time does not beat the kept one, so the older file stays.
        if (const auto kept = best(run.level); kept && !run.beats(*kept, order)) return false;
    } catch (const KeptRunError&) {  // a broken file gives way to a run that can be read
    }
    std::filesystem::create_directories(folder_);
    engine::FileAccess::removeStaleTemporariesOf(fileOf(run.level));
    engine::FileAccess::writeAllText(fileOf(run.level), run.text());
    return true;
}

std::string RunArchive::gameVersion() {
    return PAWTRIALS_VERSION;
}

std::string RunArchive::levelDataHash(engine::Engine& engine, const std::string& level) {
    const std::string file = engine.sceneFile(level);
    // An empty hash means the engine names no file for this level; whyItCannotPlay relies on that.
    if (file.empty()) return "";
    return engine::contentHash(readText(engine.assets().find(file)));
}

std::optional<KeptRun> RunArchive::finishedRun(engine::Engine& engine, std::int64_t score) {
    const auto* recorder = engine.system<engine::RunRecorder>();
    const std::string& level = engine.activeScene().name();
    if (!recorder || !namesAFile(level)) return std::nullopt;
    KeptRun run;
    run.level = level;
    run.hero = DefaultHeroChoice::heroFor(engine);
    run.seed = engine.random().seed();
    run.version = gameVersion();
    run.mapHash = levelDataHash(engine, level);
    run.score = score;
    run.frames = recorder->frames();
    run.seconds = recorder->seconds();
    // The start stays empty when the recorder's facts have no keys; the level's name serves as the
    // source in error messages.
    run.start = KeptRun::Start::read(recorder->startFacts(), level);
    run.track = recorder->track();
    return run;
}

std::optional<KeptRun> RunArchive::keepFinishedRun(engine::Engine& engine, std::int64_t score,
                                                   engine::ScoreOrder order) {
    std::optional<KeptRun> run = finishedRun(engine, score);
    // None here means no recorder or a level name unfit for a file.
    if (!run) return run;
    const RunArchive archive = of(engine);
    try {
        if (archive.keep(*run, order))
            engine.log().write("Run kept: runs/" + run->level + extension);
    } catch (const std::exception& e) {
        // A failed write is only logged, and the run is still returned, as it is when a better one
        // was already kept.
        engine.log().write(std::string("Run not kept: ") + e.what());
    }
    return run;
}

std::string RunArchive::whyItCannotPlay(engine::Engine& engine, const KeptRun& run) {
    if (run.version != gameVersion())
        return "the run was played in version " + run.version + " of the game, this is " +
               gameVersion();
    const std::string hash = levelDataHash(engine, run.level);
    // Tested before the comparison, or a level that does not exist would be reported as changed.
    if (hash.empty()) return "there is no level '" + run.level + "'";
    if (hash != run.mapHash)
        return "level " + run.level + " has changed since the run was played (its data differs)";
    return "";
}
