/*
 * Chooses a level's hero name from the stored setting or, failing that, from a component in the
 * scene.
 */
#include "player/DefaultHeroChoice.h"

#include "core/StoredSettingNames.h"
#include "platform/core/Engine.h"
#include "platform/core/StoredSettings.h"

std::string DefaultHeroChoice::heroFor(engine::Engine& engine) {
    // The key's presence decides: even an empty stored name is returned.
    if (engine.settings().hasKey(storedSetting::selectedPlayer))
        return engine.settings().getString(storedSetting::selectedPlayer);
    const auto* fallback = engine.findComponent<DefaultHeroChoice>();
    return fallback ? fallback->hero : std::string();
}

void DefaultHeroChoice::describe(engine::Describer<DefaultHeroChoice>& d) {
    d.field("hero", &DefaultHeroChoice::hero);
}
