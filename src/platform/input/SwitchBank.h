#pragma once
#include <cstddef>
#include <vector>

namespace engine {

/// A row of on/off inputs (keys, buttons) read frame by frame. Changes arrive at any time;
/// latch() at the start of a frame fixes what the frame sees: held now, went down, went up. A
/// press and release between two frames still shows as down in the next frame (and up in the
/// one after).
class SwitchBank {
  public:
    explicit SwitchBank(std::size_t count = 0) : state_(count) {}

    void resize(std::size_t count) { state_.resize(count); }
    std::size_t size() const { return state_.size(); }
    /// Records a change of switch i; out of range is ignored.
    void set(std::size_t i, bool on);
    void latch();

    bool held(std::size_t i) const { return i < state_.size() && state_[i].heldInFrame; }
    bool down(std::size_t i) const { return i < state_.size() && state_[i].downInFrame; }
    bool up(std::size_t i) const { return i < state_.size() && state_[i].upInFrame; }
    /// The live state, before the next latch.
    bool isOn(std::size_t i) const { return i < state_.size() && state_[i].on; }

  private:
    struct Switch {
        bool on = false;
        bool wentDown = false, wentUp = false;  // since the last latch
        bool pendingUp = false;                 // released before its press was seen
        bool heldInFrame = false, downInFrame = false, upInFrame = false;
    };
    std::vector<Switch> state_;
};

}  // namespace engine
