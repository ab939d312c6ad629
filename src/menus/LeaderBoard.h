#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// The leaderboard controls of a scene: signs the player in, reports the player's running total
/// of the saved progress to the configured board, and opens the service's view of the boards
/// (where each level's best, reported by the results panel, stands too). The service's answers are
/// not waited for; failures show only in the log.
class LeaderBoard : public engine::Behaviour {
  public:
    void onFirstFrame() override;

    /// Signs the local player in, unless already signed in.
    void AuthenticateUser();
    void ReportScores();
    void ShoeLeaderBoard();

    static void describe(engine::Describer<LeaderBoard>& d);

  private:
    std::string LeaderBoardID;
    /// The score last reported.
    std::int64_t Scores = 0;
};
