/*
 * Loads small JSON scenes into the engine, draws a frame and checks the outcome, mostly by reading
 * single pixels of the target. The first read in a test usually draws the frame and later reads
 * look at that same picture, so a scene changed after loading has to be drawn again. With the
 * camera at the origin, world (x, y) is pixel (640 + 16x, 360 - 16y). The final suite loads scenes
 * that must be refused and checks the error's text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TempFolder.h"

namespace {

using engine::Vec2;

// The target is 1280 × 720 at 16 pixels per unit: world (0, 0) is pixel (640, 360), and a
// 16 × 16 frame at the origin covers pixels 632..647 in both directions.
class SpriteDrawing : public PresentationTest {};

TEST_F(SpriteDrawing, FrameLandsAtItsWorldPlaceWithItsQuarters) {
    // Sixteen pixels centred on (672, 344) span columns 664..679 and rows 336..351; each of the
    // four coloured samples sits two pixels inside a different corner.
    load({camera(), sprite("Quad", "quad", 2, 1)});
    // Two units right and one up: centre at pixel (672, 344).
    EXPECT_EQ(pixelAfterDrawing(666, 338), red);
    EXPECT_EQ(pixel(677, 338), blue);
    EXPECT_EQ(pixel(666, 349), green);
    EXPECT_EQ(pixel(677, 349), white);
    EXPECT_EQ(pixel(663, 344), black);  // just outside the left edge
    EXPECT_EQ(pixel(680, 344), black);  // just outside the right edge
}

// A draw offset moves the picture alone: drawn where the same frame two units right and one up
// is, with its object left where it was.
TEST_F(SpriteDrawing, ADrawOffsetShiftsThePictureButNotItsObject) {
    load({camera(), sprite("Quad", "quad", 0, 0, {{"drawOffset", {2, 1}}})});
    EXPECT_EQ(pixelAfterDrawing(666, 338), red);
    EXPECT_EQ(pixel(677, 349), white);
    EXPECT_EQ(pixel(640, 360), black) << "nothing left at the object's own place";
    EXPECT_EQ(engine().find("Quad")->transform().position(), (engine::Vec3{0, 0, 0}));
}

// The colours are those of the upper two quarters, which is enough: no two flip combinations show
// the same pair there.
struct FlipCase {
    const char* name;
    bool flipX, flipY;
    Pixel topLeft, topRight;
    friend void PrintTo(const FlipCase& c, std::ostream* os) { *os << c.name; }
};

class SpriteFlips : public PresentationTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(SpriteFlips, MirrorTheFrame) {
    const FlipCase& c = GetParam();
    load({camera(), sprite("Quad", "quad", 0, 0, {{"flipX", c.flipX}, {"flipY", c.flipY}})});
    EXPECT_EQ(pixelAfterDrawing(634, 354), c.topLeft);
    EXPECT_EQ(pixel(645, 354), c.topRight);
}

// Flipping Y brings the lower pair, green and white, to the top; flipping X as well swaps it to
// white and green.
INSTANTIATE_TEST_SUITE_P(AllFour, SpriteFlips,
                         ::testing::Values(FlipCase{"None", false, false, red, blue},
                                           FlipCase{"X", true, false, blue, red},
                                           FlipCase{"Y", false, true, green, white},
                                           FlipCase{"Both", true, true, white, green}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteDrawing, HigherSortingOrderDrawsOnTopWhateverTheOrderOfCreation) {
    // Front is created first, so drawing in order of creation would leave Back's white here; red
    // shows that 5 beats -1.
    load({camera(), sprite("Front", "quad", 0, 0, {{"sortingOrder", 5}}),
          sprite("Back", "white", 0, 0, {{"sortingOrder", -1}})});
    EXPECT_EQ(pixelAfterDrawing(634, 354), red);
}

TEST_F(SpriteDrawing, SortingLayerOutranksSortingOrder) {
    // Layers are listed from back to front. Comparing orders before layers would let Back's 99 win
    // and turn the pixel white.
    render().setSortingLayers({"Background", "Default", "Foreground"});
    load({camera(), sprite("Front", "quad", 0, 0, {{"sortingLayer", "Foreground"}}),
          sprite("Back", "white", 0, 0, {{"sortingLayer", "Background"}, {"sortingOrder", 99}})});
    EXPECT_EQ(pixelAfterDrawing(634, 354), red);
}

TEST_F(SpriteDrawing, TintMultipliesTheColours) {
    load({camera(), sprite("Tinted", "white", 0, 0, {{"color", {1, 0.5, 0, 1}}})});
    EXPECT_EQ(pixelAfterDrawing(640, 360), (Pixel{255, 128, 0, 255}));
}

TEST_F(SpriteDrawing, CameraFollowsItsParentAndDrawsOnlyWhatItSees) {
    auto rig = camera();
    rig["position"] = {0, 0, -10};
    // The rig's position is relative to Hero, so the camera stands at x = 100. The view is 1280 /
    // 16 = 80 units wide and spans 60..140, which leaves FarAway at 0 undrawn.
    load({{{"name", "Hero"}, {"position", {100, 0, 0}}, {"children", {rig}}},
          sprite("NearHero", "white", 100, 0),
          sprite("FarAway", "white", 0, 0)});
    EXPECT_EQ(pixelAfterDrawing(640, 360), white);
    EXPECT_EQ(render().lastDrawCount(), 1);
    const auto* main = engine::Camera::main(engine());
    ASSERT_NE(main, nullptr);
    EXPECT_FLOAT_EQ(main->screenToWorld({640, 360}, 1280, 720).x, 100);
}

TEST_F(SpriteDrawing, ThePointerRayStartsUnderThePixelAtTheCamerasDepthAndLooksIntoTheScene) {
    EXPECT_FALSE(render().pointerRay({0, 0})) << "no camera yet";
    load({camera(3, 2)});
    // 16 pixels a unit: the pixel 32 right of and 16 below the centre is 2 right, 1 down.
    const auto ray = render().pointerRay({672, 376});
    ASSERT_TRUE(ray);
    // x is 3 + 32 / 16 = 5 and y is 2 - 16 / 16 = 1, since pixel rows grow downwards. Ten units
    // along the ray lead from z = -10 to 0.
    EXPECT_EQ(ray->origin, (engine::Vec3{5, 1, -10}));
    EXPECT_EQ(ray->direction, (engine::Vec3{0, 0, 1}));
    EXPECT_EQ(ray->at(10), (engine::Vec3{5, 1, 0}));
}

TEST_F(SpriteDrawing, TheMainCameraIsTheFirstRunningOneTaggedSo) {
    auto second = camera(100, 0);
    second["name"] = "Second";
    load({camera(), second});
    engine::GameObject& first = *engine().find("Camera");
    engine::GameObject& other = *engine().find("Second");
    EXPECT_EQ(&engine::Camera::main(engine())->gameObject(), &first);
    // An inactive object's camera no longer counts, and coming back puts it behind the second
    // rather than in its old first place.
    first.setActive(false);
    EXPECT_EQ(&engine::Camera::main(engine())->gameObject(), &other);
    first.setActive(true);  // enabled again, after the second
    EXPECT_EQ(&engine::Camera::main(engine())->gameObject(), &other);
    other.setTag("Untagged");
    EXPECT_EQ(&engine::Camera::main(engine())->gameObject(), &first);
    // Second has lost its tag by now, so turning off this component leaves no candidate and the
    // answer is null.
    first.requireComponent<engine::Camera>().setEnabled(false);
    EXPECT_EQ(engine::Camera::main(engine()), nullptr);
}

TEST_F(SpriteDrawing, TiledLayerShiftsByItsTextureOffset) {
    // A 4 × 1 unit strip of "quad" tiles, shifted by half a texture width: the left edge now
    // shows the right half of a tile (blue on top).
    load({camera(), sprite("Layer", "quad", 0, 0,
                           {{"drawMode", "tiled"},
                            {"size", {4, 1}},
                            {"material", {{"textureOffset", {0.5, 0}}}}})});
    // The strip spans columns 608..671, so column 610 is 2 pixels into the first tile. Half of a
    // 16 pixel texture moves the sample to texture column 10, which is blue; without the offset it
    // is column 2, which is red.
    EXPECT_EQ(pixelAfterDrawing(610, 354), blue);
    auto& layer = engine().find("Layer")->requireComponent<engine::SpriteRenderer>();
    layer.material().setTextureOffset({0, 0});
    EXPECT_EQ(pixelAfterDrawing(610, 354), red);
}

/// Both ways of scaling: from pictures scaled once (the software renderer's) and by SDL as it
/// copies (a GPU's).
class BothScalings : public PresentationTest,
                     public ::testing::WithParamInterface<engine::Painter::Scaling> {
  protected:
    BothScalings() { render().setScaling(GetParam()); }

    /// Adds the sheet "Glass": 2 × 2 pixels, one unit wide (drawn at 8× here), all opaque white
    /// but the bottom-right pixel, a half see-through red.
    void addGlass() {
        const std::uint32_t opaqueWhite = 0xffffffff, halfRed = 0x800000ff;  // bytes r, g, b, a
        // The final 2 is pixels per unit, which makes the picture one unit wide. Add the sheet
        // before loading a scene that names it, since a missing sheet is a scene error.
        engine().system<engine::SpriteLibrary>()->add(std::make_shared<engine::SpriteSheet>(
            "Glass", 2, 2,
            std::vector<std::uint32_t>{opaqueWhite, opaqueWhite, opaqueWhite, halfRed}, 2));
    }
    static nlohmann::json glass(float x, float y) {
        return {{"name", "Glass"},
                {"position", {x, y, 0}},
                {"components", {{{"class", "SpriteRenderer"}, {"fields", {{"sprite", "Glass"}}}}}}};
    }
};

TEST_P(BothScalings, ASpriteWithOneTranslucentPixelStillBlends) {
    addGlass();
    load({camera(), sprite("Under", "white", 0, 0, {{"color", {0, 1, 0, 1}}, {"sortingOrder", -1}}),
          glass(0, 0)});
    // Each sheet pixel covers 8 × 8 target pixels: (636, 356) lies in the top-left one, (644, 364)
    // in the bottom-right one.
    EXPECT_EQ(pixelAfterDrawing(636, 356), white);  // an opaque pixel covers what lies below
    const Pixel mixed = pixel(644, 364);            // half red over green
    // Alpha 0x80 is 128 / 255, about 0.502, so red gives 128 and the green below keeps 255 × 0.498
    // = 127; the tolerance allows for rounding.
    EXPECT_NEAR(mixed[0], 128, 2);
    EXPECT_NEAR(mixed[1], 128, 2);
    EXPECT_EQ(mixed[2], 0);
    EXPECT_FALSE(
        engine::Sprite(engine().system<engine::SpriteLibrary>()->sheet("Glass"), 0).isOpaque());
}

TEST(SpriteSheetOpacity, EachFrameIsJudgedByItsOwnPixelsInWhateverOrderItIsAsked) {
    const std::uint32_t opaque = 0xff0000ff, clear = 0x00000000, halfSeeThrough = 0x80ffffff;
    engine::SpriteSheet sheet("Strip", 4, 1, {opaque, clear, opaque, halfSeeThrough});
    EXPECT_FALSE(sheet.isOpaque(0)) << "without frames the whole picture is the frame";
    // Frame 0 was just judged as the whole picture and now becomes one opaque pixel, so an answer
    // remembered from before must not survive.
    sheet.setFrames({{"first", 0, 0, 1, 1},
                     {"second", 1, 0, 1, 1},
                     {"third", 2, 0, 1, 1},
                     {"fourth", 3, 0, 1, 1},
                     {"firstAndSecond", 0, 0, 2, 1}});
    for (const auto& [frame, opaqueFrame] : std::vector<std::pair<int, bool>>{
             {2, true}, {1, false}, {0, true}, {4, false}, {3, false}, {2, true}, {0, true}})
        EXPECT_EQ(sheet.isOpaque(frame), opaqueFrame) << sheet.frame(frame).name;
}

TEST_P(BothScalings, OnlyABackdropThatHidesEveryPixelSparesTheClear) {
    // Frame one leaves red in the middle; then a view-wide tiled backdrop of white is drawn,
    // opaque or half see-through. Through the see-through one, the black background must show,
    // not the red of the frame before.
    load({camera(), sprite("Red", "quad", 0.5f, -0.5f)});
    // The quad covers columns 640..655 and rows 360..375, which puts the pixel sampled below,
    // (640, 360), in its red quarter.
    render().drawFrame();
    // The opaque pass comes first, so the see-through pass finds a white target. Without a clear,
    // half white over white would stay 255; over black it gives 127.5, which the tolerance accepts
    // as 127 or 128.
    for (const float alpha : {1.0f, 0.5f}) {
        load({camera(),
              sprite("Backdrop", "white", 0, 0,
                     {{"drawMode", "tiled"}, {"size", {80, 45}}, {"color", {1, 1, 1, alpha}}})});
        const Pixel middle = pixelAfterDrawing(640, 360);
        EXPECT_NEAR(middle[0], 255 * alpha, 1) << alpha;
        EXPECT_NEAR(middle[1], 255 * alpha, 1) << alpha;
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, BothScalings,
                         ::testing::Values(engine::Painter::Scaling::Prescaled,
                                           engine::Painter::Scaling::WhenDrawn),
                         [](const auto& info) {
                             return std::string(info.param == engine::Painter::Scaling::Prescaled
                                                    ? "Prescaled"
                                                    : "WhenDrawn");
                         });

/// Whether any pixel of a square of the target differs from the black background.
bool paintedNear(PresentationTest& test, int x, int y, int radius) {
    // The square is 2 × radius + 1 pixels a side, 13 for a radius of 6. Nothing is drawn here, so
    // the caller draws first.
    for (int py = y - radius; py <= y + radius; ++py)
        for (int px = x - radius; px <= x + radius; ++px)
            if (test.pixel(px, py) != black) return true;
    return false;
}

TEST_F(SpriteDrawing, PolylineTextAndParticlesPaintWhereTheyAre) {
    load(
        {camera(),
         {{"name", "Road"},
          {"components",
           {{{"class", "Polyline"},
             {"fields",
              {{"points", {{-10, 5, 0}, {-6, 5, 0}}},
               {"startWidth", 0.5},
               {"endWidth", 0.5},
               {"startColor", {1, 0, 0, 1}},
               {"endColor", {1, 0, 0, 1}}}}}}}},
         {{"name", "Score"},
          {"position", {8, -5, 0}},
          {"components", {{{"class", "WorldText"}, {"fields", {{"text", "42"}, {"size", 1}}}}}}},
         {{"name", "Sparkle"},
          {"position", {0, 8, 0}},
          {"components",
           {{{"class", "ParticleSystem"},
             {"fields", {{"count", 5}, {"minSpeed", 0}, {"maxSpeed", 0}, {"startSize", 0.5}}}}}}}});
    render().drawFrame();
    EXPECT_EQ(pixel(640 - 8 * 16, 360 - 5 * 16), red);  // the road's middle, (-8, 5)
    // Glyphs need not cover the text's exact centre, so a square around (768, 440) is searched.
    // The mirrored place at (512, 440) must stay black, or the search would prove nothing.
    EXPECT_TRUE(paintedNear(*this, 640 + 8 * 16, 360 + 5 * 16, 6));
    EXPECT_FALSE(paintedNear(*this, 640 - 8 * 16, 360 + 5 * 16, 6));
    EXPECT_TRUE(paintedNear(*this, 640, 360 - 8 * 16, 2));
}

TEST_F(SpriteDrawing, ScreenshotIsWrittenAsPng) {
    load({camera(), sprite("Quad", "quad", 0, 0)});
    const TempFolder folder;
    const auto file = folder / "shot.png";
    render().screenshot(file);
    // file_size throws when the file does not exist, so a missing file fails here as an empty one
    // does.
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

struct BadScene {
    const char* name;
    nlohmann::json fields;
    const char* message;
    friend void PrintTo(const BadScene& c, std::ostream* os) { *os << c.name; }
};

class SpriteSceneErrors : public PresentationTest,
                          public ::testing::WithParamInterface<BadScene> {};

TEST_P(SpriteSceneErrors, NameTheProblem) {
    const BadScene& c = GetParam();
    try {
        load({{{"name", "Broken"},
               {"components", {{{"class", "SpriteRenderer"}, {"fields", c.fields}}}}}});
        // Reached only when load returns normally. By default FAIL returns from the test without
        // throwing, so the handler below does not see it.
        FAIL() << "scene was accepted";
    } catch (const engine::SceneError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Broken"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message));
    }
}

// In a sprite name the part before the colon picks the sheet and the part after it the frame, so
// "Tiles:nope" finds its sheet and fails on the frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteSceneErrors,
    ::testing::Values(
        BadScene{"MissingSheet", {{"sprite", "Nope:x"}}, "missing sprite sheet 'Nope'"},
        BadScene{"MissingFrame", {{"sprite", "Tiles:nope"}}, "has no frame 'nope'"},
        BadScene{"NotAName", {{"sprite", 3}}, "expected a sprite name"},
        BadScene{"BadDrawMode", {{"drawMode", "wavy"}}, "\"simple\" or \"tiled\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
