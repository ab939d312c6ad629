#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// The buttons of a run being watched, on the bar of the replay_controls template: Pause (again:
/// go on), 1×, 2× and 4× speed, and Back, which ends the replay. They drive the engine's
/// TrackPlayback as the keys and the pad do.
class ReplayControls : public engine::Behaviour {
  public:
    void onFirstFrame() override;

    static void describe(engine::Describer<ReplayControls>& d);
};
