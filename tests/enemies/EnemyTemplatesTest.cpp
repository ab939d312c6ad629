/*
 * Loads the shipped game's own templates one at a time into an empty scene and checks tag, layer
 * and sprite, and that the object removes itself when its lifetime is over. The expected values
 * stand in the table at the end, so a template whose lifetime changes needs its row changed too.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "support/ShippedGame.h"

namespace {

struct Spawnable {
    const char* name;
    const char* tag;
    float lifetime;  // seconds of game time
};

/// The game's own templates of things that spawners and bosses make, in an empty scene.
class SpawnedTemplate : public testing::TestWithParam<Spawnable> {
  protected:
    SpawnedTemplate() {
        game->loadSceneData({{"objects", nlohmann::json::array()}}, "Empty");
        thing = &game->instantiate(game->templates().get(GetParam().name), {0, 0, 0});
    }
    ShippedGame game;
    // Turns false when the object is destroyed, so it can be tested after the lifetime has passed.
    engine::Ref<engine::GameObject> thing;
};

TEST_P(SpawnedTemplate, CarriesItsTagAndPictureAndLeavesByItself) {
    EXPECT_EQ(thing->tag(), GetParam().tag);
    EXPECT_EQ(thing->layer(), game->layers().indexOf("Enemy"));
    EXPECT_TRUE(thing->requireComponent<engine::SpriteRenderer>().sprite());
    // Brackets the lifetime by 0.1 s on each side: the fish with 2 s is there at 1.9 and gone at
    // 2.1.
    game.run(GetParam().lifetime - 0.1f);
    EXPECT_TRUE(thing);
    game.run(0.2f);
    EXPECT_FALSE(thing) << "nothing a spawner makes may pile up";
}

INSTANTIATE_TEST_SUITE_P(Shipped, SpawnedTemplate,
                         testing::Values(Spawnable{"enemy_beetle_wave", "Enemy", 20},
                                         Spawnable{"fish", "Enemy", 2},
                                         Spawnable{"boss_rock", "LavaRock", 2.6f},
                                         Spawnable{"boss_glob", "BossBullet", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
