#include <gmock/gmock.h>

#include "WorldMapFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "worldmap/MapControls.h"

namespace {

using engine::Key;
using engine::Vec3;

class MapWalking : public WorldMapTest {
  protected:
    /// The chapter of the pointer tests: two completed levels, then the next one, not yet
    /// revealed, then one more.
    void loadChain(nlohmann::json character = nlohmann::json::object()) {
        loadMap({{{spot(-4, 0, {{"Completed", true}, {"Shown", true}}),
                   spot(-2, 0, {{"Completed", true}, {"Shown", true}}), spot(1, 0), spot(3, 0)}}},
                {}, std::move(character));
        frames(1);
    }
    // The sprite's name holds both the direction and the picture's index, so one comparison checks
    // facing and animation together.
    std::string shownFrame() {
        return object("Character").requireComponent<engine::SpriteRenderer>().sprite().name();
    }
    bool panelOpen() { return object("Canvas/LevelPanel").activeSelf(); }
};

TEST_F(MapWalking, TheCharacterStartsOnTheFirstLevel) {
    loadChain();
    EXPECT_EQ(characterAt(), (Vec3{-4, 0, 0}));
}

TEST_F(MapWalking, AClickWalksToARevealedNeighbourInOneSecondAndNowhereElse) {
    loadChain();
    clickMarker(0, 2);  // two roads away (and not revealed)
    // A few frames give a wrongly accepted click the time to start a walk.
    frames(5);
    EXPECT_FALSE(manager().isWalking());
    clickMarker(0, 1);
    EXPECT_TRUE(manager().isWalking());
    frames(29);  // half the walk, counting the frame of the click
    // After 30 of 60 frames the character is halfway between −4 and −2.
    EXPECT_NEAR(characterAt().x, -3, 0.02);
    clickMarker(0, 0);  // ignored while walking
    frames(30);
    EXPECT_FALSE(manager().isWalking());
    EXPECT_EQ(characterAt(), (Vec3{-2, 0, 0}));
    // Every arrival turns the character to face down, although this walk went to the right.
    EXPECT_EQ(manager().vPlayer.vDirection, LS_Direction::Down);
    EXPECT_EQ(manager().vPlayer.vPlayerLevel, &level(0, 1));
    clickMarker(0, 2);  // the next level, not revealed yet
    EXPECT_FALSE(manager().isWalking());
    // The road to the third level was there already; being revealed was the only condition it
    // lacked.
    level(0, 2).Shown = true;
    clickMarker(0, 2);
    EXPECT_TRUE(manager().isWalking());
    EXPECT_EQ(manager().vPlayer.vDirection, LS_Direction::Right);
    frames(60);
    clickMarker(0, 1);  // a step back along the road
    frames(60);
    EXPECT_EQ(characterAt(), (Vec3{-2, 0, 0}));
    EXPECT_EQ(errors(), 0);
}

TEST_F(MapWalking, AClickOnTheCharactersOwnLevelOpensItsPanelAndStartsNoWalk) {
    loadChain();
    EXPECT_FALSE(panelOpen());
    clickMarker(0, 0);
    EXPECT_FALSE(manager().isWalking());
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(manager().selectedLevel(), &level(0, 0));
    // The neighbour is revealed and could be walked to, so only the open panel can be what stops
    // this click.
    clickMarker(0, 1);  // the open panel takes no clicks on the map
    EXPECT_FALSE(manager().isWalking());
}

TEST_F(MapWalking, AClickOnTheMapsUiIsTheUisAndNotTheMarkersBeneathIt) {
    loadChain();
    engine::GameObject& cover = game->createObject("Cover");
    cover.transform().setParent(&object("Canvas").transform(), false);
    cover.addComponent<engine::Image>();
    clickMarker(0, 1);
    EXPECT_FALSE(manager().isWalking());
    // The same click works once the cover is inactive, which shows that the image and nothing else
    // had caught it.
    cover.setActive(false);
    clickMarker(0, 1);
    EXPECT_TRUE(manager().isWalking());
}

TEST_F(MapWalking, TheControlsWalkByWhateverThePlayerUsesAndOpenThePanelFromTheKeys) {
    // The flag is set before the map is loaded, so that the controls are part of the scene.
    withControls = true;
    loadChain({{"UseMousetoMove", false}});
    // The third level must be revealed, or the Right key below would find nowhere to walk.
    level(0, 2).Shown = true;
    clickMarker(0, 1);
    EXPECT_TRUE(manager().isWalking()) << "a click switches to walking by pointer";
    frames(61);
    input().setKey(Key::Right, true);
    frames(1);
    // The key is down for one frame only; the walk it started continues without it.
    input().setKey(Key::Right, false);
    EXPECT_TRUE(manager().isWalking()) << "a direction switches to walking by the axes";
    EXPECT_FALSE(manager().vPlayer.UseMousetoMove);
    input().setKey(Key::Return, true);
    frames(1);
    input().setKey(Key::Return, false);
    EXPECT_EQ(manager().selectedLevel(), nullptr) << "no panel while walking";
    frames(61);
    input().setKey(Key::Space, true);
    frames(1);
    input().setKey(Key::Space, false);
    ASSERT_EQ(manager().selectedLevel(), &level(0, 2));
    // The level's Chapter counts from 1, while the test's index for the same chapter is 0.
    EXPECT_EQ(level(0, 2).Chapter, 1);
    EXPECT_EQ(object("Canvas/LevelPanel/FrontPanel/LevelNbr/Text")
                  .requireComponent<engine::Text>()
                  .text(),
              "1 - 3");
    // While the panel shows, directions walk nobody (they move the panel's focus).
    input().setKey(Key::Left, true);
    frames(1);
    input().setKey(Key::Left, false);
    EXPECT_FALSE(manager().isWalking());
    // The key that closes the panel (through its focus) opens nothing in the same frame.
    manager().CloseLevel();
    // The key goes down before any frame has run since the closing, as it would when the same
    // press closed the panel.
    input().setKey(Key::Return, true);
    frames(1);
    input().setKey(Key::Return, false);
    EXPECT_FALSE(panelOpen());
    // One frame has to pass after the closing before the keys are used for walking again.
    frames(1);
    input().setKey(Key::Left, true);
    frames(1);
    input().setKey(Key::Left, false);
    EXPECT_TRUE(manager().isWalking()) << "with the panel closed the keys walk again";
    // Escape presses the map's back button.
    int backs = 0;
    auto& back = game->createObject("Back").addComponent<engine::Button>();
    back.addClickListener([&] { ++backs; });
    // The button is handed to the controls directly; the listener counts how often Escape presses
    // it.
    object("Controls").requireComponent<MapControls>().backButton = &back;
    input().setKey(Key::Escape, true);
    frames(1);
    input().setKey(Key::Escape, false);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(errors(), 0);
}

TEST_F(MapWalking, WithDirectionsTheAxesWalkAlongTheRoadsOnly) {
    // 1 at the top left, 2 below it, 3 to the right of 2; all revealed.
    const nlohmann::json revealed = {{"Completed", true}, {"Shown", true}};
    loadMap({{{spot(-3, 3, revealed), spot(-3, -1, revealed), spot(1, -1, revealed)}}}, {},
            {{"UseMousetoMove", false}});
    frames(1);
    struct Step {
        Key key;
        Vec3 arrival;
    };
    // Each step starts where the one before ended, so the order matters. The two steps without a
    // road repeat the previous position as their arrival.
    const Step steps[] = {{Key::Right, {-3, 3, 0}},  // no road to the right of 1
                          {Key::Down, {-3, -1, 0}}, {Key::Right, {1, -1, 0}},
                          {Key::Up, {1, -1, 0}},  // nothing above 3
                          {Key::Left, {-3, -1, 0}}, {Key::Up, {-3, 3, 0}}};
    for (const Step& step : steps) {
        input().setKey(step.key, true);
        frames(1);
        input().setKey(step.key, false);
        // This is a little longer than a walk. The key is already released, so the character
        // cannot go on to another level.
        frames(65);
        EXPECT_EQ(characterAt(), step.arrival) << static_cast<int>(step.key);
    }
    // This test does not ask for the map's controls, so the click does not switch the mode as it
    // does in the test above.
    clickMarker(0, 1);  // the pointer does not walk in this mode
    frames(65);
    EXPECT_EQ(characterAt(), (Vec3{-3, 3, 0}));
}

// The roads of the shipped map's first island zigzag up and down from left to right: each arrow
// follows the road that points its way, and of a road ahead and one behind, the one ahead.
TEST_F(MapWalking, ArrowsFollowTheRoadsAsTheyReadOnScreen) {
    const nlohmann::json revealed = {{"Completed", true}, {"Shown", true}};
    loadMap({{{spot(-5.5f, -2.2f, revealed), spot(-2.8f, 0.6f, revealed),
               spot(0.4f, -1.8f, revealed), spot(3.4f, 0.9f, revealed), spot(6, -1.4f, revealed)}}},
            {}, {{"UseMousetoMove", false}});
    frames(1);
    struct Step {
        Key key;
        size_t arrival;
    };
    const Step steps[] = {{Key::Down, 0},                  // no road down from the first level
                          {Key::Up, 1},   {Key::Down, 2},  // down the road ahead, not back
                          {Key::Up, 3},   {Key::Right, 4}, {Key::Up, 3},  // back up the road
                          {Key::Left, 2}, {Key::Left, 1},  {Key::Right, 2},
                          {Key::Left, 1}, {Key::Left, 0},  {Key::Left, 0}};
    for (const Step& step : steps) {
        input().setKey(step.key, true);
        frames(1);
        input().setKey(step.key, false);
        frames(65);
        EXPECT_EQ(manager().vPlayer.vPlayerLevel, &level(0, step.arrival))
            << static_cast<int>(step.key) << " to " << step.arrival;
    }
}

TEST_F(MapWalking, ARoadAheadWinsOverOneBehindThatPointsMoreNearlyTheArrowsWay) {
    const nlohmann::json revealed = {{"Completed", true}, {"Shown", true}};
    // From the middle level, the one behind lies almost straight down, the one ahead down and
    // well to the right.
    loadMap({{{spot(-1, -3, revealed), spot(0, 0, revealed), spot(3, -2, revealed)}}}, {},
            {{"UseMousetoMove", false}});
    frames(1);
    manager().MovePlayer(level(0, 1));
    frames(65);
    input().setKey(Key::Down, true);
    frames(1);
    input().setKey(Key::Down, false);
    frames(65);
    EXPECT_EQ(manager().vPlayer.vPlayerLevel, &level(0, 2));
}

TEST_F(MapWalking, ArrowsNeverWalkToALevelNotYetRevealed) {
    loadMap({{{spot(-4, 0, {{"Completed", true}, {"Shown", true}}), spot(-1, 0)}}}, {},
            {{"UseMousetoMove", false}});
    frames(1);
    for (bool shown : {false, true}) {
        level(0, 1).Shown = shown;
        input().setKey(Key::Right, true);
        frames(1);
        input().setKey(Key::Right, false);
        frames(65);
        EXPECT_EQ(manager().vPlayer.vPlayerLevel, &level(0, shown ? 1 : 0)) << shown;
    }
}

TEST_F(MapWalking, AClickNeverStepsBackToALevelNotRevealed) {
    loadChain();
    clickMarker(0, 1);
    frames(65);
    ASSERT_EQ(manager().vPlayer.vPlayerLevel, &level(0, 1));
    level(0, 0).Shown = false;
    clickMarker(0, 0);
    frames(65);
    EXPECT_EQ(manager().vPlayer.vPlayerLevel, &level(0, 1));
}

TEST_F(MapWalking, AClickOnARevealedLevelFurtherAlongWalksThereRoadByRoad) {
    const nlohmann::json revealed = {{"Completed", true}, {"Shown", true}};
    loadMap({{{spot(-4, 0, revealed), spot(-2, 0, revealed), spot(1, 0, revealed),
               spot(3, 0, {{"Shown", true}})}}});
    frames(1);
    clickMarker(0, 3);
    frames(60);
    EXPECT_NEAR(characterAt().x, -2, 0.01) << "one road a second";
    frames(61);
    EXPECT_NEAR(characterAt().x, 1, 0.01);
    frames(62);
    EXPECT_FALSE(manager().isWalking());
    EXPECT_EQ(manager().vPlayer.vPlayerLevel, &level(0, 3));
    clickMarker(0, 0);  // and back the same way
    frames(185);
    EXPECT_EQ(manager().vPlayer.vPlayerLevel, &level(0, 0));
    // A way that passes a level not revealed is no way.
    level(0, 2).Shown = false;
    clickMarker(0, 3);
    frames(200);
    EXPECT_EQ(manager().vPlayer.vPlayerLevel, &level(0, 0));
    EXPECT_EQ(errors(), 0);
}

TEST_F(MapWalking, AHeldDirectionWalksOnLevelAfterLevel) {
    const nlohmann::json revealed = {{"Completed", true}, {"Shown", true}};
    loadMap({{{spot(-6, 0, revealed), spot(-4, 0, revealed), spot(-2, 0, revealed),
               spot(2, 0, revealed)}}},
            {}, {{"UseMousetoMove", false}});
    frames(1);
    // The key stays down for the whole test, so each arrival leads straight into the next walk.
    input().setKey(Key::Right, true);
    frames(61);
    EXPECT_EQ(characterAt(), (Vec3{-4, 0, 0}));
    frames(61);
    EXPECT_EQ(characterAt(), (Vec3{-2, 0, 0}));
    // This last stretch is 4 units instead of 2 but takes the same time, because a walk's duration
    // does not depend on its length.
    frames(61);
    EXPECT_EQ(characterAt(), (Vec3{2, 0, 0}));
    frames(60);
    EXPECT_EQ(characterAt(), (Vec3{2, 0, 0})) << "the last level of the chapter";
    input().setKey(Key::Right, false);
}

TEST_F(MapWalking, WithoutAlwaysWalkingTheAnimationRunsOnlyDuringAWalk) {
    loadChain({{"playeralwayswalking", false}});
    frames(60);
    EXPECT_EQ(shownFrame(), "worldmap:walk_down_0") << "standing still";
    // The clock starts with the walk and changes the frame every 0.3 s.
    clickMarker(0, 1);
    frames(1);
    EXPECT_EQ(shownFrame(), "worldmap:walk_right_1");
    frames(9);
    EXPECT_EQ(shownFrame(), "worldmap:walk_right_1");
    // A picture lasts 18 frames. About 29 frames into the walk the second one is showing, and
    // about 47 frames in the index has wrapped from 2 to 0.
    frames(18);
    EXPECT_EQ(shownFrame(), "worldmap:walk_right_2");
    frames(18);
    EXPECT_EQ(shownFrame(), "worldmap:walk_right_0");
    // This passes the end of the walk at 60 frames. The picture had changed once more shortly
    // before, to index 1, and stops there.
    frames(20);
    // Arrival: facing down, the frame after the first; then it stands still.
    EXPECT_FALSE(manager().isWalking());
    EXPECT_EQ(shownFrame(), "worldmap:walk_down_1");
    frames(60);
    EXPECT_EQ(shownFrame(), "worldmap:walk_down_1");
    clickMarker(0, 0);
    frames(20);
    EXPECT_EQ(shownFrame(), "worldmap:walk_left_2") << "resumes with the next walk";
}

TEST_F(MapWalking, AlwaysWalkingAnimatesAStandingCharacterFacingDown) {
    loadChain();
    std::vector<std::string> seen;
    // Sampling every 18 frames, one picture's duration, sees each picture once and the first one
    // again, so the cycle is three pictures long.
    for (int i = 0; i < 4; ++i) {
        seen.push_back(shownFrame());
        frames(18);
    }
    EXPECT_THAT(seen, ::testing::ElementsAre("worldmap:walk_down_1", "worldmap:walk_down_2",
                                             "worldmap:walk_down_0", "worldmap:walk_down_1"));
}

TEST_F(MapWalking, WithoutTurningTheFacingStaysDuringTheWalkAndIsDownOnArrival) {
    // Direction 0 is left, the opposite of the way this walk goes, so any turn towards the target
    // would be noticed.
    loadChain({{"canchangedirection", false}, {"vDirection", 0}});
    clickMarker(0, 1);
    frames(30);
    EXPECT_EQ(manager().vPlayer.vDirection, LS_Direction::Left);
    frames(30);
    // The arrival sets the facing even when turning is switched off.
    EXPECT_EQ(manager().vPlayer.vDirection, LS_Direction::Down);
}

TEST_F(MapWalking, FrameListsOfDifferentLengthsNeverReadPastTheirEnd) {
    loadChain(
        {{"vRightSprite", {"worldmap:walk_right_0"}}, {"vDownSprite", nlohmann::json::array()}});
    frames(60);
    EXPECT_EQ(shownFrame(), "worldmap:walk_down_0") << "an empty list keeps the picture";
    clickMarker(0, 1);
    // Long enough for the whole walk, several picture changes and some standing with the empty
    // list.
    frames(70);
    EXPECT_EQ(errors(), 0) << game->log().lines().back();
}

// The following camera goes across with the character and holds a chapter still up and down,
// below the middle of its markers; it glides to the next chapter's height on the way there.
TEST_F(MapWalking, TheCameraFollowsAcrossAndHoldsEachChapterAtItsOwnHeight) {
    const nlohmann::json revealed = {{"Completed", true}, {"Shown", true}};
    loadMap({{{spot(-4, 0, revealed), spot(-2, 2, revealed)}, {"2"}},
             {{spot(2, 10, {{"Shown", true}}), spot(4, 12)}}},
            {}, {{"CameraFollowCharacter", true}});
    frames(1);
    const auto camera = [&] { return object("Main Camera").transform().position(); };
    EXPECT_EQ(camera(), (Vec3{0, 1 - 0.65f, -10}));
    clickMarker(0, 1);
    frames(30);
    EXPECT_NEAR(camera().x, 1, 0.05) << "across with the character";
    EXPECT_FLOAT_EQ(camera().y, 1 - 0.65f) << "the chapter holds still";
    frames(40);
    clickMarker(1, 0);
    frames(60);
    EXPECT_NEAR(camera().x, 6, 0.01);
    EXPECT_GT(camera().y, 1);
    frames(180);
    EXPECT_NEAR(camera().y, 11 - 0.65f, 0.05) << "the second chapter's height";
}

}  // namespace
