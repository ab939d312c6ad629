#pragma once
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

/// A picture as SDL_image loaded it (RGBA32), or empty.
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A pixel's colour, 0..255 a channel.
struct Rgb {
    int r, g, b;
    friend std::ostream& operator<<(std::ostream& out, Rgb c) {
        return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

inline Rgb pixel(const SDL_Surface& picture, int x, int y) {
    const auto* row = static_cast<const Uint8*>(picture.pixels) + y * picture.pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2]};
}

/// A PNG as RGBA32, or an empty surface when it cannot be read.
inline Surface loadPicture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return Surface(nullptr, SDL_FreeSurface);
    Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    SDL_FreeSurface(loaded);
    return rgba;
}

/// Where a level's camera holds the hero it follows on the 1280 × 720 view (64 pixels a unit):
/// 3 units left of the centre and 1.125 below it, the middle of the standing hero's body.
inline constexpr int heroScreenX = 448, heroScreenY = 432;

/// The text of an input track kept in tests/e2e/fixtures.
inline std::string fixtureTrack(const std::string& name) {
    std::ifstream in(std::string(testPaths::testDir()) + "/e2e/fixtures/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Whether a run's log holds every one of `stages`, in this order, each on a line after the one
/// before (a stage named twice must be logged twice).
inline testing::AssertionResult passesThrough(const std::vector<std::string>& lines,
                                              const std::vector<std::string>& stages) {
    auto at = lines.begin();
    for (const std::string& stage : stages) {
        at = std::find(at, lines.end(), stage);
        if (at == lines.end())
            return testing::AssertionFailure() << "the run never reached: " << stage;
        ++at;
    }
    return testing::AssertionSuccess();
}

/// One headless run of the built game from a scene (none: the game's own first scene), on a
/// scripted input track, in a folder of its own (its data folder, the track, the log and a
/// screenshot at each frame asked for): the real game as end-to-end tests play it.
/// `settings`, when given, is the text of the stored settings the run starts with (a
/// checkpoint, the chosen hero).
class ScriptedRun {
  public:
    ScriptedRun(const std::string& scene, int frames, const std::string& track,
                const std::vector<int>& screenshotFrames, const std::string& settings = "") {
        std::ofstream(folder_ / "track.txt") << track;
        if (!settings.empty()) {
            std::filesystem::create_directories(dataFolder());
            std::ofstream(dataFolder() / "settings.json") << settings;
        }
        std::string shots;
        for (int frame : screenshotFrames)
            shots += " --screenshot " + shot(frame).string() + " --at " + std::to_string(frame);
        const std::string from = scene.empty() ? "" : " --scene " + scene;
        result_ =
            runGame("--headless" + from + " --frames " + std::to_string(frames) + " --data-dir " +
                    (folder_ / "data").string() + " --input " + (folder_ / "track.txt").string() +
                    " --log " + (folder_ / "log.txt").string() + shots);
    }

    const GameRun& result() const { return result_; }
    /// The run's data folder: its save file and settings.
    std::filesystem::path dataFolder() const { return folder_ / "data"; }
    /// The run's save file as `pawtrials-save dump` prints it; null, and a failure of the test,
    /// when it cannot be read.
    nlohmann::json savedGame() const {
        const GameRun dump =
            runProgram("pawtrials-save", "dump " + (dataFolder() / "game.dat").string());
        if (dump.exitCode != 0) {
            ADD_FAILURE() << "no save to read: " << dump.output;
            return nullptr;
        }
        return nlohmann::json::parse(dump.output);
    }
    std::vector<std::string> logLines() const {
        std::ifstream in(folder_ / "log.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    /// The screenshot after `frame` frames; empty, and a failure of the test, when there is none.
    Surface picture(int frame) const {
        Surface s = loadPicture(shot(frame));
        if (!s) ADD_FAILURE() << "no screenshot of frame " << frame << ": " << result_.output;
        return s;
    }

  private:
    std::filesystem::path shot(int frame) const {
        return folder_ / ("frame" + std::to_string(frame) + ".png");
    }

    TempFolder folder_;
    GameRun result_;
};
