/*
 * Gives the leaderboard service a callback that reads a run file, parses it into a KeptRun and
 * passes that to ReplaySession::watch.
 */
#include "replays/BoardRunWatcher.h"

#include "platform/core/Engine.h"
#include "platform/core/FileAccess.h"
#include "platform/services/LeaderboardService.h"
#include "platform/ui/Notices.h"
#include "replays/ReplaySession.h"

namespace {

/// The menu, where the boards are opened.
constexpr const char* boardsScene = "Menu";

}  // namespace

void BoardRunWatcher::install(engine::Engine& engine) {
    auto* boards = engine.system<engine::LeaderboardService>();
    if (!boards) return;
    boards->setRunWatcher([&engine](const std::filesystem::path& file) {
        KeptRun run;
        // Reading and parsing share one try, so a runtime error from either ends in the same
        // notice and returns before an unfilled run could be watched.
        try {
            const engine::FileAccess::Bytes bytes = engine::FileAccess::readAllBytes(file);
            run = KeptRun::parse(std::string(bytes.begin(), bytes.end()), file.string());
        } catch (const std::runtime_error& e) {
            engine::Notices::tell(engine, std::string("This run cannot be played: ") + e.what());
            return;
        }
        ReplaySession::watch(engine, run, {boardsScene, "", ""});
    });
}
