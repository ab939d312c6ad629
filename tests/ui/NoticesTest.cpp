/*
 * Shows timed notices over a white scene and checks them in two ways: by the list of texts now
 * showing and by the brightness of a pixel in the drawn picture. Time passes as the tests run
 * frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "../render/PresentationFixture.h"
#include "platform/ui/Notices.h"

namespace {

using Texts = std::vector<std::string>;

/// A view of plain white, so a notice shows as a dark band across its top.
class NoticesTest : public PresentationTest {
  protected:
    NoticesTest() {
        auto view = camera();
        // The first component of the scene data from camera() has to be the camera itself for this
        // background to apply.
        view["components"][0]["fields"]["background"] = {1, 1, 1, 1};
        load(view);
    }
    engine::Notices& notices() { return *engine().system<engine::Notices>(); }
    // White gives 255 in the red channel and the dark band gives less than half of that.
    bool bandShown() { return pixelAfterDrawing(640, 210)[0] < 128; }
    void seconds(float real) {
        // The frame count is cut to a whole number: 1.5 s is 90 frames, 1.75 s is 105.
        for (int i = 0; i < static_cast<int>(real * 60); ++i) engine().runFrame(1.0f / 60);
    }
};

TEST_F(NoticesTest, ANoticeShowsOverTheGameForItsTimeEvenWhileTheGameIsPaused) {
    EXPECT_FALSE(bandShown());
    engine().time().timeScale = 0;  // paused: game time stands, real time goes on
    engine::Notices::tell(engine(), "Progress could not be saved", 2);
    EXPECT_TRUE(engine().log().contains("Notice: Progress could not be saved"));
    seconds(1.5f);
    EXPECT_TRUE(bandShown());
    // 2.5 s have now passed, beyond the notice's 2 s.
    seconds(1);
    EXPECT_TRUE(notices().showing().empty());
    EXPECT_FALSE(bandShown());
}

TEST_F(NoticesTest, NoticesStackAndTheSameTextOnlyStartsItsTimeAgain) {
    notices().show("First", 2);
    notices().show("Second", 3);
    seconds(1.5f);
    // First would have ended at 2 s; shown again at 1.5 s it lasts until 3.5 s, while Second ends
    // at 3 s. At 3.25 s First alone is left. The repeat neither adds a second entry nor moves
    // First behind Second.
    notices().show("First", 2);
    EXPECT_EQ(notices().showing(), (Texts{"First", "Second"}));
    seconds(1.75f);
    EXPECT_EQ(notices().showing(), (Texts{"First"}));
}

}  // namespace
