#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

/// The card a player comes back to after watching a run from a level's results panel: it names
/// the run (its level, score and time) and offers the panel's next steps again: play the level
/// again, the next level (when the panel had opened it), the level selection, the menu. The
/// level's buttons are SceneSwitches aimed here at the run's level and the next one.
///
/// Scene data: {"title": "Card/Title", "facts": "Card/Facts", "playAgain": "Card/PlayAgain",
/// "next": "Card/Next"}.
class RunWatchedCard : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> facts;
    engine::Ref<engine::GameObject> playAgain;
    engine::Ref<engine::GameObject> next;

    void onCreate() override;

    static void describe(engine::Describer<RunWatchedCard>& d);
};
