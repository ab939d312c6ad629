#pragma once
#include <charconv>
#include <string>

#include "core/DataCtrl.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"

/// Shows a level button (made from the level selection's button template: its label child 0,
/// its stars children 1 to 3) as locked: `lock` over its image, no stars, and the label moved
/// below the lock, into the button's lower band.
inline void showLevelLocked(engine::GameObject& button, const engine::Sprite& lock) {
    constexpr float lockedLabelSize = 22;
    constexpr engine::Vec2 lockedLabelPlace{0, -46};
    if (auto* image = button.getComponent<engine::Image>()) image->setOverrideSprite(lock);
    const auto& children = button.transform().children();
    for (size_t i = 0; i < children.size() && i < 4; ++i) {
        engine::GameObject& part = children[i]->gameObject();
        if (i > 0) {
            part.setActive(false);
        } else if (auto* label = part.getComponent<engine::Text>()) {
            label->setFontSize(lockedLabelSize);
            if (auto* place = part.getComponent<engine::UiElement>())
                place->setAnchoredPosition(lockedLabelPlace);
        }
    }
}

/// A button of the level selection, named after its level's index in the saved level records
/// ("1", "2", ...). Before its first frame it reads that level's progress through
/// DataCtrl::instance: an unlocked level shows its earned stars (children 1 to 3) and loads its
/// scene when pressed; a locked one shows `lockedBtn` and no stars, and ignores presses. Both
/// keep their label (child 0), the level's number, so that a player sees which level is locked. It
/// does not follow later changes of the progress in the same scene.
///
/// A button whose name is not a level number, or names a level the save has no record of, is
/// refused with one log line naming it and stays locked.
///
/// Base is the component class it builds on: BtnCtrl adds the advert controls, BtnCtrlVesk
/// nothing.
template <class Base>
class LevelButton : public Base {
  public:
    /// The button on the same object; set before the first frame.
    engine::Ref<engine::Button> btn;
    /// Shown over the button's image while the level is locked.
    engine::Sprite lockedBtn;
    /// The scene the button loads.
    std::string sceneName;

    /// Starts the level: how depends on the button's series.
    virtual void LoadScene() = 0;

    void onFirstFrame() override { configureLevelButton(); }

    /// Shows the level locked, or unlocked with its stars and ready to load.
    void BtnStatus() {
        const DataCtrl& progress = *DataCtrl::instance;
        if (progress.isUnlocked(levelNumber)) {
            showStars(progress.getStars(levelNumber));
            btn->addClickListener([this] { LoadScene(); });
        } else {
            showLocked();
        }
    }

  protected:
    /// Reads the level index from the object's name, takes the button's parts and shows the
    /// level's state.
    void configureLevelButton() {
        btn = this->gameObject().template getComponent<engine::Button>();
        btnImg = this->gameObject().template getComponent<engine::Image>();
        btnText = child(0) ? child(0)->template getComponent<engine::Text>() : nullptr;
        star1 = child(1), star2 = child(2), star3 = child(3);
        const std::string refusal = whyRefused();
        if (refusal.empty()) return BtnStatus();
        this->log("Level button '" + this->gameObject().name() + "' refused: " + refusal);
        showLocked();
    }

    template <class T>
    static void describeLevelButton(engine::Describer<T>& d) {
        d.field("lockedBtn", static_cast<engine::Sprite T::*>(&LevelButton::lockedBtn))
            .field("sceneName", static_cast<std::string T::*>(&LevelButton::sceneName))
            .operation("LoadScene", static_cast<void (T::*)()>(&T::LoadScene));
    }

    /// The level's index in the saved level records.
    int levelNumber = -1;
    engine::Ref<engine::Image> btnImg;
    engine::Ref<engine::Text> btnText;
    engine::Ref<engine::GameObject> star1, star2, star3;

  private:
    engine::GameObject* child(size_t index) const {
        const auto& children = this->transform().children();
        return index < children.size() ? &children[index]->gameObject() : nullptr;
    }

    /// Why the button cannot show a level, or "" when it can (levelNumber is then set).
    std::string whyRefused() {
        const std::string& name = this->gameObject().name();
        int number = -1;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        if (name.empty() || error != std::errc() || end != name.data() + name.size())
            return "its name is not a level number";
        if (!btn) return "it has no Button";
        if (!DataCtrl::instance || !DataCtrl::instance->data) return "there is no saved progress";
        const auto& levels = DataCtrl::instance->data->levelData;
        const int count = levels ? static_cast<int>(levels->size()) : 0;
        if (number < 0 || number >= count)
            return "the save has no level " + name + " (it has " + std::to_string(count) +
                   " level records)";
        if (!(*levels)[number]) return "the save's record of level " + name + " is empty";
        levelNumber = number;
        return "";
    }

    void showStars(int stars) {
        if (stars < 0 || stars > 3) return;  // an unknown count leaves the stars as placed
        const engine::Ref<engine::GameObject>* slots[] = {&star1, &star2, &star3};
        for (int i = 0; i < 3; ++i)
            if (*slots[i]) (*slots[i])->setActive(i < stars);
    }

    void showLocked() { showLevelLocked(this->gameObject(), lockedBtn); }
};
