#pragma once
#include "platform/core/Behaviour.h"

/// Removes the spikes (objects tagged "Spikes") that its object runs into: a falling block that
/// crushes a spike bed.
class DestroyTiles : public engine::Behaviour {
  public:
    void onContactBegin(const engine::Contact& contact) override;
};
