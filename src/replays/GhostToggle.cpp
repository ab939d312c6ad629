/*
 * Enables a button for switching the ghost when the level about to load has a kept run file, and
 * rewrites its label from the setting after each press.
 */
#include "replays/GhostToggle.h"

#include "menus/PlayerSettings.h"
#include "menus/TimedLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/FileAccess.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "replays/RunArchive.h"

void GhostToggle::onFirstFrame() {
    const auto* loader = engine().findComponent<TimedLoader>();
    const std::string level = loader ? std::string(loader->timing().scene) : "";
    // With no loader, an empty scene name or no run file, the button stays as the scene placed it:
    // no click listener, no focus group, label untouched.
    if (level.empty() || !engine::FileAccess::exists(RunArchive::of(engine()).fileOf(level)))
        return;
    auto& press = button->requireComponent<engine::Button>();
    press.setInteractable(true);
    press.addClickListener([this] { Toggle(); });
    button->requireComponent<engine::Image>().setColor({});
    button->addComponent<engine::FocusGroup>();
    showSetting();
}

void GhostToggle::Toggle() {
    PlayerSettings settings = PlayerSettings::read(engine());
    settings.setGhost(!settings.ghost());
    showSetting();
}

void GhostToggle::showSetting() {
    // The label is optional. Its text is read from the engine's settings, not from the copy Toggle
    // changed.
    if (label)
        label->setText(PlayerSettings::ghostIn(engine().settings()) ? "Ghost: on" : "Ghost: off");
}

void GhostToggle::describe(engine::Describer<GhostToggle>& d) {
    d.field("button", &GhostToggle::button)
        .field("label", &GhostToggle::label)
        .operation("Toggle", &GhostToggle::Toggle);
}
