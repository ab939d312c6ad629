/*
 * Describes PlayerOn through describeFields, adding no field of its own.
 */
#include "player/PlayerOn.h"

void PlayerOn::describe(engine::Describer<PlayerOn>& d) {
    describeFields(d);
}
