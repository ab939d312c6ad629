#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Argument.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;

/// A click listener given in scene data: run `operation` of the component of class `className`
/// on the object `target`, with an optional argument.
///
/// Scene data: {"target": "Path/To/Object", "class": "GameCtrl", "operation": "ShowPausePanel",
/// "argument": true | 3 | 0.5 | "text"}. The class must be registered and have the operation,
/// and the object must exist, or the scene is refused; whether the object has such a component
/// is checked at the click (a missing one ends that listener with a logged error).
struct ClickBinding {
    Ref<GameObject> target;
    std::string className;
    std::string operation;
    Argument argument;

    /// Runs the operation now; throws MissingReference when the target or its component is gone.
    void run() const;
};

template <>
struct FieldCodec<ClickBinding> {
    static void read(const nlohmann::json& j, LoadContext& c, ClickBinding& out);
};

}  // namespace engine
