#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class Scheduler;

/// A timed routine: a C++20 coroutine that runs in steps separated by waits on game time.
///
///     engine::Routine GameCtrl::PauseBeforeReload(Ref<GameObject> player) {
///         co_await wait(1.5f);
///         PlayerDied(player);
///     }
///
/// A Routine does nothing until handed to Behaviour::startRoutine, which runs its first step at
/// once and owns it from then on. It ends when its body returns, when a step throws (the error is
/// logged), when its component's object is destroyed or deactivated, or when stopped.
class Routine {
  public:
    struct promise_type {
        double wakeAt = 0;  ///< game time at which the next step is due
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// What `co_await wait(seconds)` suspends on: the routine's next step runs once that much game
/// time has passed (at the earliest in the next frame, also for 0 seconds).
struct WaitSeconds {
    double seconds;
    Scheduler* scheduler;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
