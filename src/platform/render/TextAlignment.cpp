/*
 * Turns an alignment name from scene data into its horizontal and vertical parts by searching a
 * fixed table, and reports a value that matches nothing through the load context.
 */
#include "platform/render/TextAlignment.h"

#include <array>
#include <string_view>

namespace engine {

void FieldCodec<TextAlignment>::read(const nlohmann::json& j, LoadContext& c, TextAlignment& out) {
    using H = TextAlignment::Horizontal;
    using V = TextAlignment::Vertical;
    struct Named {
        std::string_view name;
        TextAlignment alignment;
    };
    static constexpr std::array<Named, 9> names{{
        {"upperLeft", {H::Left, V::Top}},
        {"upperCenter", {H::Center, V::Top}},
        {"upperRight", {H::Right, V::Top}},
        {"middleLeft", {H::Left, V::Middle}},
        {"middleCenter", {H::Center, V::Middle}},
        {"middleRight", {H::Right, V::Middle}},
        {"lowerLeft", {H::Left, V::Bottom}},
        {"lowerCenter", {H::Center, V::Bottom}},
        {"lowerRight", {H::Right, V::Bottom}},
    }};
    // The type is tested first because get would throw on a non-string; such a value reaches fail,
    // just like an unknown name.
    if (j.is_string())
        for (const Named& n : names)
            if (n.name == j.get<std::string>()) {
                out = n.alignment;
                return;
            }
    c.fail("expected an alignment such as \"middleCenter\" or \"upperLeft\"");
}

}  // namespace engine
