#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/System.h"

namespace engine {

class Behaviour;
class Engine;

/// Calls that come due after seconds of real time (the frames' own lengths, before the time
/// scale), so they run while game time is stopped: retries of outside services, which wait for
/// the world, not for the game. Each call belongs to a component and is dropped unrun once that
/// component is gone; it runs as a step of that component (an error is logged and ends only the
/// call). Calls run at the start of a frame, in the order they come due.
class RealTimer : public System {
  public:
    explicit RealTimer(Engine& engine) : engine_(engine) {}

    /// The engine's timer; throws std::logic_error when it is not installed.
    static RealTimer& of(Engine& engine);

    void after(Behaviour& owner, double seconds, std::function<void()> call);
    /// Drops the owner's pending calls.
    void cancel(const Behaviour& owner);
    size_t pending() const { return calls_.size(); }
    /// Real seconds counted so far (the frames' own lengths, before the time scale).
    double now() const { return clock_; }

    void beginFrame() override;

  private:
    struct Call {
        double due;
        Ref<Behaviour> owner;
        std::function<void()> run;
    };

    Engine& engine_;
    double clock_ = 0;
    std::vector<Call> calls_;
};

}  // namespace engine
