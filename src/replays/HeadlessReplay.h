#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

/// Replays a kept run in another of this program, headless, for `frames` frames, in a scratch
/// folder the caller owns: the child keeps its save and kept runs in `scratch/data`, its log in
/// `scratch/log.txt`, and what it prints goes to `scratch/output.txt`. Whole paths, so that no
/// word handed over can read as an option of its own. The child's exit status; throws
/// std::runtime_error when no child can be started.
int replayHeadless(const std::filesystem::path& game, const std::filesystem::path& runFile,
                   long frames, const std::filesystem::path& scratch,
                   const std::vector<std::string>& moreArguments = {},
                   std::chrono::milliseconds limit = std::chrono::hours(1));
