/*
 * Runs named operations and coroutine routines once the game clock reaches their due time. invoke
 * puts calls in a heap; start runs a routine's first step at once and keeps the routine in a list;
 * update runs the due calls first, then resumes the due routines. Both kinds draw numbers from one
 * counter, which tells update what was added during its own pass. Cancelling and stopping only set
 * flags, and update drops the flagged entries later, between steps.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace {
constexpr double dueTolerance = 1e-7;  // absorbs the rounding of summed frame times
}

void WaitSeconds::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wakeAt = scheduler->now() + seconds;
}

Scheduler::~Scheduler() {
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
}

double Scheduler::now() const {
    return engine_.time().time;
}

// The standard heap keeps its greatest element in front, so the comparison is reversed: a call due
// at 1.0 comes out before one due at 2.0, and equal times run in the order of their numbers.
bool Scheduler::later(const Call& a, const Call& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

void Scheduler::invoke(Behaviour& target, std::string op, double delay, double every,
                       Argument argument) {
    // A negative delay counts as zero. The shared lifetime lets update see that the target is gone
    // without touching the target pointer.
    calls_.push_back({now() + std::max(0.0, delay), nextOrder_++, &target, target.lifetime(),
                      std::move(op), every, std::move(argument)});
    std::push_heap(calls_.begin(), calls_.end(), later);
}

void Scheduler::cancel(const Behaviour& target, const std::string_view* op) {
    auto matches = [&](const Call& c) { return c.target == &target && (!op || c.op == *op); };
    // Entries are only marked, because taking one out of the middle would break the heap order;
    // update discards them when they come due.
    for (Call& c : calls_)
        if (matches(c)) c.cancelled = true;
    // The running call has already been popped from calls_, so a repeating call that cancels
    // itself is reached only through current_.
    if (current_ && matches(*current_)) current_->cancelled = true;
}

bool Scheduler::isInvoking(const Behaviour& target, std::string_view op) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.target == &target && c.op == op;
    });
}

size_t Scheduler::pendingCalls() const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled; }));
}

void Scheduler::runCall(Call& call) {
    Behaviour& target = *call.target;
    if (!target.classInfo().findOperation(call.op)) {
        engine_.log().write("Delayed call of '" + call.op + "' dropped: " + target.className() +
                            " on '" + target.gameObject().name() + "' has no such operation");
        // Keeps update from scheduling a repeating call again, which would log the same message at
        // every interval.
        call.cancelled = true;
        return;
    }
    engine_.guarded(target, call.op.c_str(), [&] { target.call(call.op, call.argument); });
}

void Scheduler::start(Behaviour& owner, Routine routine) {
    auto running = std::make_unique<Running>(
        Running{routine.release(), &owner, owner.lifetime(), nextOrder_++});
    if (!running->handle) return;
    Running& r = *running;
    routines_.push_back(std::move(running));
    resume(r);
}

void Scheduler::stopRoutines(const Behaviour& owner) {
    for (auto& r : routines_)
        if (r->owner == &owner) r->stopped = true;
}

size_t Scheduler::runningRoutines() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& r) {
        return !r->stopped && r->handle && r->life->alive;
    }));
}

void Scheduler::sweep() {
    std::erase_if(routines_, [](const std::unique_ptr<Running>& r) {
        if (r->handle && !r->stopped && r->life->alive) return false;
        if (r->handle) r->handle.destroy();
        return true;
    });
}

bool Scheduler::resume(Running& routine) {
    engine_.guarded(*routine.owner, "routine", [&] { routine.handle.resume(); });
    auto& promise = routine.handle.promise();
    if (promise.error) {
        try {
            // An exception_ptr can be inspected only by rethrowing it, so this is how the message
            // is obtained for the log.
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            engine_.logError(*routine.owner, "routine", e.what());
        } catch (...) {
            engine_.logError(*routine.owner, "routine", "unknown error");
        }
    }
    if (!routine.handle.done()) return true;
    routine.handle.destroy();
    routine.handle = {};
    return false;
}

void Scheduler::update() {
    // Ten frames of 0.1 can sum to 0.9999999999999999; without the tolerance a call due at 1.0
    // would slip to the next frame.
    const double time = now() + dueTolerance;
    const std::uint64_t boundary = nextOrder_;
    sweep();
    std::vector<Call> deferred;
    while (!calls_.empty() && calls_.front().due <= time) {
        std::pop_heap(calls_.begin(), calls_.end(), later);
        Call call = std::move(calls_.back());
        calls_.pop_back();
        if (call.cancelled || !call.life->alive) continue;
        // Numbers from boundary on were given out during this pass. Such a call is set aside until
        // the loop ends, so that a call scheduling itself with no delay cannot keep the loop
        // going.
        if (call.order >= boundary) {
            deferred.push_back(std::move(call));
            continue;
        }
        current_ = &call;
        runCall(call);
        current_ = nullptr;
        if (call.every > 0 && !call.cancelled && call.life->alive) {
            // Counts from the due time and not from now, so repeats do not drift: due at 1.0 with
            // an interval of 0.5 and run at 1.02, the call is next due at 1.5.
            call.due += call.every;
            call.order = nextOrder_++;
            deferred.push_back(std::move(call));
        }
    }
    for (Call& c : deferred) {
        calls_.push_back(std::move(c));
        std::push_heap(calls_.begin(), calls_.end(), later);
    }

    // Routines started during this pass already ran their first step; they wait for the next.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        Running& r = *routines_[i];
        if (r.stopped || !r.handle || !r.life->alive || r.order >= boundary ||
            r.handle.promise().wakeAt > time)
            continue;
        r.order = nextOrder_++;
        resume(r);
    }
    sweep();
}

}  // namespace engine
