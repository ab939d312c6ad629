#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The level camera's follow of the hero. Across it follows rigidly; in height it keeps to the
/// ground the hero last stood on, so a jump leaves the landing in view: while the hero is in the
/// air the view rises only once the hero climbs more than `riseBand` above that ground, and it
/// drops at once with a hero that falls below it. Landed on higher ground, the view climbs to it
/// at `catchUpSpeed`. It always follows the first active object tagged "Player", so switching
/// heroes moves the camera to the new one. Once the camera is below y −6.8 (the hero fell into a
/// pit) it stays where it is.
class CameraCtrl : public engine::Behaviour {
  public:
    /// The followed hero; left empty in a scene, the camera does not move.
    engine::Ref<engine::GameObject> player;
    /// Camera height above the hero, in units.
    float yOffset = 0;
    /// How far the camera's x lies left of the hero's, in units.
    float xOffset = 0;
    /// How far above its ground the hero may rise before the view goes up with it, in units.
    float riseBand = 5;
    /// How fast the view climbs to higher ground the hero landed on, in units a second.
    float catchUpSpeed = 10;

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
    /// Whether the followed hero stands on something; a hero without a controller always does.
    bool heroStands() const;
    /// The height the view keeps to after this frame's move of the hero.
    float groundFor(float heroY);

    engine::Ref<engine::GameObject> anchoredHero;  ///< the hero whose ground `ground` is
    float ground = 0;  ///< the height of the ground the view keeps to (the standing hero's y)
};
