/*
 * Runs the world map with its real assets and checks both its content and the ways a player gets
 * through it. Each test begins on a freshly loaded "WorldMap" scene, acts through buttons, keys,
 * the pointer or the level manager, runs frames, and then looks at the manager, the log or the
 * name of the active scene. Several tests leave the map for a level or the menu, and must load it
 * again before they touch it further. The keyboard tests also follow who owns the keys at each
 * moment: the character, the level panel, the map's buttons or an advert.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "support/ShippedGame.h"
#include "support/TestPaths.h"
#include "worldmap/LS_LevelManager.h"

namespace {

/// The world map as it ships.
class ShippedMap : public ::testing::Test {
  protected:
    // A frame runs after the load, as after the other scene changes in these tests, before
    // anything is read from the scene.
    ShippedMap() {
        game->loadScene("WorldMap");
        game->runFrame(1.0f / 60);
    }
    // Looks the manager up again on each call, so it also works after the map has been reloaded.
    // The result of the search is used unchecked: call it only while the map is the active scene.
    LS_LevelManager& map() {
        return game->activeScene().findPath("LevelManager")->requireComponent<LS_LevelManager>();
    }
    engine::Button& button(const std::string& path) {
        return game->activeScene().findPath(path)->requireComponent<engine::Button>();
    }
    // The arrow reaches the engine's game, which is stepped frame by frame, while run() on the
    // object itself takes seconds.
    ShippedGame game;
};

// The order of the sizes matters too, as the chapter cases below pick their chapters by index. An
// empty log shows that nothing was refused while loading.
TEST_F(ShippedMap, HasThreeChaptersOfFiveFourAndFiveLevelsAndLoadsWithoutARefusal) {
    std::vector<size_t> sizes;
    for (const auto& chapter : map().vStoryMode.vChapter) sizes.push_back(chapter.vLevels.size());
    EXPECT_THAT(sizes, ::testing::ElementsAre(5u, 4u, 5u));
    EXPECT_THAT(game->log().lines(), ::testing::IsEmpty());
    EXPECT_THAT(game->buildList(), ::testing::Contains("WorldMap"));
}

// The map names a level as the card before it does: "Onwards to the Fire Mountain." shows
// before the level the map calls "Fire Mountain".
TEST_F(ShippedMap, EachLevelIsNamedAsItsIntroCardNamesItAndSaysWhatItHolds) {
    // Levels without a card are skipped, so the cards are counted; otherwise the test would pass
    // without having compared a single one.
    int cards = 0;
    for (const auto& chapter : map().vStoryMode.vChapter)
        for (const auto& level : chapter.vLevels) {
            EXPECT_FALSE(level.name.empty());
            EXPECT_FALSE(level.description.empty()) << level.name;
            // size() counts bytes, so a letter outside ASCII takes up more than one of the 52.
            EXPECT_LE(level.description.size(), 52u) << "one line in the panel: " << level.name;
            // The card is found by the scene of the level: scene "3" has its card in
            // "Intro3.json".
            const auto card = std::filesystem::path(testPaths::sourceDir()) / "assets/scenes" /
                              ("Intro" + level.vScene + ".json");
            if (level.vScene.empty() || !std::filesystem::exists(card)) continue;
            std::ifstream in(card);
            const auto subtitle =
                nlohmann::json::parse(in).at("values").at("subtitle").get<std::string>();
            EXPECT_THAT(subtitle, ::testing::HasSubstr(level.name)) << card;
            ++cards;
        }
    // Level 1 and levels 3 to 7 make six; more cards may be added without touching this test.
    EXPECT_GE(cards, 6) << "levels 1 and 3 to 7 have cards";
}

TEST_F(ShippedMap, TheScoreButtonsSwitchTheModeAndPlayLoadsTheOpenLevel) {
    // Each mode differs from the one before it, so a button that did nothing would fail its check.
    // Stars comes last.
    const std::pair<const char*, LS_LevelManager::ScoreType> modes[] = {
        {"Canvas/ModeNumbers", LS_LevelManager::ScoreType::Numbers},
        {"Canvas/ModeTimes", LS_LevelManager::ScoreType::Times},
        {"Canvas/ModeNone", LS_LevelManager::ScoreType::Nothing},
        {"Canvas/ModeStars", LS_LevelManager::ScoreType::Stars}};
    for (const auto& [path, mode] : modes) {
        button(path).click();
        EXPECT_EQ(map().vStoryMode.vScoreType, mode) << path;
    }
    map().OpenLevelPanel(map().characterLevel());
    button("Canvas/LevelPanel/FrontPanel/PlayButton").click();
    game->runFrame(1.0f / 60);
    EXPECT_EQ(game->activeScene().name(), "1") << "the first level of the first chapter";
}

// Play loads the scene of the level whose panel is open; a level without a scene, or Play with
// no level open, is logged and the map stays.
TEST_F(ShippedMap, PlayLoadsEachLevelsOwnSceneAndStaysWithoutOne) {
    // A reference into the live map, so the changes made below are what the manager sees.
    auto& levels = map().vStoryMode.vChapter.at(0).vLevels;
    ASSERT_GE(levels.size(), 3u);
    EXPECT_EQ(levels.at(2).vScene, "3");
    // No panel has been opened yet, so this must only log and leave the map in place.
    map().PlaySelectedLevel();
    EXPECT_THAT(game->log().lines(), ::testing::Contains("World map: no level is open to play"));
    levels.at(2).vScene.clear();
    // Chapter numbers count from 1. It is set by hand for the chapter at index 0, and the expected
    // message names the level "1 - 3", its third level being at index 2.
    levels.at(2).Chapter = 1;
    map().OpenLevelPanel(levels.at(2));
    map().PlaySelectedLevel();
    // A frame for a scene change to happen in, if one had been asked for by mistake.
    game->runFrame(1.0f / 60);
    EXPECT_EQ(game->activeScene().name(), "WorldMap");
    EXPECT_THAT(game->log().lines(),
                ::testing::Contains("World map: level 1 - 3 has no scene to play"));
}

struct ChapterCase {
    const char* name;
    // Counted from 0, so 1 is the second chapter.
    size_t chapter;
    std::vector<std::string> scenes;  ///< the scene of each of the chapter's levels, in order
};

class ShippedChapters : public ShippedMap, public testing::WithParamInterface<ChapterCase> {};

// The second chapter is the red canyon's four levels, the third the frost peaks' five, and Play
// opens each one's own level.
TEST_P(ShippedChapters, PlayOpensEachLevelOfTheChapter) {
    const ChapterCase& c = GetParam();
    // Copies of the names, because the loop below reloads the map whose levels they come from.
    std::vector<std::string> scenes;
    for (const auto& level : map().vStoryMode.vChapter.at(c.chapter).vLevels)
        scenes.push_back(level.vScene);
    // Must stop the test on a mismatch, since the loop uses these names to index the levels of the
    // chapter.
    ASSERT_EQ(scenes, c.scenes);
    for (size_t i = 0; i < scenes.size(); ++i) {
        // Play leaves the map on each round, so it is loaded anew and the level is fetched from
        // the new map.
        game->loadScene("WorldMap");
        game->runFrame(1.0f / 60);
        map().OpenLevelPanel(map().vStoryMode.vChapter.at(c.chapter).vLevels.at(i));
        button("Canvas/LevelPanel/FrontPanel/PlayButton").click();
        game->runFrame(1.0f / 60);
        EXPECT_EQ(game->activeScene().name(), scenes[i]);
        // The right scene name alone would not show that the scene holds a level to play.
        EXPECT_NE(game->activeScene().findPath("Level"), nullptr) << scenes[i] << " is a level";
    }
}

INSTANTIATE_TEST_SUITE_P(Chapters, ShippedChapters,
                         testing::Values(ChapterCase{"RedCanyon", 1, {"6", "7", "8", "9"}},
                                         ChapterCase{
                                             "FrostPeaks", 2, {"10", "11", "12", "13", "14"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShippedMap, TheKeyboardAloneOpensALevelCompletesItAndWalksOn) {
    // One frame with the key down and one with it up, so that a following tap of the same key
    // counts as a new press.
    auto tap = [&](engine::Key key) {
        engine::Input::of(*game).setKey(key, true);
        game->runFrame(1.0f / 60);
        engine::Input::of(*game).setKey(key, false);
        game->runFrame(1.0f / 60);
    };
    // Opens the panel of the level the character stands on, here the first.
    tap(engine::Key::Space);
    ASSERT_TRUE(map().isPanelShown());
    // The focus shows at once on the first star button; once the panel has settled, one to the
    // right, pressed.
    game.run(0.3f);
    // Moves from the first star to the second, which is why Return stores a score of "2" below.
    tap(engine::Key::Right);
    EXPECT_FALSE(map().isWalking()) << "the arrows move the panel's focus";
    tap(engine::Key::Return);
    const auto& first = map().vStoryMode.vChapter.at(0).vLevels.at(0);
    EXPECT_TRUE(first.Completed);
    EXPECT_EQ(first.score, "2");
    EXPECT_FALSE(map().isPanelShown());
    // Longer than the three seconds or so in which the road to the second level grows; until then
    // that level is not revealed and cannot be walked to.
    game.run(3.2f);
    tap(engine::Key::Up);
    EXPECT_TRUE(map().isWalking()) << "the second level lies up and to the right";
    // A walk along one road takes a second, so the character has arrived by now.
    game.run(1.1f);
    EXPECT_EQ(&map().characterLevel(), &map().vStoryMode.vChapter.at(0).vLevels.at(1));
    EXPECT_THAT(game->log().lines(), ::testing::IsEmpty());
    const auto data = game->application().persistentDataPath();
    EXPECT_FALSE(std::filesystem::exists(data / "game.dat")) << "the map saves nothing";
    EXPECT_FALSE(std::filesystem::exists(data / "settings.json"));
}

TEST_F(ShippedMap, TheBackButtonAndEscapeLeaveForTheMenu) {
    button("Canvas/BackButton").click();
    game->runFrame(1.0f / 60);
    EXPECT_EQ(game->activeScene().name(), "Menu");
    // The button has already left for the menu, so the map is loaded again to try the key from the
    // same start.
    game->loadScene("WorldMap");
    game->runFrame(1.0f / 60);
    engine::Input::of(*game).setKey(engine::Key::Escape, true);
    game->runFrame(1.0f / 60);
    game->runFrame(1.0f / 60);
    EXPECT_EQ(game->activeScene().name(), "Menu");
}

// The map's own buttons by keys: Tab takes the keys from the character to them (the arrows then
// move the focus and walk nobody, Return presses), Escape gives them back, and a click on the map
// does too.
TEST_F(ShippedMap, TabTakesTheKeysToTheMapsButtonsAndEscapeOrAClickGivesThemBack) {
    auto& input = engine::Input::of(*game);
    auto tap = [&](engine::Key key) {
        input.setKey(key, true);
        game->runFrame(1.0f / 60);
        input.setKey(key, false);
        game->runFrame(1.0f / 60);
    };
    const auto& focus = *game->system<engine::FocusNavigator>();
    // Gives an empty name when nothing has the focus, so a lost focus fails a comparison instead
    // of reading through a null pointer.
    auto focused = [&] { return focus.focused() ? focus.focused()->gameObject().name() : ""; };
    // Without a revealed level to the right, Right could not start a walk anyway, and the check
    // that nobody walks would prove nothing.
    map().vStoryMode.vChapter.at(0).vLevels.at(1).Shown = true;  // a road to walk on the right
    for (int i = 0; i < 20; ++i) game->runFrame(1.0f / 60);
    tap(engine::Key::Tab);
    for (int i = 0; i < 20; ++i) game->runFrame(1.0f / 60);  // a panel settles before a press
    EXPECT_TRUE(focus.visible());
    EXPECT_EQ(focused(), "ModeStars");
    tap(engine::Key::Right);
    EXPECT_EQ(focused(), "ModeNumbers");
    EXPECT_FALSE(map().isWalking()) << "the arrows are the buttons'";
    tap(engine::Key::Return);
    EXPECT_EQ(map().vStoryMode.vScoreType, LS_LevelManager::ScoreType::Numbers);
    EXPECT_FALSE(map().isPanelShown()) << "Return pressed the button, not the level";
    tap(engine::Key::Escape);
    EXPECT_EQ(game->activeScene().name(), "WorldMap") << "Escape left the buttons, not the map";
    // With no group left the navigator no longer holds the keys, which is why the next Right
    // walks.
    EXPECT_EQ(focus.group(), nullptr);
    tap(engine::Key::Right);
    EXPECT_TRUE(map().isWalking()) << "the arrows walk again";
    // Lets the walk of one second end before Tab is pressed again.
    for (int i = 0; i < 70; ++i) game->runFrame(1.0f / 60);

    tap(engine::Key::Tab);
    ASSERT_NE(focus.group(), nullptr);
    const auto& character = map().vPlayer.vPlayerLevel->vObject->transform().position();
    // Three units above the marker of the character's level, so the click is aimed at the map
    // beside it. The world point is turned into pixels for a view of 1280 by 720.
    input.setPointerPosition(
        engine::Camera::main(*game)->worldToScreen(character + engine::Vec3{0, 3, 0}, 1280, 720));
    input.setPointerButton(true);
    game->runFrame(1.0f / 60);
    input.setPointerButton(false);
    game->runFrame(1.0f / 60);
    EXPECT_EQ(focus.group(), nullptr) << "a click on the map gives the keys back";
    tap(engine::Key::Escape);
    EXPECT_EQ(game->activeScene().name(), "Menu") << "and Escape is the map's back again";
    EXPECT_THAT(game->log().lines(),
                ::testing::Not(::testing::Contains(::testing::StartsWith("Error"))));
}

// An advert over the map takes the keys: Escape closes it and the map stays.
TEST_F(ShippedMap, EscapeOnAnAdvertClosesTheAdvertAndNotTheMap) {
    auto advert = engine::AdNetwork::of(*game).createInterstitial("map");
    // Subscribed before load() is called, so the event cannot be missed. The callback refers to
    // the local variable, which must therefore outlive the loading.
    advert->onLoaded.subscribeForever([&] { advert->show(); });
    advert->load(engine::AdRequest::Builder().build());
    // Waits up to two seconds for the advert to appear, and ends early once it does.
    for (int i = 0; i < 120 && !game->find("Advert"); ++i) game->runFrame(1.0f / 60);
    ASSERT_NE(game->find("Advert"), nullptr);
    game->runFrame(1.0f / 60);
    // A first key may only show the focus; a second one presses.
    for (int presses = 0; presses < 2 && game->find("Advert"); ++presses) {
        // The loop checks for the advert before each press: once it has closed, another Escape
        // would reach the map and leave for the menu.
        engine::Input::of(*game).setKey(engine::Key::Escape, true);
        game->runFrame(1.0f / 60);
        engine::Input::of(*game).setKey(engine::Key::Escape, false);
        game->runFrame(1.0f / 60);
    }
    EXPECT_EQ(game->find("Advert"), nullptr) << "the advert closed";
    EXPECT_EQ(game->activeScene().name(), "WorldMap") << "and the map stayed";
    // Shows that the keys have gone back to the map, and that the earlier Escape was used up by
    // the advert.
    engine::Input::of(*game).setKey(engine::Key::Escape, true);
    game->runFrame(1.0f / 60);
    game->runFrame(1.0f / 60);
    EXPECT_EQ(game->activeScene().name(), "Menu") << "the next Escape leaves the map";
}

}  // namespace
