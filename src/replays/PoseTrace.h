#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/System.h"
#include "platform/core/Vec.h"

namespace engine {
class Engine;
}

/// Where the hero stood in one frame of a run, and how it looked.
struct Pose {
    engine::Vec2 position;
    bool flipX = false;
    /// The hero's sprite, "SHEET:FRAME" (Sprite::name).
    std::string sprite;
};

/// The hero's pose in every frame of the level being played, frames counted from its load:
/// what a headless replay of a kept run writes (`--poses FILE`) for the ghost to run on. One
/// line a frame, "X Y FLIP SPRITE" (FLIP 0 or 1), the first line the level's first frame; a
/// frame without a hero repeats the pose before it. An engine System of the game.
class PoseTrace : public engine::System {
  public:
    explicit PoseTrace(engine::Engine& engine) : engine_(engine) {}

    void sceneLoaded(const engine::Scene& scene) override;
    void endFrame() override;

    /// The poses so far as the file holds them.
    std::string text() const;
    /// Reads a trace's text; throws std::runtime_error naming `source` and the line at fault.
    static std::vector<Pose> parse(std::string_view text, const std::string& source);

  private:
    engine::Engine& engine_;
    std::vector<Pose> poses_;
    bool levelLoaded_ = false;
};
