/*
 * Turns object templates into Tiled classes by pairing the components in each template's JSON with
 * the field types held in the class registry. The reading is done once in objectClasses, which
 * both JSON builders call, so the two outputs agree on names, order and default values and differ
 * only in layout. Nothing is kept between calls: write builds each output from the disk anew and
 * so parses the templates twice.
 */
#include "TiledProjectWriter.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/core/ClassRegistry.h"

namespace {

/// Tiled's name for a field's type, or "" for a field that maps do not set.
std::string tiledType(engine::FieldType type) {
    using engine::FieldKind;
    switch (type.kind) {
        case FieldKind::Bool:
            return "bool";
        case FieldKind::Int:
            return "int";
        case FieldKind::Float:
            return "float";
        case FieldKind::String:
        case FieldKind::Vector:
            return "string";
        case FieldKind::List:
            // The element kind decides whether a list can be shown at all; one of kind Other is
            // dropped like a field of that kind.
            return type.element == FieldKind::Other ? "" : "string";
        case FieldKind::Color:
            return "color";
        case FieldKind::Object:
            return "object";
        case FieldKind::Record:
        case FieldKind::Other:
            break;
    }
    return "";
}

/// The template's value in Tiled's form, or the type's empty value.
nlohmann::json tiledValue(const std::string& type, const nlohmann::json* value) {
    const bool given = value && !value->is_null();
    // A value of the wrong JSON kind counts as missing, so that the value always fits the declared
    // type: 2.5 for an "int" gives 0.
    if (type == "bool") return given && value->is_boolean() ? *value : nlohmann::json(false);
    if (type == "int") return given && value->is_number_integer() ? *value : nlohmann::json(0);
    if (type == "float") return given && value->is_number() ? *value : nlohmann::json(0.0);
    if (type == "object") return 0;  // a template's own references point inside it
    if (type == "color") {
        // Nine characters are "#" and four hex pairs. Tiled wants alpha first, so the last pair
        // moves to the front: "#11223344" becomes "#44112233". A string of another length falls
        // through to opaque white.
        if (given && value->is_string() && value->get<std::string>().size() == 9) {
            const std::string rgba = value->get<std::string>();
            return "#" + rgba.substr(7, 2) + rgba.substr(1, 6);
        }
        return "#ffffffff";
    }
    if (!given) return "";
    if (value->is_string()) return *value;
    if (value->is_array()) {  // "x, y" for vectors; a JSON array for lists
        // The form depends on the elements, not on the field's kind: [1, 2.5] gives "1, 2.5",
        // while ["a","b"] stays JSON text. An empty array passes this test too and gives "".
        bool numbers =
            std::all_of(value->begin(), value->end(), [](auto& v) { return v.is_number(); });
        if (!numbers) return value->dump();
        std::string text;
        for (const auto& v : *value) text += (text.empty() ? "" : ", ") + v.dump();
        return text;
    }
    return value->dump();
}

struct ObjectClass {
    std::string name;
    nlohmann::json properties = nlohmann::json::array();
};

std::vector<ObjectClass> objectClasses(const engine::ClassRegistry& registry,
                                       const std::filesystem::path& templates) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(templates))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified. Sorting keeps the output the same from run to run, and the
    // ids in project() count along this order.
    std::sort(files.begin(), files.end());
    std::vector<ObjectClass> classes;
    for (const auto& file : files) {
        // Malformed JSON throws here and ends the whole export; the template is not skipped.
        const nlohmann::json data = nlohmann::json::parse(std::ifstream(file));
        ObjectClass objectClass{file.stem().string()};
        for (const auto& component : data.value("components", nlohmann::json::array())) {
            const std::string className = component.value("class", std::string());
            const engine::ClassInfo* info = registry.find(className);
            // A component whose class the registry does not know, or that names none, adds no
            // properties.
            if (!info) continue;
            const auto fields = component.value("fields", nlohmann::json::object());
            // The loop follows the registry's fields, not the template's, so a field that the
            // template leaves out still appears, with its type's empty value.
            for (const auto& [field, type] : info->fields.types()) {
                const std::string tiled = tiledType(type);
                if (tiled.empty()) continue;
                const auto it = fields.find(field);
                nlohmann::json property = {
                    {"name", className + "." + field},
                    {"type", tiled},
                    {"value", tiledValue(tiled, it == fields.end() ? nullptr : &*it)}};
                objectClass.properties.push_back(std::move(property));
            }
        }
        // A template that yields no properties is kept, so its name can still be chosen as a
        // class.
        classes.push_back(std::move(objectClass));
    }
    return classes;
}

}  // namespace

nlohmann::json TiledProjectWriter::objectTypes() const {
    nlohmann::json types = nlohmann::json::array();
    for (const ObjectClass& objectClass : objectClasses(registry_, templates_))
        types.push_back({{"name", objectClass.name},
                         {"color", "#ffa0a0a4"},
                         {"properties", objectClass.properties}});
    return types;
}

nlohmann::json TiledProjectWriter::project() const {
    nlohmann::json propertyTypes = nlohmann::json::array();
    // Ids start at 1 and follow the sorted file names, so a new template shifts the ids of those
    // after it.
    int id = 1;
    for (const ObjectClass& objectClass : objectClasses(registry_, templates_)) {
        nlohmann::json members = nlohmann::json::array();
        for (const auto& property : objectClass.properties) members.push_back(property);
        propertyTypes.push_back({{"id", id++},
                                 {"name", objectClass.name},
                                 {"type", "class"},
                                 {"useAs", {"object"}},
                                 {"color", "#ffa0a0a4"},
                                 {"members", members}});
    }
    return {{"automappingRulesFile", ""},
            {"commands", nlohmann::json::array()},
            {"extensionsPath", "extensions"},
            {"folders", {"."}},
            {"objectTypesFile", "objecttypes.json"},
            {"propertyTypes", propertyTypes}};
}

void TiledProjectWriter::write(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    // The name must match "objectTypesFile" in project(), through which the project finds this
    // file. Each stream is a temporary, closed at the end of its statement.
    std::ofstream(folder / "objecttypes.json") << objectTypes().dump(2) << '\n';
    std::ofstream(folder / "PawTrials.tiled-project") << project().dump(2) << '\n';
}
