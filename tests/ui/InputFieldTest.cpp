/*
 * Drives number fields through the engine as a player would: scripted key and pointer states go
 * into the input layer, clicks also go to the UI system, and frames run so that the fields can act
 * on them. The fixture builds the scene and keeps the input system's address; the tests then read
 * back each field's keyboard state, its focus mark and the text of its child. Between them they
 * cover typing, the handover of the keyboard between fields, and stepping within a range.
 */
#include <gtest/gtest.h>

#include "../render/PresentationFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace {

using engine::Key;
using nlohmann::json;

/// Two number fields side by side in the middle of a 1280 × 720 canvas: "Left" (at most three
/// digits, 0 to 120) and "Right", each with its text and a focus mark.
class NumberField : public PresentationTest {
  protected:
    NumberField() {
        // The engine owns the input system; input_ merely points at it and is valid as long as the
        // fixture's engine lives.
        input_ = &engine().addSystem(std::make_unique<engine::Input>(engine().time()));
        json fields = json::array();
        for (const char* name : {"Left", "Right"}) {
            const std::string path = std::string("Canvas/") + name;
            // The field finds its text and its mark by their paths from the scene root, so these
            // strings must match the child names given below.
            json settings = {{"textComponent", path + "/Text"}, {"focusMark", path + "/Mark"}};
            // Right keeps the class's defaults for both settings, so a test about the digit limit
            // or the top of the range has to use Left.
            if (std::string(name) == "Left") {
                settings["characterLimit"] = 3;
                settings["maxValue"] = 120;
            }
            fields.push_back({{"name", name},
                              {"components",
                               {{{"class", "UiElement"},
                                 {"fields",
                                  {{"anchoredPosition", {name[0] == 'L' ? -150 : 150, 0}},
                                   {"size", {200, 60}}}}},
                                {{"class", "Image"}},
                                {{"class", "Button"}},
                                {{"class", "InputField"}, {"fields", settings}}}},
                              {"children",
                               {{{"name", "Text"}, {"components", {{{"class", "Text"}}}}},
                                {{"name", "Mark"}, {"components", json::array()}}}}});
        }
        load({{{"name", "Canvas"},
               {"components",
                {{{"class", "Canvas"}, {"fields", {{"referenceResolution", {1280, 720}}}}}}},
               {"children", fields}}});
        // One frame runs before a test begins, so the tests start from a scene that is already
        // going.
        frames(1);
    }
    engine::InputField& field(const std::string& name) {
        return engine().find(name)->requireComponent<engine::InputField>();
    }
    std::string typed(const std::string& name) {
        return engine().find(name)->requireChild("Text").requireComponent<engine::Text>().text();
    }
    bool marked(const std::string& name) {
        return engine().find(name)->requireChild("Mark").activeSelf();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine().runFrame(1.0f / 60);
    }
    /// A click at a screen point: the UI and the input layer both see it, as in the window.
    void click(engine::Vec2 at) {
        auto& ui = *engine().system<engine::UiSystem>();
        // The position is set before the button, so that the press belongs to the new point and
        // not to the previous one.
        input_->setPointerPosition(at);
        input_->setPointerButton(true);
        ui.pointerDown(at);
        // A frame runs after the press and another after the release, so code that looks at the
        // input once a frame meets both states.
        frames(1);
        input_->setPointerButton(false);
        ui.pointerUp(at);
        frames(1);
    }
    // The key stays down for one whole frame; setting and clearing it with no frame between would
    // leave nothing for a frame to notice.
    void tap(Key key) {
        input_->setKey(key, true);
        frames(1);
        input_->setKey(key, false);
        frames(1);
    }

    engine::Input* input_ = nullptr;
    // The fields are 200 wide and 60 high with centres 150 units either side of x 640: Left covers
    // x 390 to 590, Right 690 to 890, both y 330 to 390. The third point lies above them and hits
    // neither.
    const engine::Vec2 left{490, 360}, right{790, 360}, nowhere{640, 100};
};

TEST_F(NumberField, AClickTakesTheKeyboardForDigitsUpToTheLimitAndBackspace) {
    tap(Key::Digit1);
    EXPECT_EQ(typed("Left"), "") << "no keyboard before a click";
    EXPECT_FALSE(marked("Left"));
    click(left);
    EXPECT_TRUE(field("Left").hasKeyboard());
    EXPECT_TRUE(marked("Left"));
    // The text grows 4, 40, 407; the 9 is dropped because three characters are already there.
    for (Key key : {Key::Digit4, Key::Digit0, Key::Digit7, Key::Digit9}) tap(key);
    EXPECT_EQ(typed("Left"), "407") << "three digits at most";
    tap(Key::Backspace);
    // Backspace leaves 40, the letter is ignored, and the 2 makes 402, which is above maxValue 120
    // and still stays.
    tap(Key::A);
    tap(Key::Digit2);
    EXPECT_EQ(typed("Left"), "402") << "typed as it comes, not kept within the stepping range";
}

TEST_F(NumberField, OneFieldHasTheKeyboardUntilReturnOrAPressElsewhere) {
    click(left);
    // Taking the keyboard for one field takes it from the other, so the digit below lands in Right
    // and Left stays empty.
    click(right);
    EXPECT_FALSE(field("Left").hasKeyboard());
    EXPECT_TRUE(field("Right").hasKeyboard());
    tap(Key::Digit5);
    EXPECT_EQ(typed("Left"), "");
    EXPECT_EQ(typed("Right"), "5");
    tap(Key::Return);
    EXPECT_FALSE(field("Right").hasKeyboard());
    EXPECT_FALSE(marked("Right"));
    click(left);
    click(nowhere);
    EXPECT_FALSE(field("Left").hasKeyboard());
    tap(Key::Digit3);
    EXPECT_EQ(typed("Left"), "");
}

TEST_F(NumberField, StepsCountWithinTheRangeFromWhatIsTyped) {
    engine::InputField& f = field("Left");
    f.StepDown();
    EXPECT_EQ(typed("Left"), "0") << "an empty field counts from the lowest value";
    f.StepUp();
    f.StepUp();
    EXPECT_EQ(typed("Left"), "2");
    // The text is changed behind the field's back: the next step must start from what the text
    // shows, not from the 2 counted before. The first step gives 120 and the second is held there.
    engine().find("Left")->requireChild("Text").requireComponent<engine::Text>().setText("119");
    f.StepUp();
    f.StepUp();
    EXPECT_EQ(typed("Left"), "120");
}

}  // namespace
