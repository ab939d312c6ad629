/*
 * Turns the table of placeable things, their template files and the class registry into JSON for
 * Tiled, and draws the matching pictures. objectClasses joins the three sources into a list that
 * objectTypes and project lay out in two formats, so both offer the same names, colours and
 * defaults. objectsTileset takes another path: it carries tile ids over from the previous tileset,
 * which write must therefore read before replacing the file. It asks for pictures just as drawArt
 * does, so the sizes it records fit the files drawn.
 */
#include "TiledProjectWriter.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "EditorArt.h"
#include "PlaceableThings.h"
#include "platform/core/ClassRegistry.h"

namespace {

/// Tiled's name for a field's type, or "" for a field that maps do not set.
std::string tiledType(engine::FieldType type) {
    using engine::FieldKind;
    // Vectors and lists travel as strings, in the text form tiledValue gives them. A list with
    // elements of kind Other, a record and a field of kind Other give "", which objectClasses
    // takes as the sign to leave the field out.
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
    // A JSON null counts as missing. A value of the wrong type falls back too: 2.5 for an int
    // gives 0, while a whole 3 for a float passes, since is_number accepts both.
    const bool given = value && !value->is_null();
    if (type == "bool") return given && value->is_boolean() ? *value : nlohmann::json(false);
    if (type == "int") return given && value->is_number_integer() ? *value : nlohmann::json(0);
    if (type == "float") return given && value->is_number() ? *value : nlohmann::json(0.0);
    if (type == "object") return 0;  // a template's own references point inside it
    if (type == "color") {
        // Moves the alpha from the end to the front: nine characters are read as "#RRGGBBAA", so
        // "#ff000080" becomes "#80ff0000". A string of another length, or no string, gives opaque
        // white.
        if (given && value->is_string() && value->get<std::string>().size() == 9) {
            const std::string rgba = value->get<std::string>();
            return "#" + rgba.substr(7, 2) + rgba.substr(1, 6);
        }
        return "#ffffffff";
    }
    if (!given) return "";
    if (value->is_string()) return *value;
    // The elements decide the form, not the field's type: [1.5, 2] gives "1.5, 2", while an array
    // with a string in it is written as JSON. An empty array passes the number test and gives "",
    // not "[]".
    if (value->is_array()) {  // "x, y" for vectors; a JSON array for lists
        bool numbers =
            std::all_of(value->begin(), value->end(), [](auto& v) { return v.is_number(); });
        if (!numbers) return value->dump();
        std::string text;
        for (const auto& v : *value) text += (text.empty() ? "" : ", ") + v.dump();
        return text;
    }
    return value->dump();
}

// The common form behind an object type and a project class. properties starts as an array, so a
// thing without designer fields is written with [] rather than null.
struct ObjectClass {
    std::string name;  // as a designer reads it
    ThingKind kind;
    nlohmann::json properties = nlohmann::json::array();
};

// A missing file gives the parser no input, so it throws just as broken JSON does; write therefore
// checks that the old tileset exists before calling this.
nlohmann::json readJson(const std::filesystem::path& file) {
    return nlohmann::json::parse(std::ifstream(file));
}

// Walks the fields the registry knows for a component, not those the template sets, so a designer
// field the template leaves out still becomes a property, with its type's empty value. owners
// covers the whole root, because propertyName must see the other components to judge whether a
// bare name is clear.
std::vector<ObjectClass> objectClasses(const engine::ClassRegistry& registry,
                                       const std::filesystem::path& templates) {
    std::vector<ObjectClass> classes;
    for (const PlaceableThing& thing : placeableThings()) {
        const std::string name(thing.templateName);
        const nlohmann::json data = readJson(templates / (name + ".json"));
        const std::vector<std::string> owners = rootClasses(data);
        ObjectClass objectClass{titleOf(thing), thing.kind};
        for (const auto& component : data.value("components", nlohmann::json::array())) {
            const std::string className = component.value("class", std::string());
            const engine::ClassInfo* info = registry.find(className);
            // A class the registry doesn't know has no field types to offer, so its component is
            // passed over and the rest of the template still counts.
            if (!info) continue;
            const auto fields = component.value("fields", nlohmann::json::object());
            for (const auto& [field, type] : info->fields.types()) {
                const std::string tiled = tiledType(type);
                if (tiled.empty() || !isDesignerField(className, field)) continue;
                const auto it = fields.find(field);
                nlohmann::json property = {
                    {"name", propertyName(registry, owners, className, field)},
                    {"type", tiled},
                    {"value", tiledValue(tiled, it == fields.end() ? nullptr : &*it)}};
                objectClass.properties.push_back(std::move(property));
            }
        }
        classes.push_back(std::move(objectClass));
    }
    return classes;
}

}  // namespace

nlohmann::json TiledProjectWriter::objectTypes() const {
    nlohmann::json types = nlohmann::json::array();
    for (const ObjectClass& objectClass : objectClasses(registry_, templates_))
        types.push_back({{"name", objectClass.name},
                         {"color", kindColour(objectClass.kind)},
                         {"properties", objectClass.properties}});
    return types;
}

nlohmann::json TiledProjectWriter::project() const {
    nlohmann::json propertyTypes = nlohmann::json::array();
    // Classes are numbered from 1 in table order on each call, so an entry put in the middle moves
    // the ids after it. Nothing is carried over here, unlike the tile ids in objectsTileset.
    int id = 1;
    for (const ObjectClass& objectClass : objectClasses(registry_, templates_)) {
        nlohmann::json members = nlohmann::json::array();
        for (const auto& property : objectClass.properties) members.push_back(property);
        propertyTypes.push_back({{"id", id++},
                                 {"name", objectClass.name},
                                 {"type", "class"},
                                 {"useAs", {"object"}},
                                 {"color", kindColour(objectClass.kind)},
                                 {"members", members}});
    }
    return {{"automappingRulesFile", ""},
            {"commands", nlohmann::json::array()},
            {"extensionsPath", "extensions"},
            {"folders", {"."}},
            {"objectTypesFile", "objecttypes.json"},
            {"propertyTypes", propertyTypes}};
}

nlohmann::json TiledProjectWriter::templateData(std::string_view name) const {
    return readJson(templates_ / (std::string(name) + ".json"));
}

// Keys the old ids by template name, then gives things not found there ids above the highest old
// one. With coin at 0 and spikes at 4, the first new thing in table order gets 5, and the gap from
// 1 to 3 stays open. A tile whose template has left the table isn't written again, but its id
// still counts towards next. Without a previous tileset the ids run from 0 in table order.
nlohmann::json TiledProjectWriter::objectsTileset(const nlohmann::json& previous) const {
    std::map<std::string, int> ids;
    int next = 0;
    if (previous.is_object())
        for (const auto& tile : previous.value("tiles", nlohmann::json::array())) {
            ids[tileTemplate(tile)] = tile.value("id", 0);
            next = std::max(next, tile.value("id", 0) + 1);
        }
    nlohmann::json tiles = nlohmann::json::array();
    int widest = 1, tallest = 1;
    for (const PlaceableThing& thing : placeableThings()) {
        const std::string name(thing.templateName);
        const PixelGrid picture = art_.pictureOf(templateData(name), thing.kind);
        const auto known = ids.find(name);
        // next++ runs just for an unknown name, so a known tile uses up no new id. The image path
        // is relative to the tilesets folder and leads to where drawArt puts the picture. The
        // template property is what the next run matches on, so a new title in type doesn't cost
        // the tile its id.
        tiles.push_back(
            {{"id", known == ids.end() ? next++ : known->second},
             {"image", "../art/objects/" + name + ".png"},
             {"imagewidth", picture.width()},
             {"imageheight", picture.height()},
             {"properties", {{{"name", "template"}, {"type", "string"}, {"value", name}}}},
             {"type", titleOf(thing)}});
        // The largest width and the largest height may come from two different pictures; together
        // they become the tileset's own tile size.
        widest = std::max(widest, picture.width());
        tallest = std::max(tallest, picture.height());
    }
    // A new thing in the middle of the table gets a high id, so table order and id order can
    // differ; the tiles are written in id order.
    std::sort(tiles.begin(), tiles.end(),
              [](const auto& a, const auto& b) { return a["id"] < b["id"]; });
    // Zero columns is how Tiled marks a collection of separate images rather than one sheet cut
    // into a grid.
    return {{"columns", 0},
            {"grid", {{"height", 1}, {"orientation", "orthogonal"}, {"width", 1}}},
            {"margin", 0},
            {"name", "objects"},
            {"spacing", 0},
            {"tilecount", tiles.size()},
            {"tiledversion", "1.8.2"},
            {"tileheight", tallest},
            {"tiles", tiles},
            {"tilewidth", widest},
            {"type", "tileset"},
            {"version", "1.8"}};
}

void TiledProjectWriter::write(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder / "tilesets");
    const std::filesystem::path tileset = folder / "tilesets" / "objects.tsj";
    // Read before the new tileset is written, since the old file is the one source of the ids to
    // keep. An absent file gives null, which objectsTileset takes as no ids at all.
    const nlohmann::json previous =
        std::filesystem::exists(tileset) ? readJson(tileset) : nlohmann::json();
    std::ofstream(folder / "objecttypes.json") << objectTypes().dump(2) << '\n';
    std::ofstream(folder / "PawTrials.tiled-project") << project().dump(2) << '\n';
    const nlohmann::json tiles = objectsTileset(previous);
    // Compares parsed JSON, so a file that differs just in spacing is left untouched; the two
    // files above are rewritten on each run.
    if (tiles != previous) std::ofstream(tileset) << tiles.dump(1) << '\n';
}

// Must pass pictureOf the same template data and kind as objectsTileset does; if the two parted,
// the recorded imagewidth and imageheight could stop fitting the files.
void TiledProjectWriter::drawArt(const std::filesystem::path& folder) const {
    art_.writeSheets(folder / "art" / "sprites");
    for (const PlaceableThing& thing : placeableThings()) {
        const std::string name(thing.templateName);
        art_.writePicture(art_.pictureOf(templateData(name), thing.kind),
                          folder / "art" / "objects" / (name + ".png"));
    }
}

// A string in the template property wins and is returned as it is, even when the table has no such
// thing. Otherwise the type is looked up, so "Key 1" and "key_0" both give "key_0"; a tile with
// neither gives "".
std::string tileTemplate(const nlohmann::json& tile) {
    for (const auto& property : tile.value("properties", nlohmann::json::array()))
        if (property.value("name", std::string()) == "template" &&
            property.value("value", nlohmann::json()).is_string())
            return property["value"].get<std::string>();
    return templateOf(tile.value("type", std::string()));
}

// Keeps repeated classes and passes over entries without a class name. Components of nested
// objects are not visited, just the template's top-level list.
std::vector<std::string> rootClasses(const nlohmann::json& templateData) {
    std::vector<std::string> classes;
    for (const auto& component : templateData.value("components", nlohmann::json::array()))
        if (component.is_object() && component.value("class", std::string()) != "")
            classes.push_back(component["class"].get<std::string>());
    return classes;
}

std::string propertyName(const engine::ClassRegistry& registry,
                         const std::vector<std::string>& rootClasses, const std::string& className,
                         const std::string& field) {
    // A set, so two components of one class count as one owner. Fields count whether or not a
    // designer sets them: a hidden field of the same name in another class on the root still calls
    // for the long form.
    std::set<std::string> owners;
    for (const std::string& owner : rootClasses)
        if (const engine::ClassInfo* info = registry.find(owner);
            info && info->fields.typeOf(field))
            owners.insert(owner);
    // If MovingPlatform is the one class on the root with a speed, the name is "speed"; if another
    // class there has one too, it is "MovingPlatform.speed". No owner at all also gives the long
    // form. className should be one of rootClasses, since a single owner yields the bare name
    // whichever class it is.
    return owners.size() == 1 ? field : className + "." + field;
}
