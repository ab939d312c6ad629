#pragma once
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/Argument.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FieldCodec.h"
// Component references in fields look their component up on the object (see GameObject.h).
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace engine {

/// A callable operation of a component class, looked up by its fixed name.
using Operation = std::function<void(Behaviour&, const Argument&)>;

/// What the engine knows of one component class: how to create it, the data fields scene files
/// may set, and the operations that delayed calls, messages and button bindings may name.
struct ClassInfo {
    std::string name;
    std::function<std::unique_ptr<Behaviour>()> create;
    Fields<Behaviour> fields;
    std::map<std::string, Operation, std::less<>> operations;
    /// Whether the class has contact hooks of its own (onTriggerEnter, Stay, Exit,
    /// onContactBegin); contact events go only to components of such classes.
    bool handlesContacts = false;

    const Operation* findOperation(std::string_view op) const {
        auto it = operations.find(op);
        return it == operations.end() ? nullptr : &it->second;
    }
};

/// Whether T overrides any contact hook of Behaviour. A hook T overrides names a member of T (or
/// of a class between), not of Behaviour; one the registry cannot name (a private override, an
/// overload) counts as handled too.
template <class T>
constexpr bool handlesContacts = !requires {
    requires std::same_as<decltype(&T::onTriggerEnter), decltype(&Behaviour::onTriggerEnter)>;
    requires std::same_as<decltype(&T::onTriggerStay), decltype(&Behaviour::onTriggerStay)>;
    requires std::same_as<decltype(&T::onTriggerExit), decltype(&Behaviour::onTriggerExit)>;
    requires std::same_as<decltype(&T::onContactBegin), decltype(&Behaviour::onContactBegin)>;
};

/// Describes a component class to the registry; passed to `static void describe(Describer<T>&)`.
///
///     void PlayerCtrl::describe(engine::Describer<PlayerCtrl>& d) {
///         d.field("speedBoost", &PlayerCtrl::speedBoost)
///          .operation("EnableDoubleJump", &PlayerCtrl::EnableDoubleJump);
///     }
///
/// Operations take no parameter or one (bool, a number, an enum, a string or Ref<GameObject>)
/// and return void or a Routine (which is then started on the component).
template <class T>
class Describer {
  public:
    explicit Describer(ClassInfo& info) : info_(info) {}

    /// A data field of T, or of a base class of T (a family of components that share fields).
    template <class M, class Owner>
    requires std::derived_from<T, Owner> Describer& field(std::string name, M Owner::*member) {
        info_.fields.add(
            std::move(name),
            [member](Behaviour& b, const nlohmann::json& j, LoadContext& context) {
                FieldCodec<M>::read(j, context, static_cast<T&>(b).*member);
            },
            FieldTypeOf<M>::value);
        return *this;
    }

    /// A field kept inside a record member of the component (scene data sets it flat, by
    /// its own name): d.field("volume", &AudioSource::settings_, &AudioSettings::volume).
    template <class S, class M>
    Describer& field(std::string name, S T::*record, M S::*member) {
        info_.fields.add(
            std::move(name),
            [record, member](Behaviour& b, const nlohmann::json& j, LoadContext& context) {
                FieldCodec<M>::read(j, context, (static_cast<T&>(b).*record).*member);
            },
            FieldTypeOf<M>::value);
        return *this;
    }

    /// An operation of T, or one T inherits from a base class.
    template <class Owner, class R, class... Params>
    requires std::derived_from<T, Owner> Describer& operation(std::string name,
                                                              R (Owner::*method)(Params...)) {
        static_assert(sizeof...(Params) <= 1, "operations by name take at most one parameter");
        info_.operations[std::move(name)] = [method](Behaviour& b, const Argument& argument) {
            T& self = static_cast<T&>(b);
            auto run = [&]() -> R {
                if constexpr (sizeof...(Params) == 0) {
                    (void)argument;
                    return (self.*method)();
                } else {
                    return (self.*method)(argumentAs<Params...>(argument));
                }
            };
            if constexpr (std::is_same_v<R, Routine>)
                self.startRoutine(run());
            else
                run();
        };
        return *this;
    }

  private:
    ClassInfo& info_;
};

/// The list of component classes the engine can create by name. Every class is added once, in
/// one explicit registration function per subsystem; adding a name twice throws.
class ClassRegistry {
  public:
    /// Adds T under name; T::describe(Describer<T>&) is called if T has one.
    template <class T>
    void add(std::string name) {
        auto info = std::make_unique<ClassInfo>();
        info->name = name;
        info->create = [] { return std::make_unique<T>(); };
        info->handlesContacts = handlesContacts<T>;
        if constexpr (requires(Describer<T> & d) { T::describe(d); }) {
            Describer<T> describer(*info);
            T::describe(describer);
        }
        insert(std::move(info), typeid(T));
    }

    const ClassInfo* find(std::string_view name) const;
    /// Throws SceneError "unknown class NAME" when absent.
    const ClassInfo& require(std::string_view name) const;
    const ClassInfo* infoFor(const std::type_info& type) const;
    /// Registered class names, sorted.
    std::vector<std::string> names() const;

  private:
    void insert(std::unique_ptr<ClassInfo> info, const std::type_info& type);

    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> classes_;
    std::unordered_map<std::type_index, const ClassInfo*> byType_;
};

}  // namespace engine
