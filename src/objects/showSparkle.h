#pragma once
#include "fx/SFX.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

/// A sparkle with the key-found sound on a panel's button, to draw the eye to it. The game's code
/// never runs it: a scene binding does, naming the operation "start" (a button's click binding,
/// a message, a delayed call). It is not the engine's before-first-frame hook.
class showSparkle : public engine::Behaviour {
  public:
    /// The button the sparkle is shown on.
    engine::Ref<engine::Button> btnNext;
    /// Placed in scenes; the sparkle comes from SFXCtrl::instance instead.
    SFX sfx;
    /// Placed in scenes; unused.
    engine::Ref<engine::GameObject> Risingsparkle;

    static void describe(engine::Describer<showSparkle>& d);

  private:
    /// The sparkle through SFXCtrl::instance and the key-found cue through AudioCtrl::instance,
    /// both at btnNext's object.
    void start();
};
