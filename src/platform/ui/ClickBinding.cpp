/*
 * Checks click bindings while scene data is read, and runs them later by class and operation name.
 * Reading looks the class and its operation up in the registry, so a misspelt name is refused at
 * load, while run looks for the component itself at the time of the click.
 */
#include "platform/ui/ClickBinding.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {

void ClickBinding::run() const {
    GameObject& object = *target;
    Behaviour* component = object.componentByClass(className);
    if (!component)
        throw MissingReference("button target '" + object.name() + "' has no " + className);
    component->call(operation, argument);
}

namespace {

Argument readArgument(const nlohmann::json& j, LoadContext& c) {
    if (j.is_null()) return {};
    if (j.is_boolean()) return j.get<bool>();
    // Must come before is_number, which is also true for integers: 3 becomes an int, 0.5 a float.
    if (j.is_number_integer()) return checkedNumber<int>(j, c);
    if (j.is_number()) return checkedNumber<float>(j, c);
    if (j.is_string()) return j.get<std::string>();
    // Arrays and objects end here. Control must not come back from fail, as no value is returned
    // after it.
    c.fail("an argument is true/false, a number or a string");
}

std::string requireString(const nlohmann::json& j, const char* key, LoadContext& c) {
    FieldScope scope(c, key);
    // contains is tested first because indexing a const json object with an absent key is
    // undefined.
    if (!j.contains(key) || !j[key].is_string()) c.fail("expected a string");
    return j[key].get<std::string>();
}

}  // namespace

void FieldCodec<ClickBinding>::read(const nlohmann::json& j, LoadContext& c, ClickBinding& out) {
    if (!j.is_object()) c.fail("expected {\"target\", \"class\", \"operation\", \"argument\"}");
    // Extra keys are refused, so a misspelt optional "argument" is reported instead of being
    // dropped.
    for (const auto& [key, value] : j.items())
        if (key != "target" && key != "class" && key != "operation" && key != "argument") {
            FieldScope scope(c, key);
            c.fail("unknown binding field");
        }
    out.className = requireString(j, "class", c);
    out.operation = requireString(j, "operation", c);
    {
        FieldScope scope(c, "target");
        if (!j.contains("target") || j["target"].is_null())
            c.fail("a binding needs a target object");
        out.target = resolveReferencedObject(j["target"], c);
    }
    const ClassInfo* info = c.engine().registry().find(out.className);
    if (!info) c.fail("unknown class '" + out.className + "'");
    if (!info->findOperation(out.operation))
        c.fail("class '" + out.className + "' has no operation '" + out.operation + "'");
    FieldScope scope(c, "argument");
    // A missing argument reads as null, so leaving it out and writing null both give an empty
    // Argument.
    out.argument = readArgument(j.value("argument", nlohmann::json()), c);
}

}  // namespace engine
