#pragma once
#include "results/ResultsPanel.h"

/// The level-complete panel that shows the stars without recording them (see ResultsPanel). Its
/// enabled next-level button sounds twice and sparkles, the next level is unlocked (and saved),
/// and the checkpoint is forgotten.
class LevelCompleteCtrl : public ResultsPanel {
  public:
    static void describe(engine::Describer<LevelCompleteCtrl>& d) { describePanel(d); }

  protected:
    void recordStars(int stars) override;
    void openNextLevel(engine::Vec3 button) override;
};
