#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include "support/TestPaths.h"

/// What a run of the game executable ended with.
struct GameRun {
    int exitCode;
    std::string output;  // stdout and stderr
};

/// Runs a built executable ("pawtrials", "pawtrials-save") with arguments (no shell
/// metacharacters in them) and collects what it printed.
inline GameRun runProgram(const std::string& program, const std::string& arguments) {
    const std::string command =
        std::string(testPaths::binaryDir()) + "/" + program + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

/// Runs the game executable.
inline GameRun runGame(const std::string& arguments) {
    return runProgram("pawtrials", arguments);
}
