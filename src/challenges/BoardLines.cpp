/*
 * Formats a board standing as text for display: one row per top entry, and a separate line for the
 * player's place.
 */
#include "challenges/BoardLines.h"

#include "challenges/ChallengeBook.h"

std::string boardLines(const Challenge& challenge, const engine::BoardStanding& standing) {
    if (standing.top.empty()) return "No one on the board yet";
    std::string lines;
    int rank = 0;
    for (const engine::LeaderboardEntry& e : standing.top) {
        ++rank;
        // Ranks count from 1, so a place of 0, which placeLine shows as not on the board, marks no
        // row.
        lines += (rank == standing.place ? "> " : "  ") + std::to_string(rank) + ".  " + e.player +
                 "   " + challenge.describe(e.score) + "   " + engine::markOf(e.check) + "\n";
    }
    // Drops the line break after the last row; the early return for an empty board guarantees
    // there is one.
    lines.pop_back();
    return lines;
}

std::string placeLine(const engine::BoardStanding& standing) {
    return standing.place > 0 ? "Your place: " + std::to_string(standing.place)
                              : "Not on the board yet";
}
