#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Runs a program as a child process and waits for it to end: the program by its full path
/// (never looked up on PATH) with its arguments as they are, each one word (no shell reads
/// them), its input empty and its output and errors written to `output`, in a process group of
/// its own. Returns its exit status (128 + the signal for one killed by a signal); throws
/// std::runtime_error when it cannot be started (no such program, a platform without processes:
/// the browser), and when it runs longer than `limit` (it is killed then).
int runChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    const std::filesystem::path& output,
                    std::chrono::milliseconds limit = std::chrono::hours(1));
/// The running program's own file (to start another of itself); empty where it cannot be known.
std::filesystem::path ownProgram();

}  // namespace engine
