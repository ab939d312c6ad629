/*
 * Runs the sequence shared by the tutorial pointers: the trigger filters for the hero, the derived
 * class reacts in heroArrived, and a removal is scheduled if one was given.
 */
#include "story/TutorialPointer.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void TutorialPointer::onFirstFrame() {
    if (stillAtStart_) anim->setEnabled(false);
}

void TutorialPointer::onTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    heroArrived();
    // The name must be an operation that the derived class registers in its describe.
    if (removal_) invoke(removal_->operation, removal_->delay);
}

void TutorialPointer::startPointing() {
    log("lets start pointing");
    anim->setEnabled(true);
}

void TutorialPointer::playClipHere(const engine::AudioClip& clip) const {
    engine::AudioSource::playClipAtPoint(engine(), clip, transform().position(), 1);
}

void TutorialPointer::removePointer() {
    destroy(gameObject());
}
