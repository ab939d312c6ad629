/*
 * Moves an object between two points by keeping one target position and stepping towards it each
 * frame. A derived class calls aimAtStart once before travel, since the target otherwise begins as
 * a default vector.
 */
#include "objects/Shuttle.h"

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"

namespace {

constexpr float samePlaceSquared = 1e-10f;

}  // namespace

void Shuttle::aimAtStart() {
    nextPos = startPos->transform().position();
}

void Shuttle::travel() {
    if (time().time < leaveAt) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 end1 = pos1->transform().position();
    const engine::Vec3 end2 = pos2->transform().position();
    // The target changes only on an end; elsewhere the earlier one stands.
    if (samePlace(here, end1)) nextPos = end2;
    if (samePlace(here, end2)) nextPos = end1;
    const engine::Vec3 there = engine::moveTowards(here, nextPos, speed * time().deltaTime);
    transform().setPosition(there);
    // Only a step that arrives waits: ends that coincide, or a start off the path, hold it
    // without one.
    const bool arrived = !samePlace(here, there) && samePlace(there, nextPos) && atAnEnd(there);
    // Arriving at time 10 with a pause of 2 sets leaveAt to 12, so frames before 12 return early.
    if (endPause > 0 && arrived) leaveAt = time().time + endPause;
}

bool Shuttle::atAnEnd(engine::Vec3 place) const {
    return samePlace(place, pos1->transform().position()) ||
           samePlace(place, pos2->transform().position());
}

bool Shuttle::samePlace(engine::Vec3 a, engine::Vec3 b) {
    return (a - b).sqrMagnitude() < samePlaceSquared;
}
