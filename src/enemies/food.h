#pragma once
#include "platform/core/Behaviour.h"

/// Removes its own object when it touches something solid tagged "Food" (a creature that eats
/// what it finds, and is gone with it).
class food : public engine::Behaviour {
  public:
    void onContactBegin(const engine::Contact& contact) override;
};
