/*
 * Fills a ClassRegistry with the engine's component classes, pairing each C++ type with the string
 * that scene files use for it. registerEngineClasses is the entry point: it runs the two local
 * helpers for drawing and UI, adds the audio and scene-switch classes itself, and passes the same
 * registry on for physics. Nothing is kept here between calls; the results land in the caller's
 * registry.
 */
#include "platform/core/EngineClasses.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/SceneSwitch.h"
#include "platform/physics/PhysicsClasses.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Polyline.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TilemapRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"

namespace engine {

namespace {

void registerDrawingClasses(ClassRegistry& registry) {
    // The string is written out apart from the C++ type, so a class can be renamed without
    // touching scene files, while changing the string breaks files that still use it.
    registry.add<Camera>("Camera");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<TilemapRenderer>("TilemapRenderer");
    registry.add<Animator>("Animator");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<Polyline>("Polyline");
    registry.add<WorldText>("WorldText");
}

void registerUiClasses(ClassRegistry& registry) {
    registry.add<Canvas>("Canvas");
    registry.add<UiElement>("UiElement");
    registry.add<Text>("Text");
    registry.add<Image>("Image");
    registry.add<Slider>("Slider");
    registry.add<Button>("Button");
    registry.add<ScrollView>("ScrollView");
    registry.add<InputField>("InputField");
    registry.add<FocusGroup>("FocusGroup");
}

}  // namespace

void registerEngineClasses(ClassRegistry& registry) {
    registerDrawingClasses(registry);
    registerUiClasses(registry);
    registry.add<AudioSource>("AudioSource");
    registry.add<SceneSwitch>("SceneSwitch");
    registerPhysicsClasses(registry);
}

}  // namespace engine
