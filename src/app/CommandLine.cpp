#include "app/CommandLine.h"

#include <charconv>

namespace {

/// A whole number of at least `least` from text, or -1.
long wholeNumber(const std::string& text, long least) {
    long value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= least ? value : -1;
}

}  // namespace

bool CommandLine::readScreenshotOption(const std::vector<std::string>& args, size_t& i,
                                       CommandLine& line, std::string& error, bool& matched) {
    const std::string& arg = args[i];
    matched =
        arg == "--screenshot" || arg == "--at" || arg == "--screenshot-every" || arg == "--out";
    if (!matched) return true;
    if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        error = arg + " needs a value";
        return false;
    }
    const std::string& text = args[++i];
    if (arg == "--screenshot") {
        line.screenshots.addShot(text);
    } else if (arg == "--at") {
        const long frame = wholeNumber(text, 0);
        if (frame < 0)
            error = "--at takes a frame number (0 or more), not '" + text + "'";
        else if (!line.screenshots.setLastShotFrame(frame))
            error = "--at follows --screenshot FILE";
    } else if (arg == "--screenshot-every") {
        const long every = wholeNumber(text, 1);
        if (every < 0)
            error = "--screenshot-every takes a number of frames (1 or more), not '" + text + "'";
        else
            line.screenshots.setEvery(every);
    } else {
        line.screenshots.setFolder(text);
    }
    return error.empty();
}

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        bool screenshotOption = false;
        if (!readScreenshotOption(args, i, line, error, screenshotOption)) return std::nullopt;
        if (screenshotOption) continue;
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--scene") {
            if (!value(line.scene)) return std::nullopt;
        } else if (arg == "--log") {
            if (!value(line.logFile)) return std::nullopt;
        } else if (arg == "--input") {
            if (!value(line.inputFile)) return std::nullopt;
        } else if (arg == "--record") {
            if (!value(line.recordFile)) return std::nullopt;
        } else if (arg == "--data-dir") {
            if (!value(line.dataDir)) return std::nullopt;
        } else if (arg == "--platform") {
            if (!value(line.platform)) return std::nullopt;
            if (line.platform != "desktop" && line.platform != "android" &&
                line.platform != "iphone") {
                error = "--platform takes desktop, android or iphone, not '" + line.platform + "'";
                return std::nullopt;
            }
        } else if (arg == "--frames") {
            if (!value(text)) return std::nullopt;
            const auto [end, ec] =
                std::from_chars(text.data(), text.data() + text.size(), line.frames);
            if (ec != std::errc() || end != text.data() + text.size() || line.frames < 0) {
                error = "--frames takes a whole number of frames, not '" + text + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    if (!line.inputFile.empty() && !line.headless) {
        error = "--input plays a scripted track in a headless run only (add --headless)";
        return std::nullopt;
    }
    if (!line.recordFile.empty() && line.headless) {
        error = "--record writes what the player does in the window (leave out --headless)";
        return std::nullopt;
    }
    if (line.headless && line.frames < 0 && !line.help) {
        error = "--headless needs --frames N";
        return std::nullopt;
    }
    if (!line.screenshots.empty() && !line.headless) {
        error = "screenshots are taken in headless runs: add --headless --frames N";
        return std::nullopt;
    }
    if (const std::string problem = line.screenshots.problem(); !problem.empty()) {
        error = problem;
        return std::nullopt;
    }
    return line;
}

std::string CommandLine::usage() {
    return "usage: pawtrials [--scene NAME] [--data-dir DIR] [--platform desktop|android|iphone]\n"
           "                 [--record FILE]\n"
           "       pawtrials --headless --scene NAME --frames N [--input FILE] [--log FILE]\n"
           "                 [--data-dir DIR] [--screenshot FILE --at FRAME]...\n"
           "                 [--screenshot-every N --out DIR]\n";
}
