/*
 * Holds the animator still until a derived pickup calls startShow, then endShow, which plays the
 * sound and schedules the removal.
 */
#include "objects/PowerUpPickup.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

void PowerUpPickup::onFirstFrame() {
    anim->setEnabled(false);
}

void PowerUpPickup::destroyPointer() {
    destroy(gameObject());
}

void PowerUpPickup::startShow() {
    log("lets start pointing");
    anim->setEnabled(true);
}

void PowerUpPickup::endShow(float volume, float seconds) {
    engine::AudioSource::playClipAtPoint(engine(), audio, transform().position(), volume);
    // The string must match the operation registered in describePickup.
    invoke("destroyPointer", seconds);
}
