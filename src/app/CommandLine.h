#pragma once
#include <optional>
#include <string>
#include <vector>

/// The game's command line:
///   pawtrials [--scene NAME] [--data-dir DIR] [--platform desktop|android|iphone]
///   pawtrials --headless --scene NAME --frames N [--input FILE] [--log FILE] [--data-dir DIR]
struct CommandLine {
    bool headless = false;
    std::string scene;      ///< empty: the first scene of the build list
    long frames = -1;       ///< headless: frames to run
    std::string logFile;    ///< empty: the log goes to stderr
    std::string inputFile;  ///< headless: a scripted input track; empty: no input
    std::string dataDir;    ///< empty: the standard persistent-data folder
    std::string platform = "desktop";
    bool help = false;

    /// Parses argv; on a bad command line returns nothing and sets error to a one-line reason.
    static std::optional<CommandLine> parse(const std::vector<std::string>& args,
                                            std::string& error);
    static std::string usage();
};
