#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

namespace engine {

/// Loads a scene by name when its operation "Switch" is called: the target of a button that
/// leaves for another scene (a back button). The load happens at the end of the frame; a scene
/// that cannot be loaded is logged and the current one stays.
///
/// Scene data: {"scene": "NAME"} (scenes/NAME.json).
class SceneSwitch : public Behaviour {
  public:
    std::string scene;

    void Switch();

    static void describe(Describer<SceneSwitch>& d);
};

}  // namespace engine
