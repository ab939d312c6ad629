/*
 * Moves a UI element upwards frame by frame until a set distance is covered.
 */
#include "story/CreditsRoll.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/UiElement.h"

void CreditsRoll::onFrame() {
    // The cap makes the last step end exactly at the distance: with 2999 of 3000 rolled, 1.6
    // becomes 1.
    const float step = std::min(speed * time().deltaTime, distance - rolled_);
    if (step <= 0) return;
    rolled_ += step;
    auto& element = gameObject().requireComponent<engine::UiElement>();
    element.setAnchoredPosition(element.anchoredPosition() + engine::Vec2{0, step});
}

void CreditsRoll::describe(engine::Describer<CreditsRoll>& d) {
    d.field("speed", &CreditsRoll::speed).field("distance", &CreditsRoll::distance);
}
