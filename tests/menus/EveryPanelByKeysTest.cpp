#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "challenges/ChallengeCtrl.h"
#include "core/GameCtrl.h"
#include "menus/MenuGame.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/UiSystem.h"

namespace {

std::vector<std::string> buildList() {
    std::ifstream in(testPaths::sourceDir() + "/assets/scenes/build.json");
    return nlohmann::json::parse(in).at("scenes").get<std::vector<std::string>>();
}

std::string pathOf(const engine::GameObject& object) {
    const engine::GameObject* parent = object.parent();
    return parent ? pathOf(*parent) + "/" + object.name() : object.name();
}

template <class T, class F>
void eachBelow(engine::GameObject& object, bool activeOnly, F&& f) {
    if (activeOnly && !object.activeInHierarchy()) return;
    if (T* t = object.getComponent<T>()) f(*t);
    for (engine::Transform* child : object.transform().children())
        eachBelow<T>(child->gameObject(), activeOnly, f);
}

// The level's own controls have keys of their own (P pauses, the arrows run, Space jumps,
// Ctrl fires): they are the touch screen's, no panel's.
bool hasKeysOfItsOwn(const std::string& path) {
    for (const char* own : {"Canvas/PauseButton", "Canvas/MobileUI/"})
        if (path.starts_with(own)) return true;
    return false;
}

/// Every scene of the build list and every panel it holds, by keys alone: each button that can
/// be pressed lies on a panel that takes the focus, and Tab reaches every one of them.
class EveryPanelByKeys : public testing::TestWithParam<std::string> {
  protected:
    void load() {
        game->loadScene(GetParam());
        game.frames(60);
    }

    /// The buttons below an object that a player could press now: running, interactable and on
    /// the screen.
    std::set<std::string> pressableBelow(engine::GameObject& root) {
        const auto& ui = *game->system<engine::UiSystem>();
        const engine::Vec2 screen = ui.targetSize();
        std::set<std::string> paths;
        eachBelow<engine::Button>(root, true, [&](engine::Button& button) {
            const engine::Rect rect = ui.screenRect(button.gameObject());
            if (button.isActiveAndEnabled() && button.interactable() && rect.width > 0 &&
                rect.overlaps({0, 0, screen.x, screen.y}))
                paths.insert(pathOf(button.gameObject()));
        });
        return paths;
    }

    /// The buttons the focus lands on as Tab goes round the group on top, twice over.
    std::set<std::string> walkedByTab(size_t buttons) {
        std::set<std::string> reached;
        for (size_t i = 0; i < 2 * buttons + 1; ++i) {
            if (game.focus().focused())
                reached.insert(pathOf(game.focus().focused()->gameObject()));
            game.tap(engine::Key::Tab);
        }
        return reached;
    }

    /// The group on top holds the focus where it can be seen, and Tab reaches every button of it.
    void expectWalked(const engine::FocusGroup& group, const std::string& what) {
        EXPECT_TRUE(game.focus().visible()) << what << " shows its focus";
        const std::set<std::string> buttons = pressableBelow(group.gameObject());
        const std::set<std::string> reached = walkedByTab(buttons.size());
        EXPECT_TRUE(std::includes(reached.begin(), reached.end(), buttons.begin(), buttons.end()))
            << what << " reaches " << testing::PrintToString(reached) << " of "
            << testing::PrintToString(buttons);
    }

    /// Every button that can be pressed below `root` lies on the panel on top, which Tab walks.
    void expectReachable(engine::GameObject& root, const std::string& what) {
        const std::set<std::string> pressable = pressableBelow(root);
        // Buttons that share the screen with a walking character (the world map's) take the
        // keys at Tab.
        if (!game.focus().group() && std::any_of(pressable.begin(), pressable.end(),
                                                 [](auto& path) { return !hasKeysOfItsOwn(path); }))
            game.tap(engine::Key::Tab);
        engine::FocusGroup* top = game.focus().group();
        for (const std::string& path : pressable) {
            if (hasKeysOfItsOwn(path)) continue;
            const auto* group = game.object(path).getComponentInParent<engine::FocusGroup>();
            EXPECT_TRUE(group && group == top) << path << " lies on no panel on top";
        }
        if (top) expectWalked(*top, what);
    }

    /// Opens one panel as the game does: the level's by its controller (the pause by its key),
    /// the world map's by Return, any other panel by its FocusGroup's Show, or by switching it
    /// on.
    void open(engine::GameObject& panel) {
        const std::string name = panel.name();
        // A challenge's panels come over its running try, not under the card of its rule.
        if (ChallengeCtrl::instance) ChallengeCtrl::instance->Begin();
        if (name == "PausePanel")
            game.tap(engine::Key::P);
        else if (name == "GameOverPanel")
            GameCtrl::instance->GameOver();
        else if (name == "LevelCompletePanel")
            GameCtrl::instance->delayLevelcomplete();
        else if (name == "HeroSensesPanel")
            GameCtrl::instance->HeroSenses();
        else if (name == "LevelPanel")  // the world map's: Return on the level stood on
            game.tap(engine::Key::Return);
        else if (auto* group = panel.getComponent<engine::FocusGroup>())
            group->Show();
        else
            panel.setActive(true);
        game.frames(70);  // the slide in, and the 0.3 s before a panel takes presses
    }

    /// The panels of the scene not showing yet: objects switched off with buttons below them,
    /// and panels of buttons shown but with nothing to press (slid out of sight).
    void collectPanels(engine::GameObject& object, std::vector<std::string>& panels) {
        const bool hasButtons = [&] {
            bool any = false;
            eachBelow<engine::Button>(object, false, [&](engine::Button&) { any = true; });
            return any;
        }();
        if (!hasButtons) return;
        const auto* group = object.getComponent<engine::FocusGroup>();
        if (!object.activeSelf() ||
            (group && object.activeInHierarchy() && pressableBelow(object).empty())) {
            panels.push_back(pathOf(object));
            return;
        }
        for (engine::Transform* child : object.transform().children())
            collectPanels(child->gameObject(), panels);
    }

    MenuGame game;
};

TEST_P(EveryPanelByKeys, ReachesEveryButtonOfTheSceneAndOfEachPanel) {
    load();
    std::vector<std::string> panels;
    for (engine::GameObject* root : game->activeScene().roots()) {
        expectReachable(*root, GetParam());
        collectPanels(*root, panels);
    }
    for (const std::string& panel : panels) {
        SCOPED_TRACE(panel);
        load();
        // A level without a lever (a lesson, which ends at its door) never shows its results.
        if (panel.ends_with("LevelCompletePanel") && !GameCtrl::instance->lever) continue;
        engine::GameObject& object = game.object(panel);
        open(object);
        ASSERT_FALSE(pressableBelow(object).empty()) << panel << " shows nothing to press";
        expectReachable(object, panel);
        engine::FocusGroup* group = game.focus().group();
        if (!group || !group->hasBack()) continue;
        game.tap(engine::Key::Escape);
        EXPECT_NE(game.focus().group(), group) << "Escape takes " << panel << " back";
    }
    for (const std::string& line : game->log().lines())
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error")));
}

INSTANTIATE_TEST_SUITE_P(BuildList, EveryPanelByKeys, testing::ValuesIn(buildList()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = "Scene_" + info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
