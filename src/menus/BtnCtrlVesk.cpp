#include "menus/BtnCtrlVesk.h"

#include "menus/LoadingCtrl.h"
#include "platform/core/Engine.h"

void BtnCtrlVesk::LoadScene() {
    LoadingCtrl::instance->ShowLoading();
    startRoutine(LoadBehindPanel());
}

// Loading blocks the frame, so the panel is given one drawn frame first; otherwise a press
// between two frames would load before the panel was ever seen.
engine::Routine BtnCtrlVesk::LoadBehindPanel() {
    co_await wait(0);
    co_await wait(0);
    engine().loadScene(sceneName);
}

void BtnCtrlVesk::describe(engine::Describer<BtnCtrlVesk>& d) {
    describeLevelButton(d);
}
