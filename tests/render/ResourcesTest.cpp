/*
 * Looks up templates, sprites and sound clips by name through Resources and checks both the
 * objects found and the errors for names that don't exist.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "platform/core/Errors.h"
#include "platform/core/Resources.h"

namespace {

using ::testing::HasSubstr;

class ResourcesByName : public PresentationTest {
  protected:
    engine::Resources resources{engine()};
};

TEST_F(ResourcesByName, TemplatesSpritesAndClipsAreFoundByTheNamesScenesUse) {
    EXPECT_EQ(resources.objectTemplate("Spark").name(), "Spark");
    // Compares addresses, not contents: both ways must lead to the same object.
    EXPECT_EQ(&resources.objectTemplate("Spark"), &engine().templates().get("Spark"))
        << "loaded once and shared with scene fields";
    EXPECT_EQ(resources.sprite("Tiles").name(), "Tiles:quad");
    EXPECT_EQ(resources.sprite("Tiles:white").name(), "Tiles:white");
    EXPECT_EQ(resources.clip("beep").name(), "beep");
}

TEST_F(ResourcesByName, AMissingResourceEndsTheStepNamingItsKindAndName) {
    // Runs a lookup and returns its error text. "nothing thrown" contains none of the expected
    // parts, so a lookup that succeeds fails the test too.
    const auto refusal = [](auto load) -> std::string {
        try {
            load();
        } catch (const engine::MissingReference& e) {
            return e.what();
        }
        return "nothing thrown";
    };
    EXPECT_THAT(refusal([&] { resources.objectTemplate("Sparkle"); }),
                HasSubstr("no resource template 'Sparkle'"));
    EXPECT_THAT(refusal([&] { resources.sprite("Tiles:nothing"); }),
                HasSubstr("no resource sprite 'Tiles:nothing'"));
    EXPECT_THAT(refusal([&] { resources.clip("boop"); }), HasSubstr("no resource clip 'boop'"));
}

}  // namespace
