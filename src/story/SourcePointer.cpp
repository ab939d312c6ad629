/*
 * Pairs the hint with its own source, silenced before removal.
 */
#include "story/SourcePointer.h"

void SourcePointer::heroArrived() {
    startPointing();
    audio->play();
}

void SourcePointer::stopAndRemove() {
    audio->stop();
    removePointer();
}
