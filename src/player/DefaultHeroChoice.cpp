#include "player/DefaultHeroChoice.h"

#include "core/StoredSettingNames.h"
#include "platform/core/Engine.h"
#include "platform/core/StoredSettings.h"

void DefaultHeroChoice::onCreate() {
    engine::StoredSettings& settings = engine().settings();
    if (!settings.hasKey(storedSetting::selectedPlayer))
        settings.setString(storedSetting::selectedPlayer, hero);
}

void DefaultHeroChoice::describe(engine::Describer<DefaultHeroChoice>& d) {
    d.field("hero", &DefaultHeroChoice::hero);
}
