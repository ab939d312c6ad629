#pragma once

namespace engine {

/// An engine subsystem (physics, input, drawing, audio) that the frame loop drives at fixed
/// points. Owned by the Engine; added once at start-up.
class System {
  public:
    virtual ~System() = default;
    /// Before anything else of a frame (input is latched here).
    virtual void beginFrame() {}
    /// After every component's onPhysicsStep, once per fixed step (physics simulates here and
    /// delivers its events).
    virtual void physicsStep(float /*step*/) {}
    /// After frame steps, delayed calls, routines and tweens (animators, particles, audio).
    virtual void lateFrame() {}
    /// After the frame's removals and scene load.
    virtual void endFrame() {}
};

}  // namespace engine
