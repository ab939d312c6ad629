/*
 * Hands the stored scene name to the engine's loadScene when the registered operation Switch is
 * called.
 */
#include "platform/core/SceneSwitch.h"

#include "platform/core/Engine.h"

namespace engine {

void SceneSwitch::Switch() {
    engine().loadScene(scene);
}

void SceneSwitch::describe(Describer<SceneSwitch>& d) {
    d.field("scene", &SceneSwitch::scene).operation("Switch", &SceneSwitch::Switch);
}

}  // namespace engine
