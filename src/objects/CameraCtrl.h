#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The level camera's follow of the hero: rigid, no smoothing, no bounds. It always follows the
/// first active object tagged "Player", so switching heroes moves the camera to the new one.
/// Once the camera is below y −6.8 (the hero fell into a pit) it stays where it is.
class CameraCtrl : public engine::Behaviour {
  public:
    /// The followed hero; left empty in a scene, the camera does not move.
    engine::Ref<engine::GameObject> player;
    /// Camera height above the hero, in units.
    float yOffset = 0;
    /// How far the camera's x lies left of the hero's, in units.
    float xOffset = 0;

    /// The follow that moves the main camera: on the camera's own object or on one of its
    /// parents (a shake animates the camera below its follow). Throws MissingReference when
    /// there is no main camera or no follow above it.
    static CameraCtrl& ofMainCamera(const engine::Engine& engine);

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(engine::Describer<CameraCtrl>& d);

  private:
    /// Points `player` at the first active hero, if it is set at all, and says whether there is
    /// one to follow; while no hero is active the camera waits where it is (no error).
    bool followActiveHero();
};
