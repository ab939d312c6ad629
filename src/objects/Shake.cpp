/*
 * Passes a shake request to the animator as a named trigger.
 */
#include "objects/Shake.h"

void Shake::Camshake() {
    CanAnim->setTrigger("shake");
}

void Shake::describe(engine::Describer<Shake>& d) {
    d.field("CanAnim", &Shake::CanAnim).operation("Camshake", &Shake::Camshake);
}
