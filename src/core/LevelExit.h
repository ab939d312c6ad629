#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"

namespace engine {
class Text;
}

/// A way out of a level from one of its panels (pause, game over, results): leaves as the
/// level's end does, forgetting the checkpoint first; the progress is saved as the level scene
/// unloads. A level started from the world map (the map was loaded after the menu) goes back
/// to the map when `mapScene` is set, and its `label` then says `mapLabel`.
///
/// Scene data: {"scene": "Menu", "show": "Canvas/LevelSelect", "mapScene": "WorldMap",
/// "mapLabel": "World map", "label": "Path/To/Label"}; only `scene` is needed.
class LevelExit : public engine::Behaviour {
  public:
    /// The scene the way leads to, and an object of it to switch on there (a panel), or "".
    std::string scene = "Menu";
    std::string show;
    /// The map a level may have been started from, and what the button then says.
    std::string mapScene;
    std::string mapLabel;
    engine::Ref<engine::Text> label;

    void onEnable() override;
    /// Deletes the checkpoint and loads the way's scene.
    void Leave();
    /// Whether the way leads back to `mapScene`.
    bool leadsToMap() const;

    static void describe(engine::Describer<LevelExit>& d);
};
