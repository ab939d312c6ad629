#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/render/Sprite.h"

/// The menu's list of level buttons: when the list first opens, it makes one button from
/// `button` for every level of the saved progress that has a scene (records 1 to the last; record
/// 0 is no level), named and labelled with its number and laid out in rows of `columns`. Levels
/// before `secondSeries` get a BtnCtrl, the later ones a BtnCtrlVesk, each loading the scene
/// named after its level and showing `lockedBtn` while locked. The list's own height grows to
/// hold the rows, and `scrollHint` shows only when they do not fit the view. When the save holds
/// records past the last level that has a scene, one locked button after the others says that the
/// next level is still to come ("15: soon"). A level with a kept run gets a small `watchButton`
/// on its button's corner that plays the run and comes back here.
class LevelSelection : public engine::Behaviour {
  public:
    engine::ObjectTemplate button;
    /// A WatchRun button; none: the list offers no runs to watch.
    engine::ObjectTemplate watchButton;
    engine::Sprite lockedBtn;
    int secondSeries = 8;
    int columns = 6;
    /// Where the first button stands in the list, and the step to the next one in a row (x)
    /// and to the next row (y, downwards).
    engine::Vec2 first{95, -85};
    engine::Vec2 step{150, 150};
    /// The height of the view the list scrolls in.
    float viewHeight = 450;
    engine::Ref<engine::GameObject> scrollHint;

    void onCreate() override;

    static void describe(engine::Describer<LevelSelection>& d);

  private:
    /// A button from `button`, named and labelled, in its place of the rows.
    engine::GameObject& placeButton(const std::string& name, const std::string& label, int slot);
    void addButton(int level, int slot);
    /// The watch button on a level's button, when the level has a kept run.
    void offerKeptRun(engine::GameObject& levelButton, const std::string& level);
    /// After the last level with a scene: a locked button that says the next level is still to
    /// come, which nothing presses.
    void addComingButton(int level, int slot);
};
