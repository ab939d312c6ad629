#pragma once

namespace engine {

/// The engine's clock. Components read time only through this, never through a system clock.
struct GameTime {
    /// Fixed length of one physics step, in seconds of game time.
    static constexpr float fixedStep = 0.02f;
    /// Most physics steps one frame may run to catch up; the rest of the backlog is dropped.
    static constexpr int maxPhysicsStepsPerFrame = 8;

    /// Game time since the engine started (scaled), in seconds.
    double time = 0;
    /// Game time of the current frame (scaled); inside a physics step, fixedStep.
    float deltaTime = 0;
    /// Real length of the current frame.
    float unscaledDeltaTime = 0;
    /// 0 stops game time: timers, routines, tweens and physics. Set it through Engine or here.
    float timeScale = 1;
    /// Frames run so far.
    long frameCount = 0;
};

}  // namespace engine
