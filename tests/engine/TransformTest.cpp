/*
 * Covers placement under a parent, component lookup through the hierarchy, and riding, a looser
 * tie in which an object moves with its carrier but outlives it. Both setParent and rideOn make
 * Hero follow Platform; they differ when Platform is destroyed, as a child goes with it and a
 * rider returns to the root. A removal asked for with destroy() is carried out during a frame, so
 * the tests run one before they look at the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Recorder.h"
#include "support/TestEngine.h"

namespace {

// Compares each axis with an absolute tolerance, because turning and scaling leave small rounding
// errors.
void expectNear(engine::Vec3 a, engine::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

class Hierarchy : public ::testing::Test {
  protected:
    // Platform is turned and scaled, so local and world values of anything under it differ
    // clearly. Hero starts one unit to its right, with Feet half a unit below.
    Hierarchy() : engine(registerRecorder) {
        engine.load({{"objects",
                      {{{"name", "Platform"},
                        {"position", {10, 2, 0}},
                        {"rotation", 90},
                        {"scale", {2, 2, 1}}},
                       {{"name", "Hero"},
                        {"position", {11, 2, 0}},
                        {"components", {{{"class", "Recorder"}}}},
                        {"children",
                         {{{"name", "Feet"},
                           {"position", {0, -0.5}},
                           {"components", {{{"class", "Probe"}}}}}}}}}}});
        platform = engine->find("Platform");
        hero = engine->find("Hero");
    }
    TestEngine engine;
    engine::GameObject* platform;
    engine::GameObject* hero;
};

TEST_F(Hierarchy, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    hero->transform().setParent(&platform->transform());
    expectNear(hero->transform().position(), {11, 2, 0});
    // The world offset is (1, 0). Turning it back by 90 degrees gives (0, -1), and dividing by the
    // scale of 2 gives (0, -0.5).
    expectNear(hero->transform().localPosition(), {0, -0.5f, 0});  // rotated 90 and scaled 2
    EXPECT_NEAR(hero->transform().rotation(), 0, 1e-4);

    platform->transform().setPosition({20, 2, 0});  // the child rides along
    expectNear(hero->transform().position(), {21, 2, 0});
    // Hero kept its world rotation and scale under the turned platform, so the offset of Feet
    // still counts in full and straight down: 2 - 0.5 = 1.5.
    expectNear(engine->activeScene().findPath("Platform/Hero/Feet")->transform().position(),
               {21, 1.5f, 0});

    hero->transform().setParent(nullptr);
    expectNear(hero->transform().position(), {21, 2, 0});
    // With false the local values stay as they are and the world place changes instead, so the
    // former world position (21, 2) is now read as local.
    hero->transform().setParent(&platform->transform(), false);
    expectNear(hero->transform().localPosition(), {21, 2, 0});
    // Hero is under Platform at this point, so the call would close a loop of parents.
    EXPECT_THROW(platform->transform().setParent(&hero->transform()), std::logic_error);
}

TEST_F(Hierarchy, ComponentsAreFoundOnTheObjectItsParentsAndItsActiveChildren) {
    auto* feet = engine->activeScene().findPath("Hero/Feet");
    // Feet has no Recorder of its own, so the search has to climb to Hero.
    EXPECT_EQ(feet->getComponentInParent<Recorder>(), hero->getComponent<Recorder>());
    EXPECT_EQ(hero->getComponentInChildren<Probe>(), feet->getComponent<Probe>());
    EXPECT_EQ(hero->componentByClass("Recorder"), hero->getComponent<Recorder>());
    feet->setActive(false);
    EXPECT_EQ(hero->getComponentInChildren<Probe>(), nullptr);
    // A missing component is a null result here and an exception from requireComponent.
    EXPECT_EQ(platform->getComponent<Recorder>(), nullptr);
    EXPECT_THROW(platform->requireComponent<Recorder>(), engine::MissingReference);
}

TEST_F(Hierarchy, RemovingACarrierPutsItsRidersBackAtTheRootWhereTheyAre) {
    hero->transform().rideOn(platform->transform());
    EXPECT_TRUE(hero->transform().isRiding());
    platform->transform().setPosition({20, 2, 0});
    expectNear(hero->transform().position(), {21, 2, 0});

    engine->destroy(*platform);
    engine.frames(1);
    EXPECT_EQ(engine->find("Platform"), nullptr);
    ASSERT_EQ(engine->find("Hero"), hero) << "the rider stays, with its own children";
    EXPECT_EQ(hero->parent(), nullptr);
    expectNear(hero->transform().position(), {21, 2, 0});
    EXPECT_NE(engine->activeScene().findPath("Hero/Feet"), nullptr);
}

TEST_F(Hierarchy, ARiderBoardingACarrierInTheFrameOfItsRemovalIsReleasedToo) {
    auto& probe = engine->activeScene().findPath("Hero/Feet")->requireComponent<Probe>();
    // The hook belongs to Feet, so the tree is changed from inside the frame of one of Hero's
    // children. The platform can still be boarded after destroy() because the removal comes later
    // in the frame.
    probe.frame = [this](Probe&) {
        engine->destroy(*platform);
        hero->transform().rideOn(platform->transform());  // boards after the removal was asked
    };
    engine.frames(1);
    EXPECT_EQ(engine->find("Platform"), nullptr);
    ASSERT_EQ(engine->find("Hero"), hero);
    EXPECT_EQ(hero->parent(), nullptr);
    // The recorder must still be enabled, which shows that Hero was not shut down along with the
    // carrier's tree.
    EXPECT_TRUE(hero->getComponent<Recorder>()->isActiveAndEnabled());
}

TEST_F(Hierarchy, AnOrdinaryReparentingEndsTheRideAndAChildGoesWithItsParent) {
    hero->transform().rideOn(platform->transform());
    // The parent is the same platform as before; only the kind of tie changes, and with it what
    // the removal does to Hero.
    hero->transform().setParent(&platform->transform());
    EXPECT_FALSE(hero->transform().isRiding());
    engine->destroy(*platform);
    engine.frames(1);
    EXPECT_EQ(engine->find("Hero"), nullptr);
}

TEST_F(Hierarchy, TheEndOfTheSceneTakesRidersWithEverythingElse) {
    std::vector<std::string> journal;
    Recorder::journal = &journal;
    hero->getComponent<Recorder>()->label = "hero";
    hero->transform().rideOn(platform->transform());
    engine.load({{"objects", nlohmann::json::array()}}, "Next");
    // The journal is local and dies before the fixture's engine, so the static pointer is cleared
    // before later hooks could write through it.
    Recorder::journal = nullptr;
    EXPECT_NE(std::find(journal.begin(), journal.end(), "hero.destroy"), journal.end());
    EXPECT_EQ(engine->find("Hero"), nullptr);
}

}  // namespace
