#include "worldmap/MapControls.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "worldmap/LS_LevelManager.h"

void MapControls::onFrame() {
    followTheDevice();
    openOrCloseThePanel();
}

void MapControls::followTheDevice() const {
    const auto& input = engine::Input::of(engine());
    if (input.axisRaw("Horizontal") != 0 || input.axisRaw("Vertical") != 0) {
        levelManager->vPlayer.UseMousetoMove = false;
    } else if (input.pointerDown()) {
        const auto* ui = engine().system<engine::UiSystem>();
        if (!ui || !ui->isOverUi(input.pointerPosition()))
            levelManager->vPlayer.UseMousetoMove = true;
    }
}

void MapControls::openOrCloseThePanel() const {
    const auto& input = engine::Input::of(engine());
    LS_LevelManager& map = *levelManager;
    if (map.selectedLevel() && input.keyDown(engine::Key::Escape)) {
        map.CloseLevel();
    } else if (!map.selectedLevel() && !map.isWalking() &&
               (input.buttonDown("Jump") || input.keyDown(engine::Key::Return))) {
        map.OpenLevelPanel(map.characterLevel());
    }
}

void MapControls::describe(engine::Describer<MapControls>& d) {
    d.field("levelManager", &MapControls::levelManager);
}
