#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

/// A lightning flash that blinks for the life of the scene: `On` is off for 2.5 s, then on for
/// 2.5 s, over and over, on game time (a pause holds it). The cycle starts before the first
/// frame with the flash off.
///
/// `On` is another object than this component's own or its ancestors (usually a child): the
/// cycle's routine ends when its own object is switched off. With the player's reduced flashing
/// the flash shows without its flicker, at 30 % of its strength.
class LightngOffOn : public engine::Behaviour {
  public:
    /// The flash object.
    engine::Ref<engine::GameObject> On;

    void onFirstFrame() override;

    /// Starts a cycle: the flash off now, on in 2.5 s.
    void OnBolt();
    /// The first half of a cycle: waits 2.5 s, switches the flash on and asks for DelayRepeat in
    /// 2.5 s more.
    engine::Routine DelayOnOff();
    /// The end of a cycle, run by name: starts the next one.
    void DelayRepeat();

    /// Seconds of game time until the flash comes on; 0 while it is on.
    float secondsToStrike() const;

    static void describe(engine::Describer<LightngOffOn>& d);

  private:
    void toneDown();

    /// Game time when the flash last went off.
    double restStart = 0;
};
