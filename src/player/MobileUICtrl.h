#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"

class PlayerCtrl;

/// The on-screen touch buttons' way to the hero when the buttons cannot name the hero's object
/// in scene data (the level keeps only the chosen hero): before its first frame it takes the
/// PlayerCtrl of the active object tagged "Player", and its five operations run the hero's
/// touch entry points of the same names. Without an active hero the first frame ends in an
/// error; without a hero controller every press ends in one.
///
/// Every frame it shows or hides the buttons (its children) as the player's setting says:
/// always, never, or on touch (from the first touch of the screen on; the desktop's default, a
/// phone's is always).
class MobileUICtrl : public engine::Behaviour {
  public:
    void onFirstFrame() override;
    void onFrame() override;

    void MobileMoveLeft();
    void MobileMoveRight();
    void MobileStop();
    void MobileFireBullets();
    void MobileJump();

    static void describe(engine::Describer<MobileUICtrl>& d);

  private:
    engine::Ref<PlayerCtrl> playerCtrl;
    int shown_ = -1;  // whether the buttons show: -1 before the first frame decides

    void showButtons(bool show);
};
