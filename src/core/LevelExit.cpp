/*
 * Leaves a level for the world map or for a configured scene; leadsToMap makes that choice for
 * both the button's label and Leave.
 */
#include "core/LevelExit.h"

#include "core/GameCtrl.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

void LevelExit::onEnable() {
    if (label && leadsToMap()) label->setText(mapLabel);
}

bool LevelExit::leadsToMap() const {
    return !mapScene.empty() && engine().latestLoadedOf({scene, mapScene}) == mapScene;
}

void LevelExit::Leave() {
    // A scene without a level controller can still be left; only the checkpoint step is skipped
    // then.
    if (GameCtrl::instance) GameCtrl::instance->DeleteCheckpoint();
    if (leadsToMap())
        engine().loadScene(mapScene);
    else
        engine().loadSceneShowing(scene, show);
}

void LevelExit::describe(engine::Describer<LevelExit>& d) {
    d.field("scene", &LevelExit::scene)
        .field("show", &LevelExit::show)
        .field("mapScene", &LevelExit::mapScene)
        .field("mapLabel", &LevelExit::mapLabel)
        .field("label", &LevelExit::label)
        .operation("Leave", &LevelExit::Leave);
}
