/*
 * Puts colliders into a physics world and checks what it answers to box overlaps, line casts,
 * point lookups and rays, by layer mask and with triggers skipped or included. The later tests
 * check what shapes that world: the layer matrix, the settings file, scene data and rows of tiles.
 * Tests on QueryTest share one ground and one feet trigger, already stepped once; the others build
 * their own scene on PhysicsTest, and the block-merging test needs no world at all.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "platform/core/Errors.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/Tilemap.h"
#include "platform/physics/TilemapCollider.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::LayerMask;
using engine::QueryTriggers;
using engine::Vec2;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// The scene data test writes this layer as a plain 8 in its JSON but asks with this constant, so
// the two must change together.
constexpr int groundLayer = 8;
constexpr int playerLayer = 9;

/// Ground on layer 8 with the hero's feet trigger (layer 9) standing in it.
class QueryTest : public PhysicsTest {
  protected:
    // The ground covers x -5..5 and y -0.5..0.5, the feet y 0.25..0.75 around x 0. They overlap
    // between y 0.25 and 0.5, so a query there can tell mask and trigger rules apart.
    QueryTest() {
        ground = &box("Ground", {0, 0}, false, {10, 1});
        ground->gameObject().setLayer(groundLayer);
        feet = &box("Feet", {0, 0.5f}, true, {0.5f, 0.5f});
        feet->gameObject().setLayer(playerLayer);
        steps(1);
    }
    engine::BoxCollider* ground;
    engine::BoxCollider* feet;
    // A mask has one bit for each layer: layer 8 is 1u << 8 = 256.
    const LayerMask groundOnly{1u << groundLayer};
    const LayerMask playerOnly{1u << playerLayer};
};

TEST_F(QueryTest, OverlapBoxSeesOnlyTheLayersOfItsMaskAndSkipsTriggersUnlessAsked) {
    // A full turn must give the same answer as no turn.
    EXPECT_EQ(world.overlapBox({0, 0.5f}, {0.4f, 0.2f}, 360, groundOnly), ground);
    EXPECT_EQ(world.overlapBox({0, 0.5f}, {0.4f, 0.2f}, 0, playerOnly), nullptr);
    EXPECT_EQ(world.overlapBox({0, 0.5f}, {0.4f, 0.2f}, 0, playerOnly, QueryTriggers::Include),
              feet);
    EXPECT_EQ(world.overlapBox({0, 2}, {0.4f, 0.2f}, 0, LayerMask{~0u}), nullptr);
    // A long thin box turned upright reaches down to the ground.
    EXPECT_EQ(world.overlapBox({20, 0}, {0.1f, 2}, 0, groundOnly), nullptr);
    // Turned by 90 degrees, the 3 becomes the height. At x 5.5 the box stands clear of the
    // ground's end at x 5; at x 5.05 it comes up to that end. Unturned, it would hang around y 1,
    // above the ground's top at 0.5, and meet nothing, so the second answer depends on the angle.
    EXPECT_EQ(world.overlapBox({5.5f, 1}, {3, 0.1f}, 90, groundOnly), nullptr);
    EXPECT_EQ(world.overlapBox({5.05f, 1}, {3, 0.1f}, 90, groundOnly), ground);
}

TEST_F(QueryTest, LineCastFindsTheFirstColliderOfItsMask) {
    // The line is 6 long and meets the ground's top at y 0.5 after 2.5, a fraction of about 0.417.
    // It passes through the feet first, which the mask leaves out.
    const auto hit = world.lineCast({0, 3}, {0, -3}, groundOnly);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ground);
    EXPECT_NEAR(hit->point.y, 0.5f, 0.02f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-4);
    EXPECT_NEAR(hit->fraction, 2.5f / 6, 0.01f);
    // The feet lie on this line and in this mask, but line casts skip triggers.
    EXPECT_FALSE(world.lineCast({0, 3}, {0, -3}, playerOnly));
    EXPECT_FALSE(world.lineCast({0, 3}, {0, 1}, groundOnly));  // stops short
    // Starts inside the ground, and at x 1 to stay clear of the feet. The collider around the
    // start counts as hit at once, with fraction 0.
    const auto inside = world.lineCast({1, 0}, {1, -3}, groundOnly);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->fraction, 0);
}

TEST_F(QueryTest, CollidersAtAPointListWhatIsUnderIt) {
    EXPECT_THAT(world.collidersAt({0, 0.5f}, LayerMask{~0u}, QueryTriggers::Include),
                UnorderedElementsAre(ground, feet));
    EXPECT_THAT(world.collidersAt({0, 0.5f}, LayerMask{~0u}), ElementsAre(ground));
    EXPECT_TRUE(world.collidersAt({0, 5}, LayerMask{~0u}).empty());
}

TEST_F(PhysicsTest, ARayIntoTheViewMeetsTheNearestColliderOnItsPathAtItsObjectsDepth) {
    // Two markers overlap at x 0..0.5, the far one deeper; a third lies behind the ray's start.
    engine::BoxCollider& near = box("Near", {0, 0}, true);
    engine::BoxCollider& far = box("Far", {0.5f, 0});
    engine::BoxCollider& behind = box("Behind", {3, 0});
    near.transform().setPosition({0, 0, 2});
    far.transform().setPosition({0.5f, 0, 5});
    behind.transform().setPosition({3, 0, -20});
    steps(1);
    const LayerMask all{~0u};
    const engine::Ray intoView{{0.25f, 0.25f, -10}, {0, 0, 1}};
    auto hit = world.castRay(intoView, all, QueryTriggers::Include);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    EXPECT_EQ(hit->point, (engine::Vec3{0.25f, 0.25f, 2}));
    // From z -10 to the marker's depth of 2.
    EXPECT_FLOAT_EQ(hit->distance, 12);
    EXPECT_EQ(world.castRay(intoView, all)->collider, &far) << "triggers skipped unless asked";
    EXPECT_FALSE(world.castRay({{3, 0, -10}, {0, 0, 1}}, all)) << "behind the origin";
    EXPECT_FALSE(world.castRay({{0, 0, -10}, {1, 0, 0}}, all)) << "parallel to the planes";
    // The same ray as intoView, but an empty mask matches no layer.
    EXPECT_FALSE(world.castRay({{0.25f, 0.25f, -10}, {0, 0, 1}}, LayerMask{0}));
    // A slanted ray meets each depth at another point: x = -3 + 0.25 × 15 = 0.75 at the far
    // marker's, inside it.
    hit = world.castRay({{-3, 0.1f, -10}, {0.25f, 0, 1}}, all);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &far);
    EXPECT_NEAR(hit->point.x, 0.75f, 1e-5);
    // The distance is measured along the ray, in world units, though the direction is not of
    // length 1: 15 in depth × √1.0625 is about 15.46. At the near marker's depth x is -3 + 0.25 ×
    // 12 = 0, inside it too, but it is a trigger and is skipped.
    EXPECT_NEAR(hit->distance, 15 * std::sqrt(1 + 0.0625f), 1e-4);
}

TEST_F(QueryTest, LayersSwitchedOffInTheMatrixDoNotMeet) {
    world.layerMatrix().setCollides(groundLayer, playerLayer, false);
    engine::BoxCollider& crate = box("Crate", {3, 1.5f});
    crate.gameObject().setLayer(playerLayer);
    body(crate.gameObject()).setVelocity({0, -5});
    // 20 steps of 0.02 s at 5 m/s carry the crate 2 down, from 1.5 to about -0.5. Had it met the
    // ground, it would have stopped with its centre at 1.
    steps(20);
    EXPECT_LT(crate.transform().position().y, 0);  // fell through the ground
    EXPECT_THAT(events(), ::testing::IsEmpty());
}

TEST_F(PhysicsTest, SettingsFileSetsGravityAndTheMatrixAndRefusesBadEntries) {
    engine::Layers layers;
    layers.setName(8, "Ground");
    layers.setName(11, "Pickup");
    world.loadSettings(
        nlohmann::json::parse(R"({"gravity": [0, -20], "noCollision": [["Ground", "Pickup"]]})"),
        layers, "physics.json");
    EXPECT_EQ(world.gravity(), (Vec2{0, -20}));
    // Asked in the reverse of the file's order: a pair holds both ways. Pairs that are not listed
    // go on colliding.
    EXPECT_FALSE(world.layerMatrix().collides(11, 8));
    EXPECT_TRUE(world.layerMatrix().collides(8, 8));
    struct Case {
        const char* settings;
        // A std::string, so that the comparison with what() is of text and not of pointers.
        std::string message;
    };
    const Case cases[] = {
        {R"({"gravity": [0]})", "physics.json: \"gravity\" must be [x, y] in m/s²"},
        {R"({"noCollision": [["Ground", "Lava"]]})",
         "physics.json: noCollision[0]: no layer named \"Lava\""},
        {R"({"noCollision": [["Ground"]]})",
         "physics.json: noCollision[0]: expected a pair of layer names"},
        {R"({"gravityy": [0, 1]})", "physics.json: unknown setting \"gravityy\""},
    };
    for (const Case& c : cases) {
        try {
            world.loadSettings(nlohmann::json::parse(c.settings), layers, "physics.json");
            ADD_FAILURE() << "accepted " << c.settings;
        } catch (const engine::SceneError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST_F(PhysicsTest, SceneDataSetsBodiesCollidersTagsAndLayers) {
    engine.loadSceneData(nlohmann::json::parse(R"({"objects": [
        {"name": "Ground", "tag": "Ground", "layer": 8, "position": [0, 0],
         "components": [{"class": "BoxCollider", "fields": {"size": [10, 1], "friction": 0.2}},
                        {"class": "EventRecorder"}]},
        {"name": "Hero", "tag": "Player", "position": [0, 1.5],
         "components": [{"class": "PhysicsBody", "fields": {"mass": 2, "fixedRotation": true}},
                        {"class": "CircleCollider", "fields": {"radius": 0.5}},
                        {"class": "EventRecorder"}],
         "children": [{"name": "Feet", "tag": "PlayerFeet", "position": [0, -0.5],
                       "components": [{"class": "BoxCollider",
                                       "fields": {"isTrigger": true, "size": [0.4, 0.2]}}]}]},
        {"name": "Stairs", "components": [{"class": "EdgeCollider", "fields": {"points": [[0, 0]]}}]}
    ]})"),
                         "Test");
    // Unusable geometry is refused as the collider starts, naming the object and the field.
    EXPECT_THAT(events(), ElementsAre("Error in EdgeCollider.onEnable on 'Stairs': EdgeCollider on "
                                      "'Stairs': points needs at least two points"));
    engine.log().clear();
    world.setGravity({0, -9.81f});
    // The hero's bottom starts at y 1, 0.5 above the ground. That fall takes about 0.32 s, or 16
    // steps, so 40 leave time for the contact.
    steps(40);
    EXPECT_THAT(events(), ::testing::IsSupersetOf({"Ground contact Hero", "Hero contact Ground"}));
    GameObject& hero = *engine.find("Hero");
    EXPECT_EQ(hero.requireComponent<engine::PhysicsBody>().mass(), 2);
    // The feet have no body of their own; their collider belongs to the body of the parent.
    EXPECT_EQ(engine.find("Feet")->requireComponent<engine::BoxCollider>().attachedBody(),
              hero.getComponent<engine::PhysicsBody>());
    EXPECT_EQ(world.overlapBox({0, 0}, {1, 0.5f}, 0, LayerMask{1u << groundLayer})->tag(),
              "Ground");
}

// A block is column, row, width, height, with rows counted downwards. A run grows into the next
// row only if that row has a run with the same start and width: "..##" over two full rows gives
// {2, 0, 2, 1} and {0, 1, 4, 2}. Spaces and dots are both empty, and an empty row ends a block.
TEST(TilemapBlocks, RunsOfSolidTilesMergeAcrossRows) {
    struct Case {
        std::vector<std::string> rows;
        std::vector<engine::TileBlock> blocks;
    };
    const Case cases[] = {
        {{}, {}},
        {{"  ##  #"}, {{2, 0, 2, 1}, {6, 0, 1, 1}}},
        {{"####", "####", "#..#"}, {{0, 0, 4, 2}, {0, 2, 1, 1}, {3, 2, 1, 1}}},
        {{"..##", "####", "####"}, {{2, 0, 2, 1}, {0, 1, 4, 2}}},
        {{"#", "", "#"}, {{0, 0, 1, 1}, {0, 2, 1, 1}}},
    };
    for (const Case& c : cases) {
        engine::Tilemap map;
        map.setRows(c.rows);
        EXPECT_EQ(map.solidBlocks(), c.blocks) << ::testing::PrintToString(c.rows);
    }
}

TEST_F(PhysicsTest, TileGroundIsAFewBoxesThatABodyLandsOn) {
    world.setGravity({0, -9.81f});
    engine::GameObject& level = object("Level", {-10, 0});
    auto& map = level.addComponent<engine::Tilemap>();
    map.setTileSize(0.5f);
    map.setRows({"", "                              ", "########################################",
                 "########################################"});
    auto& ground = level.addComponent<engine::TilemapCollider>();
    // The two solid rows are alike and merge into one box; the empty rows above add none but still
    // push the ground down.
    EXPECT_EQ(ground.shapeCount(), 1);
    engine::BoxCollider& crate = box("Crate", {0, 1});
    body(crate.gameObject());
    steps(100);
    // The top of row 2 is at y = -1.
    EXPECT_NEAR(crate.transform().position().y, -0.5f, 0.02f);
    // Mask 1 is layer 0, where the level is found without having been given a layer. The answer is
    // the tilemap's collider as a whole, not the box inside it.
    EXPECT_EQ(world.overlapBox({0, -1.5f}, {0.1f, 0.1f}, 0, LayerMask{1}), &ground);
}

}  // namespace
}  // namespace physics_test
