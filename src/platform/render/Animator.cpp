/*
 * Steps a controller's state machine on game time and turns the current state into a sprite, a
 * position offset and a set of active children. While enabled, the animator is registered with the
 * render system, whose calls to advance move the clock, test the rules and then update offset and
 * frame. Every change of state, by rule, by play or by a new controller, goes through enter, which
 * restarts the clock. Parameter values sit in a vector parallel to the controller's parameters, so
 * setController has to fill it before values are set or read.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

namespace {
const std::string noState;
}

void Animator::setController(AnimatorController controller) {
    controller_ = std::move(controller);
    values_.clear();
    for (const auto& p : controller_.parameters) values_.push_back(p.initial);
    state_ = -1;
    // When the start name matches no state this enters -1: frame and children stay as they are,
    // and advance does nothing until a state is played.
    enter(controller_.stateIndex(controller_.start));
}

void Animator::onCreate() {
    // Passing the controller through the by-value parameter sets up values and start state for one
    // that was loaded straight into the field.
    setController(std::move(controller_));
}

void Animator::onEnable() {
    if (auto* system = engine().system<RenderSystem>()) system->add(*this);
}

void Animator::onDisable() {
    if (auto* system = engine().system<RenderSystem>()) system->remove(*this);
}

int Animator::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < controller_.parameters.size(); ++i)
        if (controller_.parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int Animator::requireParameter(std::string_view name) const {
    const int index = parameterIndex(name);
    if (index < 0)
        log("Animator on '" + gameObject().name() + "': no parameter '" + std::string(name) + "'");
    return index;
}

void Animator::setInteger(std::string_view name, int value) {
    if (int i = requireParameter(name); i >= 0) values_[i] = value;
}

void Animator::setBool(std::string_view name, bool value) {
    if (int i = requireParameter(name); i >= 0) values_[i] = value ? 1 : 0;
}

void Animator::setTrigger(std::string_view name) {
    setBool(name, true);
}
void Animator::resetTrigger(std::string_view name) {
    setBool(name, false);
}

// An undeclared parameter reads as 0 without a log line, unlike in the setters.
int Animator::integer(std::string_view name) const {
    const int i = parameterIndex(name);
    return i < 0 ? 0 : values_[i];
}

bool Animator::boolean(std::string_view name) const {
    return integer(name) != 0;
}

void Animator::play(std::string_view state) {
    const int index = controller_.stateIndex(state);
    if (index < 0) {
        log("Animator on '" + gameObject().name() + "': no state '" + std::string(state) + "'");
        return;
    }
    enter(index);
}

const std::string& Animator::currentState() const {
    return state_ < 0 ? noState : controller_.states[state_].name;
}

bool Animator::stateEnded() const {
    if (state_ < 0) return false;
    const AnimatorState& s = controller_.states[state_];
    return !s.loop && stateTime_ >= s.length();
}

void Animator::advance(float deltaTime, const Rect* near) {
    if (state_ < 0) return;
    // Time moves before the rules, so an afterEnd rule sees a state that ends in this frame. The
    // offset follows, so the position tested against near already includes it.
    stateTime_ += deltaTime * speed_;
    applyRules();
    applyOffset();
    if (renderer() && (!near || near->contains(transform().position().xy()))) showFrame();
}

SpriteRenderer* Animator::renderer() {
    if (!renderer_) renderer_ = gameObject().getComponent<SpriteRenderer>();
    return renderer_;
}

void Animator::enter(int state) {
    state_ = state;
    stateTime_ = 0;
    showFrame();
    applyOffset();
    showChildren();
}

void Animator::showChildren() {
    if (state_ < 0) return;
    const std::vector<std::string>& shown = controller_.states[state_].show;
    // Walks the names of all states, not just the current one, so children shown by the previous
    // state are switched off. Children that no state names are left alone.
    for (const AnimatorState& s : controller_.states)
        for (const std::string& name : s.show) {
            Transform* child = transform().findChild(name);
            if (!child) {
                log("Animator on '" + gameObject().name() + "': no child '" + name + "'");
                continue;
            }
            child->gameObject().setActive(std::find(shown.begin(), shown.end(), name) !=
                                          shown.end());
        }
}

void Animator::applyRules() {
    for (const AnimatorRule& rule : controller_.rules)
        if (holds(rule)) {
            // Only the rule that fires clears its triggers; those of rules that fail stay set for
            // later frames. Returning after enter limits a frame to one transition.
            consumeTriggers(rule);
            enter(controller_.stateIndex(rule.to));
            return;
        }
}

bool Animator::holds(const AnimatorRule& rule) const {
    const std::string& current = currentState();
    // A "*" rule to "run" is refused while "run" plays, but a rule from "run" to "run" passes and
    // restarts it.
    if (rule.from == "*" ? rule.to == current : rule.from != current) return false;
    if (rule.afterEnd && !stateEnded()) return false;
    for (const auto& condition : rule.when)
        if (!holds(condition)) return false;
    return true;
}

bool Animator::holds(const AnimatorCondition& condition) const {
    using Op = AnimatorCondition::Op;
    const int value = integer(condition.parameter);
    switch (condition.op) {
        case Op::Equals:
            return value == condition.value;
        case Op::NotEquals:
            return value != condition.value;
        case Op::Greater:
            return value > condition.value;
        case Op::Less:
            return value < condition.value;
        case Op::IsTrue:
        case Op::Triggered:
            return value != 0;
        case Op::IsFalse:
            return value == 0;
    }
    return false;
}

// Needs a rule that has just held: a Triggered condition holds only on a nonzero value, so its
// parameter is declared and the index is never -1.
void Animator::consumeTriggers(const AnimatorRule& rule) {
    for (const auto& condition : rule.when)
        if (condition.op == AnimatorCondition::Op::Triggered)
            values_[parameterIndex(condition.parameter)] = 0;
}

void Animator::showFrame() {
    if (state_ < 0) return;
    const AnimatorState& s = controller_.states[state_];
    if (s.frames.empty()) return;
    SpriteRenderer* shown = renderer();
    if (!shown) return;
    const int count = static_cast<int>(s.frames.size());
    // The tolerance keeps summed frame times (0.02 × 5 = 0.0999…) on the frame they mean.
    const int step = static_cast<int>(std::floor(stateTime_ * s.fps + 1e-3f));
    // With 4 frames, step 5 shows frame 1 when looping and stays on frame 3 otherwise.
    const Sprite& frame = s.frames[s.loop ? step % count : std::min(step, count - 1)];
    if (!(shown->sprite() == frame)) shown->setSprite(frame);
}

Vec3 Animator::offsetAt(const AnimatorState& state, float time) const {
    const auto& keys = state.offsets;
    if (keys.empty()) return {};
    const float length = state.length();
    if (state.loop && length > 0) time = std::fmod(time, length);
    if (time <= keys.front().time) return keys.front().offset;
    for (size_t i = 1; i < keys.size(); ++i)
        if (time < keys[i].time) {
            // Here keys[i - 1].time <= time < keys[i].time, so the span is above zero even when
            // keys share a time. Between x 0 at 0 s and x 0.2 at 0.05 s, time 0.025 gives 0.1.
            const float span = keys[i].time - keys[i - 1].time;
            return lerp(keys[i - 1].offset, keys[i].offset, (time - keys[i - 1].time) / span);
        }
    return keys.back().offset;
}

void Animator::applyOffset() {
    const Vec3 offset = state_ < 0 ? Vec3{} : offsetAt(controller_.states[state_], stateTime_);
    if (offset == appliedOffset_) return;
    Transform& t = transform();
    // Adds only the change since the last applied offset, so movement by other code is kept: going
    // from 0.2 to 0.05 shifts the object by -0.15.
    t.setLocalPosition(t.localPosition() + (offset - appliedOffset_));
    appliedOffset_ = offset;
}

void Animator::describe(Describer<Animator>& d) {
    d.field("controller", &Animator::controller_).field("speed", &Animator::speed_);
}

}  // namespace engine
