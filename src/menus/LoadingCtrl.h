#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"

/// The loading panel of a menu scene, shown while a level loads. The first of a scene becomes
/// `instance` before its first frame; the controller of a newly loaded scene replaces it once the
/// old one is gone.
class LoadingCtrl : public engine::Behaviour {
  public:
    static engine::Ref<LoadingCtrl> instance;

    /// Plays the panel's animation; its controller has the state "LoadingSkull".
    engine::Ref<engine::Animator> anim;
    /// The panel, inactive until shown.
    engine::Ref<engine::GameObject> panelLoading;

    void onFirstFrame() override;
    /// Shows the panel 2 s of game time from now.
    void show();
    /// Shows the panel now, with its "LoadingSkull" animation playing.
    void ShowLoading();

    static void describe(engine::Describer<LoadingCtrl>& d);
};
