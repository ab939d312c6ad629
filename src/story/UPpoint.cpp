/*
 * Fills in the hero's arrival for the upward hint; describe binds the scheduled name
 * "destroyPointer" to the inherited removePointer.
 */
#include "story/UPpoint.h"

void UPpoint::heroArrived() {
    startPointing();
    music8->play();
    playClipHere(audio);
}

void UPpoint::describe(engine::Describer<UPpoint>& d) {
    d.field("anim", &UPpoint::anim)
        .field("audio", &UPpoint::audio)
        .field("music8", &UPpoint::music8)
        .operation("destroyPointer", &UPpoint::removePointer);
}
