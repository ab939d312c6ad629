/*
 * Checks the input on each frame and loads the configured scene on Escape or on a tap away from
 * the UI. Both paths end in Skip, which is also registered by name.
 */
#include "menus/SkipToScene.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

void SkipToScene::onFrame() {
    const auto& input = engine::Input::of(engine());
    if ((byEscape && input.keyDown(engine::Key::Escape)) || tappedOutsideButtons()) Skip();
}

void SkipToScene::Skip() {
    log("Skipped to " + scene);
    engine().loadScene(scene);
}

bool SkipToScene::tappedOutsideButtons() const {
    const auto& input = engine::Input::of(engine());
    if (!byTap || !input.pointerDown()) return false;
    const auto* ui = engine().system<engine::UiSystem>();
    // Without a UI system there is nothing a tap could hit, so it counts as outside.
    return !ui || !ui->isOverUi(input.pointerPosition());
}

void SkipToScene::describe(engine::Describer<SkipToScene>& d) {
    d.field("scene", &SkipToScene::scene)
        .field("byEscape", &SkipToScene::byEscape)
        .field("byTap", &SkipToScene::byTap)
        .operation("Skip", &SkipToScene::Skip);
}
