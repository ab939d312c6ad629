/*
 * Turns a call, made directly or through the operation name "Camshake", into an animator trigger,
 * reading the player's setting afresh each time.
 */
#include "objects/Shake.h"

#include "menus/PlayerSettings.h"
#include "platform/core/Engine.h"

void Shake::Camshake() {
    if (PlayerSettings::reducedFlashingIn(engine().settings()))
        return;  // the player asked for calm
    CanAnim->setTrigger("shake");
}

void Shake::describe(engine::Describer<Shake>& d) {
    d.field("CanAnim", &Shake::CanAnim).operation("Camshake", &Shake::Camshake);
}
