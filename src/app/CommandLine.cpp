#include "app/CommandLine.h"

#include <charconv>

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
    if (line.headless && line.frames < 0 && !line.help) {
        error = "--headless needs --frames N";
        return std::nullopt;
    }
    return line;
}

std::string CommandLine::usage() {
    return "usage: pawtrials [--scene NAME] [--data-dir DIR] [--platform desktop|android|iphone]\n"
           "       pawtrials --headless --scene NAME --frames N [--input FILE] [--log FILE]\n"
           "                 [--data-dir DIR]\n";
}
