#include <gtest/gtest.h>

#include "enemies/EnemyHeadCtrl.h"
#include "enemies/EnemyLevel.h"

namespace {

/// A weightless enemy at (0, 10) with a head trigger on top, and something tagged as asked that
/// drops into the head.
class Stomp : public testing::Test {
  protected:
    Stomp() {
        nlohmann::json body = EnemyLevel::enemy("Beetle", {{"class", "SpriteRenderer"}});
        body["children"] = {
            {{"name", "Head"},
             {"position", {0, 0.6, 0}},
             {"components",
              {{{"class", "BoxCollider"}, {"fields", {{"size", {1, 0.2}}, {"isTrigger", true}}}},
               {{"class", "EnemyHeadCtrl"}, {"fields", {{"enemy", ""}}}}}}}};
        enemy = &enemies.place(body, {0, 10, 0});
        enemy->transform().findChild("Head")->gameObject().requireComponent<EnemyHeadCtrl>().enemy =
            *enemy;
        enemies.level.frames(1);
    }
    /// A small trigger tagged `tag` that overlaps the head from the next physics step on.
    engine::GameObject& feet(const std::string& tag) {
        engine::GameObject& feet = enemies.level.engine().createObject("Feet");
        feet.setTag(tag);
        feet.transform().setPosition({0, 10.7f, 0});
        feet.addComponent<engine::BoxCollider>().setSize({0.5f, 0.2f});
        feet.getComponent<engine::BoxCollider>()->setTrigger(true);
        return feet;
    }
    int score() { return enemies.level.progress().score; }

    EnemyLevel enemies;
    engine::Ref<engine::GameObject> enemy;
};

TEST_F(Stomp, TheHerosFeetEndTheEnemyForItsScoreWithASoundAndAPuff) {
    const int before = score();
    feet("PlayerFeet");
    enemies.level.frames(1);
    EXPECT_FALSE(enemy);
    EXPECT_EQ(score(), before + 25);
    EXPECT_EQ(enemies.level.audio().timesPlayed("enemyHit"), 1);
    ASSERT_EQ(enemies.level.copies("sfx_playerLands").size(), 1u);
    EXPECT_EQ(enemies.level.copies("sfx_playerLands")[0]->transform().position(),
              (engine::Vec3{0, 10, 0}));
}

TEST_F(Stomp, AnythingElseLeavesTheEnemyAlone) {
    feet("Player");
    enemies.level.frames(3);
    EXPECT_TRUE(enemy);
    EXPECT_EQ(enemy->tag(), "Enemy");
}

/// The hero's feet land on the head in the same physics step as a bullet hits the body; the
/// case says which of the two is made first (and so which event Box2D reports first).
class StompAndShot : public Stomp, public testing::WithParamInterface<bool> {};

TEST_P(StompAndShot, RewardOnlyOnce) {
    const int before = score();
    auto shoot = [&] {
        enemies.level.engine().instantiate(enemies.level.engine().templates().get("bullet_right"),
                                           {0, 10, 0});
    };
    if (GetParam()) shoot();
    feet("PlayerFeet");
    if (!GetParam()) shoot();
    enemies.level.frames(2);
    EXPECT_FALSE(enemy);
    const bool stomped = score() == before + 25;
    const auto coins = enemies.level.copies("BigCoin").size();
    EXPECT_TRUE((stomped && coins == 0) || (score() == before && coins == 1))
        << "score +" << score() - before << ", big coins " << coins;
}

INSTANTIATE_TEST_SUITE_P(Orders, StompAndShot, testing::Bool(), [](const auto& info) {
    return info.param ? "BulletMadeFirst" : "FeetMadeFirst";
});

}  // namespace
