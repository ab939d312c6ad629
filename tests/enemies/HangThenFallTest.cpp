#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsBody.h"
#include "support/SmallWorld.h"

namespace {

// The warden's icicle shows its place: it hangs still where it was made for its hang, then
// falls under its own gravity.
TEST(HangThenFall, HangsStillForItsHangThenFalls) {
    SmallWorld world;
    world.load(nlohmann::json::parse(R"([{"name": "Icicle", "position": [3, 8, 0],
        "components": [{"class": "PhysicsBody", "fields": {"gravityScale": 0.6}},
                       {"class": "BoxCollider", "fields": {"size": [0.35, 0.9]}},
                       {"class": "HangThenFall", "fields": {"hangSeconds": 0.4}}]}])"));
    engine::GameObject& icicle = world.object("Icicle");
    world.run(0.35f);
    EXPECT_NEAR(icicle.transform().position().y, 8, 1e-4) << "still hanging";
    world.run(0.15f);
    EXPECT_LT(icicle.transform().position().y, 7.99f) << "falling";
    EXPECT_FLOAT_EQ(icicle.requireComponent<engine::PhysicsBody>().gravityScale(), 0.6f);
    EXPECT_NEAR(icicle.transform().position().x, 3, 1e-4);
}

}  // namespace
