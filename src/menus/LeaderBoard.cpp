/*
 * Passes a scene control's requests on to the leaderboard service: signing in, reporting the saved
 * score and opening the board. The board's identifier is read from the settings on the first
 * frame, so a score has to be reported after that.
 */
#include "menus/LeaderBoard.h"

#include "core/DataCtrl.h"

#include "menus/PublishingSettings.h"
#include "platform/core/Engine.h"
#include "platform/services/LeaderboardService.h"

void LeaderBoard::onFirstFrame() {
    LeaderBoardID = PublishingSettings::read(engine()).leaderboard;
}

void LeaderBoard::AuthenticateUser() {
    auto& service = engine::LeaderboardService::of(engine());
    if (service.isAuthenticated()) return;
    service.authenticate([](bool) {});
}

// The player's running total across levels; nothing before there is one (the levels report
// their own scores as they end).
void LeaderBoard::ReportScores() {
    // A missing controller or missing data counts as a score of 0, which the test below keeps from
    // being sent.
    const GameData* progress = DataCtrl::instance ? DataCtrl::instance->data.get() : nullptr;
    Scores = progress ? progress->score : 0;
    if (Scores <= 0) return;
    engine::LeaderboardService::of(engine()).reportScore(Scores, LeaderBoardID, [](bool) {});
}

void LeaderBoard::ShoeLeaderBoard() {
    engine::LeaderboardService::of(engine()).showLeaderboardUI();
}

void LeaderBoard::describe(engine::Describer<LeaderBoard>& d) {
    d.operation("AuthenticateUser", &LeaderBoard::AuthenticateUser)
        .operation("ReportScores", &LeaderBoard::ReportScores)
        .operation("ShoeLeaderBoard", &LeaderBoard::ShoeLeaderBoard);
}
