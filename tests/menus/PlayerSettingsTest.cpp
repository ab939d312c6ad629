/*
 * Checks how the player's settings travel between the engine's store, a PlayerSettings object and
 * the running systems. read() builds the object from the store and falls back to defaults, the
 * setters and bind calls write through to the store, and applyTo() hands the values to input and
 * audio. A test that changes one object therefore reads a second one, which can know of the change
 * only through the store. Each test starts games of its own, and the platform or stored values
 * must be set before read(), because the defaults are chosen there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "menus/PlayerSettings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/StoredSettings.h"
#include "platform/input/Input.h"
#include "support/ShippedGame.h"

namespace {

// The lookup's result is dereferenced unchecked, so the name must be one the bindings define. It
// is the action's identifier, such as Fire1, not the name shown in messages, which is Fire.
const ControlBindings::Action& action(std::string_view name) {
    return *ControlBindings::actionNamed(name);
}

TEST(PlayerSettings, AKeyAnotherActionHoldsIsRefusedAndNothingChanges) {
    ShippedGame game;
    PlayerSettings settings = PlayerSettings::read(*game);
    // A bind call answers with the reason for a refusal, or with nullopt when the binding is
    // taken.
    EXPECT_EQ(settings.bindKey(action("Jump"), engine::Key::X), "X is already Fire's key");
    EXPECT_EQ(settings.bindKey(action("Jump"), engine::Key::A), "A is already Left's key");
    EXPECT_EQ(settings.bindKey(action("Pause"), engine::Key::Escape), "Escape is kept for Back");
    EXPECT_EQ(settings.bindPadButton(action("Jump"), engine::GamepadButton::West),
              "the pad's West is already Fire's button");
    EXPECT_EQ(settings.controls().keyNames(action("Jump")), "Space");
    EXPECT_EQ(settings.controls().padNames(action("Jump")), "South");
    // A refusal must leave the store alone too: a key written here would come back at the next
    // read().
    EXPECT_FALSE(game->settings().hasKey("Key.Jump"));

    // Its own key again, or a free one, is taken.
    EXPECT_EQ(settings.bindKey(action("Jump"), engine::Key::Space), std::nullopt);
    // A new key replaces the action's whole list, so A no longer belongs to Left and J stands
    // alone.
    EXPECT_EQ(settings.bindKey(action("Left"), engine::Key::J), std::nullopt);
    EXPECT_EQ(settings.controls().keyNames(action("Left")), "J");
}

TEST(PlayerSettings, BoundKeysAreReadBackSwappedOnesToo_AndResetForgetsThem) {
    ShippedGame game;
    {
        PlayerSettings settings = PlayerSettings::read(*game);
        // Two held keys cannot be exchanged directly, as each bind would be refused. Z is the
        // parking place: Fire1 moves to Z and frees X, Jump takes X and frees Space, then Fire1
        // takes Space.
        ASSERT_EQ(settings.bindKey(action("Fire1"), engine::Key::Z), std::nullopt);
        ASSERT_EQ(settings.bindKey(action("Jump"), engine::Key::X), std::nullopt);  // Fire's old
        ASSERT_EQ(settings.bindKey(action("Fire1"), engine::Key::Space), std::nullopt);
        ASSERT_EQ(settings.bindPadButton(action("Jump"), engine::GamepadButton::North),
                  std::nullopt);
    }
    // The store now holds X for Jump and Space for Fire1, each the other's default. Checking them
    // one at a time against the defaults would refuse both, so reading has to take the other
    // action's stored key into account.
    PlayerSettings read = PlayerSettings::read(*game);
    EXPECT_EQ(read.controls().keyNames(action("Jump")), "X");
    EXPECT_EQ(read.controls().keyNames(action("Fire1")), "Space");
    EXPECT_EQ(read.controls().padNames(action("Jump")), "North");

    read.applyTo(*game);
    // The input system's own table is looked at here, since applyTo() has to carry the keys there.
    const auto& jump = engine::Input::of(*game).bindings().buttons[static_cast<size_t>(
        engine::Input::of(*game).bindings().buttonIndex("Jump"))];
    EXPECT_EQ(jump.keys, std::vector<engine::Key>{engine::Key::X});

    read.resetControls();
    // Reset removes the stored entries instead of storing the defaults, so a fresh read finds
    // Space again and no Key.Fire1.
    EXPECT_EQ(PlayerSettings::read(*game).controls().keyNames(action("Jump")), "Space");
    EXPECT_FALSE(game->settings().hasKey("Key.Fire1"));
}

// Each stored value that cannot be one is ignored with one line naming it; the rest is read.
TEST(PlayerSettings, AValueOfTheWrongKindOrRangeIsIgnoredWithOneLineNamingIt) {
    ShippedGame game;
    auto& store = game->settings();
    store.setFloat("MusicVolume", 250);
    store.setString("EffectsVolume", "loud");
    store.setFloat("WindowScale", 2.5f);
    store.setFloat("Fullscreen", 1);
    store.setString("TouchButtons", "sometimes");
    store.setString("Key.Jump", "NoSuchKey");
    store.setString("Key.Fire1", "Space");  // Jump keeps Space: refused
    store.setString("Pad.Pause", "North");
    // Lines from the engine's start are dropped, because the matcher below accepts no line beyond
    // those it lists.
    game->log().clear();

    const PlayerSettings settings = PlayerSettings::read(*game, &game->log());
    EXPECT_EQ(settings.musicVolume(), 100);
    EXPECT_EQ(settings.effectsVolume(), 100);
    EXPECT_EQ(settings.display().scale, 4);
    EXPECT_TRUE(settings.display().fullscreen) << "a good value beside bad ones is read";
    EXPECT_EQ(settings.touchButtons(), PlayerSettings::TouchButtons::OnTouch);
    EXPECT_EQ(settings.controls().keyNames(action("Fire1")), "LeftCtrl / RightCtrl / X");
    EXPECT_EQ(settings.controls().padNames(action("Pause")), "North");
    // Eight values were stored and six are refused, so Fullscreen and Pad.Pause must add no line.
    // The order of the lines is left open.
    EXPECT_THAT(
        game->log().lines(),
        testing::UnorderedElementsAre(
            "Setting MusicVolume ignored: '250' is not a whole number from 0 to 100; the default "
            "stands",
            "Setting EffectsVolume ignored: 'loud' is not a whole number from 0 to 100; the "
            "default stands",
            "Setting WindowScale ignored: '2.500000' is not a whole number from 0 to 4; the "
            "default stands",
            "Setting TouchButtons ignored: 'sometimes' is not always, never or on touch; the "
            "default stands",
            "Setting Key.Jump ignored: 'NoSuchKey' is not a key; the default stands",
            "Setting Key.Fire1 ignored: Space is already Jump's key; the default stands"));
}

TEST(PlayerSettings, VolumesSetTheLevelsOfMusicAndEffectsAsTheAudioRecordHearsThem) {
    ShippedGame game;
    PlayerSettings settings = PlayerSettings::read(*game);
    settings.setEffectsVolume(40);
    settings.setMusicVolume(0);
    // A second object applies the volumes, so they must have reached the store.
    PlayerSettings::read(*game).applyTo(*game);
    auto& audio = *game->system<engine::AudioSystem>();
    const engine::AudioClip clip = audio.clip("coin");
    audio.playClipAtPoint(clip, {}, 0.5f);
    audio.start(clip, "Music", {}, 0.8f, 0, 1, true);
    ASSERT_EQ(audio.record().size(), 2u);
    // The record holds the asked volume times the level: 0.5 at 40 percent is 0.2, and 0.8 at 0 is
    // 0. The silent music is still recorded, hence two entries.
    EXPECT_FLOAT_EQ(audio.record()[0].volume, 0.2f);
    EXPECT_FLOAT_EQ(audio.record()[1].volume, 0.0f);
}

TEST(PlayerSettings, TouchButtonsShowOnATouchOnTheDesktopAndAlwaysOnAPhone) {
    ShippedGame desktop;
    EXPECT_EQ(PlayerSettings::read(*desktop).touchButtons(), PlayerSettings::TouchButtons::OnTouch);
    ShippedGame phone;
    phone->application().setPlatform(engine::Platform::Android);
    EXPECT_EQ(PlayerSettings::read(*phone).touchButtons(), PlayerSettings::TouchButtons::Always);
}

// In a browser the device decides: a phone's or a tablet's shows them from the start, a
// computer's once it is touched. A touch screen on the desktop build changes nothing.
TEST(PlayerSettings, TouchButtonsInABrowserShowAlwaysOnATouchScreenOnly) {
    using Mode = PlayerSettings::TouchButtons;
    for (const auto& [platform, touchScreen, expected] :
         {std::tuple{engine::Platform::Web, true, Mode::Always},
          std::tuple{engine::Platform::Web, false, Mode::OnTouch},
          std::tuple{engine::Platform::Desktop, true, Mode::OnTouch}}) {
        ShippedGame game;
        game->application().setPlatform(platform);
        game->application().setTouchScreen(touchScreen);
        EXPECT_EQ(PlayerSettings::read(*game).touchButtons(), expected)
            << static_cast<int>(platform) << " touch screen " << touchScreen;
        // A touch screen must not turn the page into a mobile platform: the default for the touch
        // buttons follows the screen by itself.
        EXPECT_FALSE(game->application().isMobilePlatform());
    }
}

}  // namespace
