/*
 * Tests how the world map draws a chapter's levels, roads, score badges and sounds, and how it
 * copes with malformed map data. Each map test builds its map with loadMap, lets frames pass so
 * that the manager draws it, and then inspects the markers and their children; some change a level
 * or call DrawChapter again to test redrawing. Chapters and levels are indexed from 0 in the
 * helpers, but the unlock lists and log messages number chapters from 1. The last test calls the
 * number parser behind the text fields directly, without a map.
 */
#include <gmock/gmock.h>

#include "WorldMapFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/WorldText.h"
#include "worldmap/MapDataCheck.h"

namespace {

using engine::Color;
using engine::Vec3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The colours roads are expected to have: white leads on from a completed level, dark grey from
// one not completed, green to an unlocked chapter.
const Color white{1, 1, 1, 1}, darkGrey{0.2f, 0.2f, 0.2f, 1}, green{0, 1, 0, 1};

class MapDrawing : public WorldMapTest {
  protected:
    // A road has one colour for each end. They must agree before the start colour can stand for
    // the whole road, and a mismatch is recorded without stopping the test.
    Color colourOf(const engine::Polyline& road) {
        EXPECT_EQ(road.startColor(), road.endColor());
        return road.startColor();
    }
    const engine::Sprite& todo() { return manager().vLevelToDo; }
    const engine::Sprite& done() { return manager().vLevelDone; }
    const engine::Sprite& next() { return manager().vLevelNext; }
};

TEST_F(MapDrawing, EachChapterShowsWhatItsCompletionsAndItsFlagsOpen) {
    // Three chapters cover the three ways to start: a completed level, no flags at all, and an
    // entry level with CanShow set. None has an unlock list, so no chapter can open another here.
    loadMap({{{spot(-6, 0, {{"Completed", true}, {"score", "2"}}), spot(-4, 0), spot(-2, 0)}},
             {{spot(2, 0), spot(4, 0)}},
             {{spot(2, 3, {{"CanShow", true}}), spot(4, 3), spot(6, 3)}}});
    frames(1);
    // Chapter 1: done, next, and the one after it waiting; its roads lead on from each level
    // but the last, white from the completed one and dark grey from the others.
    EXPECT_EQ(lookOf(0, 0), done());
    EXPECT_EQ(lookOf(0, 1), next());
    EXPECT_EQ(lookOf(0, 2), todo());
    for (size_t l = 0; l < 3; ++l) EXPECT_TRUE(markerOf(0, l).activeSelf());
    ASSERT_EQ(roadsOf(0, 0).size(), 1u);
    EXPECT_EQ(colourOf(*roadsOf(0, 0)[0]), white);
    // Point 1 is the road's far end, which must be the position of the next level.
    EXPECT_EQ(roadsOf(0, 0)[0]->point(1), (Vec3{-4, 0, 0}));
    ASSERT_EQ(roadsOf(0, 1).size(), 1u);
    EXPECT_EQ(colourOf(*roadsOf(0, 1)[0]), darkGrey);
    EXPECT_TRUE(roadsOf(0, 2).empty());
    EXPECT_EQ(badgesOn(0, 0), 1);
    // Chapter 2: nothing completed and nothing to show.
    EXPECT_FALSE(markerOf(1, 0).activeSelf());
    EXPECT_FALSE(markerOf(1, 1).activeSelf());
    // Chapter 3: its entry may show, and so everything after it.
    EXPECT_EQ(lookOf(2, 0), next());
    EXPECT_EQ(lookOf(2, 1), todo());
    EXPECT_EQ(lookOf(2, 2), todo());
    for (size_t l = 0; l < 3; ++l) EXPECT_TRUE(markerOf(2, l).activeSelf());
    // Roads take their style's material and the road width.
    EXPECT_EQ(roadsOf(0, 0)[0]->material().texture.name(), "worldmap:road_path");
    EXPECT_FLOAT_EQ(roadsOf(0, 0)[0]->startWidth(), 0.45f);
    EXPECT_FLOAT_EQ(roadsOf(0, 0)[0]->endWidth(), 0.45f);
    // The last log line is read only when the check fails, to show which error was logged.
    EXPECT_EQ(errors(), 0) << game->log().lines().back();
}

TEST_F(MapDrawing, ACompletedChapterOpensTheChaptersItUnlocksAlongGreenRoads) {
    // The unlock entries are text: "2" and " 3 " name the chapters at index 1 and 2, with blanks
    // around the number ignored. The first chapter's second level stands at x 0.5 rather than 0
    // because a level at the origin would get no road, and the white road to it is checked below.
    loadMap({{{spot(-2, 0, {{"Completed", true}}), spot(0.5f, 0, {{"Completed", true}})},
              {"2", "  ", " 3 "}},
             {{spot(-2, 4), spot(2, 4)}},
             {{spot(-2, -4), spot(2, -4)}}});
    frames(1);
    // Unlock roads start at the chapter's last level, run to the first level of each named chapter
    // and keep the order of the list.
    const auto roads = roadsOf(0, 1);
    ASSERT_EQ(roads.size(), 2u) << "one road per chapter named; the blank entry adds none";
    EXPECT_EQ(roads[0]->point(1), (Vec3{-2, 4, 0}));
    EXPECT_EQ(roads[1]->point(1), (Vec3{-2, -4, 0}));
    for (auto* road : roads) {
        EXPECT_EQ(colourOf(*road), green);
        EXPECT_EQ(road->material().texture.name(), "worldmap:road_bridge");
    }
    EXPECT_EQ(colourOf(*roadsOf(0, 0)[0]), white);
    for (size_t chapter : {1u, 2u}) {
        // The map data does not set CanShow for these chapters, so the flag must come from the
        // completed chapter's unlock list.
        EXPECT_TRUE(level(chapter, 0).CanShow);
        EXPECT_EQ(lookOf(chapter, 0), next());
        EXPECT_EQ(lookOf(chapter, 1), todo());
        EXPECT_TRUE(markerOf(chapter, 1).activeSelf());
    }
}

TEST_F(MapDrawing, ADestinationAtTheOriginGetsNoRoad) {
    loadMap({{{spot(-2, 0, {{"CanShow", true}}), spot(0, 0), spot(2, 0)}}});
    frames(1);
    // Only the road towards (0, 0) is left out; the level there still has its own road on to (2,
    // 0).
    EXPECT_TRUE(roadsOf(0, 0).empty());
    EXPECT_EQ(roadsOf(0, 1).size(), 1u);
}

TEST_F(MapDrawing, RedrawingLeavesOneRoadPerConnectionAndOneBadgePerCompletedLevel) {
    loadMap(
        {{{spot(-4, 0, {{"Completed", true}}), spot(-2, 0, {{"Completed", true}}), spot(2, 0)}}});
    frames(1);
    // Twice between frames, and twice within one frame (where removal waits for its end).
    manager().DrawChapter(0);
    manager().DrawChapter(0);
    manager().invoke("DrawChapter", 0, 0);
    manager().invoke("DrawChapter", 0, 0);
    // The invoked calls run during these frames, and removed roads and badges are really gone only
    // when their frame has ended, so counting earlier could find leftovers.
    frames(2);
    for (size_t l = 0; l < 2; ++l) {
        SCOPED_TRACE(l);
        // Counting all children also catches leftovers that are neither a road nor a badge.
        EXPECT_EQ(markerOf(0, l).transform().children().size(), 2u) << "a road and a badge";
        EXPECT_EQ(roadsOf(0, l).size(), 1u);
        EXPECT_EQ(badgesOn(0, l), 1);
    }
    EXPECT_EQ(markerOf(0, 2).transform().children().size(), 0u);
}

TEST_F(MapDrawing, NewRoadsGrowOverTheDrawingTimeThenShowTheLevelTheyReach) {
    // The first level is already marked as shown, so it appears as next at once and only the
    // second level is left to reveal.
    loadMap({{{spot(-4, 0, {{"Shown", true}}), spot(2, 0)}}});
    frames(1);
    EXPECT_EQ(lookOf(0, 0), next());
    level(0, 0).Completed = true;
    manager().DrawChapter(1);
    EXPECT_EQ(lookOf(0, 1), todo()) << "the next level waits for its road";
    frames(90);  // 1.5 of 3 seconds
    // This reference is used again once the road is complete, so nothing may redraw the chapter in
    // between and replace the road.
    engine::Polyline& road = *roadsOf(0, 0).at(0);
    EXPECT_EQ(road.point(0), (Vec3{-4, 0, 0}));
    // The road is 6 units long, from x -4 to 2. Half of the drawing time puts its end at -4 + 3 =
    // -1.
    EXPECT_NEAR(road.point(1).x, -1, 0.01);
    EXPECT_FALSE(level(0, 1).Shown);
    // 175 frames make about 2.92 s, just short of the 3 s, so neither the particle nor the sound
    // may have started. The ten frames that follow carry the time to about 3.08 s.
    frames(85);
    EXPECT_EQ(game->find("NewLevelParticle"), nullptr);
    EXPECT_EQ(timesPlayed("powerup"), 0);
    frames(10);
    EXPECT_EQ(road.point(1), (Vec3{2, 0, 0}));
    EXPECT_TRUE(level(0, 1).Shown);
    EXPECT_EQ(lookOf(0, 1), next());
    engine::GameObject* particle = game->find("NewLevelParticle");
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->transform().position(), (Vec3{2, 0, 0}));
    frames(120);
    EXPECT_EQ(timesPlayed("powerup"), 1) << "the reveal's sound plays once";
    EXPECT_EQ(game->find("NewLevelParticle"), nullptr) << "the particle removes itself";
    manager().DrawChapter(1);
    EXPECT_EQ(lookOf(0, 1), next()) << "a revealed level is not revealed again";
    // 200 frames are about 3.3 s, longer than a road takes to grow, so a second reveal would have
    // played its sound by now.
    frames(200);
    EXPECT_EQ(timesPlayed("powerup"), 1);
}

// One score and the badge it must produce. Modes 0, 1 and 2 show stars, a number and a time; with
// 3 the badge is hidden.
struct BadgeCase {
    const char* name;
    int mode;
    const char* score;
    int fullStars;      // Stars mode
    const char* kind;   // the part left active; nullptr: the whole badge is hidden
    const char* shown;  // the text shown, or the score kept
    // GoogleTest finds this function when it prints a parameter, so a failure names the case
    // instead of dumping the struct's bytes.
    friend void PrintTo(const BadgeCase& c, std::ostream* out) { *out << c.name; }
};

class BadgeByMode : public WorldMapTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(BadgeByMode, ShowsTheScoreAsTheMapsModeSays) {
    const BadgeCase& c = GetParam();
    loadMap({{{spot(-4, 0, {{"Completed", true}, {"score", c.score}}), spot(-2, 0)}}},
            {{"vStoryMode", {{"vScoreType", c.mode}}}});
    frames(1);
    engine::GameObject& badge = badgeOf(0, 0);
    EXPECT_EQ(badge.transform().localPosition(), (Vec3{0, 0.9f, 0}));
    // A hidden badge has no active part to look at, so this case ends after checking that the
    // score itself was left as it was.
    if (!c.kind) {
        EXPECT_FALSE(badge.activeSelf());
        EXPECT_EQ(level(0, 0).score, c.shown);
        return;
    }
    // Exactly one of the three parts may be active; the other two must be switched off.
    for (const char* part : {"StarType", "NumberType", "TimeType"})
        EXPECT_EQ(badge.requireChild(part).activeSelf(), std::string(part) == c.kind) << part;
    if (std::string(c.kind) == "StarType") {
        int full = 0;
        for (const char* star : {"StarType/Star1", "StarType/Star2", "StarType/Star3"}) {
            const auto& sprite =
                badge.requireChild(star).requireComponent<engine::SpriteRenderer>().sprite();
            // Full stars are counted by their sheet, and any other star must be the empty one. A
            // score of "5" fills all three and is still kept as "5", while an empty score is
            // stored as "0".
            if (sprite.sheet().name() == "GUI/Star")
                ++full;
            else
                EXPECT_EQ(sprite.sheet().name(), "GUI/StarEmpty");
        }
        EXPECT_EQ(full, c.fullStars);
        EXPECT_EQ(level(0, 0).score, c.shown);
    } else {
        auto& text = badge.requireChild(std::string(c.kind) + "/NumberBack/ScoreNumber")
                         .requireComponent<engine::WorldText>();
        EXPECT_EQ(text.text(), c.shown);
        EXPECT_EQ(text.sortingOrder(), 1500);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadgeByMode,
    ::testing::Values(BadgeCase{"TwoStars", 0, "2", 2, "StarType", "2"},
                      BadgeCase{"EmptyScoreIsNoStar", 0, "", 0, "StarType", "0"},
                      BadgeCase{"NeverMoreThanThree", 0, "5", 3, "StarType", "5"},
                      BadgeCase{"Number", 1, "1234", 0, "NumberType", "1234"},
                      BadgeCase{"Time", 2, "3:07", 0, "TimeType", "3:07"},
                      BadgeCase{"NothingHidesTheBadge", 3, "7", 0, nullptr, "7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapDrawing, SoundsTakeTheFirstFreeChannelAndTheThirdIsTheLastResort) {
    loadMap({{{spot(-4, 0)}}});
    frames(1);
    auto clipOn = [&](const char* channel) {
        return object(channel).requireComponent<engine::AudioSource>().clip().name();
    };
    auto& audio = *game->system<engine::AudioSystem>();
    // No frame passes between the four calls, so the earlier sounds still hold their channels:
    // click takes the first, coin the second, powerup the third, and jump replaces powerup there.
    for (const char* clip : {"click", "coin", "powerup", "jump"})
        manager().PlaySound(audio.clip(clip));
    EXPECT_EQ(clipOn("Channel1"), "click");
    EXPECT_EQ(clipOn("Channel2"), "coin");
    EXPECT_EQ(clipOn("Channel3"), "jump") << "interrupted";
    EXPECT_EQ(timesPlayed("powerup"), 1);
    // With no channel left, PlaySound must drop the clip quietly: nothing is played and no error
    // is logged.
    manager().vAudioSource1 = nullptr;
    manager().vAudioSource2 = nullptr;
    manager().vAudioSource3 = nullptr;
    manager().PlaySound(audio.clip("key"));
    EXPECT_EQ(timesPlayed("key"), 0);
    EXPECT_EQ(errors(), 0);
}

// One fault in an otherwise good map, with the log line it must cause, written without its "World
// map: " prefix.
struct MalformedCase {
    const char* name;
    std::vector<std::string> unlocks;
    int secondChapterOrder;
    const char* score;
    const char* line;
    friend void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }
};

class MalformedMap : public WorldMapTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedMap, IsRefusedNamingThePlaceAndTheRestIsDrawn) {
    const MalformedCase& c = GetParam();
    loadMap({{{spot(-4, 0, {{"Completed", true}, {"score", c.score}}),
               spot(-2, 0, {{"Completed", true}})},
              c.unlocks},
             {{spot(2, 2), spot(4, 2)}, {}, c.secondChapterOrder}});
    // The complaint must already be in the log after loading, before the first frame draws
    // anything.
    EXPECT_TRUE(logged(std::string("World map: ") + c.line)) << game->log().lines().front();
    frames(1);
    // Refused values are reported without counting as errors, and the drawing that follows must
    // not cause any either.
    EXPECT_EQ(errors(), 0) << game->log().lines().back();
    EXPECT_EQ(roadsOf(0, 0).size(), 1u) << "the sound part of the map is drawn";
    EXPECT_EQ(lookOf(0, 1), manager().vLevelDone);
    EXPECT_EQ(badgesOn(0, 0), 1);
}

// Indexes inside the brackets count from 0 and the numbers in words from 1. "two" is refused while
// the "2" before it stands, "9" is a number but the map has just two chapters, and the star score
// "2.5" is read as 0 rather than rounded.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedMap,
    ::testing::Values(
        MalformedCase{"UnlockNotANumber",
                      {"2", "two"},
                      0,
                      "1",
                      "vStoryMode.vChapter[0].UnlockNextChapter[1] \"two\" is not a chapter "
                      "number (chapter 1); ignored"},
        MalformedCase{"UnlockOfNoChapter",
                      {"9"},
                      0,
                      "1",
                      "vStoryMode.vChapter[0].UnlockNextChapter[0] \"9\" names no chapter "
                      "(chapter 1); ignored"},
        MalformedCase{"ChapterOrderOutOfPlace",
                      {"2"},
                      5,
                      "1",
                      "vStoryMode.vChapter[1].order 5 does not match the chapter's place; it "
                      "counts as chapter 2"},
        MalformedCase{"StarScoreNotWhole",
                      {"2"},
                      0,
                      "2.5",
                      "vStoryMode.vChapter[0].vLevels[0].score \"2.5\" is not a whole number of "
                      "stars (chapter 1, level 1); read as \"0\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Blanks around the number and a single sign are accepted, and negative values are returned as
// they are. Text that is empty, has anything left over after the digits or does not fit an int
// gives no value: "1 2" fails on its inner blank, "+-2" on its second sign and 99999999999 on its
// size.
TEST(WholeNumbers, ReadAsTheMapsTextFieldsHoldThem) {
    struct Case {
        const char* text;
        std::optional<int> number;
    };
    const Case cases[] = {{"2", 2},
                          {" 3 ", 3},
                          {"+4", 4},
                          {"-1", -1},
                          {"", std::nullopt},
                          {"2.5", std::nullopt},
                          {"two", std::nullopt},
                          {"+-2", std::nullopt},
                          {"99999999999", std::nullopt},
                          {"1 2", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(MapDataCheck::wholeNumber(c.text), c.number) << c.text;
}

}  // namespace
