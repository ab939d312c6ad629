/*
 * Builds the argument list for a child run of the game, starts it, and hands back the child's exit
 * status.
 */
#include "replays/HeadlessReplay.h"

#include "platform/core/ChildProcess.h"

int replayHeadless(const std::filesystem::path& game, const std::filesystem::path& runFile,
                   long frames, const std::filesystem::path& scratch,
                   const std::vector<std::string>& moreArguments, std::chrono::milliseconds limit) {
    std::vector<std::string> arguments{"--headless",
                                       "--replay",
                                       std::filesystem::absolute(runFile).string(),
                                       "--frames",
                                       std::to_string(frames),
                                       "--data-dir",
                                       (scratch / "data").string(),
                                       "--log",
                                       (scratch / "log.txt").string()};
    // The caller's extra words go last, behind the fixed ones: for 4650 frames the list begins
    // `--headless --replay FILE --frames 4650`, and an empty `moreArguments` leaves it at that
    // fixed part.
    arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
    return engine::runChildProcess(game, arguments, scratch / "output.txt", limit);
}
