/*
 * Loads small JSON scenes into the presentation fixture's engine and checks the UI through drawn
 * pixels, screen rectangles, pointer calls and component state. The static helpers build a canvas,
 * its elements and a counter object; load() turns them into a scene, click() feeds the UiSystem,
 * and a button's binding carries its argument to ClickCounter, which the test reads back. Pixels
 * and pointers count y downwards from the top, while anchors and anchored positions count it
 * upwards, so some expected numbers are flipped by the canvas height. A draw must come before
 * pixels are read, and a frame before transforms are.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../render/PresentationFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiSystem.h"

namespace {

using nlohmann::json;

/// Counts the clicks that reach it through a button binding in scene data.
class ClickCounter : public engine::Behaviour {
  public:
    int clicks = 0;
    int lastArgument = 0;
    // The count tells how often bindings fired and the argument tells which one fired last, so
    // tests with several bindings give each its own number.
    void Count(int argument) {
        ++clicks;
        lastArgument = argument;
    }
    // A binding's "operation" is looked up by the name given here; a name that is not registered
    // makes loading the scene fail, as the test with 'Explode' shows.
    static void describe(engine::Describer<ClickCounter>& d) {
        d.operation("Count", &ClickCounter::Count);
    }
};

// Built once, on the first call, and handed out by reference to each fixture after that. The
// engine's own classes go in as well because the scenes mix them with ClickCounter.
engine::ClassRegistry& uiRegistry() {
    static engine::ClassRegistry r = [] {
        engine::ClassRegistry made;
        engine::registerEngineClasses(made);
        made.add<ClickCounter>("ClickCounter");
        return made;
    }();
    return r;
}

class UiTest : public PresentationTest {
  protected:
    UiTest() : PresentationTest(uiRegistry()) {}

    engine::UiSystem& ui() { return *engine().system<engine::UiSystem>(); }

    /// A canvas of 1280 × 720 reference units holding the given children.
    static json canvas(json children) {
        // The reference resolution equals the size of the fixture's first render target, so canvas
        // units are pixels until a test sets another target.
        return {{"name", "Canvas"},
                {"components",
                 {{{"class", "Canvas"}, {"fields", {{"referenceResolution", {1280, 720}}}}}}},
                {"children", std::move(children)}};
    }

    static json element(std::string name, json placement, json components) {
        // The UiElement goes in behind the caller's components. Tests that edit the JSON
        // afterwards depend on this order: in a counting button the Image is at index 0, the
        // Button at 1 and the UiElement at 2.
        components.push_back({{"class", "UiElement"}, {"fields", std::move(placement)}});
        return {{"name", std::move(name)}, {"components", std::move(components)}};
    }

    /// A 200 × 100 button in the middle of the canvas whose click counts on "Counter".
    static json countingButton(bool interactable) {
        // With no anchor or position given the element is centred, so at canvas scale 1 it covers
        // x 540 to 740 and y 310 to 410.
        return element("Play", {{"size", {200, 100}}},
                       {{{"class", "Image"}, {"fields", {{"color", {0, 0, 1, 1}}}}},
                        {{"class", "Button"},
                         {"fields",
                          {{"interactable", interactable},
                           {"onClick",
                            {{{"target", "Counter"},
                              {"class", "ClickCounter"},
                              {"operation", "Count"},
                              {"argument", 7}}}}}}}});
    }

    static json counter() {
        return {{"name", "Counter"}, {"components", {{{"class", "ClickCounter"}}}}};
    }

    // Finds the object by name on each call, so the loaded scene must contain counter().
    ClickCounter& clicks() { return engine().find("Counter")->requireComponent<ClickCounter>(); }

    // Gives no pointer number, so both calls use the default pointer, which the two-finger test
    // needs to be distinct from pointers 1 and 2.
    void click(engine::Vec2 at) {
        ui().pointerDown(at);
        ui().pointerUp(at);
    }
};

TEST_F(UiTest, CornerAnchoredImageStaysInItsCornerAfterAResize) {
    load(
        {camera(),
         canvas({element(
             "Badge",
             {{"anchorMin", {1, 1}}, {"anchorMax", {1, 1}}, {"pivot", {1, 1}}, {"size", {100, 50}}},
             {{{"class", "Image"}, {"fields", {{"color", {1, 0, 0, 1}}}}}})})});
    // At scale 1 the badge covers x 1180 to 1280 and y 0 to 50, so x 1170 is just left of it.
    EXPECT_EQ(pixelAfterDrawing(1275, 5), red);
    EXPECT_EQ(pixel(1170, 5), black);
    render().setTarget(std::make_unique<engine::SoftwareTarget>(640, 480));
    // The canvas scales by sqrt(0.5 × 0.667): the badge is about 58 × 29 pixels, top right.
    EXPECT_EQ(pixelAfterDrawing(635, 5), red);
    // The badge's left edge is now near 640 - 58 = 582, so 570 is just outside; a badge still 100
    // pixels wide would cover it.
    EXPECT_EQ(pixel(570, 5), black);
    const engine::Rect r = ui().screenRect(*engine().find("Badge"));
    EXPECT_NEAR(r.right(), 640, 0.5);
    EXPECT_NEAR(r.y, 0, 0.5);
    // Its transform follows: the world point under its centre (16 pixels per unit, camera at 0).
    engine().runFrame(0.02f);
    // The rectangle's centre is near (611.1, 14.4), which gives a world position of about (291.1 /
    // 16, 225.6 / 16) = (18.2, 14.1). World y grows upwards, hence the swapped subtraction for y.
    const engine::Vec3 at = engine().find("Badge")->transform().position();
    EXPECT_NEAR(at.x, (r.center().x - 320) / 16, 0.01);
    EXPECT_NEAR(at.y, (240 - r.center().y) / 16, 0.01);
}

// The anchored position from a UI object's centre to where a world point is drawn: nothing
// from the object to itself, one world unit's pixels (in canvas units) to the point beside it.
TEST_F(UiTest, CanvasOffsetToAWorldPointCountsFromTheObjectsCentre) {
    load(
        {camera(), counter(),
         canvas({element(
             "Badge",
             {{"anchorMin", {1, 1}}, {"anchorMax", {1, 1}}, {"pivot", {1, 1}}, {"size", {100, 50}}},
             {{{"class", "Image"}}})})});
    // The frame moves the badge's transform to its place on the canvas; without it the centre read
    // below would not be the drawn one.
    engine().runFrame(0.02f);
    const engine::GameObject& badge = *engine().find("Badge");
    const engine::Vec3 centre = badge.transform().position();
    // The result is optional: it holds an offset for an object on a canvas and is empty for one
    // outside, like "Counter" at the end of this test.
    const auto self = ui().canvasOffsetTo(badge, centre);
    ASSERT_TRUE(self.has_value());
    EXPECT_NEAR(self->x, 0, 0.01);
    EXPECT_NEAR(self->y, 0, 0.01);
    const float unit = engine::Camera::main(engine())->scale(720);  // canvas scale 1 here
    const auto beside = ui().canvasOffsetTo(badge, centre + engine::Vec3{1, -2, 0});
    EXPECT_NEAR(beside->x, unit, 0.01);
    EXPECT_NEAR(beside->y, -2 * unit, 0.01);
    EXPECT_FALSE(ui().canvasOffsetTo(*engine().find("Counter"), centre)) << "not on a canvas";
}

TEST_F(UiTest, ClickOnAButtonRunsItsBoundOperationWithItsArgument) {
    load({camera(), counter(), canvas({countingButton(true)})});
    click({640, 360});
    EXPECT_EQ(clicks().clicks, 1);
    EXPECT_EQ(clicks().lastArgument, 7);
    click({100, 100});  // beside the button
    EXPECT_EQ(clicks().clicks, 1);
}

TEST_F(UiTest, ButtonThatIsNotInteractableDoesNothingAndLooksDisabled) {
    load({camera(), counter(), canvas({countingButton(false)})});
    // A disabled button still covers what lies behind it: the pointer counts as over the UI
    // although the click has no effect.
    EXPECT_TRUE(ui().isOverUi({640, 360}));
    click({640, 360});
    EXPECT_EQ(clicks().clicks, 0);
    const auto shown = pixelAfterDrawing(640, 360);
    EXPECT_LT(shown[2], 255);  // the blue is dimmed by the disabled tint
}

TEST_F(UiTest, PressAndReleaseOnDifferentPlacesIsNoClick) {
    load({camera(), counter(), canvas({countingButton(true)})});
    // The press hits the button and the release misses it; a click needs both on the same button.
    ui().pointerDown({640, 360});
    ui().pointerUp({20, 20});
    EXPECT_EQ(clicks().clicks, 0);
}

TEST_F(UiTest, AHeldButtonActsFromPressToReleaseWhileAnotherPointerClicksElsewhere) {
    auto binding = [](int argument) {
        return json::array({{{"target", "Counter"},
                             {"class", "ClickCounter"},
                             {"operation", "Count"},
                             {"argument", argument}}});
    };
    // Anchored to the bottom left corner, well away from the centred button, so each pointer
    // position below meets one button at most.
    const json hold = element(
        "Hold", {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"size", {200, 200}}},
        {{{"class", "Image"}},
         {{"class", "Button"}, {"fields", {{"onPress", binding(1)}, {"onRelease", binding(2)}}}}});
    load({camera(), counter(), canvas({countingButton(true), hold})});
    auto& held = engine().find("Hold")->requireComponent<engine::Button>();
    // Screen y 670 is 50 units above the canvas bottom, which puts the point inside the corner
    // button.
    const engine::Vec2 onHold{50, 670};

    // The count goes 1 for finger 1's press, 2 for the mouse click on the other button and 3 for
    // the last finger's release. Finger 2's press and finger 1's release add nothing, because the
    // button acts on the first press and the last release.
    ui().pointerDown(onHold, 1);
    EXPECT_EQ(clicks().lastArgument, 1);
    ui().pointerDown(onHold, 2);  // a second finger on it changes nothing
    click({640, 360});            // the mouse clicks the other button meanwhile
    EXPECT_EQ(clicks().lastArgument, 7);
    EXPECT_EQ(clicks().clicks, 2);
    ui().pointerUp({640, 100}, 1);
    EXPECT_TRUE(held.pressed()) << "finger 2 still holds it";
    ui().pointerUp({640, 100}, 2);  // let go away from it: released, but no click
    EXPECT_FALSE(held.pressed());
    EXPECT_EQ(clicks().lastArgument, 2);
    EXPECT_EQ(clicks().clicks, 3);
}

TEST_F(UiTest, CodeListenersRunAfterTheBindingsAndAnErrorDoesNotStopTheOthers) {
    load({camera(), counter(), canvas({countingButton(true)})});
    auto& button = engine().find("Play")->requireComponent<engine::Button>();
    std::vector<std::string> order;
    // The throwing listener is added first, so the second one can run only if the error is caught
    // between them.
    button.addClickListener([&] { throw std::runtime_error("listener broke"); });
    // Records the counter as it stands when the listener runs: "1" means the scene's binding had
    // already been carried out, "0" would mean the listener came first.
    button.addClickListener([&] { order.push_back(std::to_string(clicks().clicks)); });
    click({640, 360});
    EXPECT_EQ(order, std::vector<std::string>{"1"});
    EXPECT_FALSE(engine().log().lines().empty());
}

TEST_F(UiTest, BindingToAnUnknownOperationIsRefusedWithTheField) {
    json button = countingButton(true);
    // Index 1 is the Button, between the Image and the UiElement that element() appends. Only the
    // operation's name is spoilt, so the refusal can have no other cause in the binding.
    button["components"][1]["fields"]["onClick"][0]["operation"] = "Explode";
    try {
        load({counter(), canvas({button})});
        FAIL() << "scene was accepted";
    } catch (const engine::SceneError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("onClick"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("no operation 'Explode'"));
    }
}

TEST_F(UiTest, SliderFillsItsShareOfTheWidth) {
    load({camera(), canvas({element("Health", {{"size", {400, 40}}},
                                    {{{"class", "Slider"},
                                      {"fields",
                                       {{"value", 0.25},
                                        {"fillColor", {0, 1, 0, 1}},
                                        {"backgroundColor", {1, 0, 0, 1}}}}}})})});
    // The bar spans pixels 440..839; a quarter of it is green.
    EXPECT_EQ(pixelAfterDrawing(450, 360), green);
    // A quarter of 400 is 100 pixels, so the fill ends at x 540 and 560 already shows the
    // background.
    EXPECT_EQ(pixel(560, 360), red);
    auto& slider = engine().find("Health")->requireComponent<engine::Slider>();
    // Values above 1 are clamped: 3 becomes 1, and the fill then reaches x 840, past the pixel
    // checked at 830.
    slider.setValue(3);
    EXPECT_FLOAT_EQ(slider.value(), 1);
    EXPECT_EQ(pixelAfterDrawing(830, 360), green);
}

TEST_F(UiTest, OverrideSpriteIsShownInPlaceOfTheSprite) {
    load({camera(),
          canvas({element("Icon", {{"size", {160, 160}}},
                          {{{"class", "Image"}, {"fields", {{"sprite", "Tiles:white"}}}}})})});
    auto& image = engine().find("Icon")->requireComponent<engine::Image>();
    auto* library = engine().system<engine::SpriteLibrary>();
    image.setOverrideSprite(library->sprite("Tiles:quad"));
    // The icon covers x 560 to 720 and y 280 to 440, so (600, 320) samples its upper left quarter,
    // which is red in the quad sprite and white in the plain one.
    EXPECT_EQ(pixelAfterDrawing(600, 320), red);
    // An empty sprite removes the override, and the image falls back to the sprite from its scene
    // data.
    image.setOverrideSprite({});
    EXPECT_EQ(pixelAfterDrawing(600, 320), white);
}

TEST_F(UiTest, NineSliceKeepsTheBorderWidth) {
    // "framed" has a 4-pixel black border around yellow; at one canvas unit per picture pixel
    // the border stays 4 pixels wide on a 200-unit image.
    load({camera(0, 100),
          canvas({element("Panel", {{"size", {200, 200}}},
                          {{{"class", "Image"}, {"fields", {{"sprite", "Tiles:framed"}}}}})})});
    // The panel starts at x 540, so its border covers 540 to 544: 542 is inside it and 546 is past
    // it. A border stretched with the picture would still be black at 546.
    EXPECT_EQ(pixelAfterDrawing(542, 360), black);
    EXPECT_EQ(pixel(546, 360), (Pixel{255, 255, 0, 255}));
}

TEST_F(UiTest, TextIsDrawnInItsFontInsideItsRectangle) {
    load(
        {camera(),
         canvas({element(
             "Label",
             {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0, 0}}, {"size", {300, 60}}},
             {{{"class", "Text"},
               {"fields",
                {{"text", "Paw Trials"},
                 {"font", "DejaVuSans-Bold"},
                 {"fontSize", 40},
                 {"color", {1, 1, 1, 1}}}}}})})});
    render().drawFrame();
    int lit = 0;
    // The label covers x 0 to 300 and y 660 to 720. Reading every second pixel both ways gives
    // 4500 samples, and asking for more than 50 lit ones proves that text is there without
    // depending on exact glyph shapes.
    for (int y = 660; y < 720; y += 2)
        for (int x = 0; x < 300; x += 2) lit += pixel(x, y) != black;
    EXPECT_GT(lit, 50);
    EXPECT_EQ(pixel(400, 690), black);
}

TEST_F(UiTest, DragScrollsTheContentCancelsTheClickAndOverpullSpringsBack) {
    json content = element("Content",
                           {{"anchorMin", {0.5, 1}},
                            {"anchorMax", {0.5, 1}},
                            {"pivot", {0.5, 1}},
                            {"size", {400, 900}}},
                           json::array());
    json button = countingButton(true);
    // Index 2 is the UiElement. The content is 900 high and hangs from the list's top at canvas y
    // 510, so its centre is at 60 and the button's at 60 + 380 = 440, which is screen y 280.
    button["components"][2]["fields"]["anchoredPosition"] = {0, 380};  // near the content's top
    content["children"] = {button};
    json list =
        element("List", {{"size", {400, 300}}},
                {{{"class", "Image"}, {"fields", {{"color", {0.2, 0.2, 0.2, 1}}}}},
                 {{"class", "ScrollView"}, {"fields", {{"content", "Canvas/List/Content"}}}}});
    list["children"] = {content};
    load({camera(), counter(), canvas({list})});
    auto& moved = engine().find("Content")->requireComponent<engine::UiElement>();
    // The list spans canvas y 210..510; after the first drag the button's centre is at canvas
    // y 570 - 450 + 380 = 500, screen y 220.
    const engine::Vec2 onButton{640, 225};
    EXPECT_FALSE(ui().isOverUi({640, 700}));  // content below the list is clipped away
    // This press lands on the button too, which covers screen y 230 to 330 before the drag. Moving
    // 60 pixels up raises the content by 60 units.
    ui().pointerDown({640, 300});
    ui().pointerMove({640, 240});
    ui().pointerUp({640, 240});
    EXPECT_FLOAT_EQ(moved.anchoredPosition().y, 60);
    ASSERT_TRUE(ui().isOverUi(onButton));
    ui().pointerDown(onButton);
    ui().pointerMove({onButton.x, onButton.y + 30});
    // The release counts as the last move: 200 pixels down from the press take the position from
    // 60 to -140. The button travels with the pointer and is still under it at y 425, so it is the
    // drag that prevents the click, not a miss.
    ui().pointerUp({onButton.x, onButton.y + 200});
    EXPECT_EQ(clicks().clicks, 0);
    EXPECT_FLOAT_EQ(moved.anchoredPosition().y, -140);  // pulled down past the top
    // One second of frames with no pointer down lets the spring bring the content back to within
    // one unit of its top position.
    for (int frame = 0; frame < 60; ++frame) engine().runFrame(1.0f / 60);
    EXPECT_NEAR(moved.anchoredPosition().y, 0, 1);
}

TEST_F(UiTest, TweenHelpersMoveTheAnchoredPositionAndSizeOnGameTime) {
    load({camera(), canvas({element("Panel", {{"anchoredPosition", {0, 600}}}, json::array())})});
    auto& panel = engine().find("Panel")->requireComponent<engine::UiElement>();
    panel.tweenAnchoredY(0, 0.7f);
    // The size has to be set before its tween starts, since the tween runs from the current size
    // to the target.
    panel.setSize({150, 150});
    panel.tweenSize({100, 100}, 0.5f);
    // 30 frames of 0.02 s are 0.6 s: the 0.7 s move is still under way. Ten more make 0.8 s, past
    // the end of both tweens, so the final values must be exact.
    for (int frame = 0; frame < 30; ++frame) engine().runFrame(0.02f);
    EXPECT_GT(panel.anchoredPosition().y, 0);
    EXPECT_LT(panel.anchoredPosition().y, 600);
    for (int frame = 0; frame < 10; ++frame) engine().runFrame(0.02f);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, 0);
    EXPECT_EQ(panel.size(), (engine::Vec2{100, 100}));
}

}  // namespace
