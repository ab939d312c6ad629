/*
 * Forwards button presses to the level controller and the audio controller through their static
 * instances, and holds no state of its own. The instance a press goes to must be set by then, as
 * it is used without a test.
 */
#include "menus/Router.h"

#include "core/GameCtrl.h"
#include "fx/AudioCtrl.h"

void Router::ShowPausePanel() {
    GameCtrl::instance->ShowPausePanel();
}

void Router::HidePausePanel() {
    GameCtrl::instance->HidePausePanel();
}

void Router::ToggleSound() {
    AudioCtrl::instance->ToggleSound();
}

void Router::ToggleMusic() {
    AudioCtrl::instance->ToggleMusic();
}

void Router::describe(engine::Describer<Router>& d) {
    d.operation("ShowPausePanel", &Router::ShowPausePanel)
        .operation("HidePausePanel", &Router::HidePausePanel)
        .operation("ToggleSound", &Router::ToggleSound)
        .operation("ToggleMusic", &Router::ToggleMusic);
}
