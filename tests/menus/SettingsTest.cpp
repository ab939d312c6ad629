/*
 * Drives the shipped menu's settings page as a player would and checks what it shows, then the
 * chosen hero's picture and the way a link leaves the game. The page tests share a fixture that
 * opens the page by its button; presses go through MenuGame, and time is advanced by hand because
 * the fold-out row and the sound switch depend on it. The page's objects lie under
 * Canvas/Settings, while its controllers sit on the separate objects Settings and Menu. The link
 * test reaches outside the engine, with a script and the process's PATH.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "menus/MenuGame.h"
#include "menus/MusiOns.h"
#include "menus/SettingsCtrl.h"
#include "menus/SettingsToggle.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiElement.h"
#include "support/TempFolder.h"

namespace {

class SettingsPage : public testing::Test {
  protected:
    // Frames are run after the load and again after the press, so that the page has had time to
    // start before a test touches it.
    void open() {
        game->loadScene("Menu");
        game.frames(2);
        game.click("Canvas/SettingsButton");
        game.frames(1);
    }
    float y(const char* button) {
        return game.object(std::string("Canvas/Settings/") + button)
            .requireComponent<engine::UiElement>()
            .anchoredPosition()
            .y;
    }
    MenuGame game;
};

TEST_F(SettingsPage, TheFoldOutRowPressedTwiceFoldsOutAndBackIn) {
    open();
    auto& row = game.object("Settings").requireComponent<SettingsToggle>();
    game.click("Canvas/Settings/Links");
    EXPECT_TRUE(row.isExpanded()) << "the state flips at once";
    // The state flips at the press but the buttons travel over time; half a second has to cover
    // the whole way.
    game.run(0.5f);
    EXPECT_FLOAT_EQ(y("Facebook"), row.moveFB);
    EXPECT_FLOAT_EQ(y("Rate"), row.moveR);
    // Privacy moves sideways, so its x is compared where the others' y is.
    EXPECT_FLOAT_EQ(game.object("Canvas/Settings/Privacy")
                        .requireComponent<engine::UiElement>()
                        .anchoredPosition()
                        .x,
                    row.moveSC);
    game.click("Canvas/Settings/Links");
    EXPECT_FALSE(row.isExpanded());
    game.run(0.5f);
    EXPECT_FLOAT_EQ(y("Facebook"), row.defaultPosY);
}

// Each switch says what the player hears, from the page's opening and after every press.
TEST_F(SettingsPage, TheSoundAndMusicSwitchesShowOnAndOff) {
    open();
    const auto label = [&](const char* button) {
        return game.object(std::string("Canvas/Settings/") + button + "/Label")
            .requireComponent<engine::Text>()
            .text();
    };
    EXPECT_EQ(label("Sound"), "Sound: on");
    EXPECT_EQ(label("Music"), "Music: on");
    game.click("Canvas/Settings/Music");
    EXPECT_EQ(label("Music"), "Music: off");
    game.click("Canvas/Settings/Sound");
    EXPECT_EQ(label("Sound"), "Sound: off");
    EXPECT_EQ(label("Music"), "Music: off");
    // A press of the sound switch within a second of the last would repeat it instead of reversing
    // it, so the test waits that out.
    game.run(1.1f);
    game.click("Canvas/Settings/Sound");
    game.click("Canvas/Settings/Music");
    EXPECT_EQ(label("Sound"), "Sound: on");
    EXPECT_EQ(label("Music"), "Music: on");
}

TEST_F(SettingsPage, TheSoundSwitchPressedTwiceWithinASecondActsTwiceTheSameWay) {
    open();
    auto& switches = game.object("Menu").requireComponent<MusiOns>();
    game.click("Canvas/Settings/Sound");
    game.run(0.5f);
    // Half a second after the first press, this one turns the sound off again rather than on.
    game.click("Canvas/Settings/Sound");
    EXPECT_FALSE(game.object("Sounds").activeSelf());
    EXPECT_FALSE(game.object("Sounds/Click").activeSelf());
    EXPECT_TRUE(game.object("Music").activeSelf()) << "the music has a switch of its own";
    game.run(1.1f);
    EXPECT_FALSE(switches.sfxOn);
    game.click("Canvas/Settings/Sound");  // a second later the switch turns them back on
    EXPECT_TRUE(game.object("Sounds").activeSelf());
}

struct HeroCase {
    const char* stored;  // nullptr: no stored choice
    const char* shown;
};

class HeroPicture : public testing::TestWithParam<HeroCase> {};

// Only the exact names change the placed picture (the cat).
TEST_P(HeroPicture, ShowsTheChosenHeroOnlyForItsExactName) {
    MenuGame game;
    // Stored before the scene loads, so the page finds the choice when it starts; nullptr leaves
    // the setting unwritten.
    if (GetParam().stored) game->settings().setString("SelectedPlayer", GetParam().stored);
    game->loadScene("Menu");
    const auto& picture =
        game.object("Canvas/Settings/HeroFrame/Hero").requireComponent<engine::Image>();
    EXPECT_EQ(picture.sprite().name(), GetParam().shown);
}

// Dog is the one row where the picture has to change. Cat looks the same as no choice, and dog and
// DOG show that letter case counts.
INSTANTIATE_TEST_SUITE_P(
    Names, HeroPicture,
    testing::Values(HeroCase{"Cat", "hero_cat:stand_0"}, HeroCase{"Dog", "hero_dog:stand_0"},
                    HeroCase{"dog", "hero_cat:stand_0"}, HeroCase{"DOG", "hero_cat:stand_0"},
                    HeroCase{"", "hero_cat:stand_0"}, HeroCase{nullptr, "hero_cat:stand_0"}));

// The real handler path: a stand-in xdg-open on PATH writes down the arguments it was given.
TEST(SettingsLinks, AnAddressReachesTheUrlHandlerAsOneArgumentUntouched) {
    TempFolder bin;
    {
        // The block closes the stream before the script is run: Linux refuses to execute a file
        // still open for writing.
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args\"\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // A copy, since setenv may invalidate the text that getenv returned. It is also what PATH is
    // put back to after the call.
    const std::string path = std::getenv("PATH");
    // The folder goes in front, so this script is found before an installed xdg-open, and the old
    // entries stay for the dirname that the script calls.
    setenv("PATH", (bin.path().string() + ":" + path).c_str(), 1);

    MenuGame game;
    game->loadScene("Menu");
    auto& links = game.object("Settings").requireComponent<SettingsCtrl>();
    // A shell would give the spaces, quotes, ampersand, semicolon and $(...) a meaning of their
    // own: the address would break apart and touch would make the file pwned.
    links.ratingURL = "https://x.example/?a=1&b=2; touch pwned $(id) 'q'";
    links.Rating();
    setenv("PATH", path.c_str(), 1);

    std::stringstream got;
    for (int tick = 0; tick < 500 && got.str().find('\n', 2) == std::string::npos; ++tick) {
        ::usleep(10000);  // the handler runs on its own: the game does not wait for it
        std::ifstream in(bin / "args");
        got.str("");
        got << in.rdbuf();
    }
    // The first line is the argument count: 1 means the address was not split at its spaces.
    EXPECT_EQ(got.str(), "1\nhttps://x.example/?a=1&b=2; touch pwned $(id) 'q'\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_EQ(links.facebookURL, "https://www.facebook.com/pawtrials") << "from the settings file";
}

}  // namespace
