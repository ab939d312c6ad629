/*
 * Builds the hero choice screen as JSON, stores a choice or none, and checks which mark appears
 * after the first frame. A click on a button runs Select on the component beside it, which writes
 * "SelectedPlayer" to the settings and moves the mark. The last test then loads the ordinary level
 * in the same engine to show that the stored name decides which hero stays active.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/TestLevel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

using nlohmann::json;

/// The hero choice screen: a button per hero, each with its SelectChar bound to its click, and
/// the two check marks they share.
json choiceScreen() {
    auto choice = [](const std::string& hero) {
        return json{
            {"name", hero},
            {"components",
             {{{"class", "UiElement"}},
              {{"class", "Image"}},
              {{"class", "Button"},
               {"fields",
                {{"onClick",
                  {{{"target", "Canvas/" + hero},
                    {"class", "SelectChar"},
                    {"operation", "Select"}}}}}}},
              {{"class", "SelectChar"},
               {"fields",
                {{"img_check_cat", "Canvas/CheckCat"}, {"img_check_dog", "Canvas/CheckDog"}}}}}}};
    };
    auto check = [](const std::string& name) {
        return json{{"name", name}, {"components", {{{"class", "Image"}}}}};
    };
    return {
        {"objects",
         {{{"name", "Canvas"},
           {"components", {{{"class", "Canvas"}}}},
           {"children", {choice("Cat"), choice("Dog"), check("CheckCat"), check("CheckDog")}}}}}};
}

class SelectCharTest : public testing::Test {
  protected:
    void showScreen(const std::optional<std::string>& stored) {
        // Stored before the screen is loaded, because the marks are set from it at the start. An
        // empty optional leaves the key unset, which is a case of its own.
        if (stored) level.engine().settings().setString("SelectedPlayer", *stored);
        level.test().load(choiceScreen(), "SelectChar");
        level.frames(1);
    }
    bool shown(const std::string& check) {
        // A mark is hidden by disabling its Image; its object is not what is checked.
        return level.object("Canvas/" + check).requireComponent<engine::Image>().enabled();
    }

    TestLevel level;
};

struct StoredChoice {
    const char* name;
    std::optional<std::string> stored;
    bool catChecked;
    bool dogChecked;
};

class SelectCharAtStart : public SelectCharTest,
                          public testing::WithParamInterface<StoredChoice> {};

TEST_P(SelectCharAtStart, ShowsTheStoredChoice) {
    showScreen(GetParam().stored);
    EXPECT_EQ(shown("CheckCat"), GetParam().catChecked);
    EXPECT_EQ(shown("CheckDog"), GetParam().dogChecked);
}

INSTANTIATE_TEST_SUITE_P(Table, SelectCharAtStart,
                         testing::Values(StoredChoice{"NothingStored", std::nullopt, false, false},
                                         StoredChoice{"Cat", "Cat", true, false},
                                         StoredChoice{"Dog", "Dog", false, true},
                                         StoredChoice{"SomethingElse", "cat", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectCharTest, ChoosingTheDogStoresItMovesTheCheckAndKeepsOnlyTheDogInTheNextLevel) {
    showScreen("Cat");
    level.object("Canvas/Dog").requireComponent<engine::Button>().click();
    EXPECT_EQ(level.engine().settings().getString("SelectedPlayer"), "Dog");
    EXPECT_TRUE(level.logged("Dog"));
    EXPECT_FALSE(shown("CheckCat"));
    EXPECT_TRUE(shown("CheckDog"));

    // The settings outlive the change of scene, so no choice is passed on by hand here.
    level.load();
    EXPECT_FALSE(level.object("Cat").activeSelf());
    EXPECT_TRUE(level.object("Dog").activeSelf());
}

}  // namespace
