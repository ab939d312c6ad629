#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Argument.h"
#include "platform/core/Routine.h"

namespace engine {

class Behaviour;
class Engine;

/// Delayed and repeating calls by name, and timed routines, all on game time. Owned by the
/// Engine and advanced once per frame after the frame steps. A call or routine step that comes
/// due runs at most once per frame; anything scheduled while the scheduler runs waits for the
/// next frame at the earliest. Entries of a destroyed component are dropped unrun.
class Scheduler {
  public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Schedules target's operation op after delay seconds; with every > 0 it then repeats at
    /// that interval until cancelled or the target is gone.
    void invoke(Behaviour& target, std::string op, double delay, double every, Argument argument);
    /// Cancels target's pending calls, all of them (op == nullptr) or those named *op.
    void cancel(const Behaviour& target, const std::string_view* op);
    bool isInvoking(const Behaviour& target, std::string_view op) const;
    /// Pending delayed and repeating calls.
    size_t pendingCalls() const;

    /// Takes ownership of a routine and runs its first step now.
    void start(Behaviour& owner, Routine routine);
    /// Ends every routine of owner (its object was deactivated or it asked to).
    void stopRoutines(const Behaviour& owner);
    size_t runningRoutines() const;

    /// Runs every call and routine step due at the current game time.
    void update();

    /// Game time now (for awaiters).
    double now() const;

  private:
    struct Call {
        double due;
        std::uint64_t order;
        Behaviour* target;
        std::shared_ptr<Lifetime> life;
        std::string op;
        double every;
        Argument argument;
        bool cancelled = false;
    };
    struct Running {
        Routine::Handle handle;
        Behaviour* owner;
        std::shared_ptr<Lifetime> life;
        std::uint64_t order;
        bool stopped = false;  // destroyed at the next sweep, never while it runs
    };

    void runCall(Call& call);
    /// Resumes a routine; returns false once it has finished (or failed) and was destroyed.
    bool resume(Running& routine);
    /// Destroys stopped and finished routines; only between steps.
    void sweep();
    static bool later(const Call& a, const Call& b);

    Engine& engine_;
    std::vector<Call> calls_;                         // a min-heap on (due, order)
    std::vector<std::unique_ptr<Running>> routines_;  // stable addresses while steps run
    std::uint64_t nextOrder_ = 0;
    Call* current_ = nullptr;  // the call running now, so that it can cancel itself
};

}  // namespace engine
