#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

/// A lightning flash that blinks for the life of the scene: `On` is off for 2.5 s, then on for
/// 2.5 s, over and over, on game time (a pause holds it). The cycle starts before the first
/// frame, `phase` seconds into it (0: the flash off, at the start of its rest), so rods that
/// stand together can strike out of step.
///
/// `On` is another object than this component's own or its ancestors (usually a child): the
/// cycle's routine ends when its own object is switched off. With the player's reduced flashing
/// the flash shows without its flicker, at 30 % of its strength.
class LightngOffOn : public engine::Behaviour {
  public:
    /// The flash object.
    engine::Ref<engine::GameObject> On;
    /// Seconds into its 5 s cycle the lightning is at the first frame: 0 starts the rest, 2.5
    /// the strike. Any value counts, taken round the cycle.
    float phase = 0;

    void onFirstFrame() override;

    /// Starts a cycle: the flash off now, on in 2.5 s.
    void OnBolt();
    /// The first half of a cycle: waits out the rest (2.5 s from OnBolt), switches the flash on
    /// and asks for DelayRepeat in 2.5 s more.
    engine::Routine DelayOnOff();
    /// The end of a cycle, run by name: starts the next one.
    void DelayRepeat();

    /// Seconds of game time until the flash comes on; 0 while it is on.
    float secondsToStrike() const;

    static void describe(engine::Describer<LightngOffOn>& d);

  private:
    void toneDown();
    /// Starts the cycle `into` seconds into it (0 ≤ into < 5).
    void startAt(float into);
    /// Seconds until the rest that began at `restStart` is over (0 once it is).
    float restLeft() const;

    /// Game time when the flash last went off.
    double restStart = 0;
};
