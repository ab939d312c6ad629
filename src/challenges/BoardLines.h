#pragma once
#include <string>

#include "platform/services/Board.h"

struct Challenge;

/// A challenge board's top entries as rows of text ("1.  Ann   41.35 s   ✓ verified"), the
/// player's own row marked; "No one on the board yet" when empty.
std::string boardLines(const Challenge& challenge, const engine::BoardStanding& standing);
/// "Your place: 3" or "Not on the board yet".
std::string placeLine(const engine::BoardStanding& standing);
