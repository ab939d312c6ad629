/*
 * Takes one try from the held card through play to the results panel. onFirstFrame fills the card
 * and pauses the game, Begin sets running_ and lets time go, and onFrame adds up the clock and
 * tests the limit and the hit rule. The goal, the hero's death, the limit and a hit all lead to
 * end, which clears running_ and sets ended_, so a loaded level plays one try at most. There the
 * result is stored and reported before showResults reads the kept best and the board back.
 */
#include "challenges/ChallengeCtrl.h"

#include <cmath>
#include <stdexcept>

#include "challenges/BoardLines.h"
#include "challenges/ChallengeResults.h"
#include "core/GameCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/services/LeaderboardService.h"
#include "platform/services/PanelParts.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerCtrl.h"
#include "replays/ReplaySession.h"
#include "replays/RunArchive.h"
#include "replays/RunCheck.h"

engine::Ref<ChallengeCtrl> ChallengeCtrl::instance;

namespace {

// A part that is absent throws with the panel's and the part's names, so a panel built wrongly is
// told apart from a text that is merely empty.
engine::Text& textOf(engine::GameObject& panel, std::string_view part) {
    engine::GameObject* found = engine::findPart(panel, part);
    if (!found) throw engine::MissingReference(panel.name() + " has no " + std::string(part));
    return found->requireComponent<engine::Text>();
}

std::string medalsLine(const Challenge& c) {
    return "Bronze " + c.describe(c.bronze) + "   Silver " + c.describe(c.silver) + "   Gold " +
           c.describe(c.gold);
}

}  // namespace

const Challenge& ChallengeCtrl::challenge() const {
    if (!challenge_) throw engine::MissingReference("the challenge of this scene is not known yet");
    return *challenge_;
}

void ChallengeCtrl::onCreate() {
    // The first controller holds the slot; onDestroy empties it only for that same controller, so
    // a second one going away does not clear it.
    if (!instance) instance = this;
    // GameCtrl's instance must already be set when this runs.
    GameCtrl::instance->PlayAsChallenge();
}

void ChallengeCtrl::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void ChallengeCtrl::onFirstFrame() {
    const ChallengeBook book = ChallengeBook::read(engine());
    // Copied out of the book, which is local and gone when this method returns.
    challenge_ = book.of(engine().activeScene().name());
    book.declareBoards(engine());
    // The signal can come while the card is still up or after the try has ended; running_ filters
    // out both.
    heroDown_ = GameCtrl::instance->heroDown.subscribe([this] {
        if (running_) end(Ending::HeroDown);
    });
    const auto kept = ChallengeResults::load(engine()).of(challenge().scene);
    textOf(*card, "Name").setText(challenge().name);
    textOf(*card, "Rule").setText(challenge().rule);
    textOf(*card, "Medals").setText(medalsLine(challenge()));
    textOf(*card, "Best")
        .setText(kept ? "Your best: " + challenge().describe(kept->best) : "No best yet");
    results->setActive(false);
    // The level's own timer may be left unset; the card, the clock and the results panel may not.
    if (levelTimer) levelTimer->setActive(false);
    card->requireComponent<engine::FocusGroup>().Show();
    hold(true);
    showClock();
}

void ChallengeCtrl::hold(bool held) {
    GameCtrl::instance->isPaused = held;
}

// ended_ is tested too, so a late press cannot restart a finished try with its old clock; Retry
// loads the level anew instead.
void ChallengeCtrl::Begin() {
    if (running_ || ended_) return;
    card->requireComponent<engine::FocusGroup>().Hide();
    // Coins are counted from here: with 12 at the start and 35 at the end, the result is 23.
    coinsAtStart_ = GameCtrl::instance->data->coinCount;
    GameCtrl::instance->timerOn = false;
    running_ = true;
    hold(false);
    log("Challenge started: " + challenge().name);
}

void ChallengeCtrl::onFrame() {
    if (!running_) return;
    elapsed_ += time().deltaTime;
    // Summed frame times can land a hair below the limit. With a limit of 60, a sum of 59.9999995
    // already ends the try instead of giving it one more frame.
    if (challenge().timeLimit > 0 && elapsed_ >= challenge().timeLimit - 1e-6) {
        // The last frame usually overshoots; cutting back to the limit makes a full 60 second
        // survival exactly 60000 ms.
        elapsed_ = challenge().timeLimit;
        end(Ending::TimeUp);
    } else if (challenge().oneHit && heroWasHit()) {
        log("Challenge hit: the try ends");
        end(Ending::HeroDown);
    }
    // Drawn after the checks, so the frame that ends the try leaves its final figures on the HUD.
    showClock();
}

// Looks at hit counters rather than at lost life, and skips heroes that are empty or not active.
bool ChallengeCtrl::heroWasHit() const {
    for (const auto& hero : GameCtrl::instance->players)
        if (hero && hero->activeSelf() && hero->requireComponent<PlayerCtrl>().hitsTaken > 0)
            return true;
    return false;
}

// Touching the goal before Begin or again after the end does nothing, so one try cannot record two
// results.
void ChallengeCtrl::Finish() {
    if (running_) end(Ending::Goal);
}

std::int64_t ChallengeCtrl::coinsTaken() const {
    return GameCtrl::instance->data->coinCount - coinsAtStart_;
}

// Rounds to the nearest millisecond, since the sum may sit just under it: 41.3499999 s gives
// 41350, where cutting off would give 41349.
std::int64_t ChallengeCtrl::elapsedMilliseconds() const {
    return std::llround(elapsed_ * 1000.0);
}

void ChallengeCtrl::showClock() {
    std::string line;
    switch (challenge().measure) {
        case Measure::Coins:
            // Before Begin coinsAtStart_ is still 0 and coinsTaken would show the whole coin
            // count, so the line says 0.
            line = "Coins " + std::to_string(running_ || ended_ ? coinsTaken() : 0);
            // Rounded up, so 59.2 s left reads 60 and 0 appears only when time is out. The small
            // subtraction keeps a remainder of 30.0000001 from reading 31.
            if (challenge().timeLimit > 0)
                line += "   Time left " + std::to_string(static_cast<int>(
                                              std::ceil(challenge().timeLimit - elapsed_ - 1e-6)));
            break;
        case Measure::Time:
            line = "Time " + challenge().describe(elapsedMilliseconds());
            break;
        case Measure::Survival:
            line = "Survived " + challenge().describe(elapsedMilliseconds()) + " of " +
                   challenge().describe(
                       std::llround(static_cast<double>(challenge().timeLimit) * 1000.0));
            break;
    }
    clock->requireComponent<engine::Text>().setText(line);
}

// Every ending passes through here. running_ drops first, so that whatever follows cannot end the
// try again.
void ChallengeCtrl::end(Ending how) {
    running_ = false;
    ended_ = true;
    heroDown_.reset();
    hold(true);
    const bool timed = challenge().measure != Measure::Coins;
    // A time counts only if the goal was reached. Coins and survival keep their result however the
    // try ended.
    if (challenge().measure == Measure::Time && how != Ending::Goal)
        result_.reset();
    else
        result_ = timed ? elapsedMilliseconds() : coinsTaken();
    bool newBest = false;
    if (result_) {
        // Must come before showResults, which loads the kept results afresh to show the best.
        newBest = ChallengeResults::load(engine()).record(challenge(), *result_);
        const auto run = RunArchive::keepFinishedRun(engine(), *result_, challenge().order());
        RunCheck::report(engine(), challenge().board(), *result_, run);
        // A watched run (a board entry's) brings the player back once its results have shown.
        if (auto* replay = ReplaySession::of(engine()); replay && ReplaySession::watching(engine()))
            replay->resultsReached(static_cast<int>(*result_));
        const Medal medal = challenge().medalFor(*result_);
        log("Challenge result: " + challenge().describe(*result_) + ", medal " +
            (medal == Medal::None ? "none" : std::string(medalName(medal))));
    } else {
        log("Challenge failed: " + challenge().name);
    }
    showResults(newBest);
}

void ChallengeCtrl::showResults(bool newBest) {
    const auto kept = ChallengeResults::load(engine()).of(challenge().scene);
    const Medal medal = result_ ? challenge().medalFor(*result_) : Medal::None;
    textOf(*results, "Title").setText(challenge().name);
    textOf(*results, "Result")
        .setText(result_ ? challenge().describe(*result_) + (newBest ? "\nNew best!" : "")
                         : "No time: the goal was not reached");
    textOf(*results, "Best")
        .setText(kept ? "Best: " + challenge().describe(kept->best) : "No best yet");
    textOf(*results, "MedalName")
        .setText(medal == Medal::None ? "No medal" : std::string(medalName(medal)) + " medal");
    // Indexed by the Medal value, so the order must match the enum: None is 0 and Gold is 3.
    const engine::Sprite* medals[] = {&noMedal, &bronzeMedal, &silverMedal, &goldMedal};
    if (engine::GameObject* picture = engine::findPart(*results, "Medal"))
        picture->requireComponent<engine::Image>().setSprite(*medals[static_cast<int>(medal)]);
    showBoard();
    // A result whose run is still being checked joins the board when the check ends.
    boardChanged_ = engine::LeaderboardService::of(engine()).boardChanged.subscribe(
        [this](const std::string& board) {
            if (board == challenge().board()) showBoard();
        });
    results->requireComponent<engine::FocusGroup>().Show();
}

// Runs once when the panel opens and again on each change of this challenge's board, replacing
// both texts.
void ChallengeCtrl::showBoard() {
    const engine::BoardStanding standing =
        engine::LeaderboardService::of(engine()).standing(challenge().board(), 10);
    textOf(*results, "Board").setText(boardLines(challenge(), standing));
    textOf(*results, "Place").setText(placeLine(standing));
}

// The try's state is not reset by hand; it starts over with the newly loaded scene.
void ChallengeCtrl::Retry() {
    engine().reloadScene();
}

void ChallengeCtrl::BackToHall() {
    engine().loadScene(hallScene);
}

void ChallengeCtrl::describe(engine::Describer<ChallengeCtrl>& d) {
    d.field("card", &ChallengeCtrl::card)
        .field("clock", &ChallengeCtrl::clock)
        .field("levelTimer", &ChallengeCtrl::levelTimer)
        .field("results", &ChallengeCtrl::results)
        .field("bronzeMedal", &ChallengeCtrl::bronzeMedal)
        .field("silverMedal", &ChallengeCtrl::silverMedal)
        .field("goldMedal", &ChallengeCtrl::goldMedal)
        .field("noMedal", &ChallengeCtrl::noMedal)
        .field("hallScene", &ChallengeCtrl::hallScene)
        .operation("Begin", &ChallengeCtrl::Begin)
        .operation("Finish", &ChallengeCtrl::Finish)
        .operation("Retry", &ChallengeCtrl::Retry)
        .operation("BackToHall", &ChallengeCtrl::BackToHall);
}
