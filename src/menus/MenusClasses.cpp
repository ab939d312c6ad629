#include "menus/MenusClasses.h"

#include <string>

#include "menus/ChallengeLoader.h"
#include "menus/LevelPlaceholder.h"
#include "menus/SkipToScene.h"
#include "menus/TimedLoaders.h"
#include "platform/core/ClassRegistry.h"

namespace {

template <class... Loaders>
void addTimedLoaders(engine::ClassRegistry& registry) {
    (registry.add<Loaders>(std::string(Loaders::classTiming.className)), ...);
}

template <class... Loaders>
void addChallengeLoaders(engine::ClassRegistry& registry) {
    (registry.add<Loaders>("ChallengeLoader" + std::to_string(Loaders::number)), ...);
}

}  // namespace

void registerMenusClasses(engine::ClassRegistry& registry) {
    addTimedLoaders<logo, logos, LogoLoader, MenuLoader, IntroLoader, introLoader2, IntroLoader3,
                    IntroLoader4, IntroLoader5, IntroLoader6, IntroLoader7, IntroLoaderLesson,
                    lessonLoader, introLoaderVesk1, introLoaderVesk2, introLoaderVesk3,
                    introLoaderVesk4, introLoaderVesk5, introLoaderVesk6, introLoaderVesk7>(
        registry);
    addChallengeLoaders<ChallengeLoader1, ChallengeLoader2, ChallengeLoader3, ChallengeLoader4,
                        ChallengeLoader5, ChallengeLoader6, ChallengeLoader7>(registry);
    registry.add<LevelPlaceholder>("LevelPlaceholder");
    registry.add<SkipToScene>("SkipToScene");
}
