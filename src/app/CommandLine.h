#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenshotPlan.h"

/// The game's command line:
///   pawtrials [--scene NAME] [--data-dir DIR] [--platform desktop|android|iphone] [--record FILE]
///   pawtrials --headless --scene NAME --frames N [--input FILE] [--log FILE] [--data-dir DIR]
///             [--screenshot FILE --at FRAME]... [--screenshot-every N --out DIR]
struct CommandLine {
    bool headless = false;
    std::string scene;       ///< empty: the first scene of the build list
    long frames = -1;        ///< headless: frames to run
    std::string logFile;     ///< empty: the log goes to stderr
    std::string inputFile;   ///< headless: a scripted input track; empty: no input
    std::string recordFile;  ///< window: where the player's input is written as a track
    std::string dataDir;     ///< empty: the standard persistent-data folder
    std::string platform = "desktop";
    bool help = false;
    ScreenshotPlan screenshots;  ///< headless only

    /// Parses argv; on a bad command line returns nothing and sets error to a one-line reason.
    static std::optional<CommandLine> parse(const std::vector<std::string>& args,
                                            std::string& error);
    static std::string usage();

  private:
    /// Reads the option at args[i] if it is a screenshot option (advancing i past its value);
    /// returns false with error set on a bad one, true otherwise (also when not one of them).
    static bool readScreenshotOption(const std::vector<std::string>& args, size_t& i,
                                     CommandLine& line, std::string& error, bool& matched);
};
