/*
 * Flips the advert service's own allowed flag and redraws the label from it; the component keeps
 * no copy of the state.
 */
#include "menus/AdvertsSwitch.h"

#include "platform/core/Engine.h"
#include "platform/services/AdNetwork.h"

void AdvertsSwitch::onFirstFrame() {
    showState();
}

void AdvertsSwitch::Toggle() {
    auto& network = engine::AdNetwork::of(engine());
    network.setAdvertsAllowed(!network.advertsAllowed());
    showState();
}

// Asks the service again instead of taking the new value from Toggle, so both callers share one
// path.
void AdvertsSwitch::showState() const {
    const bool on = engine::AdNetwork::of(engine()).advertsAllowed();
    label->setText(on ? "Adverts: on" : "Adverts: off");
}

void AdvertsSwitch::describe(engine::Describer<AdvertsSwitch>& d) {
    d.field("label", &AdvertsSwitch::label).operation("Toggle", &AdvertsSwitch::Toggle);
}
