/*
 * Passes the hero's or the dragon's contact to ChallengeCtrl, whose Finish ignores it unless a try
 * is running.
 */
#include "challenges/ChallengeGoal.h"

#include "challenges/ChallengeCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void ChallengeGoal::onTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "Player" || tag == "Dragons") ChallengeCtrl::instance->Finish();
}
