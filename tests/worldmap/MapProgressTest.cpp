/*
 * Plays through a small two-chapter map built in code and checks what finishing a level changes in
 * the panel, the badges, the markers, the roads and the sounds. The helpers walk the character to
 * the second level and open its panel; a test then calls the level manager and looks at the scene
 * objects. Drawn results are read after at least one more frame, and what waits for a growing road
 * after about three seconds of frames. The score mode given at loading decides which panel fields
 * and which part of a badge a test looks at.
 */
#include <gmock/gmock.h>

#include "WorldMapFixture.h"
#include "platform/render/Animator.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Text.h"

namespace {

using engine::Vec3;

/// A chapter of three levels (the first completed with two stars, the second next and
/// revealed) and a second chapter that the first one's last level opens.
class MapProgress : public WorldMapTest {
  protected:
    // The mode is stored as the number of the score type: 0 is Stars, 1 Numbers, 2 Times and 3
    // Nothing, as the case tables below use it.
    void loadTwoChapters(int mode = 0) {
        loadMap({{{spot(-4, 0, {{"Completed", true}, {"score", "2"}, {"Shown", true}}),
                   spot(-2, 0,
                        {{"Shown", true},
                         {"name", "Mossy Steps"},
                         {"description", "Hop the stones."},
                         {"vAnimator", "Marker 1-2"},
                         {"vEndStageAnim", "Cleared"}},
                        clearedAnimator()),
                   spot(1, 0)},
                  {"2"}},
                 {{spot(1, 4), spot(3, 4)}}},
                {{"vStoryMode", {{"vScoreType", mode}}}});
        frames(1);
    }
    // A controller that leaves "idle" only on the trigger "Cleared", the same word the level holds
    // in vEndStageAnim. Finding it in "cleared" therefore proves that the completion fired the
    // trigger.
    static nlohmann::json clearedAnimator() {
        return {
            {{"class", "Animator"},
             {"fields",
              {{"controller",
                {{"parameters", {{"Cleared", "trigger"}}},
                 {"states", {{{"name", "idle"}}, {{"name", "cleared"}}}},
                 {"rules",
                  {{{"from", "idle"}, {"to", "cleared"}, {"when", {{{"trigger", "Cleared"}}}}}}},
                 {"start", "idle"}}}}}}};
    }
    /// Walks the character from the first level to the second and opens its panel.
    void openSecondLevel() {
        // Needs the second level revealed and the character standing on the first. The first click
        // starts the walk of one second, 61 frames see it through, and the second click lands on
        // the character's own level, which opens the panel instead of walking.
        clickMarker(0, 1);
        frames(61);
        clickMarker(0, 1);
    }
    // Also reaches the fields while the panel is closed, which lets a test leave old text in them
    // before opening it.
    engine::Text& text(const std::string& path) {
        return object("Canvas/LevelPanel/FrontPanel/" + path).requireComponent<engine::Text>();
    }
    bool shown(const std::string& path) {
        return object("Canvas/LevelPanel/FrontPanel/" + path).activeSelf();
    }
    bool panelOpen() { return object("Canvas/LevelPanel").activeSelf(); }
    // Counts a star as full by the sheet its sprite comes from, so all three star objects must
    // exist, whatever the score. A score of "2" gives two sprites from "GUI/Star" and one from
    // elsewhere.
    int fullStarsOn(size_t chapter, size_t index) {
        int full = 0;
        for (const char* star : {"StarType/Star1", "StarType/Star2", "StarType/Star3"})
            if (badgeOf(chapter, index)
                    .requireChild(star)
                    .requireComponent<engine::SpriteRenderer>()
                    .sprite()
                    .sheet()
                    .name() == "GUI/Star")
                ++full;
        return full;
    }
    // The kind is "NumberType" or "TimeType"; both keep their text at the same path below them.
    std::string badgeText(size_t chapter, size_t index, const std::string& kind) {
        return badgeOf(chapter, index)
            .requireChild(kind + "/NumberBack/ScoreNumber")
            .requireComponent<engine::WorldText>()
            .text();
    }
};

TEST_F(MapProgress, ThePanelShowsTheLevelAndPlaysTheClickSound) {
    loadTwoChapters();
    openSecondLevel();
    ASSERT_TRUE(panelOpen());
    // Shown numbers count from 1 while the indices count from 0, so level(0, 1) reads "1 - 2".
    EXPECT_EQ(text("LevelNbr/Text").text(), "1 - 2");
    EXPECT_EQ(text("LevelInfo/Name").text(), "Mossy Steps");
    EXPECT_EQ(text("LevelInfo/Descr").text(), "Hop the stones.");
    // Two marker clicks were made, but one sound is expected: the click that only starts a walk
    // adds none.
    EXPECT_EQ(timesPlayed("click"), 1);
}

// One score mode with the controls it should show. The last two flags tell whether opening the
// panel empties the number field and the two time fields.
struct PanelCase {
    const char* name;
    int mode;
    bool stars, number, time, buttons;
    bool numberCleared, timeCleared;
    // Lets a failing case be reported by its name instead of by the bytes of the struct.
    friend void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.name; }
};

class PanelByMode : public MapProgress, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelByMode, ShowsTheScoreControlsOfTheMode) {
    const PanelCase& c = GetParam();
    loadTwoChapters(c.mode);
    // Old text goes in before the panel opens; with fields that were blank from the start,
    // clearing them could not be told from leaving them alone.
    for (const char* field :
         {"LevelScore/NumberType/InputField/Text", "LevelScore/TimeType/MinField/Text",
          "LevelScore/TimeType/SecField/Text"})
        text(field).setText("7");
    openSecondLevel();
    EXPECT_EQ(shown("LevelScore/StarsType"), c.stars);
    EXPECT_EQ(shown("LevelScore/NumberType"), c.number);
    EXPECT_EQ(shown("LevelScore/TimeType"), c.time);
    EXPECT_EQ(shown("AgreeButton"), c.buttons);
    EXPECT_EQ(shown("DeclineButton"), c.buttons);
    EXPECT_EQ(text("LevelScore/NumberType/InputField/Text").text(), c.numberCleared ? "" : "7");
    EXPECT_EQ(text("LevelScore/TimeType/MinField/Text").text(), c.timeCleared ? "" : "7");
    EXPECT_EQ(text("LevelScore/TimeType/SecField/Text").text(), c.timeCleared ? "" : "7");
}

// The modes without stars need the agree and decline buttons. "Nothing" shows no field, yet
// opening its panel still empties the time fields and leaves the "7" in the number field.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelByMode,
    ::testing::Values(PanelCase{"Stars", 0, true, false, false, false, false, false},
                      PanelCase{"Numbers", 1, false, true, false, true, true, false},
                      PanelCase{"Times", 2, false, false, true, true, false, true},
                      PanelCase{"Nothing", 3, false, false, false, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapProgress, CompletingALevelStoresItsScoreAndGrowsTheRoadAhead) {
    loadTwoChapters();
    openSecondLevel();
    // The score goes to the level whose panel is open, and completing it also closes the panel and
    // drops the selection.
    manager().CompleteLevel("3");
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(manager().selectedLevel(), nullptr);
    EXPECT_TRUE(level(0, 1).Completed);
    EXPECT_EQ(level(0, 1).score, "3");
    EXPECT_EQ(timesPlayed("coin"), 1) << "the closing sound";
    frames(1);
    EXPECT_EQ(markerOf(0, 1).requireComponent<engine::Animator>().currentState(), "cleared");
    EXPECT_EQ(lookOf(0, 1), manager().vLevelDone);
    EXPECT_EQ(fullStarsOn(0, 1), 3);
    EXPECT_EQ(lookOf(0, 2), manager().vLevelToDo) << "until its road has grown";
    // 185 frames are a little over three seconds, enough for the road to finish growing; the next
    // level is revealed only then.
    frames(185);
    EXPECT_TRUE(level(0, 2).Shown);
    EXPECT_EQ(lookOf(0, 2), manager().vLevelNext);
    EXPECT_EQ(timesPlayed("powerup"), 1);
    manager().CompleteLevel("1");  // nothing is selected any more
    EXPECT_FALSE(level(0, 2).Completed);
    EXPECT_EQ(errors(), 0);
}

TEST_F(MapProgress, CompletingAChaptersLastLevelOpensTheNextChapterAlongAGreenRoad) {
    loadTwoChapters();
    EXPECT_FALSE(markerOf(1, 0).activeSelf());
    // Sets up the end of the chapter by hand instead of walking there: the second level done, the
    // third revealed and the character placed on it.
    level(0, 1).Completed = true;
    level(0, 2).Shown = true;
    manager().vPlayer.vPlayerLevel = &level(0, 2);
    manager().OpenLevelPanel(manager().characterLevel());
    manager().CompleteLevel("1");
    frames(1);
    ASSERT_EQ(roadsOf(0, 2).size(), 1u);
    EXPECT_EQ(roadsOf(0, 2)[0]->startColor(), (engine::Color{0, 1, 0, 1}));
    // The marker of the next chapter appears with the completion, but its level still looks like
    // one to do; it becomes the next one when the green road has grown.
    EXPECT_TRUE(markerOf(1, 0).activeSelf());
    EXPECT_EQ(lookOf(1, 0), manager().vLevelToDo);
    frames(185);
    EXPECT_TRUE(level(1, 0).Shown);
    EXPECT_EQ(lookOf(1, 0), manager().vLevelNext);
}

// What is typed into the three fields in a given mode, and the score that should be stored for it.
struct TypedScoreCase {
    const char* name;
    int mode;
    const char* number;
    const char* minutes;
    const char* seconds;
    const char* stored;
    friend void PrintTo(const TypedScoreCase& c, std::ostream* out) { *out << c.name; }
};

class TypedScore : public MapProgress, public ::testing::WithParamInterface<TypedScoreCase> {};

TEST_P(TypedScore, IsStoredAsTyped) {
    const TypedScoreCase& c = GetParam();
    loadTwoChapters(c.mode);
    openSecondLevel();
    // Typed after the panel has opened, because opening clears the fields of the mode and would
    // wipe the text.
    text("LevelScore/NumberType/InputField/Text").setText(c.number);
    text("LevelScore/TimeType/MinField/Text").setText(c.minutes);
    text("LevelScore/TimeType/SecField/Text").setText(c.seconds);
    // In the Numbers and Times modes the typed fields win over this argument, even when they are
    // empty; only the Nothing cases store it.
    manager().CompleteLevel("ignored");
    EXPECT_EQ(level(0, 1).score, c.stored);
    frames(1);
    // The Nothing mode hides the badge, so there is no drawn score to compare.
    if (c.mode == 3) return;
    EXPECT_EQ(badgeText(0, 1, c.mode == 1 ? "NumberType" : "TimeType"), c.stored);
}

// Times are joined as typed, with no carry: "3" and "75" give "3:75". Missing seconds become "00",
// so "5" alone gives "5:00", and two empty fields give "00:00". An empty number stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedScore,
    ::testing::Values(TypedScoreCase{"Number", 1, "1234", "", "", "1234"},
                      TypedScoreCase{"NumberLeftEmpty", 1, "", "", "", ""},
                      TypedScoreCase{"TimeWithBothFieldsEmpty", 2, "", "", "", "00:00"},
                      TypedScoreCase{"TimeWithoutSeconds", 2, "", "5", "", "5:00"},
                      TypedScoreCase{"TimeAsTyped", 2, "", "3", "75", "3:75"},
                      TypedScoreCase{"NothingTakesTheArgument", 3, "9", "9", "9", "ignored"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapProgress, AClosedPanelStaysClosedAndOneHiddenWhileOpenShowsAgainAfterNineSeconds) {
    loadTwoChapters();
    clickMarker(0, 0);
    ASSERT_TRUE(panelOpen());
    manager().CloseLevel();
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(manager().selectedLevel(), nullptr);
    EXPECT_EQ(timesPlayed("coin"), 1);
    // Ten seconds reach past the nine after which a hidden panel shows again, so a reopening left
    // pending by the close would be caught.
    frames(60 * 10);
    EXPECT_FALSE(panelOpen()) << "regression: it came back 9 s after the opening";
    clickMarker(0, 0);
    // Hides the object without CloseLevel, so the level stays selected and the panel is due to
    // return: still hidden after eight seconds, back after one more.
    object("Canvas/LevelPanel").setActive(false);  // hidden by another control of the scene
    frames(60 * 8);
    EXPECT_FALSE(panelOpen());
    frames(60);
    EXPECT_TRUE(panelOpen()) << "delayPlay";
    EXPECT_EQ(manager().selectedLevel(), &level(0, 0));
    // Completing the level must call off the return just as closing does, hence another ten
    // seconds of waiting.
    manager().CompleteLevel("1");
    frames(60 * 10);
    EXPECT_FALSE(panelOpen());
}

TEST_F(MapProgress, ChangingTheScoreModeGivesEveryBadgeTheModesStartingScore) {
    loadTwoChapters();
    EXPECT_EQ(fullStarsOn(0, 0), 2);
    // Switching the mode overwrites the stored score with the starting one of the new mode, so the
    // two stars are not converted but become "1:00", then "1".
    manager().ModifyScoreType("Times");
    frames(1);
    EXPECT_EQ(badgeText(0, 0, "TimeType"), "1:00");
    EXPECT_EQ(level(0, 0).score, "1:00");
    manager().ModifyScoreType("Numbers");
    frames(1);
    EXPECT_EQ(badgeText(0, 0, "NumberType"), "1");
    // A score other than the starting one, so that the "1" expected below can only come from the
    // switch to Stars.
    level(0, 0).score = "3";
    manager().ModifyScoreType("Stars");
    frames(1);
    EXPECT_EQ(fullStarsOn(0, 0), 1);
    EXPECT_EQ(level(0, 0).score, "1");
    // A name that is none of the modes selects Nothing, which hides the badge and leaves the
    // stored score as it was.
    manager().ModifyScoreType("Anything else");
    frames(1);
    EXPECT_EQ(manager().vStoryMode.vScoreType, LS_LevelManager::ScoreType::Nothing);
    EXPECT_FALSE(badgeOf(0, 0).activeSelf());
    EXPECT_EQ(level(0, 0).score, "1") << "kept";
    clickMarker(0, 0);
    EXPECT_FALSE(shown("LevelScore/StarsType"));
    EXPECT_FALSE(shown("LevelScore/NumberType"));
    EXPECT_FALSE(shown("LevelScore/TimeType"));
    EXPECT_TRUE(shown("AgreeButton"));
    EXPECT_TRUE(shown("DeclineButton"));
    // A later completion draws normally: the scores are no longer replaced.
    manager().CompleteLevel("");
    manager().ModifyScoreType("Numbers");
    level(0, 0).score = "42";
    // Redraws from the score just written; if the starting score were still being applied, the
    // badge would read "1" instead of "42".
    manager().DrawChapter(0);
    frames(1);
    EXPECT_EQ(badgeText(0, 0, "NumberType"), "42");
}

TEST_F(MapProgress, ASceneIsLoadedByItsBuildIndex) {
    loadTwoChapters();
    const auto& list = game->buildList();
    // Stops here on an empty list, for which index 0 and front() below would have no meaning.
    ASSERT_FALSE(list.empty());
    manager().ChangeDemoScene(0);
    frames(1);
    EXPECT_EQ(game->activeScene().name(), list.front());
}

}  // namespace
