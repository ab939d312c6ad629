#pragma once
#include "results/ResultsPanel.h"

/// The level-complete panel that also records the stars it shows (see ResultsPanel): they are
/// stored for the level just played, the one before `levelNumber`, the level the panel
/// unlocks, so that the menu shows them on the level that earned them. Its enabled next-level
/// button sparkles and sounds once, and the next level is unlocked (and saved).
class next : public ResultsPanel {
  public:
    static void describe(engine::Describer<next>& d) { describePanel(d); }

  protected:
    void recordStars(int stars) override;
    void openNextLevel(engine::Vec3 button) override;
};
