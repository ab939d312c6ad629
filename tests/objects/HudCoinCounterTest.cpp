#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/ShippedGame.h"

namespace {

// The HUD coin counter's collector stands where the counter is drawn, which is somewhere in the
// world under the top of the view: as the view moved, it took the coins lying there, uncounted
// (the coin rush lost a shelf of coins that way). It takes flying coins only, which have left
// the pickups' layer.
TEST(HudCoinCounter, TakesFlyingCoinsAndNoCoinLyingWhereItStands) {
    ShippedGame game;
    game->loadScene("1");
    game.run(0.1f);
    engine::GameObject* collector = nullptr;
    for (engine::GameObject* root : game->activeScene().roots())
        if (auto* found = root->transform().findPath("CoinPanel/img_Coin_Count/Collector"))
            collector = &found->gameObject();
    ASSERT_NE(collector, nullptr);
    const engine::Vec3 at = collector->transform().position();
    const auto& coin = game->templates().get("coin");
    engine::Ref<engine::GameObject> lying = game->instantiate(coin, at);
    engine::Ref<engine::GameObject> flying = game->instantiate(coin, at);
    flying->setLayer(0);  // as a taken Fly coin does
    game.run(0.2f);
    EXPECT_TRUE(lying) << "a coin lying under the counter stays in the level";
    EXPECT_FALSE(flying) << "a flying coin is taken";
}

}  // namespace
