#pragma once
#include <array>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// Drifts a sky element of the world map (a cloud, a bird) sideways at a constant speed and
/// wraps it around inside its background picture: past the right edge it comes back 10 units
/// right of the background's child "Start" (the left limit), past "Start" 10 units left of the
/// right edge, and drifts on. The element is a child of the background, which carries a
/// renderer; the element carries its own physics body (kinematic, or without gravity), which
/// this component moves by its velocity.
class LS_BackgroundSky : public engine::Behaviour {
  public:
    /// Stored in scene data as 0 and 1.
    enum class Direction { East = 0, West = 1 };
    friend constexpr std::array<std::string_view, 2> enumNames(Direction) {
        return {"East", "West"};
    }

    /// World units per second; made negative for West before the first frame.
    float Speed = 1;
    Direction vDirection = Direction::East;

    void onFirstFrame() override;
    void onFrame() override;

    /// Whether the element is within its limits; if not, puts it back in at the other side.
    bool IsIn();
    /// Moves the element to a new x, keeping its y and z.
    void RespawnObject(float vSpawnXPosition);

    static void describe(engine::Describer<LS_BackgroundSky>& d);

  private:
    engine::Ref<engine::GameObject> Background;
    engine::Ref<engine::GameObject> vStart;
};
