#pragma once
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

/// The head-up display of a level as the level controller sees it: references to the widgets and
/// panels placed on the level's canvas, and the pictures it puts into them. Every reference may
/// be left empty in scene data; using an empty one throws engine::MissingReference, which ends
/// the step that needed it.
struct UI {
    engine::Ref<engine::Text> txtCoinCount;
    engine::Ref<engine::Text> txtScore;
    /// Time left, in whole seconds.
    engine::Ref<engine::Text> txtTimer;
    /// The three key slots; slot N shows keyNFull once key N is found.
    engine::Ref<engine::Image> key0;
    engine::Ref<engine::Image> key1;
    engine::Ref<engine::Image> key2;
    engine::Sprite key0Full;
    engine::Sprite key1Full;
    engine::Sprite key2Full;
    /// The life hearts, heart1 the first to empty.
    engine::Ref<engine::Image> heart1;
    engine::Ref<engine::Image> heart2;
    engine::Ref<engine::Image> heart3;
    engine::Sprite emptyHeart;
    engine::Sprite fullHeart;
    /// Hidden when the level starts, shown with the sign platform.
    engine::Ref<engine::Slider> bossHealth;
    engine::Ref<engine::GameObject> panelGameOver;
    engine::Ref<engine::GameObject> levelCompleteMenu;
    /// The on-screen touch controls, hidden while a panel covers the level.
    engine::Ref<engine::GameObject> panelMobileUI;
    engine::Ref<engine::GameObject> panelPause;
    /// The notice that no magic is left.
    engine::Ref<engine::GameObject> panelNoMagick;
    engine::Ref<engine::GameObject> panelHerosenses;

    /// The field names scene data uses.
    static void describe(engine::Fields<UI>& fields);
};
