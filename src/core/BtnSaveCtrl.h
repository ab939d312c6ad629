#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// A save button: binds its click to SaveData.
class BtnSaveCtrl : public engine::Behaviour {
  public:
    /// Saves the live progress through DataCtrl::instance (which must exist).
    void SaveData();

    static void describe(engine::Describer<BtnSaveCtrl>& d);
};
