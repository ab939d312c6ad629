/*
 * Passes a scene's leaderboard controls on to the leaderboard service, using a board identifier
 * read from the publishing settings at the first frame.
 */
#include "menus/LeaderBoard.h"

#include "menus/PublishingSettings.h"
#include "platform/core/Engine.h"
#include "platform/services/LeaderboardService.h"

// A report made before this has run would carry an empty board identifier and a score of 0.
void LeaderBoard::onFirstFrame() {
    LeaderBoardID = PublishingSettings::read(engine()).leaderboard;
    Scores = 10;
}

void LeaderBoard::AuthenticateUser() {
    auto& service = engine::LeaderboardService::of(engine());
    if (service.isAuthenticated()) return;
    // The empty callback drops the outcome; a later call asks again if the player is still not
    // signed in.
    service.authenticate([](bool) {});
}

void LeaderBoard::ReportScores() {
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
