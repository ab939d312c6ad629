/*
 * Looks up the music manager once, then hands it the track at each entry of the hero.
 */
#include "objects/SwitchMusicTrigger.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"

void SwitchMusicTrigger::onFirstFrame() {
    theAM = engine().findComponent<AudioManager>();
}

void SwitchMusicTrigger::onTriggerEnter(engine::Collider& other) {
    // The track is tested first, so a trigger without one needs no manager.
    if (other.tag() == "Player" && newTrack) theAM->ChangeBgm(newTrack);
}

void SwitchMusicTrigger::describe(engine::Describer<SwitchMusicTrigger>& d) {
    d.field("newTrack", &SwitchMusicTrigger::newTrack);
}
