#pragma once
#include "story/GodsVoices.h"

/// The voices of a gods' scene without panels: its music starts with the scene, and the
/// buttons that sound a god's voice go with the component once pressed. Its goddess waits 5 s
/// before the hero choice.
class Playgodspeak final : public GodsVoices {
  public:
    Playgodspeak() : GodsVoices(goddessWait) {}

    /// Plays `music1`.
    void onFirstFrame() override;

    /// Plays `music4` and removes the component's object 0.05 s later.
    void Info();
    /// Plays `music5` and removes the component's object 0.05 s later.
    void Info2();

    static void describe(engine::Describer<Playgodspeak>& d);

  private:
    static constexpr float goddessWait = 5;
};
