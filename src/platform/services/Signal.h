#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Keeps one handler of a Signal attached; dropping it (or calling reset) detaches the handler,
/// so a component that owns its subscriptions is never called after it is gone.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> attached) : attached_(std::move(attached)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        reset();
        attached_ = std::move(other.attached_);
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (attached_) *attached_ = false;
        attached_.reset();
    }
    explicit operator bool() const { return attached_ && *attached_; }

  private:
    std::shared_ptr<bool> attached_;
};

/// An event with any number of handlers, run in the order they were attached, on the thread that
/// emits it (the engine's main thread for every service). A handler attached or detached while
/// the event runs takes effect from the next emit.
template <class... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    /// Attaches handler for as long as the returned subscription is kept.
    [[nodiscard]] Subscription subscribe(Handler handler) {
        auto attached = std::make_shared<bool>(true);
        slots_.push_back({attached, std::move(handler)});
        return Subscription(attached);
    }

    /// Attaches handler for the life of the signal: for handlers that hold nothing that can go
    /// away before it (a one-off advert showing itself once it has loaded).
    void subscribeForever(Handler handler) {
        slots_.push_back({std::make_shared<bool>(true), std::move(handler)});
    }

    void emit(Args... args) {
        std::erase_if(slots_, [](const Slot& slot) { return !*slot.attached; });
        const std::vector<Slot> running = slots_;
        for (const Slot& slot : running)
            if (*slot.attached) slot.handler(args...);
    }

    /// Handlers still attached.
    size_t handlerCount() const {
        size_t count = 0;
        for (const Slot& slot : slots_) count += *slot.attached ? 1 : 0;
        return count;
    }

  private:
    struct Slot {
        std::shared_ptr<bool> attached;
        Handler handler;
    };
    std::vector<Slot> slots_;
};

}  // namespace engine
