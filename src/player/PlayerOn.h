#pragma once
#include "player/PlayersOn.h"

/// The same switch as PlayersOn under the name some scenes give it: `playerOn` is switched on
/// before the first frame.
class PlayerOn : public PlayersOn {
  public:
    static void describe(engine::Describer<PlayerOn>& d);
};
