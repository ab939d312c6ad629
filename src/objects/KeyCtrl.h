#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// A numbered key. When the hero (tagged "Player") enters its trigger the level marks key
/// `keyNumber` found, the key is gone from the world and its picture flies to its HUD slot
/// (KeyFlight), which lights as it lands.
class KeyCtrl : public engine::Behaviour {
  public:
    /// Which of the level's three key slots it fills: 0, 1 or 2 (any other number ends the
    /// pickup with an error and the key stays).
    int keyNumber = 0;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describer<KeyCtrl>& d);

  private:
    void sendToSlot();
};
