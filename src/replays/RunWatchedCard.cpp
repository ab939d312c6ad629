/*
 * Fills the card from what the replay session remembers: the run last watched gives the texts and
 * the play-again target, and the stored return gives the next level. It all happens once, on
 * creation.
 */
#include "replays/RunWatchedCard.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneSwitch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "replays/ReplaySession.h"

namespace {

/// "1:17.5"
std::string minutesOf(double seconds) {
    // Whole minutes are cut off and the rest is padded to four characters: 65 seconds gives
    // "1:05.0".
    const int whole = static_cast<int>(seconds / 60);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%04.1f", whole, seconds - whole * 60.0);
    return text;
}

}  // namespace

void RunWatchedCard::onCreate() {
    const ReplaySession* session = ReplaySession::of(engine());
    // Without a session or a watched run, the card keeps the texts and targets it was placed with.
    if (!session || !session->lastWatched()) return;
    const KeptRun& run = *session->lastWatched();
    title->setText("Level " + run.level + ": your best run");
    facts->setText("Score " + std::to_string(run.score) + " in " + minutesOf(run.seconds));
    playAgain->requireComponent<engine::SceneSwitch>().scene = run.level;
    const std::string& nextLevel = session->lastReturn().nextLevel;
    next->requireComponent<engine::SceneSwitch>().scene = nextLevel;
    // An empty name means no next level was open when watching began, so the button must not lead
    // anywhere.
    next->requireComponent<engine::Button>().setInteractable(!nextLevel.empty());
}

void RunWatchedCard::describe(engine::Describer<RunWatchedCard>& d) {
    d.field("title", &RunWatchedCard::title)
        .field("facts", &RunWatchedCard::facts)
        .field("playAgain", &RunWatchedCard::playAgain)
        .field("next", &RunWatchedCard::next);
}
