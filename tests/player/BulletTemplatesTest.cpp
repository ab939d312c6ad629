/*
 * Fires each of the game's two player bullets into an empty scene and follows it from its first
 * state to its removal. The fixture's constructor loads the scene and creates the bullet, so a
 * test starts with it at the origin and only has to let time run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/SpriteRenderer.h"
#include "support/ShippedGame.h"

namespace {

struct TemplateCase {
    const char* name;
    // Signed: negative flies left.
    float speed;
};

/// The game's own bullet templates, fired into an empty scene with the game's assets and layers.
class BulletTemplate : public testing::TestWithParam<TemplateCase> {
  protected:
    BulletTemplate() {
        game->loadSceneData({{"objects", nlohmann::json::array()}}, "Empty");
        bullet = &game->instantiate(game->templates().get(GetParam().name), {0, 0, 0});
    }
    void run(float seconds) { game.run(seconds); }
    int layer(const char* name) { return game->layers().indexOf(name); }

    ShippedGame game;
    // Turns false once the object is destroyed, which the last check relies on; a plain pointer
    // would be left dangling.
    engine::Ref<engine::GameObject> bullet;
};

TEST_P(BulletTemplate, FliesStraightOnItsOwnLayerAndIsGoneAfterTwoSeconds) {
    EXPECT_EQ(bullet->tag(), "PlayerBullet");
    EXPECT_TRUE(bullet->requireComponent<engine::SpriteRenderer>().sprite());
    EXPECT_TRUE(bullet->requireComponent<engine::CircleCollider>().isTrigger());
    const auto& matrix = engine::PhysicsWorld::of(*game).layerMatrix();
    EXPECT_FALSE(matrix.collides(bullet->layer(), layer("Player")));
    EXPECT_FALSE(matrix.collides(bullet->layer(), bullet->layer()));
    EXPECT_TRUE(matrix.collides(bullet->layer(), layer("Enemy")));

    run(1);
    // One second at 10 should cover 10; the margin of 0.5 allows for a few steps more or less.
    EXPECT_NEAR(bullet->transform().position().x, GetParam().speed, 0.5f);
    EXPECT_EQ(bullet->transform().position().y, 0) << "no gravity";
    // Brings the total to 2.1 s, just past the two seconds.
    run(1.1f);
    EXPECT_FALSE(bullet);
}

INSTANTIATE_TEST_SUITE_P(Sides, BulletTemplate,
                         testing::Values(TemplateCase{"bullet_left", -10},
                                         TemplateCase{"bullet_right", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
