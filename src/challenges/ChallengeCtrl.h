#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "challenges/ChallengeBook.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/services/Signal.h"

/// Runs one challenge in its level: the rule comes from the challenge book entry of the scene
/// ("3Game"), so every challenge level carries this same controller (templates/challenge.json).
///
/// The level starts held (game time stopped) under a card that says the rule, the medals and the
/// best so far; its Go button (Begin) starts the try. The clock then runs on game time and the
/// HUD line shows what counts. A try ends when the time limit runs out, when the hero reaches the
/// goal (ChallengeGoal calls Finish), when the hero's life ends, or, under the one-hit rule, at the
/// first hit. Its result — the coins taken, the time to the goal, or the time survived — is kept
/// (ChallengeResults) with its run (RunArchive, the best by the challenge's own order), reported
/// to the challenge's board with the run, and shown on the results panel with the
/// best, the medal and the board's top 10 with the player's place. A time trial whose hero never
/// reaches the goal has no result. The level plays on a copy of the progress (GameCtrl's challenge
/// mode): nothing of the save changes.
class ChallengeCtrl : public engine::Behaviour {
  public:
    /// The running challenge controller, empty outside a challenge level.
    static engine::Ref<ChallengeCtrl> instance;

    /// The rule card shown first: Texts "Name", "Rule", "Medals", "Best"; its Go button calls
    /// Begin, its back button BackToHall.
    engine::Ref<engine::GameObject> card;
    /// The HUD line of the running try.
    engine::Ref<engine::GameObject> clock;
    /// The level's own countdown, hidden and stopped: the challenge keeps its own time.
    engine::Ref<engine::GameObject> levelTimer;
    /// The results panel: Texts "Title", "Result", "Best", "MedalName", "Board", "Place", an
    /// Image "Medal"; its buttons call Retry and BackToHall.
    engine::Ref<engine::GameObject> results;
    /// The medal pictures; `noMedal` for a result below bronze or no result.
    engine::Sprite bronzeMedal, silverMedal, goldMedal, noMedal;
    /// What BackToHall loads.
    std::string hallScene = "Challenges";

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;

    /// Hides the card and starts the try and its clock.
    void Begin();
    /// The hero reached the goal: the try ends with its result.
    void Finish();
    /// Plays the challenge again from its card.
    void Retry();
    void BackToHall();

    /// The challenge of the scene; throws engine::MissingReference before the first frame found
    /// it (a scene the book does not name ends every step that needs it, in the log).
    const Challenge& challenge() const;
    bool running() const { return running_; }
    bool ended() const { return ended_; }
    /// Seconds of game time the try has run.
    double elapsed() const { return elapsed_; }
    /// The result the try ended with; empty while it runs, and after a try without one.
    std::optional<std::int64_t> result() const { return result_; }

    static void describe(engine::Describer<ChallengeCtrl>& d);

  private:
    enum class Ending { TimeUp, Goal, HeroDown };
    void end(Ending how);
    std::int64_t coinsTaken() const;
    std::int64_t elapsedMilliseconds() const;
    bool heroWasHit() const;
    void showClock();
    void showResults(bool newBest);
    void showBoard();
    void hold(bool held);

    std::optional<Challenge> challenge_;
    bool running_ = false;
    bool ended_ = false;
    /// Summed in double, so a minute of frames is a minute.
    double elapsed_ = 0;
    int coinsAtStart_ = 0;
    std::optional<std::int64_t> result_;
    engine::Subscription heroDown_;
    engine::Subscription boardChanged_;
};
