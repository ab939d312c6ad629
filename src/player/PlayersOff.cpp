/*
 * Deactivates one referenced scene object on the component's first frame.
 */
#include "player/PlayersOff.h"

void PlayersOff::onFirstFrame() {
    playerOff->setActive(false);
}

void PlayersOff::describe(engine::Describer<PlayersOff>& d) {
    d.field("playerOff", &PlayersOff::playerOff);
}
