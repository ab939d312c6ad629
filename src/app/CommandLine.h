#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenshotPlan.h"
#include "platform/window/GameWindow.h"

/// The game's command line:
///   pawtrials [--scene NAME] [--data-dir DIR] [--platform desktop|android|iphone|web]
///             [--record FILE | --input FILE] [--frames N] [--renderer auto|gpu|software]
///   pawtrials --headless --scene NAME --frames N [--input FILE] [--log FILE] [--data-dir DIR]
///             [--screenshot FILE --at FRAME]... [--screenshot-every N --out DIR]
///   pawtrials --replay FILE [--headless --frames N [--poses FILE]] [--data-dir DIR]
///   pawtrials --help | --version
/// Every option but --screenshot and --at may be given once; --help (or --version) anywhere asks
/// for the usage (or the version) alone.
struct CommandLine {
    bool headless = false;
    std::string scene;       ///< empty: the first scene of the build list
    long frames = -1;        ///< frames to run (headless: needed; a window: -1 runs until closed)
    std::string logFile;     ///< empty: the log goes to stderr
    std::string inputFile;   ///< a scripted input track (a window plays it, then hands over)
    std::string recordFile;  ///< window: where the player's input is written as a track
    std::string replayFile;  ///< a kept run to watch (window) or check (headless), in its level
    std::string posesFile;   ///< headless replay: where the hero's pose of every frame is written
    std::string dataDir;     ///< empty: the standard persistent-data folder
#ifdef __EMSCRIPTEN__
    std::string platform = "web";  // the web build's page
#else
    std::string platform = "desktop";
#endif
    /// Window runs; none given: the player's setting (auto by default).
    std::optional<engine::RendererChoice> renderer;
    bool help = false;
    bool version = false;
    ScreenshotPlan screenshots;  ///< headless only

    /// Parses argv; on a bad command line returns nothing and sets error to a one-line reason
    /// that names the value at fault.
    static std::optional<CommandLine> parse(const std::vector<std::string>& args,
                                            std::string& error);
    static std::string usage();
    /// "pawtrials 1.2.3": what --version prints.
    static std::string versionLine();

  private:
    static bool takesValue(const std::string& option);
    /// Takes an option's value; false with error set when the value is wrong for it.
    bool readOption(const std::string& option, const std::string& text, std::string& error);
    bool readScreenshotOption(const std::string& option, const std::string& text,
                              std::string& error);
    /// What is wrong with the options taken together, or an empty string.
    std::string problem() const;
};
