#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// The quit button's target.
class AppClose : public engine::Behaviour {
  public:
    /// Ends the game after the current frame.
    void CloseApp();

    static void describe(engine::Describer<AppClose>& d);
};
