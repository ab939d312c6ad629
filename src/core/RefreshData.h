#pragma once
#include "platform/core/Behaviour.h"

/// Placed in a scene that must see the file's progress afresh: before its first frame it has
/// DataCtrl::instance (which must exist) read the file again.
class RefreshData : public engine::Behaviour {
  public:
    void onFirstFrame() override;
};
