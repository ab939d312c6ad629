/*
 * Activates one referenced scene object on the component's first frame.
 */
#include "player/PlayersOn.h"

void PlayersOn::onFirstFrame() {
    playerOn->setActive(true);
}

void PlayersOn::describe(engine::Describer<PlayersOn>& d) {
    describeFields(d);
}
