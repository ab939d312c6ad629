/*
 * Turns the program's arguments into one CommandLine value, or into a one-line reason why they
 * don't fit. parse walks the arguments from left to right; readOption stores each value and hands
 * the names it does not know to readScreenshotOption, which fills the ScreenshotPlan. Checks on a
 * single value happen while reading, but rules between options wait for problem, which runs after
 * the last argument because options may come in different orders. The reason travels in the
 * caller's error string, and an empty string stands for success, so parse has to be called with
 * error empty.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>

namespace {

/// Options that may be given more than once: one picture each.
bool repeatable(const std::string& option) {
    return option == "--screenshot" || option == "--at";
}

/// A whole number of at least `least` from text, or -1.
long wholeNumber(const std::string& text, long least) {
    long value = -1;
    // from_chars skips no blanks and takes no plus sign, and it stops at the first character that
    // is no digit. For "12x" it reads 12 but end points at the x, so the result is -1; a number
    // too large for long sets ec and gives -1 as well.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= least ? value : -1;
}

bool isFolder(const std::string& path) {
    std::error_code error;
    // With the error_code overload a path that is missing or can't be examined counts as no folder
    // instead of throwing.
    return std::filesystem::is_directory(path, error);
}

bool existsAsSomethingElse(const std::string& path) {
    std::error_code error;
    // An empty path does not exist, so a command line without --data-dir passes this test.
    return std::filesystem::exists(path, error) && !isFolder(path);
}

/// The nearest folder above path that exists as something other than a folder (no folder can
/// be made below it), or an empty string.
std::string fileAbove(const std::string& path) {
    std::error_code error;
    // A relative path such as a/b/c is tried as a/b, then a, and ends at the empty path. A root is
    // its own parent, so without the break below the loop could stay there forever.
    for (auto above = std::filesystem::path(path).parent_path(); !above.empty();
         above = above.parent_path()) {
        // The first ancestor that exists settles the answer, since whatever lies above it must be
        // a folder. With save/old/x where save is a file, save/old does not exist and save is
        // returned.
        if (std::filesystem::exists(above, error)) return isFolder(above) ? "" : above.string();
        if (above == above.parent_path()) break;
    }
    return "";
}

}  // namespace

bool CommandLine::readScreenshotOption(const std::string& option, const std::string& text,
                                       std::string& error) {
    if (option == "--screenshot") {
        screenshots.addShot(text);
    } else if (option == "--at") {
        // A frame belongs to the --screenshot last read before it, so order matters: "--screenshot
        // a.png --at 5 --screenshot b.png --at 9" gives a.png frame 5 and b.png frame 9. A second
        // --at after the same picture is refused by setLastShotFrame.
        const long frame = wholeNumber(text, 0);
        if (frame < 0)
            error = "--at takes a frame number (0 or more), not '" + text + "'";
        else if (!screenshots.setLastShotFrame(frame))
            error = "--at follows --screenshot FILE";
    } else if (option == "--screenshot-every") {
        const long every = wholeNumber(text, 1);
        if (every < 0)
            error = "--screenshot-every takes a number of frames (1 or more), not '" + text + "'";
        else
            screenshots.setEvery(every);
    } else {
        // Only --out is left here, because parse lets through just the names in takesValue and the
        // other ones have branches of their own. A name added to takesValue without a branch would
        // end up here and set the folder.
        screenshots.setFolder(text);
    }
    return error.empty();
}

bool CommandLine::readOption(const std::string& option, const std::string& text,
                             std::string& error) {
    if (option == "--scene") {
        scene = text;
    } else if (option == "--log") {
        logFile = text;
    } else if (option == "--input") {
        inputFile = text;
    } else if (option == "--record") {
        recordFile = text;
    } else if (option == "--replay") {
        replayFile = text;
    } else if (option == "--poses") {
        posesFile = text;
    } else if (option == "--data-dir") {
        dataDir = text;
    } else if (option == "--platform") {
        platform = text;
        if (platform != "desktop" && platform != "android" && platform != "iphone" &&
            platform != "web")
            error = "--platform takes desktop, android, iphone or web, not '" + platform + "'";
    } else if (option == "--renderer") {
        // An unknown name leaves the optional empty, which is the test for the error on the next
        // line.
        renderer = engine::rendererChoiceNamed(text);
        if (!renderer) error = "--renderer takes auto, gpu or software, not '" + text + "'";
    } else if (option == "--frames") {
        // The -1 of a bad number equals the "not given" default, so it has to be reported here;
        // later checks could not tell the two apart.
        frames = wholeNumber(text, 1);
        if (frames < 0)
            error = "--frames takes a positive whole number of frames, not '" + text + "'";
    } else {
        return readScreenshotOption(option, text, error);
    }
    return error.empty();
}

bool CommandLine::takesValue(const std::string& option) {
    // Names that consume the argument after them. --headless is missing on purpose: parse handles
    // it before asking here, and a name in neither place is an unknown option.
    static const std::set<std::string> withValues{
        "--scene",    "--log",    "--input",      "--record", "--replay",           "--data-dir",
        "--platform", "--frames", "--screenshot", "--at",     "--screenshot-every", "--out",
        "--renderer", "--poses"};
    return withValues.contains(option);
}

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine line;
    // The fold compares an argument with each name passed in, so given("--help", "-h") is true
    // when either one occurs at some position.
    const auto given = [&args](auto... names) {
        return std::find_if(args.begin(), args.end(), [&](const std::string& a) {
                   return ((a == names) || ...);
               }) != args.end();
    };
    // Looked up before the options are read, so help is shown even when the rest of the line is
    // wrong or when it stands where a value should be, as in "--scene --help". When both are asked
    // for, help wins over version.
    line.help = given("--help", "-h");
    line.version = !line.help && given("--version");
    if (line.help || line.version) return line;
    std::set<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // insert reports false in second when the name is already in the set. --headless passes
        // through here too, so it can't be repeated either.
        if (!repeatable(option) && !seen.insert(option).second) {
            error = option + " is given twice";
            return std::nullopt;
        }
        if (option == "--headless") {
            line.headless = true;
            continue;
        }
        if (!takesValue(option)) {
            error = "unknown option '" + option + "'";
            return std::nullopt;
        }
        // The bounds test must come first, as the other two read args[i + 1]. A value that starts
        // with two dashes is taken for the next option: "--scene --headless" reports that --scene
        // needs a value. A single dash passes, so "--frames -5" reaches the number check, whose
        // message names -5.
        if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
            error = option + " needs a value";
            return std::nullopt;
        }
        // ++i steps over the value, so the next turn of the loop starts at the following option.
        if (!line.readOption(option, args[++i], error)) return std::nullopt;
    }
    error = line.problem();
    if (!error.empty()) return std::nullopt;
    return line;
}

// Reports the first rule broken, and later rules lean on earlier ones: once the headless tests
// have passed, a plan with pictures implies a headless run, and a headless run has a frame count
// of at least 1.
std::string CommandLine::problem() const {
    if (!recordFile.empty() && headless)
        return "--record writes what the player does in the window (leave out --headless)";
    if (!replayFile.empty() && (!inputFile.empty() || !scene.empty() || !recordFile.empty()))
        return "--replay plays a kept run in its own level on its own track (leave out --scene, "
               "--input and --record)";
    if (!posesFile.empty() && (replayFile.empty() || !headless))
        return "--poses writes the hero's poses of a kept run played headless (add --headless "
               "--replay FILE)";
    if (headless && frames < 0) return "--headless needs --frames N";
    if (!screenshots.empty() && !headless)
        return "screenshots are taken in headless runs: add --headless --frames N";
    // Completeness comes before reach: a shot still lacking its --at has frame -1, which beyond
    // would let pass. A lone --out is caught here too, since it leaves screenshots.empty() true.
    if (std::string plan = screenshots.problem(); !plan.empty()) return plan;
    if (std::string late = screenshots.beyond(frames); !late.empty()) return late;
    if (existsAsSomethingElse(dataDir))
        return "--data-dir '" + dataDir + "' is a file, not a folder";
    if (std::string file = fileAbove(dataDir); !file.empty())
        return "--data-dir '" + dataDir + "' lies below '" + file + "', a file, not a folder";
    return {};
}

std::string CommandLine::usage() {
    return "usage: pawtrials [--scene NAME] [--data-dir DIR] [--platform "
           "desktop|android|iphone|web]\n"
           "                 [--record FILE | --input FILE] [--frames N]\n"
           "                 [--renderer auto|gpu|software]\n"
           "       pawtrials --headless --scene NAME --frames N [--input FILE] [--log FILE]\n"
           "                 [--data-dir DIR] [--screenshot FILE --at FRAME]...\n"
           "                 [--screenshot-every N --out DIR]\n"
           "       pawtrials --replay FILE [--headless --frames N [--poses FILE]] [--data-dir "
           "DIR]\n"
           "       pawtrials --help | --version\n"
           "--replay plays a kept run (runs/LEVEL.track beside the save) in its level: in the\n"
           "window Space pauses, 1, 2 and 4 set the speed, Escape ends it.\n"
           "In a window, --input FILE plays the track frame for frame (Space pauses, 1, 2, 4 set\n"
           "the speed, Escape hands over early), then the game is the player's.\n"
           "A window run ends after --frames N frames when given. A headless run without\n"
           "--data-dir keeps its save and settings in a temporary folder, removed at its end.\n"
           "--renderer auto (the default) draws on the GPU when there is a real one and else\n"
           "with the game's own software drawing; gpu and software choose one.\n";
}

std::string CommandLine::versionLine() {
    return std::string("pawtrials ") + PAWTRIALS_VERSION + "\n";
}
