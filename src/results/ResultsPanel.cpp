/*
 * Runs a finished level's results from score to unlock. The first frame reads the score, keeps the
 * run, reports it to a board or to the replay being watched, and picks the number of stars.
 * Delayed calls and routines then pop the stars one by one, with two flags telling the chain how
 * far to go, and its end triggers the next-level check. A score that earns no star starts no
 * chain, so that check does not follow.
 */
#include "results/ResultsPanel.h"

#include <string>

#include "core/GameCtrl.h"
#include "fx/AudioCtrl.h"
#include "fx/SFXCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiElement.h"
#include "replays/ReplaySession.h"
#include "replays/RunArchive.h"
#include "replays/RunCheck.h"

namespace {

// Counted from the end of the last star's animDelay: with a delay of 0.5 s the check comes 1.7 s
// after that star pops.
constexpr float checkAfterLastStar = 1.2f;
constexpr engine::Vec2 starPopSize{150, 150};
constexpr engine::Vec2 starRestSize{100, 100};
constexpr float starShrinkSeconds = 0.5f;

}  // namespace

void ResultsPanel::onFirstFrame() {
    score = GameCtrl::instance->LevelScore();
    txtScore->setText(std::to_string(score));
    // Done for a watched run as well: RunCheck reads the replay's result from the archive this
    // fills.
    const std::optional<KeptRun> run = RunArchive::keepFinishedRun(engine(), score);
    // A run being watched is no new result: it goes to no board, and the replay hears of it.
    if (auto* replay = ReplaySession::of(engine()); replay && ReplaySession::watching(engine()))
        replay->resultsReached(score);
    else
        reportToLeaderboard(run);
    // With thresholds 500, 300 and 200, a score of 550 earns three stars, 350 two, 150 one and 250
    // none. ScoreForOneStar has to stay below ScoreForTwoStars, or a score in both ranges would
    // start the chain twice.
    if (score >= ScoreForThreeStars) {
        recordStars(3);
        showThreeStars = true;
        invoke("ShowGoldenStars", animStartDelay);
    }
    if (score >= ScoreForTwoStars && score < ScoreForThreeStars) {
        recordStars(2);
        showTwoStars = true;
        invoke("ShowGoldenStars", animStartDelay);
    }
    if (score != 0 && score <= ScoreForOneStar) {
        recordStars(1);
        invoke("ShowGoldenStars", animStartDelay);
    }
}

// Each level has a board of its own, "Level 1", where the player's best stands, proven by the
// run that scored it.
void ResultsPanel::reportToLeaderboard(const std::optional<KeptRun>& run) const {
    if (score <= 0) return;
    const std::string& scene = engine().activeScene().name();
    // Scene "12" goes to board "Level 12", while "3Game" keeps its own name;
    // RunCheck::levelOfBoard turns both back into the run's level.
    const bool numbered =
        !scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos;
    RunCheck::report(engine(), numbered ? "Level " + scene : scene, score, run);
}

void ResultsPanel::ShowGoldenStars() {
    startRoutine(HandleFirstStarAnim(Star1));
}

engine::Routine ResultsPanel::HandleFirstStarAnim(engine::Ref<engine::Image> image) {
    return popStar(image, 1);
}

engine::Routine ResultsPanel::HandleSecondStarAnim(engine::Ref<engine::Image> image) {
    return popStar(image, 2);
}

engine::Routine ResultsPanel::HandleThirdStarAnim(engine::Ref<engine::Image> image) {
    return popStar(image, 3);
}

engine::Routine ResultsPanel::popStar(engine::Ref<engine::Image> image, int star) {
    DoAnim(image);
    co_await wait(animDelay);
    // For three stars only showThreeStars is set: it carries the chain past stars 1 and 2 and is
    // cleared at star 3, which leads to the check. For two, showTwoStars is cleared at star 2 and
    // the chain ends there.
    if (star == 2) showTwoStars = false;
    if (star == 3) showThreeStars = false;
    if (star == 1 && (showTwoStars || showThreeStars))
        startRoutine(HandleSecondStarAnim(Star2));
    else if (star == 2 && showThreeStars)
        startRoutine(HandleThirdStarAnim(Star3));
    else
        invoke("CheckLevelStatus", checkAfterLastStar);
}

void ResultsPanel::DoAnim(const engine::Ref<engine::Image>& image) {
    auto& rect = image->gameObject().requireComponent<engine::UiElement>();
    // The large size is set at once, so that the tween has something to shrink from.
    rect.setSize(starPopSize);
    image->setSprite(goldenStar);
    rect.tweenSize(starRestSize, starShrinkSeconds);
    const engine::Vec3 place = image->transform().position();
    AudioCtrl::instance->KeyFound(place);
    SFXCtrl::instance->ShowBulletSparkle(place);
}

void ResultsPanel::CheckLevelStatus() {
    // Returning here also skips the unlock; a score equal to the threshold passes.
    if (score < ScoreForNextLevel) {
        btnNext->setInteractable(false);
        return;
    }
    btnNext->setInteractable(true);
    openNextLevel(btnNext->transform().position());
}
