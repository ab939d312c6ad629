/*
 * Each frame settles how the character is steered before any key is used, then lets one side have
 * the keys: the HUD's focus group, a panel on top, or the map itself. The state carried between
 * frames is panelShowed_, and it is written last, after the keys were handled. levelManager has to
 * be set; hud and backButton may be empty.
 */
#include "worldmap/MapControls.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/UiSystem.h"
#include "worldmap/LS_LevelManager.h"

void MapControls::onFrame() {
    followTheDevice();
    if (hudHasTheKeys())
        leaveTheHudWhenAsked();
    else if (!panelOnTop() && !panelShowed_)
        useTheKeys();
    // If the panel shows in frame 1 and is gone in frame 2, frame 2 still finds true here and
    // skips the keys; frame 3 is the first that uses them.
    panelShowed_ = panelOnTop();
}

bool MapControls::hudHasTheKeys() const {
    const auto* navigator = engine().system<engine::FocusNavigator>();
    return hud && hud->isActiveAndEnabled() && navigator && navigator->group() == hud.get();
}

void MapControls::leaveTheHudWhenAsked() const {
    auto& input = engine::Input::of(engine());
    const auto* ui = engine().system<engine::UiSystem>();
    // Without a UiSystem there is no UI to hit, so any press of the pointer counts as one on the
    // map.
    const bool onTheMap = input.pointerDown() && (!ui || !ui->isOverUi(input.pointerPosition()));
    if (!input.keyDown(engine::Key::Escape) && !onTheMap) return;
    if (!onTheMap) input.claimPresses();  // a click goes on to the map, which walks there
    hud->setEnabled(false);
}

bool MapControls::panelOnTop() const {
    // The map's own level panel, or a panel over the map (an advert) whose focus has the keys.
    const auto* navigator = engine().system<engine::FocusNavigator>();
    const engine::FocusGroup* group = navigator ? navigator->group() : nullptr;
    return levelManager->isPanelShown() || (group && group->isActiveAndEnabled());
}

void MapControls::followTheDevice() const {
    const auto& input = engine::Input::of(engine());
    LS_LevelManager& map = *levelManager;
    if (panelOnTop()) {
        // The axes now move a focus, so pointer mode is set in every such frame, and it stays
        // after the panel closes until a direction is pressed.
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
    if (input.keyDown(engine::Key::Escape)) {
        if (backButton) backButton->click();
    } else if (input.keyDown(engine::Key::Tab)) {
        if (hud) hud->setEnabled(true);
    } else if (!map.isWalking() &&
               (input.buttonDown("Jump") || input.keyDown(engine::Key::Return))) {
        map.OpenLevelPanel(map.characterLevel());
    }
}

void MapControls::describe(engine::Describer<MapControls>& d) {
    d.field("levelManager", &MapControls::levelManager)
        .field("backButton", &MapControls::backButton)
        .field("hud", &MapControls::hud);
}
