/*
 * Turns input first into a walking mode for the map, then into back-button or open-panel presses,
 * the latter only if the level panel is closed now and was at the last frame's end.
 */
#include "worldmap/MapControls.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "worldmap/LS_LevelManager.h"

void MapControls::onFrame() {
    followTheDevice();
    if (!levelManager->isPanelShown() && !panelShowed_) useTheKeys();
    // Stored after the keys ran: if Return closes the panel before the next call, that call still
    // sees true and skips the same press.
    panelShowed_ = levelManager->isPanelShown();
}

void MapControls::followTheDevice() const {
    const auto& input = engine::Input::of(engine());
    LS_LevelManager& map = *levelManager;
    // An open panel outranks the axes, so a held direction cannot switch to axis walking.
    if (map.isPanelShown()) {
        map.vPlayer.UseMousetoMove = true;
    } else if (input.axisRaw("Horizontal") != 0 || input.axisRaw("Vertical") != 0) {
        map.vPlayer.UseMousetoMove = false;
    } else if (input.pointerDown()) {
        const auto* ui = engine().system<engine::UiSystem>();
        if (!ui || !ui->isOverUi(input.pointerPosition())) map.vPlayer.UseMousetoMove = true;
    }
}

void MapControls::useTheKeys() const {
    const auto& input = engine::Input::of(engine());
    LS_LevelManager& map = *levelManager;
    // Escape wins over the opening keys and works even during a walk.
    if (input.keyDown(engine::Key::Escape)) {
        if (backButton) backButton->click();
    } else if (!map.isWalking() &&
               (input.buttonDown("Jump") || input.keyDown(engine::Key::Return))) {
        map.OpenLevelPanel(map.characterLevel());
    }
}

void MapControls::describe(engine::Describer<MapControls>& d) {
    d.field("levelManager", &MapControls::levelManager)
        .field("backButton", &MapControls::backButton);
}
