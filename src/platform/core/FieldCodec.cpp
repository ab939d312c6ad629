/*
 * Turns JSON values into float arrays, colours, object references and layer masks for scene
 * fields. Each reader checks the value's shape first and reports a mismatch through
 * LoadContext::fail, which must not return, because the code after a check relies on it. Paths and
 * layer names are looked up through the same context.
 */
#include "platform/core/FieldCodec.h"

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {

// Writes through out as an array, so callers passing a first member need the rest contiguous, with
// room for maxCount floats.
void readFloats(const nlohmann::json& j, LoadContext& c, float* out, int minCount, int maxCount) {
    const auto expected = "expected an array of " + std::to_string(minCount) +
                          (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) +
                          " numbers";
    if (!j.is_array() || static_cast<int>(j.size()) < minCount ||
        static_cast<int>(j.size()) > maxCount)
        c.fail(expected);
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) c.fail(expected);
        FieldScope scope(c, i);
        out[i] = checkedNumber<float>(j[i], c);
    }
}

void FieldCodec<Color>::read(const nlohmann::json& j, LoadContext& c, Color& out) {
    if (j.is_string()) {
        const std::string text = j.get<std::string>();
        const bool wellFormed =
            (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!wellFormed) c.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        // For "#ff8000", channel(1) parses "ff" to 1.0 and channel(3) parses "80" to 128 / 255,
        // about 0.502.
        auto channel = [&](size_t at) {
            return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) /
                   255.0f;
        };
        out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    // Reset first, so three numbers leave alpha at Color's default, not the field's earlier value.
    out = {};
    readFloats(j, c, &out.r, 3, 4);
}

GameObject* resolveReferencedObject(const nlohmann::json& j, LoadContext& c) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) c.fail("expected the path of an object, or null");
    GameObject* object = c.resolve(j.get<std::string>());
    // A path the context leaves open yields null without failing, so callers must handle null.
    if (!object && !c.leavesOpen(j.get<std::string>()))
        c.fail("no object at path '" + j.get<std::string>() + "'");
    return object;
}

void FieldCodec<Ref<GameObject>>::read(const nlohmann::json& j, LoadContext& c,
                                       Ref<GameObject>& out) {
    out = resolveReferencedObject(j, c);
}

void FieldCodec<LayerMask>::read(const nlohmann::json& j, LoadContext& c, LayerMask& out) {
    if (j.is_number_integer()) {
        out.bits = checkedNumber<std::uint32_t>(j, c);
        return;
    }
    if (!j.is_array()) c.fail("expected a list of layer names");
    out.bits = 0;
    for (const auto& name : j) {
        // A non-string entry becomes -1 and fails like an unknown name.
        const int layer =
            name.is_string() ? c.engine().layers().indexOf(name.get<std::string>()) : -1;
        if (layer < 0) c.fail("unknown layer " + name.dump());
        // Layers 0 and 3 give 1 | 8 = 9; repeated names change nothing.
        out.bits |= 1u << layer;
    }
}

}  // namespace engine
