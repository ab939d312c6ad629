/*
 * Fills in the hero's arrival for the waiting hint; describe ties "destroyPointer" to
 * removePointer, which the base class schedules.
 */
#include "story/WaitPointer.h"

void WaitPointer::heroArrived() {
    startPointing();
    playClipHere(audio);
}

void WaitPointer::describe(engine::Describer<WaitPointer>& d) {
    d.field("anim", &WaitPointer::anim)
        .field("audio", &WaitPointer::audio)
        .field("music7", &WaitPointer::music7)
        .operation("destroyPointer", &WaitPointer::removePointer);
}
