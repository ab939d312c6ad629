/*
 * Keeps the hero choice in the stored settings and mirrors it in two check marks. The first frame
 * draws the marks from the stored name. A press stores the button's object name and then redraws
 * from that same name.
 */
#include "player/SelectChar.h"

#include "core/StoredSettingNames.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void SelectChar::onFirstFrame() {
    showChoice(engine().settings().getString(storedSetting::selectedPlayer));
}

void SelectChar::Select() {
    engine::StoredSettings& settings = engine().settings();
    settings.setString(storedSetting::selectedPlayer, gameObject().name());
    log(settings.getString(storedSetting::selectedPlayer));
    ToggleChecks();
}

void SelectChar::ToggleChecks() {
    const std::string& hero = gameObject().name();
    // Without this test a button of another name would hide both marks.
    if (hero == "Cat" || hero == "Dog") showChoice(hero);
}

void SelectChar::showChoice(const std::string& hero) {
    img_check_cat->setEnabled(hero == "Cat");
    img_check_dog->setEnabled(hero == "Dog");
}

void SelectChar::describe(engine::Describer<SelectChar>& d) {
    d.field("img_check_cat", &SelectChar::img_check_cat)
        .field("img_check_dog", &SelectChar::img_check_dog)
        .operation("Select", &SelectChar::Select)
        .operation("ToggleChecks", &SelectChar::ToggleChecks);
}
