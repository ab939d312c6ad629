#pragma once
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "replays/KeptRun.h"

/// What the two level-complete panels share (LevelCompleteCtrl and next). When the panel is
/// first shown it shows the level's score and, after `animStartDelay`, pops in golden stars one
/// after another, `animDelay` apart: three for a score of at least ScoreForThreeStars, two for
/// at least ScoreForTwoStars, one for a positive score up to ScoreForOneStar. A score of 0, or
/// one above ScoreForOneStar and below ScoreForTwoStars, shows no star and leaves the
/// next-level button as placed. 1.2 s after the last star the next-level check runs: below
/// ScoreForNextLevel the button is disabled; from it on the button is enabled and the next
/// level (`levelNumber`) unlocked. The level's score also goes to its board of the leaderboard.
class ResultsPanel : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> btnNext;
    /// The picture of an earned star.
    engine::Sprite goldenStar;
    engine::Ref<engine::Image> Star1;
    engine::Ref<engine::Image> Star2;
    engine::Ref<engine::Image> Star3;
    engine::Ref<engine::Text> txtScore;
    /// The level the panel unlocks: its position in the progress record's levels.
    int levelNumber = 0;
    /// What this level scored (GameCtrl::LevelScore, not the running total), read when the
    /// panel is first shown.
    int score = 0;
    int ScoreForThreeStars = 0;
    int ScoreForTwoStars = 0;
    /// The highest score that earns one star.
    int ScoreForOneStar = 0;
    int ScoreForNextLevel = 0;
    /// Seconds before the first star, and after each star.
    float animStartDelay = 0;
    float animDelay = 0;

    /// The panel start: score, stars and the delayed star chain.
    void onFirstFrame() override;
    /// Starts the star chain at Star1; run by name after animStartDelay.
    void ShowGoldenStars();
    engine::Routine HandleFirstStarAnim(engine::Ref<engine::Image> image);
    engine::Routine HandleSecondStarAnim(engine::Ref<engine::Image> image);
    engine::Routine HandleThirdStarAnim(engine::Ref<engine::Image> image);
    /// One star popping in: shown large (150 × 150) in gold, shrinking to 100 × 100 in 0.5 s,
    /// with the key-found cue and a sparkle at it.
    void DoAnim(const engine::Ref<engine::Image>& image);
    /// The next-level check; run by name after the last star.
    void CheckLevelStatus();

  protected:
    /// What a panel does with the stars it is about to show, before the chain is asked for.
    virtual void recordStars(int stars) = 0;
    /// Opens the next level once the button is enabled: its sounds and effects at the button,
    /// the unlock and what follows it.
    virtual void openNextLevel(engine::Vec3 button) = 0;

    template <class T>
    static void describePanel(engine::Describer<T>& d);

  private:
    /// Star number `star` (1 to 3) pops in at `image`; after animDelay the chain goes on to the
    /// next star while the score earns it, else the next-level check follows 1.2 s later.
    engine::Routine popStar(engine::Ref<engine::Image> image, int star);
    /// Reports the level's score to its own board ("Level 1") of the leaderboard service.
    void reportToLeaderboard(const std::optional<KeptRun>& run) const;

    bool showTwoStars = false;
    bool showThreeStars = false;
};

template <class T>
void ResultsPanel::describePanel(engine::Describer<T>& d) {
    d.field("btnNext", static_cast<engine::Ref<engine::Button> T::*>(&ResultsPanel::btnNext))
        .field("goldenStar", static_cast<engine::Sprite T::*>(&ResultsPanel::goldenStar))
        .field("Star1", static_cast<engine::Ref<engine::Image> T::*>(&ResultsPanel::Star1))
        .field("Star2", static_cast<engine::Ref<engine::Image> T::*>(&ResultsPanel::Star2))
        .field("Star3", static_cast<engine::Ref<engine::Image> T::*>(&ResultsPanel::Star3))
        .field("txtScore", static_cast<engine::Ref<engine::Text> T::*>(&ResultsPanel::txtScore))
        .field("levelNumber", static_cast<int T::*>(&ResultsPanel::levelNumber))
        .field("score", static_cast<int T::*>(&ResultsPanel::score))
        .field("ScoreForThreeStars", static_cast<int T::*>(&ResultsPanel::ScoreForThreeStars))
        .field("ScoreForTwoStars", static_cast<int T::*>(&ResultsPanel::ScoreForTwoStars))
        .field("ScoreForOneStar", static_cast<int T::*>(&ResultsPanel::ScoreForOneStar))
        .field("ScoreForNextLevel", static_cast<int T::*>(&ResultsPanel::ScoreForNextLevel))
        .field("animStartDelay", static_cast<float T::*>(&ResultsPanel::animStartDelay))
        .field("animDelay", static_cast<float T::*>(&ResultsPanel::animDelay))
        .operation("ShowGoldenStars", static_cast<void (T::*)()>(&ResultsPanel::ShowGoldenStars))
        .operation("CheckLevelStatus", static_cast<void (T::*)()>(&ResultsPanel::CheckLevelStatus));
}
