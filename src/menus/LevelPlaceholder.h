#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

/// The page that holds the place of a level not built yet. One placeholder scene stands in for
/// every such level (see the build list's stand-ins); it reads the name it was loaded under and
/// says which level will stand there: "Level 3" for the scene "3", "Challenge 2" for "2Game",
/// "World Map" for "WorldMap".
class LevelPlaceholder : public engine::Behaviour {
  public:
    /// Shows the level's title.
    engine::Ref<engine::Text> title;

    void onFirstFrame() override;

    /// The title of the level a scene name stands for.
    static std::string titleOf(const std::string& sceneName);

    static void describe(engine::Describer<LevelPlaceholder>& d);
};
