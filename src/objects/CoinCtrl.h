#pragma once
#include <array>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"

/// A coin (its object tagged "Coin"; the hero's own trigger counts and scores it). When the hero
/// (tagged "Player") enters the coin's trigger, a Vanish coin removes itself; a Fly coin moves to
/// layer 0 and flies to the HUD coin counter, the object named "img_Coin_Count", until a
/// CoinsCollector takes it. A Fly coin in a level without that counter vanishes like a Vanish
/// coin, since its flight would have no end.
class CoinCtrl : public engine::Behaviour {
  public:
    /// How a coin leaves when taken. Stored in scene data as 0 and 1.
    enum class CoinFX { Vanish = 0, Fly = 1 };
    friend constexpr std::array<std::string_view, 2> enumNames(CoinFX) { return {"Vanish", "Fly"}; }

    CoinFX coinFX = CoinFX::Vanish;
    /// The share (0 to 1) of the distance left to the counter that a flying coin covers in each
    /// frame, whatever the frame's length: the flight slows as it nears the counter.
    float speed = 0;
    /// The coin is on its way to the counter.
    bool startFlying = false;

    /// A Fly coin looks up its counter and logs "found" or "not found".
    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onFrame() override;

    static void describe(engine::Describer<CoinCtrl>& d);

  private:
    engine::Ref<engine::GameObject> coinMeter;
};
