/*
 * Keeps one-shot calls in a list and, each frame, takes out and runs those that have come due on
 * its own clock.
 */
#include "platform/services/RealTimer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"

namespace engine {

RealTimer& RealTimer::of(Engine& engine) {
    auto* timer = engine.system<RealTimer>();
    if (!timer) throw std::logic_error("the real-time timer is not installed");
    return *timer;
}

void RealTimer::after(Behaviour& owner, double seconds, std::function<void()> call) {
    calls_.push_back({clock_ + seconds, owner, std::move(call)});
}

void RealTimer::cancel(const Behaviour& owner) {
    std::erase_if(calls_, [&](const Call& call) { return call.owner.get() == &owner; });
}

void RealTimer::beginFrame() {
    clock_ += engine_.time().unscaledDeltaTime;
    // Due calls leave calls_ before any of them runs, since a call may use after() and grow the
    // vector.
    std::vector<Call> due;
    for (auto it = calls_.begin(); it != calls_.end();) {
        if (it->due <= clock_ + 1e-9) {
            due.push_back(std::move(*it));
            it = calls_.erase(it);
        } else {
            ++it;
        }
    }
    // The sort is stable, so calls due at the same moment run in the order they were added.
    std::stable_sort(due.begin(), due.end(),
                     [](const Call& a, const Call& b) { return a.due < b.due; });
    for (Call& call : due)
        if (Behaviour* owner = call.owner.get())
            engine_.guarded(*owner, "real-time call", [&] { call.run(); });
}

}  // namespace engine
