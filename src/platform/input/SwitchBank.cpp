#include "platform/input/SwitchBank.h"

namespace engine {

void SwitchBank::set(std::size_t i, bool on) {
    if (i >= state_.size()) return;
    Switch& s = state_[i];
    if (s.on == on) return;
    s.on = on;
    if (on)
        s.wentDown = true;
    else
        s.wentUp = true;
}

void SwitchBank::latch() {
    for (Switch& s : state_) {
        // A press and release within one frame: the frame sees the press, the next the release.
        const bool tapped = s.wentDown && s.wentUp && !s.on;
        s.downInFrame = s.wentDown;
        s.upInFrame = s.pendingUp || (s.wentUp && !tapped);
        s.heldInFrame = s.on || tapped;
        s.pendingUp = tapped;
        s.wentDown = s.wentUp = false;
    }
}

}  // namespace engine
