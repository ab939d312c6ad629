#include "menus/LoadingCtrl.h"

engine::Ref<LoadingCtrl> LoadingCtrl::instance;

void LoadingCtrl::onFirstFrame() {
    if (!instance) instance = this;
}

void LoadingCtrl::show() {
    invoke("ShowLoading", 2);
}

// The panel comes on first, so that an animator placed on it is running when it is told to play.
void LoadingCtrl::ShowLoading() {
    panelLoading->setActive(true);
    anim->play("LoadingSkull");
}

void LoadingCtrl::describe(engine::Describer<LoadingCtrl>& d) {
    d.field("anim", &LoadingCtrl::anim)
        .field("panelLoading", &LoadingCtrl::panelLoading)
        .operation("show", &LoadingCtrl::show)
        .operation("ShowLoading", &LoadingCtrl::ShowLoading);
}
