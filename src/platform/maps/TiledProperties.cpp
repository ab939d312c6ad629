/*
 * Custom properties pass through here in two steps: read() checks each entry's JSON value against
 * its declared type, and the typed getters or fieldValue() later turn it into what a reader or a
 * scene field needs. Those later steps call get<...>() without testing the value again, so they
 * rely on read() having run first. Faults do not come back as return values; they go to
 * MapLocation::fail. Object ids become scene paths through a lookup that the caller supplies, so
 * nothing here knows the map's objects.
 */
#include "platform/maps/TiledProperties.h"

#include "platform/core/JsonReader.h"

#include <cstdlib>
#include <sstream>

#include "platform/maps/MapLocation.h"

namespace engine {

namespace {

const char* kindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool:
            return "true or false";
        case FieldKind::Int:
            return "a whole number";
        case FieldKind::Float:
            return "a number";
        case FieldKind::String:
            return "a string";
        case FieldKind::Color:
            return "a colour";
        case FieldKind::Object:
            return "an object";
        case FieldKind::Vector:
            return "a vector (a string \"x, y\")";
        case FieldKind::List:
            return "a list (a string)";
        case FieldKind::Record:
            return "a class value";
        case FieldKind::Other:
            break;
    }
    return "a value that maps cannot give";
}

[[noreturn]] void wrongType(const TiledProperty& p, FieldType type, const MapLocation& where) {
    where.fail("property '" + p.name + "' is of type " + p.type + ", but its field takes " +
               kindName(type.kind));
}

/// Tiled writes "#AARRGGBB" (or "#RRGGBB"); scene data reads "#RRGGBBAA".
nlohmann::json sceneColour(const TiledProperty& p, const MapLocation& where) {
    const std::string text = p.value.is_string() ? p.value.get<std::string>() : "";
    if (text.size() == 7 && text[0] == '#') return text;
    // Moves the alpha pair from front to back: "#80FF0000" gives "FF0000" from position 3 and "80"
    // from position 1, so "#FF000080".
    if (text.size() == 9 && text[0] == '#') return "#" + text.substr(3) + text.substr(1, 2);
    where.fail("property '" + p.name + "' is not a colour \"#AARRGGBB\"");
}

// Commas count as blanks, so "3, 7", "3,7" and "3 7" all give the words 3 and 7. Extraction skips
// runs of blanks, so no word is empty and a blank text gives an empty list.
std::vector<std::string> words(const std::string& text) {
    std::string spaced = text;
    for (char& c : spaced)
        if (c == ',') c = ' ';
    std::istringstream in(spaced);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

nlohmann::json objectPath(const TiledProperty& p, long long id, const ObjectPathLookup& pathOf,
                          const MapLocation& where) {
    if (id == 0) return nullptr;
    // The range is tested before the cast to int, so an id past 2147483647 cannot wrap into
    // another object's id. Negative and too large ids take the empty path and fail below like an
    // id the map lacks.
    const std::string path = id > 0 && id < 1LL << 31 ? pathOf(static_cast<int>(id)) : "";
    if (path.empty())
        where.fail("property '" + p.name + "' refers to object " + std::to_string(id) +
                   ", which the map does not have");
    return path;
}

long long wholeNumber(const std::string& word, const TiledProperty& p, const MapLocation& where) {
    char* end = nullptr;
    const long long value = std::strtoll(word.c_str(), &end, 10);
    // strtoll stops at the first character it cannot use, so "7a" leaves end on the 'a' and is
    // refused rather than read as 7.
    if (word.empty() || *end != '\0')
        where.fail("property '" + p.name + "': '" + word + "' is not an object id");
    return value;
}

nlohmann::json vectorValue(const TiledProperty& p, const MapLocation& where) {
    nlohmann::json numbers = nlohmann::json::array();
    for (const std::string& word : words(p.value.get<std::string>())) {
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        if (*end != '\0') where.fail("property '" + p.name + "': '" + word + "' is not a number");
        numbers.push_back(value);
    }
    // "1, 2" gives the array [1.0, 2.0]; an empty string gives no numbers and is refused here, as
    // is a fourth number.
    if (numbers.size() < 2 || numbers.size() > 3)
        where.fail("property '" + p.name + "' needs two or three numbers, \"x, y\"");
    return numbers;
}

nlohmann::json listValue(const TiledProperty& p, FieldType type, const ObjectPathLookup& pathOf,
                         const MapLocation& where) {
    const std::string text = p.value.get<std::string>();
    // Ids are written bare, so "3, 7" is split into words rather than parsed as JSON. A 0 becomes
    // a null entry, and an empty string gives an empty array, not a failure.
    if (type.element == FieldKind::Object) {
        nlohmann::json paths = nlohmann::json::array();
        for (const std::string& word : words(text))
            paths.push_back(objectPath(p, wholeNumber(word, p, where), pathOf, where));
        return paths;
    }
    nlohmann::json list;
    try {
        list = JsonReader::parse(text);
    } catch (const nlohmann::json::exception& e) {
        where.fail("property '" + p.name + "' is not a JSON array: " + e.what());
    }
    // Text such as "5" or "{}" is valid JSON yet no list, so it needs its own test.
    if (!list.is_array()) where.fail("property '" + p.name + "' is not a JSON array");
    return list;
}

}  // namespace

TiledProperties TiledProperties::read(const nlohmann::json& owner, const MapLocation& where) {
    TiledProperties result;
    const auto list = owner.find("properties");
    if (list == owner.end()) return result;
    if (!list->is_array()) where.fail("\"properties\" must be an array");
    for (const auto& entry : *list) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("value"))
            where.fail("a property needs a \"name\" and a \"value\"");
        const std::string type = entry.value("type", std::string("string"));
        // Stored before the check so that the failure message can take the name from the last
        // entry.
        result.properties_.push_back({entry["name"].get<std::string>(), type, entry["value"]});
        const nlohmann::json& value = entry["value"];
        // Types not named here, such as "color" and "file", must hold strings. A "float" may hold
        // a whole number like 3, but an "int" holding 3.0 is refused, since the JSON library keeps
        // it as a floating-point value.
        const bool fits = type == "bool"     ? value.is_boolean()
                          : type == "int"    ? value.is_number_integer()
                          : type == "float"  ? value.is_number()
                          : type == "object" ? value.is_number_integer()
                          : type == "class"  ? value.is_object()
                                             : value.is_string();
        if (!fits)
            where.fail("property '" + result.properties_.back().name +
                       "' does not hold a value of its type " + type);
    }
    return result;
}

// With duplicate names the first entry wins.
const TiledProperty* TiledProperties::find(std::string_view name) const {
    for (const auto& property : properties_)
        if (property.name == name) return &property;
    return nullptr;
}

// Returns null only for an absent property, which is when the getters use their fallback; a
// present one of another type fails instead of quietly taking the default.
const TiledProperty* TiledProperties::findTyped(std::string_view name,
                                                std::initializer_list<std::string_view> types,
                                                std::string_view wanted,
                                                const MapLocation& where) const {
    const TiledProperty* property = find(name);
    if (!property) return nullptr;
    for (std::string_view type : types)
        if (property->type == type) return property;
    where.fail("property '" + property->name + "' is of type " + property->type + ", not " +
               std::string(wanted));
}

bool TiledProperties::boolean(std::string_view name, bool fallback,
                              const MapLocation& where) const {
    const TiledProperty* p = findTyped(name, {"bool"}, "bool", where);
    return p ? p->value.get<bool>() : fallback;
}

std::string TiledProperties::string(std::string_view name, std::string fallback,
                                    const MapLocation& where) const {
    const TiledProperty* p = findTyped(name, {"string"}, "string", where);
    return p ? p->value.get<std::string>() : fallback;
}

float TiledProperties::number(std::string_view name, float fallback,
                              const MapLocation& where) const {
    const TiledProperty* p = findTyped(name, {"int", "float"}, "int or float", where);
    return p ? p->value.get<float>() : fallback;
}

// Each case returns when the property's type suits the field and breaks otherwise, so every type
// mismatch ends in the one wrongType call after the switch.
nlohmann::json fieldValue(const TiledProperty& p, FieldType type, const ObjectPathLookup& pathOf,
                          const MapLocation& where) {
    const std::string& t = p.type;
    switch (type.kind) {
        case FieldKind::Bool:
            if (t == "bool") return p.value;
            break;
        case FieldKind::Int:
            if (t == "int") return p.value;
            break;
        case FieldKind::Float:
            // An int widens into a float field, while the Int case above takes no float, so no
            // fraction is lost silently.
            if (t == "int" || t == "float") return p.value;
            break;
        case FieldKind::String:
            if (t == "string") return p.value;
            break;
        case FieldKind::Color:
            if (t == "color") return sceneColour(p, where);
            break;
        case FieldKind::Object:
            // read() lets an "object" property through only with an integer value, so this
            // conversion does not meet another type.
            if (t == "object") return objectPath(p, p.value.get<long long>(), pathOf, where);
            break;
        case FieldKind::Vector:
            if (t == "string") return vectorValue(p, where);
            break;
        case FieldKind::List:
            if (t == "string") return listValue(p, type, pathOf, where);
            break;
        case FieldKind::Record:
            if (t == "class") return p.value;
            break;
        case FieldKind::Other:
            break;
    }
    wrongType(p, type, where);
}

}  // namespace engine
