#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/LoadContext.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

namespace engine {

class GameObject;
class Behaviour;

/// Reads one field value of type T from scene data. Specialised per type; subsystems of the
/// engine add their own asset types (sprites, clips) the same way. A value of the wrong kind
/// ends the load through LoadContext::fail.
template <class T, class Enable = void>
struct FieldCodec;

/// The kind of value a field takes, as tools outside the engine (the map editor's project file,
/// the map loader) see it. Assets named by a string (sprites, clips, templates) are strings.
enum class FieldKind { Bool, Int, Float, String, Color, Object, Vector, List, Record, Other };

/// A field's kind; for a list, also the kind of its elements.
struct FieldType {
    FieldKind kind = FieldKind::Other;
    FieldKind element = FieldKind::Other;
};

/// The FieldType of a member type; specialised beside the codecs of the engine's own types.
template <class T, class Enable = void>
struct FieldTypeOf {
    static constexpr FieldType value{};
};

/// The named data fields of a component class or a plain record, as scene data sets them.
template <class T>
class Fields {
  public:
    using Loader = std::function<void(T&, const nlohmann::json&, LoadContext&)>;

    template <class M>
    Fields& field(std::string name, M T::*member) {
        add(
            std::move(name),
            [member](T& target, const nlohmann::json& j, LoadContext& context) {
                FieldCodec<M>::read(j, context, target.*member);
            },
            FieldTypeOf<M>::value);
        return *this;
    }
    void add(std::string name, Loader loader, FieldType type) {
        types_[name] = type;
        loaders_[std::move(name)] = std::move(loader);
    }
    bool has(std::string_view name) const { return loaders_.contains(std::string(name)); }
    /// The kind of a field, or nothing for a name the class does not have.
    std::optional<FieldType> typeOf(std::string_view name) const {
        auto it = types_.find(std::string(name));
        return it == types_.end() ? std::nullopt : std::optional<FieldType>(it->second);
    }
    /// Every field with its kind, sorted by name.
    const std::map<std::string, FieldType>& types() const { return types_; }

    /// Sets the fields named by the keys of a JSON object; an unknown key fails the load.
    void load(T& target, const nlohmann::json& object, LoadContext& context) const {
        if (!object.is_object()) context.fail("expected an object of fields");
        for (const auto& [key, value] : object.items()) {
            FieldScope scope(context, key);
            auto it = loaders_.find(key);
            if (it == loaders_.end()) context.fail("unknown field");
            it->second(target, value, context);
        }
    }

  private:
    std::map<std::string, Loader> loaders_;
    std::map<std::string, FieldType> types_;
};

template <>
struct FieldCodec<bool> {
    static void read(const nlohmann::json& j, LoadContext& c, bool& out) {
        if (!j.is_boolean()) c.fail("expected true or false");
        out = j.get<bool>();
    }
};

/// The one check of every number that scene data gives: a number of the right kind (a whole
/// number for integers) that is finite and fits T. Anything else fails the load, naming the value
/// and the range ("1e+39 does not fit a float", "4294967296 does not fit -2147483648 to
/// 2147483647"), so that no float overflow, NaN or wrapped integer reaches a component.
template <class T>
T checkedNumber(const nlohmann::json& j, LoadContext& c) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) c.fail("expected a whole number");
        const bool fits = j.is_number_unsigned() ? std::in_range<T>(j.get<std::uint64_t>())
                                                 : std::in_range<T>(j.get<std::int64_t>());
        if (!fits)
            c.fail(j.dump() + " does not fit " + std::to_string(Limits::min()) + " to " +
                   std::to_string(Limits::max()));
        return j.get<T>();
    } else {
        if (!j.is_number()) c.fail("expected a number");
        const double value = j.get<double>();
        if (!std::isfinite(value)) c.fail("expected a finite number");
        if (std::fabs(value) > static_cast<double>(Limits::max()))
            c.fail(j.dump() + " does not fit a " + (sizeof(T) == 4 ? "float" : "double"));
        return static_cast<T>(value);
    }
}

/// Integers.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void read(const nlohmann::json& j, LoadContext& c, T& out) {
        out = checkedNumber<T>(j, c);
    }
};

/// Enumerations, stored as the whole number of a value. Every enumeration that scene data sets
/// names its values 0, 1, 2, … with a function found next to it (in its namespace or class):
///
///     constexpr std::array<std::string_view, 3> enumNames(BodyType) {
///         return {"Dynamic", "Kinematic", "Static"};
///     }
///
/// so that a number outside them is refused with the names it could have been.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    { enumNames(value).size() } -> std::convertible_to<std::size_t>;
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static_assert(NamedEnum<T>, "an enumeration read from scene data needs enumNames (see above)");
    static void read(const nlohmann::json& j, LoadContext& c, T& out) {
        if (!j.is_number_integer()) c.fail("expected an enumeration value (a whole number)");
        constexpr auto names = enumNames(T{});
        const bool known = j.is_number_unsigned() ? j.get<std::uint64_t>() < names.size()
                                                  : j.get<std::int64_t>() >= 0 &&
                                                        j.get<std::int64_t>() <
                                                            static_cast<std::int64_t>(names.size());
        if (!known) {
            std::string choices;
            for (std::size_t i = 0; i < names.size(); ++i)
                choices += (i ? ", " : "") + std::to_string(i) + " " + std::string(names[i]);
            c.fail(j.dump() + " is none of " + choices);
        }
        out = static_cast<T>(j.get<std::uint64_t>());
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void read(const nlohmann::json& j, LoadContext& c, T& out) {
        out = checkedNumber<T>(j, c);
    }
};

template <>
struct FieldCodec<std::string> {
    static void read(const nlohmann::json& j, LoadContext& c, std::string& out) {
        if (!j.is_string()) c.fail("expected a string");
        out = j.get<std::string>();
    }
};

/// Reads an array of 2 to 4 numbers into floats; missing trailing values keep their defaults.
void readFloats(const nlohmann::json& j, LoadContext& c, float* out, int minCount, int maxCount);

template <>
struct FieldCodec<Vec2> {
    static void read(const nlohmann::json& j, LoadContext& c, Vec2& out) {
        readFloats(j, c, &out.x, 2, 2);
    }
};

template <>
struct FieldCodec<Vec3> {
    static void read(const nlohmann::json& j, LoadContext& c, Vec3& out) {
        out = {};
        readFloats(j, c, &out.x, 2, 3);
    }
};

/// A colour: [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static void read(const nlohmann::json& j, LoadContext& c, Color& out);
};

/// A large array of numbers made in memory (a map's tile cells) as one packed value of scene
/// data: its bytes are copied into the field whole, with no JSON value per element. Scene files
/// cannot hold one; only code that builds scene data makes them.
template <class T>
requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)nlohmann::json
    packedArray(const std::vector<T>& values) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(values.data());
    return nlohmann::json::binary({bytes, bytes + values.size() * sizeof(T)});
}

template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(const nlohmann::json& j, LoadContext& c, std::vector<T>& out) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (j.is_binary()) {
                const auto& bytes = j.get_binary();
                if (bytes.size() % sizeof(T)) c.fail("a packed array of the wrong size");
                out.resize(bytes.size() / sizeof(T));
                std::memcpy(out.data(), bytes.data(), bytes.size());
                return;
            }
        }
        if (!j.is_array()) c.fail("expected an array");
        out.clear();
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            FieldScope scope(c, i);
            T value{};  // read apart: std::vector<bool> has no element references
            FieldCodec<T>::read(j[i], c, value);
            out.push_back(std::move(value));
        }
    }
};

/// A reference to a scene object: its path, or null.
template <>
struct FieldCodec<Ref<GameObject>> {
    static void read(const nlohmann::json& j, LoadContext& c, Ref<GameObject>& out);
};

/// Finds the object named by a path field for a component reference; fails on a missing object
/// (but for a scene reference that a template check leaves open: null).
GameObject* resolveReferencedObject(const nlohmann::json& j, LoadContext& c);

/// A reference to a component: the path of its object, whose first component of type T is meant.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Behaviour, T>>> {
    static void read(const nlohmann::json& j, LoadContext& c, Ref<T>& out) {
        GameObject* object = resolveReferencedObject(j, c);
        if (!object) {
            out = nullptr;
            return;
        }
        T* component = componentOf(*object);
        if (!component) c.fail("the object has no " + readableTypeName(typeid(T)));
        out = component;
    }
    static T* componentOf(GameObject& object);
};

/// Plain records: a type with `static void describe(engine::Fields<R>&)`, read from an object.
template <class R>
requires requires(Fields<R>& f) {
    R::describe(f);
}
struct FieldCodec<R> {
    static void read(const nlohmann::json& j, LoadContext& c, R& out) {
        static const Fields<R> fields = [] {
            Fields<R> f;
            R::describe(f);
            return f;
        }();
        fields.load(out, j, c);
    }
};

/// A value that may be absent: null leaves it empty, anything else is read as T.
template <class T>
struct FieldCodec<std::optional<T>> {
    static void read(const nlohmann::json& j, LoadContext& c, std::optional<T>& out) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        T value{};
        FieldCodec<T>::read(j, c, value);
        out = std::move(value);
    }
};

/// A shared record (progress data that several components hold at once): read as the record
/// itself into a new object; null leaves it empty.
template <class R>
struct FieldCodec<std::shared_ptr<R>> {
    static void read(const nlohmann::json& j, LoadContext& c, std::shared_ptr<R>& out) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        auto value = std::make_shared<R>();
        FieldCodec<R>::read(j, c, *value);
        out = std::move(value);
    }
};

/// A set of physics layers: a list of layer names, or the bits as a whole number.
struct LayerMask {
    std::uint32_t bits = 0;
    bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
};

template <>
struct FieldCodec<LayerMask> {
    static void read(const nlohmann::json& j, LoadContext& c, LayerMask& out);
};

template <>
struct FieldTypeOf<bool> {
    static constexpr FieldType value{FieldKind::Bool};
};
template <class T>
struct FieldTypeOf<
    T, std::enable_if_t<(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>>> {
    static constexpr FieldType value{FieldKind::Int};
};
template <class T>
struct FieldTypeOf<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr FieldType value{FieldKind::Float};
};
template <>
struct FieldTypeOf<std::string> {
    static constexpr FieldType value{FieldKind::String};
};
template <>
struct FieldTypeOf<Color> {
    static constexpr FieldType value{FieldKind::Color};
};
template <>
struct FieldTypeOf<Vec2> {
    static constexpr FieldType value{FieldKind::Vector};
};
template <>
struct FieldTypeOf<Vec3> {
    static constexpr FieldType value{FieldKind::Vector};
};
template <class T>
struct FieldTypeOf<Ref<T>> {
    static constexpr FieldType value{FieldKind::Object};
};
template <class T>
struct FieldTypeOf<std::vector<T>> {
    static constexpr FieldType value{FieldKind::List, FieldTypeOf<T>::value.kind};
};
template <class T>
struct FieldTypeOf<std::optional<T>> {
    static constexpr FieldType value = FieldTypeOf<T>::value;
};
template <class R>
struct FieldTypeOf<std::shared_ptr<R>> {
    static constexpr FieldType value{FieldKind::Record};
};
template <class R>
requires requires(Fields<R>& f) {
    R::describe(f);
}
struct FieldTypeOf<R> {
    static constexpr FieldType value{FieldKind::Record};
};

}  // namespace engine
