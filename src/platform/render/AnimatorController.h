#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/core/Vec.h"
#include "platform/render/Sprite.h"

namespace engine {

/// A parameter an animator's rules read: a whole number, a switch, or a trigger (a switch that
/// the rule which uses it clears).
struct AnimatorParameter {
    enum class Kind { Integer, Bool, Trigger };
    std::string name;
    Kind kind = Kind::Integer;
    int initial = 0;  ///< the starting value; for a switch 0 or 1
};

/// One test of a rule: parameter `op` value.
struct AnimatorCondition {
    enum class Op { Equals, NotEquals, Greater, Less, IsTrue, IsFalse, Triggered };
    std::string parameter;
    Op op = Op::Equals;
    int value = 0;
};

/// A position offset reached at a time into a state; the animator moves its object by the
/// offset interpolated between keyframes (a camera shake is such a state).
struct AnimatorKeyframe {
    float time = 0;  ///< seconds from the state's start
    Vec3 offset;     ///< world units, added to the object's local position
};

/// A state: sprite frames shown at a rate, looping or once, and optional keyframed offsets.
/// A state without frames leaves the sprite as it is.
struct AnimatorState {
    std::string name;
    std::vector<Sprite> frames;
    float fps = 10;
    bool loop = true;
    std::vector<AnimatorKeyframe> offsets;
    /// Children of the animator's object (by name) that are active while this state plays.
    /// Every child that some state names is inactive while the others play: the panels of a
    /// dialogue, one per speaker, are states that show one child each.
    std::vector<std::string> show;

    /// Seconds one pass through the frames (or the offsets, whichever is longer) lasts.
    float length() const;
};

/// A rule: when every condition holds (and, with afterEnd, the current state has played to its
/// end), go from `from` ("*": any state) to `to`. Rules are tried in order; the first that
/// fires wins. A rule from "*" never restarts the state it leads to.
struct AnimatorRule {
    std::string from = "*";
    std::string to;
    std::vector<AnimatorCondition> when;
    bool afterEnd = false;
};

/// The states and rules of an animator, as scene data gives them:
///
///     {"parameters": {"State": 0, "isIdle": false, "shake": "trigger"},
///      "states": [{"name": "run", "animation": "Hero/Cat:run"},
///                 {"name": "hurt", "frames": ["Hero/Cat:hurt_0", "Hero/Cat:hurt_1"],
///                  "fps": 8, "loop": false},
///                 {"name": "shake", "offsets": [[0, 0, 0], [0.05, 0.2, -0.1], [0.1, 0, 0]]}],
///      "rules": [{"from": "*", "to": "run", "when": [{"parameter": "State", "equals": 1}]},
///                {"from": "hurt", "to": "idle", "afterEnd": true},
///                {"to": "shake", "when": [{"trigger": "shake"}]}],
///      "start": "idle"}
///
/// "animation" takes a sheet's animation (its frames, fps and loop; "fps" and "loop" given
/// beside it override them). Offsets are [time, x, y] or [time, x, y, z]. Conditions:
/// {"parameter", one of "equals" | "notEquals" | "greater" | "less" | "is" (true/false)} or
/// {"trigger": NAME}. "start" defaults to the first state. A string instead of the object
/// names a file animators/NAME.json of the same form.
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorRule> rules;
    std::string start;

    /// The index of the state of this name, or -1.
    int stateIndex(std::string_view name) const;
};

template <>
struct FieldCodec<AnimatorController> {
    static void read(const nlohmann::json& j, LoadContext& c, AnimatorController& out);
};

/// Named by a string in scene data.
template <>
struct FieldTypeOf<AnimatorController> {
    static constexpr FieldType value{FieldKind::String};
};

}  // namespace engine
