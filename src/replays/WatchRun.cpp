/*
 * Connects a button to the level's kept run. The first frame looks the run up to decide whether
 * the button can be clicked; the click looks it up again and hands it to the replay session with
 * the way back. Errors in the run file are held back until the click, where the player is told of
 * them.
 */
#include "replays/WatchRun.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneSwitch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Notices.h"
#include "replays/ReplaySession.h"
#include "replays/RunArchive.h"

void WatchRun::onFirstFrame() {
    auto* button = gameObject().getComponent<engine::Button>();
    if (!button) return;
    bool kept = false;
    try {
        kept = RunArchive::of(engine()).best(levelShown()).has_value();
    } catch (const KeptRunError&) {  // a broken file: the click says what is wrong with it
        kept = true;
    }
    button->setInteractable(kept);
    button->addClickListener([this] { Watch(); });
}

void WatchRun::Watch() {
    try {
        // Read afresh, as the archive may have changed since the first frame.
        const auto run = RunArchive::of(engine()).best(levelShown());
        if (!run) {
            engine::Notices::tell(engine(), "No run of level " + levelShown() + " is kept yet");
            return;
        }
        ReplaySession::watch(engine(), *run, {returnScene, returnShowing, openNextLevel()});
    } catch (const KeptRunError& e) {
        engine::Notices::tell(engine(), std::string("This run cannot be played: ") + e.what());
    }
}

std::string WatchRun::levelShown() const {
    // An unset level falls back to the active scene's name, which on a results panel is the level
    // just played.
    return level.empty() ? engine().activeScene().name() : level;
}

std::string WatchRun::openNextLevel() const {
    if (!next) return "";
    const auto* button = next->getComponent<engine::Button>();
    const auto* way = next->getComponent<engine::SceneSwitch>();
    // Judged at the moment of the click: before the results panel's next-level check has run, this
    // is still the state the button was placed in.
    return button && way && button->interactable() ? way->scene : "";
}

void WatchRun::describe(engine::Describer<WatchRun>& d) {
    d.field("level", &WatchRun::level)
        .field("returnScene", &WatchRun::returnScene)
        .field("returnShowing", &WatchRun::returnShowing)
        .field("next", &WatchRun::next)
        .operation("Watch", &WatchRun::Watch);
}
