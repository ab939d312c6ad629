#include "player/DefaultHeroChoice.h"

#include "platform/core/Engine.h"
#include "platform/core/StoredSettings.h"

namespace {
const char* const choiceKey = "SelectedPlayer";
}

void DefaultHeroChoice::onCreate() {
    engine::StoredSettings& settings = engine().settings();
    if (!settings.hasKey(choiceKey)) settings.setString(choiceKey, hero);
}

void DefaultHeroChoice::describe(engine::Describer<DefaultHeroChoice>& d) {
    d.field("hero", &DefaultHeroChoice::hero);
}
