/*
 * Follows input from the devices to what a game asks for: keys, pad or a scripted track change the
 * state, a frame begins, and named axes, buttons, keys and the pointer are read back. A change
 * shows from the next frame on, so the tests set state first, run a frame and then read. Several
 * tests write one letter or word per frame and compare the whole sequence, which pins the exact
 * frame of each press and release. The rest hold the track parser, the track loader and the
 * bindings file to their exact error messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "support/TempFolder.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::InputScript;
using engine::Key;
using engine::Vec2;

/// An engine with the project's input bindings, stepped at 50 frames a second.
class InputTest : public ::testing::Test {
  protected:
    // Static, so that it can be called while the fixture's engine member is still being built. The
    // registry is static as well because the config carries just its address, which has to stay
    // valid for the engine's whole life.
    static engine::EngineConfig config() {
        static const engine::ClassRegistry registry;
        engine::EngineConfig c;
        c.registry = &registry;
        c.dataDir = std::filesystem::temp_directory_path() / "pawtrials-input-tests";
        return c;
    }
    // Times in seconds in the tracks below rest on this step: 0.1s is five frames and 0.12s is
    // six.
    void frame() { engine.runFrame(0.02f); }
    /// Frame by frame, one letter per frame: what the "Jump" button did (D down, H held, U up, -).
    std::string jumpTrack(int frames) {
        std::string track;
        for (int i = 0; i < frames; ++i) {
            frame();
            // Down is asked before held, because a button also counts as held in the frame in
            // which it goes down and would otherwise show as H.
            track += input.buttonDown("Jump") ? 'D'
                     : input.buttonUp("Jump") ? 'U'
                     : input.button("Jump")   ? 'H'
                                              : '-';
        }
        return track;
    }

    engine::Engine engine{config()};
    // Has to stay below engine: members are initialised in the order of their declaration, and
    // installInput needs the finished engine.
    Input& input = engine::installInput(engine);
};

TEST_F(InputTest, KeysAndPadDriveTheNamedAxesAndButtons) {
    struct Case {
        const char* what;
        std::function<void(Input&)> act;
        float horizontal, vertical;
        bool jump, fire;
    };
    const Case cases[] = {
        {"nothing", [](Input&) {}, 0, 0, false, false},
        {"right arrow", [](Input& i) { i.setKey(Key::Right, true); }, 1, 0, false, false},
        {"A and D cancel",
         [](Input& i) {
             i.setKey(Key::A, true);
             i.setKey(Key::D, true);
         },
         0, 0, false, false},
        {"W and space",
         [](Input& i) {
             i.setKey(Key::W, true);
             i.setKey(Key::Space, true);
         },
         0, 1, true, false},
        {"X fires", [](Input& i) { i.setKey(Key::X, true); }, 0, 0, false, true},
        {"right ctrl fires", [](Input& i) { i.setKey(Key::RightCtrl, true); }, 0, 0, false, true},
        {"stick up-left",
         [](Input& i) {
             // Beyond the dead zone the raw axis is full, so -0.9 reads as -1. The stick's Y is
             // negative upwards, so -0.8 comes out as +1 on Vertical.
             i.setGamepadAxis(GamepadAxis::LeftX, -0.9f);
             i.setGamepadAxis(GamepadAxis::LeftY, -0.8f);
         },
         -1, 1, false, false},
        {"stick in dead zone", [](Input& i) { i.setGamepadAxis(GamepadAxis::LeftX, 0.3f); }, 0, 0,
         false, false},
        {"d-pad down, south, west",
         [](Input& i) {
             i.setGamepadButton(GamepadButton::DpadDown, true);
             i.setGamepadButton(GamepadButton::South, true);
             i.setGamepadButton(GamepadButton::West, true);
         },
         0, -1, true, true},
    };
    for (const Case& c : cases) {
        // A fresh Input for each case, since keys set by one case would still be held in the next.
        // It borrows the fixture's bindings so that the same names work.
        Input fresh(engine.time());
        fresh.setBindings(input.bindings());
        c.act(fresh);
        // Called by hand because this Input is not installed in the engine, whose frames would
        // otherwise do it.
        fresh.beginFrame();
        EXPECT_EQ(fresh.axisRaw("Horizontal"), c.horizontal) << c.what;
        EXPECT_EQ(fresh.axisRaw("Vertical"), c.vertical) << c.what;
        EXPECT_EQ(fresh.button("Jump"), c.jump) << c.what;
        EXPECT_EQ(fresh.button("Fire1"), c.fire) << c.what;
    }
    // Asking for these names gives 0 and false without throwing, whereas a script that names an
    // unknown button or axis is refused.
    EXPECT_EQ(input.axisRaw("Sideways"), 0);
    EXPECT_FALSE(input.button("Fire2"));
}

TEST_F(InputTest, AButtonIsDownInOneFrameHeldAfterAndUpWhenReleasedEvenWithinAFrame) {
    input.setKey(Key::Space, true);
    EXPECT_EQ(jumpTrack(3), "DHH");
    input.setKey(Key::Space, false);
    EXPECT_EQ(jumpTrack(2), "U-");
    input.setKey(Key::Space, true);
    input.setKey(Key::Space, false);  // a tap between two frames
    // The press shows in the first frame and the release is held over to the second, so a tap
    // shorter than a frame is not lost.
    EXPECT_EQ(jumpTrack(3), "DU-");
}

TEST_F(InputTest, BackStandsInForEscapeAndStartIsThePauseButton) {
    input.setGamepadButton(GamepadButton::Back, true);
    frame();
    EXPECT_TRUE(input.keyDown(Key::Escape));
    EXPECT_TRUE(input.key(Key::Escape));
    input.setGamepadButton(GamepadButton::Back, false);
    frame();
    EXPECT_TRUE(input.keyUp(Key::Escape));

    input.setGamepadButton(GamepadButton::Start, true);  // pausing keeps the checkpoint
    frame();
    EXPECT_TRUE(input.buttonDown("Pause"));
    EXPECT_FALSE(input.key(Key::Escape));
    input.setGamepadButton(GamepadButton::Start, false);
    // Start is released and P pressed between the same two frames, and Pause still counts as newly
    // pressed.
    input.setKey(Key::P, true);
    frame();
    EXPECT_TRUE(input.buttonDown("Pause"));
}

TEST_F(InputTest, AScriptedTrackDrivesAxesButtonsKeysAndThePointerFrameByFrame) {
    // Frames count from 1. A "#" starts a comment, on a line of its own or after an action.
    input.playScript(InputScript::parse(R"(# run right, jump, stop, click
1 axis Horizontal 1
3 press Jump
5 release Jump
0.12s tap Fire1   # frame 6
7 axis Horizontal 0
7 click 320 200
8 press Escape
9 touch 10 20
)",
                                        "run.txt"));
    std::vector<std::string> frames;
    for (int i = 0; i < 10; ++i) {
        frame();
        // The cast to int loses nothing here, as the track sets the axis to 1 and 0.
        std::string f = std::to_string(static_cast<int>(input.axisRaw("Horizontal")));
        f += input.buttonDown("Jump") ? " jump-down" : input.button("Jump") ? " jump" : "";
        f += input.buttonUp("Jump") ? " jump-up" : "";
        f += input.buttonDown("Fire1") ? " fire-down" : "";
        f += input.pointerDown() ? " click" : "";
        f += input.keyDown(Key::Escape) ? " escape" : "";
        f += input.touches().empty() ? "" : " touch";
        frames.push_back(f);
    }
    // A click is down for its one frame. The touch in frame 9 also presses the pointer, and it is
    // still listed in frame 10, though no longer as a new press. The tap on Fire1 likewise shows
    // its down in frame 6 alone.
    EXPECT_THAT(frames, ::testing::ElementsAre("1", "1", "1 jump-down", "1 jump", "1 jump-up",
                                               "1 fire-down", "0 click", "0 escape",
                                               "0 click touch", "0 touch"));
    EXPECT_EQ(input.pointerPosition(), (Vec2{10, 20}));
}

TEST_F(InputTest, AScriptedHoldKeepsThePointerDownUntilLifted) {
    input.playScript(InputScript::parse("2 hold 40 50\n5 lift\n", "hold.txt"));
    std::vector<std::string> frames;
    for (int i = 0; i < 6; ++i) {
        frame();
        // The order matters here too: down is asked before held, so the first frame of the hold is
        // told apart from the ones after it.
        frames.push_back(input.pointerDown()   ? "down"
                         : input.pointerUp()   ? "up"
                         : input.pointerHeld() ? "held"
                                               : "-");
    }
    EXPECT_THAT(frames, ::testing::ElementsAre("-", "down", "held", "held", "up", "-"));
    // Lifting leaves the pointer where it was held.
    EXPECT_EQ(input.pointerPosition(), (Vec2{40, 50}));
}

// A track of several scenes: each part waits for its scene's load and counts from it, a load of
// another scene starts nothing, and the load that starts a part drops what the part before it
// still had to play.
TEST_F(InputTest, AScriptedTrackOfSeveralScenesCountsEachPartFromItsScenesLoad) {
    input.playScript(InputScript::parse(
        "2 tap Jump\nscene B\n3 tap Jump\n4 axis Horizontal 1\n10 tap Jump\nscene B\n1 tap "
        "Jump\n0.1s tap Jump\n",
        "scenes.txt"));
    // Scenes without objects are enough, as the track listens for the load and its name alone.
    const nlohmann::json empty = {{"objects", nlohmann::json::array()}};
    engine.loadSceneData(empty, "A");
    std::string jumps, running;
    for (int f = 1; f <= 18; ++f) {
        frame();
        jumps += input.buttonDown("Jump") ? 'D' : '-';
        running += input.axisRaw("Horizontal") > 0 ? 'R' : '-';
        if (f == 4 || f == 11) engine.loadSceneData(empty, "B");  // its first frame: the next
        // A is not the scene that the track waits for next, so B's part goes on: the axis stays
        // held through frames 10 and 11.
        if (f == 9) engine.loadSceneData(empty, "A");
    }
    // Jumps in the run's frame 2, B's third frame (7), none in its tenth (14: the second B has
    // come), the second B's first (12) and 0.1 s (five frames) after the second B's load (16).
    EXPECT_EQ(jumps, "-D----D----D---D--");
    // B loads after frame 4, so its fourth frame is the run's frame 8. The second B loads after
    // frame 11, and from frame 12 on the axis is back at 0.
    EXPECT_EQ(running, "-------RRRR-------")
        << "B's fourth frame on, let go as the second B begins";
}

TEST(InputScriptTest, MalformedLinesAreRefusedWithTheirLineNumber) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1 press", "s:1: 'press' takes 1 argument(s)"},
        {"\n\n0 press Jump", "s:3: '0' is not a frame number (1 or more) or a time (like 1.5s)"},
        {"x1 press Jump", "s:1: 'x1' is not a frame number (1 or more) or a time (like 1.5s)"},
        {"-1s press Jump", "s:1: '-1s' is not a time in seconds (like 1.5s)"},
        {"2 jump", "s:1: unknown action 'jump'"},
        {"2", "s:1: a time needs an action"},
        {"2 axis Horizontal 2", "s:1: an axis value lies between -1 and 1"},
        {"2 click 10 y", "s:1: 'y' is not a finite number"},
        {"2 axis Horizontal nan", "s:1: 'nan' is not a finite number"},
        {"2 axis Horizontal -inf", "s:1: '-inf' is not a finite number"},
        {"2 click 1e39 0", "s:1: '1e39' is not a finite number"},
        {"2 click 0 2e6", "s:1: a screen point lies within 1000000 pixels of the origin"},
        {"nans press Jump", "s:1: 'nans' is not a time in seconds (like 1.5s)"},
        {"infs press Jump", "s:1: 'infs' is not a time in seconds (like 1.5s)"},
        {"1e400s press Jump", "s:1: '1e400s' is not a time in seconds (like 1.5s)"},
        {"1e8s press Jump", "s:1: '1e8s' lies beyond the latest time, 10000000s"},
        {"99999999999 press Jump", "s:1: '99999999999' lies beyond the latest frame, 1000000000"},
        {"99999999999999999999 press Jump",
         "s:1: '99999999999999999999' is not a frame number (1 or more) or a time (like 1.5s)"},
        {std::string_view("1 press Jump\n2 press Ju\0mp", 25), "s:2: holds a NUL byte"},
        {"2 jumpjumpjumpjumpjumpjumpjumpjumpjumpjumpjump",
         "s:1: unknown action 'jumpjumpjumpjumpjumpjumpjumpjumpjumpjump\u2026'"},
        {"scene", "s:1: 'scene' takes the name of a scene"},
        {"scene Menu now", "s:1: 'scene' takes the name of a scene"},
        {"1 step 0.02\nscene Menu\n3 step 0.02",
         "s:3: a step names a frame of the run: put it before any 'scene'"},
    };
    for (const auto& [text, message] : cases) {
        try {
            InputScript::parse(text, "s");
            // Reached when parse returns without throwing. It records a failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "accepted " << text;
        } catch (const engine::InputScriptError& e) {
            // With a string_view on one side this compares the text and not two pointers.
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(InputScriptTest, ATrackThatIsAFolderOrWhoseNameHoldsANulIsRefused) {
    const TempFolder folder;
    // The length 10 keeps the NUL and the ".txt" after it in the string. The expected message
    // shows a "?" where the NUL stands.
    const std::string cases[] = {folder.path().string(), std::string("track\0.txt", 10),
                                 (folder / "missing.txt").string()};
    const std::string messages[] = {folder.path().string() + ": is a folder, not an input track",
                                    "'track?.txt': the name of an input track holds a NUL byte",
                                    "cannot open " + (folder / "missing.txt").string() +
                                        ": No such file or directory (an input track)"};
    for (int i = 0; i < 3; ++i) {
        try {
            InputScript::load(cases[i]);
            ADD_FAILURE() << "accepted " << cases[i];
        } catch (const engine::InputScriptError& e) {
            EXPECT_EQ(std::string(e.what()), messages[i]);
        }
    }
}

/// A track plays a pad as a pad-only player holds it: its buttons by name, through the
/// bindings' aliases (South is Return, East is Escape) and the d-pad's axes.
TEST_F(InputTest, AScriptedTrackPressesAPadsButtons) {
    input.playScript(InputScript::parse(
        "1 press PadDpadRight\n2 tap PadSouth\n3 release PadDpadRight\n4 tap PadEast\n",
        "pad.txt"));
    std::vector<std::string> frames;
    for (int i = 0; i < 5; ++i) {
        frame();
        std::string f = std::to_string(static_cast<int>(input.axisRaw("Horizontal")));
        f += input.keyDown(Key::Return) ? " return" : "";
        f += input.buttonDown("Jump") ? " jump" : "";
        f += input.keyDown(Key::Escape) ? " escape" : "";
        frames.push_back(f);
    }
    // In frame 2 one press of South gives both the Return key, through its alias, and the Jump
    // button. The d-pad is released in frame 3, so the axis is 0 from there on.
    EXPECT_THAT(frames, ::testing::ElementsAre("1", "1 return jump", "0", "0 escape", "0"));
    EXPECT_THROW(input.playScript(InputScript::parse("1 tap PadNowhere", "s")),
                 engine::InputScriptError);
}

TEST_F(InputTest, AScriptNamingAnUnknownButtonOrAxisIsRefusedWhenPlayed) {
    EXPECT_THROW(
        {
            try {
                input.playScript(InputScript::parse("1 press Jump\n2 press Jumpp", "s"));
            } catch (const engine::InputScriptError& e) {
                EXPECT_STREQ(e.what(), "s:2: no button or key named 'Jumpp'");
                // Thrown on so that the outer EXPECT_THROW sees it. If nothing is thrown, the
                // check of the message is skipped and the outer one fails.
                throw;
            }
        },
        engine::InputScriptError);
    EXPECT_THROW(input.playScript(InputScript::parse("1 axis Up 1", "s")),
                 engine::InputScriptError);
}

TEST(InputBindingsTest, TheBindingsFileIsCheckedEntryByEntry) {
    // Each text has one wrong entry, and the message gives the path to it. The misspelt "positve"
    // is refused and not ignored, so a slip in the file cannot quietly leave an axis without keys.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"buttons": {"Jump": {"keys": ["Spacebar"]}}})",
         "input.json: buttons.Jump.keys: no key named \"Spacebar\""},
        {R"({"axes": {"Horizontal": {"sticks": ["Left"]}}})",
         "input.json: axes.Horizontal.sticks: no stick named \"Left\""},
        {R"({"axes": {"Horizontal": {"positve": ["D"]}}})",
         "input.json: axes.Horizontal.positve: unknown entry or wrong type"},
        {R"({"keyAliases": {"Esc": ["Start"]}})", "input.json: keyAliases: no key named \"Esc\""},
    };
    for (const auto& [text, message] : cases) {
        try {
            engine::InputBindings::fromJson(nlohmann::json::parse(text), "input.json");
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& e) {
            // Compares the characters; both sides are plain C strings, for which EXPECT_EQ would
            // compare addresses.
            EXPECT_STREQ(e.what(), message);
        }
    }
}

}  // namespace
