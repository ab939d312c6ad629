/*
 * Builds the level list once, in onCreate, from the saved records and the scenes that exist. Each
 * level gets a copy of the button template, placed by its slot, then a series component that later
 * sets its own look and press from the object's name. Slots count the buttons made, not the
 * levels, so placement and the list's height follow from the slot count alone.
 */
#include "menus/LevelSelection.h"

#include <algorithm>
#include <string>

#include "core/DataCtrl.h"
#include "core/GameData.h"
#include "menus/BtnCtrl.h"
#include "menus/BtnCtrlVesk.h"
#include "menus/LevelButton.h"
#include "platform/core/Engine.h"
#include "platform/core/FileAccess.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"
#include "replays/RunArchive.h"
#include "replays/WatchRun.h"

void LevelSelection::onCreate() {
    const GameData* progress = DataCtrl::instance ? DataCtrl::instance->data.get() : nullptr;
    // Stays null without a DataCtrl, its data or a record list; count is then 0 and the list makes
    // no buttons.
    const auto* records = progress && progress->levelData ? &*progress->levelData : nullptr;
    const int count = records ? static_cast<int>(records->size()) : 0;
    // placeButton and the row count divide by this, so a configured 0 or less becomes 1.
    columns = std::max(columns, 1);
    int slot = 0, last = 0;
    // An empty record or a level without a scene is passed over and uses no slot, so the rows have
    // no gaps.
    for (int level = 1; level < count; ++level)
        if ((*records)[level] && !engine().sceneFile(std::to_string(level)).empty())
            addButton(last = level, slot++);
    // With 20 records and 14 as the last level with a scene, this adds "15: soon"; with 15 records
    // (0 to 14) it adds nothing. If no level has a scene, last is still 0 and level 1 is
    // announced.
    if (last + 1 < count) addComingButton(last + 1, slot++);
    // The rows, with the margin above the first one again below the last.
    const int rows = (slot + columns - 1) / columns;
    // With the default layout, 8 slots make (8 + 5) / 6 = 2 rows and a height of 2 * 85 + 150 =
    // 320. first.y is negative, hence the minus.
    const float height = rows ? -2 * first.y + step.y * (rows - 1) : 0;
    if (auto* list = gameObject().getComponent<engine::UiElement>())
        list->setSize({list->size().x, height});
    if (scrollHint) scrollHint->setActive(rows * step.y > viewHeight);
}

// Slots fill a row from left to right, then move down: by default slot 7 is column 1 of row 1, at
// (95 + 150, -85 - 150) = (245, -235).
engine::GameObject& LevelSelection::placeButton(const std::string& name, const std::string& label,
                                                int slot) {
    engine::GameObject& made = instantiate(button, {});
    made.setName(name);
    made.transform().setParent(&transform(), false);
    if (auto* place = made.getComponent<engine::UiElement>())
        place->setAnchoredPosition(
            {first.x + step.x * (slot % columns), first.y - step.y * (slot / columns)});
    const auto& children = made.transform().children();
    if (!children.empty())
        if (auto* text = children[0]->gameObject().getComponent<engine::Text>())
            text->setText(label);
    return made;
}

// Gets no series component, so its name need not be a level number; the locked look is applied
// here directly.
void LevelSelection::addComingButton(int level, int slot) {
    engine::GameObject& made = placeButton("Coming", std::to_string(level) + ": soon", slot);
    showLevelLocked(made, lockedBtn);
    if (auto* press = made.getComponent<engine::Button>()) press->setInteractable(false);
}

// The object's name must be the bare number, because LevelButton parses it before its first frame.
// sceneName and lockedBtn are filled in here, ahead of that.
void LevelSelection::addButton(int level, int slot) {
    const std::string number = std::to_string(level);
    engine::GameObject& made = placeButton(number, number, slot);
    auto setUp = [&](auto& series) {
        series.sceneName = number;
        series.lockedBtn = lockedBtn;
    };
    if (level < secondSeries)
        setUp(made.addComponent<BtnCtrl>());
    else
        setUp(made.addComponent<BtnCtrlVesk>());
    offerKeptRun(made, number);
}

// A run counts as kept when the archive's file for the level exists; its contents are not read
// here.
void LevelSelection::offerKeptRun(engine::GameObject& levelButton, const std::string& level) {
    if (!watchButton || !engine::FileAccess::exists(RunArchive::of(engine()).fileOf(level))) return;
    engine::GameObject& watch = instantiate(watchButton, {});
    watch.transform().setParent(&levelButton.transform(), false);
    if (auto* way = watch.getComponent<WatchRun>()) way->level = level;
}

void LevelSelection::describe(engine::Describer<LevelSelection>& d) {
    d.field("button", &LevelSelection::button)
        .field("watchButton", &LevelSelection::watchButton)
        .field("lockedBtn", &LevelSelection::lockedBtn)
        .field("secondSeries", &LevelSelection::secondSeries)
        .field("columns", &LevelSelection::columns)
        .field("first", &LevelSelection::first)
        .field("step", &LevelSelection::step)
        .field("viewHeight", &LevelSelection::viewHeight)
        .field("scrollHint", &LevelSelection::scrollHint);
}
