/*
 * Builds small scenes as JSON, runs them to chosen times and compares positions, body types,
 * pictures and removals with values worked out beforehand. Shuttles are followed along their path,
 * and the dragon, a shuttle that waits, is set off by a body put into its trigger. Collapsing
 * platforms are landed on at known times by bodies that drop creates while the world is already
 * running. The last tests cover fragments that fly off and disappear, and removers that take some
 * tags and leave others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objects/DragonRidePLatform.h"
#include "objects/DroppingPlatform.h"
#include "objects/MovingPlatform.h"
#include "objects/SamplePlatform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "support/SmallWorld.h"

namespace {

using nlohmann::json;

// Braces holding pairs that begin with a string become a JSON object, while the inner list of
// numbers becomes an array.
json at(const std::string& name, float x, float y = 0) {
    return {{"name", name}, {"position", {x, y, 0}}};
}

// Changes its own copy and returns it, so it can be wrapped around a call to at.
json tagged(json object, const std::string& tag) {
    object["tag"] = tag;
    return object;
}

/// A shuttle placed at `place`, between ends at x 0 and x `end2`, first heading for `start`,
/// waiting `pause` seconds at each end it arrives at.
json shuttle(const std::string& kind, float place, float speed, const std::string& start = "End1",
             float end2 = 4, float pause = 0) {
    json fields = {{"pos1", "End1"},
                   {"pos2", "End2"},
                   {"speed", speed},
                   {"startPos", start},
                   {"endPause", pause}};
    // The outermost braces make this an array with one object, so that further components can be
    // pushed behind it.
    json components = {{{"class", kind}, {"fields", fields}}};
    if (kind == "DragonRidePLatform") {
        const json states = json::parse(R"([{"name": "Wait"}, {"name": "DragonRide"}])");
        components.push_back(
            {{"class", "Animator"}, {"fields", {{"controller", {{"states", states}}}}}});
        // Index 0 is still the ride component, as the others are added after it. The name refers
        // to the shuttle itself, which carries the Animator.
        components[0]["fields"]["anim"] = "Shuttle";
        components.push_back({{"class", "BoxCollider"}, {"fields", {{"isTrigger", true}}}});
    }
    // The fields above refer to these objects by name, so the names must agree. Elsewhere lies one
    // unit above the line between the ends, for a start that is off the path.
    return {at("End1", 0),
            at("End2", end2),
            at("Elsewhere", 2, 1),
            {{"name", "Shuttle"}, {"position", {place, 0, 0}}, {"components", components}}};
}

/// Where the shuttle is `seconds` after the load.
struct Sighting {
    float seconds;
    float x;
};

struct ShuttleCase {
    const char* name;
    float place;
    float speed;
    const char* start;
    float end2;
    float pause;
    // In rising order of time, since the clock only runs forward.
    std::vector<Sighting> sightings;
};

/// Sighted to two frames (0.15 units at speed 4): a frame ends where it arrives or leaves.
class Shuttles : public testing::TestWithParam<ShuttleCase> {};

TEST_P(Shuttles, HeadForTheStartThenGoBackAndForth) {
    const ShuttleCase& c = GetParam();
    SmallWorld world;
    world.load(shuttle("MovingPlatform", c.place, c.speed, c.start, c.end2, c.pause));
    for (const Sighting& sighting : c.sightings) {
        while (world.engine().time().time < sighting.seconds) world.frames(1);
        EXPECT_NEAR(world.object("Shuttle").transform().position().x, sighting.x, 0.15f)
            << "at " << sighting.seconds << " s";
    }
}

// At speed 4 the 4 units between the ends take 1 s. ToTheStartFirst goes from 3 to 0 in 0.75 s,
// reaches 4 at 1.75 s and is back at 3 by 2 s. WaitsAtTheStartEndItArrivesAt also reaches 0 at
// 0.75 s but leaves at 1.75 s, so at 2.1 s it has gone 0.35 * 4 = 1.4 units.
INSTANTIATE_TEST_SUITE_P(
    Paths, Shuttles,
    testing::Values(
        // On an end: the other end is the target in the same frame, and no pause keeps the
        // round at 2 s.
        ShuttleCase{"FromEndOneOut", 0, 4, "End1", 4, 0, {{0.5f, 2}, {1.5f, 2}, {2, 0}}},
        ShuttleCase{"FromEndTwoBack", 4, 4, "End2", 4, 0, {{0.5f, 2}, {2, 4}}},
        ShuttleCase{"ToTheStartFirst", 3, 4, "End1", 4, 0, {{0.5f, 1}, {2, 3}}},
        ShuttleCase{"AStartOffThePathIsWhereItStays", 1, 4, "Elsewhere", 4, 1, {{0.5f, 2}, {4, 2}}},
        ShuttleCase{"SpeedZeroNeverMoves", 1, 0, "End2", 4, 0, {{0.5f, 1}, {2, 1}}},
        ShuttleCase{"EndsTogetherHoldIt", 0, 4, "End1", 0, 0, {{0.5f, 0}, {2, 0}}},
        ShuttleCase{"EndsTogetherHoldItWithAPause", 0, 4, "End1", 0, 1, {{0.5f, 0}, {4, 0}}},
        // It leaves its first end at once, waits a second at the far end (arrived at 1 s) and
        // again back at the first (arrived at 3 s).
        ShuttleCase{
            "WaitsAtBothEnds",
            0,
            4,
            "End1",
            4,
            1,
            {{0.5f, 2}, {1.5f, 4}, {1.95f, 4}, {2.5f, 2}, {3.5f, 0}, {3.95f, 0}, {4.5f, 2}}},
        // Heading for its first end from between them: it waits there on arrival too.
        ShuttleCase{"WaitsAtTheStartEndItArrivesAt",
                    3,
                    4,
                    "End1",
                    4,
                    1,
                    {{0.5f, 1}, {0.9f, 0}, {1.5f, 0}, {2.1f, 1.4f}, {3.5f, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Shuttle, TurnsTowardsWhereTheOtherEndIsNow) {
    SmallWorld world;
    world.load(shuttle("MovingPlatform", 0, 4));
    world.run(0.5f);
    world.object("End1").transform().setPosition({-4, 0, 0});  // while it heads for End2
    world.run(2.0f);
    // The shuttle turns at End2 after 1 s, and the remaining 1.5 s carry it 6 units back, to 4 - 6
    // = -2. With the old place of End1 it would have turned at 0 and stood at 2.
    EXPECT_NEAR(world.object("Shuttle").transform().position().x, -2, 0.05f);
}

/// A weightless body with a small trigger, tagged `tag`, put at (x, y): the hero's feet, a
/// stone, a bullet.
void drop(SmallWorld& world, const std::string& tag, float x, float y) {
    // Every call makes a new object named after its tag, so two landings are made by two separate
    // bodies.
    engine::GameObject& thing = world.engine().createObject(tag);
    thing.setTag(tag);
    thing.transform().setPosition({x, y, 0});
    thing.addComponent<engine::PhysicsBody>().setGravityScale(0);
    auto& box = thing.addComponent<engine::BoxCollider>();
    box.setSize({0.2f, 0.2f});
    box.setTrigger(true);
}

struct RideCase {
    const char* name;
    bool heroInLevel;
    bool bulletInLevel;
    // True in the cases where the hero is in the level or no bullet is; a bullet stops the ride
    // only when the hero is absent.
    bool rides;
};

class DragonRide : public testing::TestWithParam<RideCase> {};

TEST_P(DragonRide, StartsWhenAnythingEntersWhileTheHeroOrNoBulletIsInTheLevel) {
    SmallWorld world;
    json scene = shuttle("DragonRidePLatform", 0, 4);
    // The hero and the bullet are put 20 units away, so they count as being in the level without
    // entering the trigger themselves.
    if (GetParam().heroInLevel) scene.push_back(tagged(at("Cat", 0, 20), "Player"));
    if (GetParam().bulletInLevel) scene.push_back(tagged(at("Bullet", 0, -20), "PlayersBullet"));
    world.load(scene);
    world.run(0.5f);
    auto& dragon = world.component<DragonRidePLatform>("Shuttle");
    auto& animator = world.component<engine::Animator>("Shuttle");
    // Half a second at speed 4 would have moved a plain shuttle 2 units, so a standing dragon
    // shows that it waits for something to enter.
    EXPECT_FALSE(dragon.DragonMove);
    EXPECT_FALSE(animator.enabled());
    EXPECT_EQ(world.object("Shuttle").transform().position().x, 0);

    drop(world, "Stone", 0, 0);  // not the hero: the dragon looks at the level
    world.run(0.5f);
    EXPECT_EQ(dragon.DragonMove, GetParam().rides);
    EXPECT_EQ(world.logged("Dragons moving"), GetParam().rides);
    if (!GetParam().rides) return;
    EXPECT_TRUE(animator.enabled());
    EXPECT_EQ(animator.currentState(), "DragonRide");
    // A full half second of riding gives about 2 units; asking for more than 1 leaves room for the
    // frames spent on noticing the contact.
    EXPECT_GT(world.object("Shuttle").transform().position().x, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, DragonRide,
                         testing::Values(RideCase{"WithTheHero", true, false, true},
                                         RideCase{"WithTheHeroAndABullet", true, true, true},
                                         RideCase{"WithNeither", false, false, true},
                                         RideCase{"WithOnlyABullet", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A kinematic platform at the origin with its solid box, and a collapsing component.
json collapsing(const std::string& kind) {
    // The body starts out kinematic, so the platform hangs in place until its component lets it
    // go.
    return {{{"name", "Platform"},
             {"tag", "Platform"},
             {"components",
              {{{"class", "PhysicsBody"}, {"fields", {{"bodyType", 1}}}},
               {{"class", "BoxCollider"}, {"fields", {{"size", {2, 0.5}}}}},
               {{"class", kind}, {"fields", {{"droppingDelay", 0.5}}}}}}}};
}

class Collapsing : public testing::Test {
  protected:
    void feetLandAt(float seconds) {
        runTo(seconds);
        // The platform is 0.5 high with its top at 0.25, and the feet span 0.2 to 0.4, so they
        // overlap as soon as they are created.
        drop(world, "PlayerFeet", 0, 0.3f);
    }
    // Gravity doesn't move a kinematic body, so the change of body type marks the start of the
    // fall.
    bool falling() { return !world.component<engine::PhysicsBody>("Platform").isKinematic(); }
    void runTo(float seconds) {
        // The argument is a time since the load and not a span, so only the difference is run.
        // Times must not go backwards from call to call.
        world.run(seconds - elapsed);
        elapsed = seconds;
    }
    SmallWorld world;
    // Counted here and not read from the engine, so a test that ran the world directly would put
    // it out of step.
    float elapsed = 0;
};

TEST_F(Collapsing, APlatformLandedOnTwiceFallsOnceAtTheTimeOfTheFirstLanding) {
    world.load(collapsing("DroppingPlatform"));
    // If the stone counted, the platform would fall at about 0.5 s and fail the check at 0.55 s.
    drop(world, "Stone", 0, 0.3f);  // only the feet count
    feetLandAt(0.1f);
    feetLandAt(0.3f);
    // The first landing at 0.1 s plus the delay of 0.5 s puts the fall at 0.6 s, between the
    // checks at 0.55 and 0.7. A delay counted from the second landing would end at 0.8 s and fail
    // the later one.
    runTo(0.55f);
    EXPECT_FALSE(falling());
    runTo(0.7f);
    EXPECT_TRUE(falling());
    EXPECT_LT(world.object("Platform").transform().position().y, 0);
    runTo(2.1f);
    EXPECT_NE(world.engine().find("Platform"), nullptr);
    runTo(2.3f);  // 1.5 s after its fall
    EXPECT_EQ(world.engine().find("Platform"), nullptr);
}

TEST_F(Collapsing, TheSampleFallsAndStays) {
    world.load(collapsing("SamplePlatform"));
    feetLandAt(0.1f);
    // Long enough to tell the kinds apart: a DroppingPlatform landed on at the same time is gone
    // by 2.3 s.
    runTo(3);
    EXPECT_TRUE(falling());
    EXPECT_NE(world.engine().find("Platform"), nullptr);
}

// The warning before the fall: from the landing the pictures (the platform's own and its
// children's) tremble and step through their crack frames, while the body stays put and falls
// exactly when it did before it trembled.
class CollapsingKinds : public Collapsing, public testing::WithParamInterface<const char*> {};

TEST_P(CollapsingKinds, TrembleAndCrackThroughTheDelayWhileTheBodyStaysThenFallOnTime) {
    const char* kind = GetParam();
    // Three pixels in a row are enough, one for each frame. The crack frames share the name of the
    // plain one with a numbered ending.
    auto ice = std::make_shared<engine::SpriteSheet>("Ice", 3, 1,
                                                     std::vector<std::uint32_t>(3, 0xffffffff), 16);
    ice->setFrames(
        {{"floe", 0, 0, 1, 1}, {"floe_crack1", 1, 0, 1, 1}, {"floe_crack2", 2, 0, 1, 1}});
    // The sheet goes into the library before the load, because the scene's pictures name a frame
    // of it.
    world.engine().system<engine::SpriteLibrary>()->add(ice);
    json scene = collapsing(kind);
    const json picture = {{"class", "SpriteRenderer"}, {"fields", {{"sprite", "Ice:floe"}}}};
    // The same picture goes on the platform and on its child, so both can be checked for trembling
    // and cracking together.
    scene[0]["components"].push_back(picture);
    scene[0]["children"] = {{{"name", "Left"}, {"components", {picture}}}};
    world.load(scene);
    auto& own = world.component<engine::SpriteRenderer>("Platform");
    auto& child = world.component<engine::SpriteRenderer>("Platform/Left");
    runTo(0.1f);
    EXPECT_EQ(own.drawOffset().x, 0);

    feetLandAt(0.1f);
    float widest = 0;
    std::vector<std::string> shown;
    // The steps stay between the landing at 0.1 s and the fall due at 0.6 s, so nothing here may
    // move the body itself.
    for (float t = 0.12f; t < 0.55f; t += 1 / 60.0f) {
        runTo(t);
        EXPECT_FALSE(falling());
        EXPECT_EQ(world.object("Platform").transform().position().x, 0);
        EXPECT_EQ(world.object("Platform").transform().position().y, 0);
        EXPECT_EQ(child.drawOffset().x, own.drawOffset().x);
        widest = std::max(widest, std::fabs(own.drawOffset().x));
        // A name is added only when it differs from the last, which leaves the order of the
        // frames. Going back to an earlier frame would add a further entry and fail the comparison
        // below.
        if (shown.empty() || shown.back() != own.sprite().name())
            shown.push_back(own.sprite().name());
    }
    // The widest swing must lie between 1/32 and 1/16 of a unit. The lower bound fails a picture
    // that hardly moves, the upper one a tremble that is too wide.
    EXPECT_GT(widest, 0.5f / 16);
    EXPECT_LE(widest, 1.0f / 16);
    EXPECT_EQ(shown, (std::vector<std::string>{"Ice:floe", "Ice:floe_crack1", "Ice:floe_crack2"}));
    runTo(0.7f);  // 0.5 s after the landing, as without the tremble
    EXPECT_TRUE(falling());
    // The tremble ends with the fall and leaves no offset behind, while the last crack frame
    // stays.
    EXPECT_EQ(own.drawOffset().x, 0);
    EXPECT_EQ(child.sprite().name(), "Ice:floe_crack2");
}

INSTANTIATE_TEST_SUITE_P(Both, CollapsingKinds,
                         testing::Values("DroppingPlatform", "SamplePlatform"));

TEST(Fragment, LeavesAlongItsForceAndGoesAfterItsDelay) {
    SmallWorld world;
    world.load(json::parse(R"([{"name": "Plank", "components": [
        {"class": "PhysicsBody", "fields": {"gravityScale": 0, "mass": 2}},
        {"class": "FragmentCtrl", "fields": {"jumpForce": [-100, 200, 50], "destroyDelay": 0.4}}]}])"));
    world.frames(2);
    const engine::Vec2 v = world.component<engine::PhysicsBody>("Plank").velocity();
    // The force acts on the mass of 2 for one step of 0.02 s: -100 * 0.02 / 2 = -1 across and 200
    // * 0.02 / 2 = 2 up. The third component, 50, has no part in a two-dimensional velocity.
    EXPECT_NEAR(v.x, -100 * 0.02f / 2, 1e-3);
    EXPECT_NEAR(v.y, 200 * 0.02f / 2, 1e-3);
    // With the two frames already run this stops just short of the 0.4 s delay, and the next 0.1 s
    // goes past it.
    world.run(0.35f);
    EXPECT_NE(world.engine().find("Plank"), nullptr);
    world.run(0.1f);
    EXPECT_EQ(world.engine().find("Plank"), nullptr);
}

struct RemovalCase {
    const char* name;
    const char* remover;
    const char* tag;
    bool solid;
    bool removed;
};

class Removers : public testing::TestWithParam<RemovalCase> {};

TEST_P(Removers, TakeOnlyWhatTheyAreFor) {
    const RemovalCase& c = GetParam();
    SmallWorld world;
    world.load({{{"name", "Remover"},
                 {"components",
                  {{{"class", "BoxCollider"}, {"fields", {{"isTrigger", !c.solid}}}},
                   {{"class", c.remover}}}}}});
    engine::GameObject& thing = world.engine().createObject("Thing");
    thing.setTag(c.tag);
    thing.transform().setPosition({0, 0.6f, 0});
    // Gravity isn't switched off here, unlike in drop.
    thing.addComponent<engine::PhysicsBody>();
    thing.addComponent<engine::BoxCollider>().setSize({0.5f, 0.5f});
    world.run(0.5f);
    EXPECT_EQ(world.engine().find("Thing") == nullptr, c.removed);
}

// DestroyTiles has to tell Spikes from Ground. DestroyTouchDoor takes an enemy whether its own box
// is solid or a trigger, and leaves the hero who passes through the trigger.
INSTANTIATE_TEST_SUITE_P(
    Cases, Removers,
    testing::Values(RemovalCase{"SpikesCrushed", "DestroyTiles", "Spikes", true, true},
                    RemovalCase{"GroundNotCrushed", "DestroyTiles", "Ground", true, false},
                    RemovalCase{"EnemyAtTheDoorway", "DestroyTouchDoor", "Enemy", false, true},
                    RemovalCase{"EnemyAtTheSolidDoor", "DestroyTouchDoor", "Enemy", true, true},
                    RemovalCase{"HeroAtTheDoorway", "DestroyTouchDoor", "Player", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
