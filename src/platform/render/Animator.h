#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/Rect.h"

namespace engine {

class SpriteRenderer;

/// Plays the states of an AnimatorController on its object: shows the state's frames on the
/// object's SpriteRenderer, moves the object by the state's offsets and shows the children the
/// state names. Parameters set by code
/// are read by the rules once per frame, after every component's frame step (so a value set in
/// onFrame shows in the same frame). A disabled animator holds its current frame and offset.
/// Far out of the main camera's view an animator keeps its time, rules and offsets going but
/// does not touch its renderer's sprite; the right frame is shown as soon as it comes near.
///
/// Setting a parameter the controller does not declare, or playing an unknown state, logs one
/// line ("Animator on 'OBJECT': no parameter 'NAME'") and changes nothing.
///
/// Scene data: {"controller": {...} or "NAME", "speed": 1}.
class Animator : public Behaviour {
  public:
    void setInteger(std::string_view name, int value);
    void setBool(std::string_view name, bool value);
    /// Sets a trigger; it stays set until a rule uses it (or resetTrigger).
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    int integer(std::string_view name) const;
    bool boolean(std::string_view name) const;

    /// Starts a state from its beginning now, whatever the rules say.
    void play(std::string_view state);
    /// The current state's name ("" before the controller has a state).
    const std::string& currentState() const;
    /// Seconds since the current state started.
    float stateTime() const { return stateTime_; }
    /// Whether a once state has shown its last frame (always false for a looping state).
    bool stateEnded() const;

    /// Playback rate; 1 is the states' own rate.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    const AnimatorController& controller() const { return controller_; }
    void setController(AnimatorController controller);

    /// Advances by deltaTime seconds of game time: applies the rules, then shows the offset and,
    /// when the object stands inside `near` (world units; everywhere when null), the frame of
    /// the current state. Called by the render system once per frame.
    void advance(float deltaTime, const Rect* near = nullptr);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    static void describe(Describer<Animator>& d);

  private:
    int parameterIndex(std::string_view name) const;
    int requireParameter(std::string_view name) const;
    void enter(int state);
    void applyRules();
    bool holds(const AnimatorRule& rule) const;
    bool holds(const AnimatorCondition& condition) const;
    void consumeTriggers(const AnimatorRule& rule);
    void showFrame();
    void applyOffset();
    void showChildren();
    Vec3 offsetAt(const AnimatorState& state, float time) const;
    /// The SpriteRenderer on the object, looked up until there is one (components of an
    /// object live as long as it does).
    SpriteRenderer* renderer();

    AnimatorController controller_;
    float speed_ = 1;
    std::vector<int> values_;
    int state_ = -1;
    float stateTime_ = 0;
    Vec3 appliedOffset_;
    SpriteRenderer* renderer_ = nullptr;
};

}  // namespace engine
