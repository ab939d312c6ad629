#pragma once

namespace engine {

class Scene;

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
    /// A scene has just been loaded and is the active one (before its first frame).
    virtual void sceneLoaded(const Scene& /*scene*/) {}
};

}  // namespace engine
