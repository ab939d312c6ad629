/*
 * Relays presses of the touch buttons to the hero's controller, and decides each frame whether
 * those buttons show. The controller is looked up once, so the relays rely on onFirstFrame having
 * run.
 */
#include "player/MobileUICtrl.h"

#include "menus/PlayerSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "player/PlayerCtrl.h"

void MobileUICtrl::onFirstFrame() {
    playerCtrl = requireWithTag("Player").getComponent<PlayerCtrl>();
}

void MobileUICtrl::onFrame() {
    using Mode = PlayerSettings::TouchButtons;
    // The mode is read anew each frame, so a changed setting takes effect without reloading the
    // level.
    const Mode mode =
        PlayerSettings::touchButtonsIn(engine().settings(), engine().application().playsByTouch());
    showButtons(mode == Mode::Always ||
                (mode == Mode::OnTouch && engine::Input::of(engine()).touchSeen()));
}

void MobileUICtrl::showButtons(bool show) {
    // The initial -1 equals neither 0 nor 1, so the first call reaches the children whatever their
    // state in the scene; later calls touch them only on a change.
    if (shown_ == static_cast<int>(show)) return;
    shown_ = show;
    for (engine::Transform* button : transform().children()) button->gameObject().setActive(show);
}

void MobileUICtrl::MobileMoveLeft() {
    playerCtrl->MobileMoveLeft();
}

void MobileUICtrl::MobileMoveRight() {
    playerCtrl->MobileMoveRight();
}

void MobileUICtrl::MobileStop() {
    playerCtrl->MobileStop();
}

void MobileUICtrl::MobileFireBullets() {
    playerCtrl->MobileFireBullets();
}

void MobileUICtrl::MobileJump() {
    playerCtrl->MobileJump();
}

void MobileUICtrl::describe(engine::Describer<MobileUICtrl>& d) {
    d.operation("MobileMoveLeft", &MobileUICtrl::MobileMoveLeft)
        .operation("MobileMoveRight", &MobileUICtrl::MobileMoveRight)
        .operation("MobileStop", &MobileUICtrl::MobileStop)
        .operation("MobileFireBullets", &MobileUICtrl::MobileFireBullets)
        .operation("MobileJump", &MobileUICtrl::MobileJump);
}
