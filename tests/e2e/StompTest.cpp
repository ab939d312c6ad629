#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/maps/TiledMapReader.h"
#include "platform/physics/PhysicsBody.h"
#include "player/PlayerCtrl.h"
#include "support/MeadowMap.h"
#include "support/ShippedGame.h"

namespace {

constexpr int mapColumns = 40, mapRows = 12;
constexpr int groundTopRow = 9;  // its top edge is at y 3
constexpr float groundTop = 3;

nlohmann::json stompMap() {
    return flatMeadowMap(mapColumns, mapRows, groundTopRow, nlohmann::json::array());
}

/// How the hero meets the enemy: dropped from `height` over its head, `offset` to the side of
/// its centre, already falling at `fallSpeed`; or from the ground `distance` ahead of it,
/// jumping at it or walking into it.
enum class Way { drop, jump, walk };
struct Meeting {
    const char* name;
    Way way;
    float offset = 0, height = 0, fallSpeed = 0, distance = 0;
};

void PrintTo(const Meeting& meeting, std::ostream* out) {
    *out << meeting.name;
}

class Stomp : public testing::TestWithParam<std::tuple<std::string, Meeting>> {};

TEST_P(Stomp, FromAboveEndsTheEnemyAndLeavesTheHeroWholeFromTheSideHurtsTheHero) {
    const auto& [enemyTemplate, meeting] = GetParam();
    ShippedGame game;
    game->settings().setString("SelectedPlayer", "Cat");
    game->loadSceneData(engine::TiledMapReader(*game).convert(stompMap(), "maps/Stomp.tmj"),
                        "Stomp");
    game.run(0.5f);
    engine::GameObject* cat = game->activeScene().findPath("Cat");
    ASSERT_NE(cat, nullptr);
    PlayerCtrl& hero = cat->requireComponent<PlayerCtrl>();
    const float full = hero.CurrentHealth();

    engine::Ref<engine::GameObject> enemy =
        game->instantiate(game->templates().get(enemyTemplate), {20, groundTop + 0.5f, 0});
    game.run(0.3f);
    ASSERT_TRUE(enemy);
    const engine::Vec3 at = enemy->transform().position();
    // The hero waits on the side the enemy walks to.
    const float ahead =
        enemy->requireComponent<engine::PhysicsBody>().velocity().x < 0 ? -1.0f : 1.0f;
    engine::Input& input = engine::Input::of(*game);
    const engine::Key towards = ahead < 0 ? engine::Key::Right : engine::Key::Left;
    if (meeting.way == Way::drop) {
        cat->transform().setPosition({at.x + meeting.offset, at.y + 1.1f + meeting.height, 0});
        cat->requireComponent<engine::PhysicsBody>().setVelocity({0, -meeting.fallSpeed});
    } else {
        cat->transform().setPosition({at.x + ahead * meeting.distance, groundTop + 0.56f, 0});
        game->runFrame(1.0f / 60);
        input.setKey(towards, true);
        if (meeting.way == Way::jump) input.setKey(engine::Key::Space, true);
    }
    // Until the enemy is gone or the hero is hurt (its push may throw it onto the enemy after).
    for (int frame = 0; frame < 90 && enemy && hero.CurrentHealth() == full; ++frame) {
        // A jumping hero steers over the point `offset` from the enemy's centre (on its own
        // side), as a player does.
        if (meeting.way == Way::jump) {
            const float aim = enemy->transform().position().x + ahead * meeting.offset;
            const float x = cat->transform().position().x;
            input.setKey(engine::Key::Right, x < aim - 0.05f);
            input.setKey(engine::Key::Left, x > aim + 0.05f);
        }
        game->runFrame(1.0f / 60);
        input.setKey(engine::Key::Space, false);
    }
    input.setKey(towards, false);
    if (meeting.way != Way::walk) game.run(0.3f);

    if (meeting.way == Way::walk) {
        EXPECT_LT(hero.CurrentHealth(), full);
        EXPECT_TRUE(enemy) << "a hit from the side is no stomp";
    } else {
        EXPECT_FALSE(enemy) << "the enemy walks on";
        EXPECT_EQ(hero.CurrentHealth(), full);
    }
}

const Meeting meetings[] = {
    {"DropOnItsMiddle", Way::drop, 0, 1},
    {"FastFall", Way::drop, 0, 0.5f, 14},
    {"SlowDropOnItsEdge", Way::drop, 0.5f, 0.05f},
    {"DropBehindItsMiddle", Way::drop, -0.3f, 2, 6},
    {"JumpOntoItsMiddle", Way::jump, 0, 0, 0, 2},
    {"JumpOntoItsNearEdge", Way::jump, 0.45f, 0, 0, 2},
    {"JumpOntoItsFarEdge", Way::jump, -0.45f, 0, 0, 3},
    {"JumpOntoItsNearShoulder", Way::jump, 0.7f, 0, 0, 2},
    {"JumpOntoItsFarShoulder", Way::jump, -0.7f, 0, 0, 3},
    {"WalkIntoIt", Way::walk, 0, 0, 0, 2},
};

INSTANTIATE_TEST_SUITE_P(Meetings, Stomp,
                         testing::Combine(testing::Values("canyon_beetle", "enemy_walker"),
                                          testing::ValuesIn(meetings)),
                         [](const auto& info) {
                             std::string enemy = std::get<0>(info.param);
                             std::erase(enemy, '_');
                             return enemy + std::get<1>(info.param).name;
                         });

}  // namespace
