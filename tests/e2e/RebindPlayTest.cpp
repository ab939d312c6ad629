#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/ScriptedRun.h"

namespace {

// The menu's Settings, its Controls page, the keyboard's Jump button, then the new key: J.
constexpr const char* rebindJumpToJ =
    "20 click 640 602\n"
    "40 click 970 340\n"
    "60 click 440 402\n"
    "80 tap J\n";

// Level 1's first pool, run at and double-jumped with `key`.
std::string firstPoolJumpedWith(const std::string& key) {
    return "10 axis Horizontal 1\n245 tap " + key + "\n275 tap " + key + "\n";
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A death reloads the level, which loads the save again.
bool died(const ScriptedRun& run) {
    const auto lines = run.logLines();
    return std::count(lines.begin(), lines.end(), "Data Loaded") > 1;
}

TEST(RebindPlay, JumpReboundInTheControlsPageStaysBoundAfterARestartAndJumpsLevelOnesFirstPool) {
    const ScriptedRun menu("Menu", 100, rebindJumpToJ, {});
    ASSERT_EQ(menu.result().exitCode, 0) << menu.result().output;
    const std::string settings = contentsOf(menu.dataFolder() / "settings.json");
    ASSERT_THAT(settings, testing::HasSubstr("\"Key.Jump\": \"J\""));

    // A new run (a restart) with those settings: J jumps, Space no longer does.
    const ScriptedRun withJ("1", 420, firstPoolJumpedWith("J"), {}, settings);
    ASSERT_EQ(withJ.result().exitCode, 0) << withJ.result().output;
    EXPECT_FALSE(died(withJ)) << "J cleared the pool";
    const ScriptedRun withSpace("1", 420, firstPoolJumpedWith("Space"), {}, settings);
    EXPECT_TRUE(died(withSpace)) << "Space is no longer Jump's key";
}

}  // namespace
