#pragma once
#include <string>
#include <type_traits>
#include <variant>

#include "platform/core/Ref.h"

namespace engine {

class GameObject;

/// The optional single argument of a call by name (a delayed call, a message, a button
/// binding). Empty means "no argument": an operation that takes a parameter then receives its
/// default value (an empty handle, 0, false, ""), and an operation without parameters ignores
/// whatever it is given.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;

/// Converts an argument to an operation's parameter type; a value of another kind gives the
/// parameter's default, numbers convert between int and float.
template <class T>
T argumentAs(const Argument& argument) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Plain, bool>) {
        if (auto* b = std::get_if<bool>(&argument)) return *b;
        return false;
    } else if constexpr (std::is_enum_v<Plain>) {
        return static_cast<Plain>(argumentAs<int>(argument));
    } else if constexpr (std::is_integral_v<Plain> || std::is_floating_point_v<Plain>) {
        if (auto* i = std::get_if<int>(&argument)) return static_cast<Plain>(*i);
        if (auto* f = std::get_if<float>(&argument)) return static_cast<Plain>(*f);
        return Plain{};
    } else if constexpr (std::is_same_v<Plain, std::string>) {
        if (auto* s = std::get_if<std::string>(&argument)) return *s;
        return {};
    } else {
        static_assert(std::is_same_v<Plain, Ref<GameObject>>,
                      "operations by name take bool, numbers, enums, strings or a scene object");
        if (auto* r = std::get_if<Ref<GameObject>>(&argument)) return *r;
        return {};
    }
}

}  // namespace engine
