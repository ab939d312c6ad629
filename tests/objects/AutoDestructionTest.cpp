/*
 * Runs objects with and without particles through game time and checks that the component removes
 * only the first kind, once the last particle has died.
 */
#include <gtest/gtest.h>

#include "support/SmallWorld.h"

namespace {

using nlohmann::json;

TEST(AutoDestructionTest, RemovesItsObjectOnceItsParticlesAreGoneAndNotBefore) {
    SmallWorld world;
    world.load({{{"name", "Puff"},
                 {"components",
                  {{{"class", "ParticleSystem"},
                    {"fields",
                     {{"count", 5}, {"duration", 0.2}, {"lifetime", 0.6}, {"playOnCreate", true}}}},
                   {{"class", "AutoDestruction"}}}}}});
    // Emission lasts 0.2 s and a particle 0.6 s, so some still fly at 0.4 s and even the latest is
    // gone by 0.8 s.
    world.run(0.4f);
    EXPECT_NE(world.engine().find("Puff"), nullptr) << "its last particles still fly";
    world.run(0.4f);
    EXPECT_EQ(world.engine().find("Puff"), nullptr);
}

TEST(AutoDestructionTest, AnObjectWithoutParticlesStays) {
    SmallWorld world;
    world.load({{{"name", "Rock"}, {"components", {{{"class", "AutoDestruction"}}}}}});
    world.run(5);
    EXPECT_NE(world.engine().find("Rock"), nullptr);
}

}  // namespace
