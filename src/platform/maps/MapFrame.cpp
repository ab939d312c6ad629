/*
 * Reads a frame, the JSON that several maps or scenes share, and writes a map's or scene's values
 * into its objects. MapFrame::load checks the file up front, down to whether each target's object
 * exists, so later writes can follow objectAt without a null test. framedScene does the whole job
 * for a scene file: it loads the frame, sets the values, hangs the scene's own objects in and
 * returns a single object list. The values go into the loaded MapFrame, so each scene starts from
 * its own load.
 */
#include "platform/maps/MapFrame.h"

#include "platform/core/AssetLocator.h"
#include "platform/core/Errors.h"
#include "platform/maps/MapLocation.h"

namespace engine {

namespace {

MapFrame::Target readTarget(const nlohmann::json& text, const MapLocation& where) {
    // Anything but a string becomes empty text, which has no colon and so meets the same error as
    // a malformed target.
    const std::string target = text.is_string() ? text.get<std::string>() : "";
    // The last colon splits, so object names may contain colons. "Level:GameCtrl.maxTime" gives
    // the path "Level" and the member "GameCtrl.maxTime".
    const auto colon = target.rfind(':');
    if (colon == std::string::npos || colon == 0)
        where.fail(
            "a parameter target is \"PATH:Class.field\", \"PATH:position\" or "
            "\"PATH:component\"");
    const std::string path = target.substr(0, colon), member = target.substr(colon + 1);
    using Kind = MapFrame::Target::Kind;
    if (member == "position") return {Kind::Position, path, "", ""};
    if (member == "component") return {Kind::Component, path, "", ""};
    // Only the first dot splits, so "SpriteRenderer.material.texture" keeps "material.texture" as
    // its field, which setFieldPath later walks step by step.
    const auto dot = member.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == member.size())
        where.fail(
            "a parameter target is \"PATH:Class.field\", \"PATH:position\" or "
            "\"PATH:component\"");
    return {Kind::Field, path, member.substr(0, dot), member.substr(dot + 1)};
}

std::vector<std::string> strings(const nlohmann::json& list, const MapLocation& where) {
    std::vector<std::string> result;
    if (!list.is_array()) where.fail("expected an array of strings");
    for (const auto& entry : list) {
        if (!entry.is_string()) where.fail("expected an array of strings");
        result.push_back(entry.get<std::string>());
    }
    return result;
}

// Goes down one name per call. The first object with a matching name settles the search: if the
// rest of the path is not below it, a sibling of the same name is not tried.
nlohmann::json* findIn(nlohmann::json& objects, std::string_view path) {
    const auto slash = path.find('/');
    // Without a slash the count is npos, so head is the whole path and the match below is the
    // result.
    const std::string_view head = path.substr(0, slash);
    for (auto& object : objects) {
        if (!object.is_object() || object.value("name", std::string()) != head) continue;
        if (slash == std::string_view::npos) return &object;
        auto children = object.find("children");
        return children == object.end() ? nullptr : findIn(*children, path.substr(slash + 1));
    }
    return nullptr;
}

MapFrame::TileLayerFill readTileLayerFill(const nlohmann::json& value, const MapLocation& where) {
    const auto refuse = [&] {
        where.fail(
            "\"tileLayers\" is {\"fillBelow\": rows, \"fillSides\": columns}, whole "
            "numbers from 0 to 1000");
    };
    if (!value.is_object()) refuse();
    MapFrame::TileLayerFill fill;
    for (const auto& [key, count] : value.items()) {
        if (!count.is_number_unsigned() || count.get<unsigned>() > 1000u) refuse();
        if (key == "fillBelow")
            fill.below = count.get<int>();
        else if (key == "fillSides")
            fill.sides = count.get<int>();
        else
            refuse();
    }
    return fill;
}

}  // namespace

MapFrame MapFrame::load(const AssetLocator& assets, std::string_view name,
                        const MapLocation& where) {
    MapFrame frame;
    frame.file_ = "frames/" + std::string(name) + ".json";
    nlohmann::json document;
    try {
        document = assets.readJson(frame.file_);
    } catch (const SceneError& e) {
        where.fail(std::string("frame '") + std::string(name) + "': " + e.what());
    }
    // From here on errors name the frame's own file; a failure to read it is reported at the map
    // that asked for it.
    const MapLocation inFrame(frame.file_);
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
        inFrame.fail("a frame needs an \"objects\" array");
    // Taken before the loop, whatever the order of keys in the file, because the "imageLayers"
    // branch looks up its parent among these objects.
    frame.objects_ = document["objects"];
    for (const auto& [key, value] : document.items()) {
        if (key == "objects") continue;
        if (key == "parameters") {
            if (!value.is_object()) inFrame.fail("\"parameters\" is an object of target lists");
            for (const auto& [parameter, targets] : value.items()) {
                // The entry is made even for an empty target list, so such a parameter is known
                // and does nothing, while parameter returns nullptr for an unknown one.
                auto& list = frame.parameters_[parameter];
                if (!targets.is_array())
                    inFrame.fail("parameter '" + parameter + "': expected targets");
                for (const auto& target : targets) list.push_back(readTarget(target, inFrame));
            }
        } else if (key == "imageLayers") {
            ImageLayerRule& rule = frame.imageLayers_;
            if (!value.is_object() || !value.contains("template") ||
                !value["template"].is_string() || !value.contains("parent") ||
                !value["parent"].is_string())
                inFrame.fail("\"imageLayers\" needs a \"template\" and a \"parent\"");
            rule.templateName = value["template"].get<std::string>();
            rule.parent = value["parent"].get<std::string>();
            rule.imageFields = strings(value.value("image", nlohmann::json::array()), inFrame);
            rule.scrollField = value.value("scroll", std::string());
            rule.scrollPerFactor = value.value("scrollPerFactor", 0.0f);
            if (!frame.objectAt(rule.parent))
                inFrame.fail("the image layers' parent '" + rule.parent + "' is not in the frame");
        } else if (key == "tileLayers") {
            frame.tileLayerFill_ = readTileLayerFill(value, inFrame);
        } else {
            inFrame.fail("unknown frame property '" + key + "'");
        }
    }
    // This check lets set and its callers dereference objectAt for a target straight away. A new
    // way of adding targets has to keep to it.
    for (const auto& [parameter, targets] : frame.parameters_)
        for (const Target& target : targets)
            if (!frame.objectAt(target.objectPath))
                inFrame.fail("parameter '" + parameter + "': no frame object '" +
                             target.objectPath + "'");
    return frame;
}

const std::vector<MapFrame::Target>* MapFrame::parameter(std::string_view name) const {
    const auto it = parameters_.find(name);
    return it == parameters_.end() ? nullptr : &it->second;
}

// The pointer leads into objects_ itself, so it holds only until an array containing the object
// grows; look it up again after adding objects.
nlohmann::json* MapFrame::objectAt(std::string_view path) {
    return findIn(objects_, path);
}

// Takes field and component targets. Callers write position targets themselves, because here one
// would be handled as a field with an empty class name.
void MapFrame::set(const Target& target, nlohmann::json value, const MapLocation& where) {
    nlohmann::json& object = *objectAt(target.objectPath);
    if (target.kind == Target::Kind::Component) {
        if (!value.is_string()) where.fail("a component parameter names a class");
        object["components"].push_back({{"class", std::move(value)}});
        return;
    }
    if (!setComponentField(object, target.className + "." + target.field, std::move(value)))
        where.fail("the frame's object '" + target.objectPath + "' has no " + target.className +
                   " component");
}

nlohmann::json framedScene(const AssetLocator& assets, const nlohmann::json& document,
                           const std::string& file) {
    if (!document.is_object() || !document.contains("frame")) return document;
    const MapLocation where(file);
    const auto& name = document["frame"];
    if (!name.is_string()) where.fail("\"frame\" names a frame");
    MapFrame frame = MapFrame::load(assets, name.get<std::string>(), where);
    const nlohmann::json values = document.value("values", nlohmann::json::object());
    if (!values.is_object()) where.fail("\"values\" is an object of the frame's parameters");
    // One value may go to several targets, each written by its own kind. A position is stored as
    // given, so [x, y] leaves the object without a z of its own.
    for (const auto& [parameter, value] : values.items()) {
        const auto* targets = frame.parameter(parameter);
        if (!targets) where.fail("'" + parameter + "' is not a parameter of the frame");
        for (const MapFrame::Target& target : *targets) {
            if (target.kind != MapFrame::Target::Kind::Position) {
                frame.set(target, value, where);
                continue;
            }
            if (!value.is_array() || value.size() < 2 || value.size() > 3)
                where.fail("'" + parameter + "' is a position [x, y] or [x, y, z]");
            frame.objectAt(target.objectPath)->operator[]("position") = value;
        }
    }
    nlohmann::json scene = {{"objects", nlohmann::json::array()}};
    for (const auto& [key, value] : document.items()) {
        if (key == "frame" || key == "values") continue;
        if (key != "objects" || !value.is_array())
            where.fail(key == "objects" ? "\"objects\" is an array"
                                        : "unknown property '" + key + "' of a framed scene");
        // Each object is taken by copy, so that "parent" can be erased and the rest moved while
        // the document stays untouched.
        for (nlohmann::json object : value) {
            if (!object.is_object() || !object.contains("parent")) {
                scene["objects"].push_back(std::move(object));
                continue;
            }
            const auto parent = object["parent"];
            // The lookup also sees objects hung in by earlier turns of the loop, so an object may
            // stand under one that comes before it in the list.
            nlohmann::json* under =
                parent.is_string() ? frame.objectAt(parent.get<std::string>()) : nullptr;
            if (!under) where.fail("an object's \"parent\" names no object of the frame");
            object.erase("parent");
            (*under)["children"].push_back(std::move(object));
        }
    }
    // The frame's objects are copied in last, once they have their values and added children; an
    // earlier copy would miss those. They go in front of the scene's own.
    scene["objects"].insert(scene["objects"].begin(), frame.objects().begin(),
                            frame.objects().end());
    return scene;
}

// classAndField must hold at least one dot. Only the first component of the class is written, and
// a missing class changes nothing and returns false.
bool setComponentField(nlohmann::json& object, std::string_view classAndField,
                       nlohmann::json value) {
    const auto dot = classAndField.find('.');
    const std::string className(classAndField.substr(0, dot));
    auto components = object.find("components");
    if (components == object.end() || !components->is_array()) return false;
    for (auto& component : *components) {
        if (component.value("class", std::string()) != className) continue;
        // Indexing creates "fields" when the component has none, and setFieldPath then turns the
        // new null into an object.
        setFieldPath(component["fields"], classAndField.substr(dot + 1), std::move(value));
        return true;
    }
    return false;
}

void setFieldPath(nlohmann::json& fields, std::string_view path, nlohmann::json value) {
    nlohmann::json* at = &fields;
    // For "material.texture" the loop steps into fields["material"], creating it if absent, and
    // leaves "texture" as the key to write. Other members of the record keep their values.
    for (auto dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
        at = &(*at)[std::string(path.substr(0, dot))];
        path = path.substr(dot + 1);
    }
    (*at)[std::string(path)] = std::move(value);
}

}  // namespace engine
