#include "menus/LevelPlaceholder.h"

#include "platform/core/Engine.h"

namespace {
constexpr std::string_view challengeSuffix = "Game";
}  // namespace

void LevelPlaceholder::onFirstFrame() {
    title->setText(titleOf(engine().activeScene().name()));
}

std::string LevelPlaceholder::titleOf(const std::string& sceneName) {
    if (sceneName.ends_with(challengeSuffix))
        return "Challenge " + sceneName.substr(0, sceneName.size() - challengeSuffix.size());
    return "Level " + sceneName;
}

void LevelPlaceholder::describe(engine::Describer<LevelPlaceholder>& d) {
    d.field("title", &LevelPlaceholder::title);
}
