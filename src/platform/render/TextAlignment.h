#pragma once
#include <nlohmann/json.hpp>

#include "platform/core/FieldCodec.h"

namespace engine {

/// Where a block of text sits in its box: horizontally and vertically.
struct TextAlignment {
    enum class Horizontal { Left, Center, Right };
    enum class Vertical { Top, Middle, Bottom };
    Horizontal horizontal = Horizontal::Center;
    Vertical vertical = Vertical::Middle;
};

/// Scene data: "upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter",
/// "middleRight", "lowerLeft", "lowerCenter" or "lowerRight".
template <>
struct FieldCodec<TextAlignment> {
    static void read(const nlohmann::json& j, LoadContext& c, TextAlignment& out);
};

/// Named by a string in scene data.
template <>
struct FieldTypeOf<TextAlignment> {
    static constexpr FieldType value{FieldKind::String};
};

}  // namespace engine
