/*
 * Steps an object towards a remembered target and picks a new target when it stands at either end.
 */
#include "objects/Shuttle.h"

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"

namespace {

// Compared with a squared distance, so 1e-10 means 0.00001 units.
constexpr float samePlaceSquared = 1e-10f;

}  // namespace

void Shuttle::aimAtStart() {
    nextPos = startPos->transform().position();
}

void Shuttle::travel() {
    const engine::Vec3 here = transform().position();
    const engine::Vec3 end1 = pos1->transform().position();
    const engine::Vec3 end2 = pos2->transform().position();
    if (samePlace(here, end1)) nextPos = end2;
    if (samePlace(here, end2)) nextPos = end1;
    // Scaled by frame time: speed 3 over a 0.02 s frame moves at most 0.06 units.
    transform().setPosition(engine::moveTowards(here, nextPos, speed * time().deltaTime));
}

bool Shuttle::samePlace(engine::Vec3 a, engine::Vec3 b) {
    return (a - b).sqrMagnitude() < samePlaceSquared;
}
