/*
 * Rewrites a Tiled map or tileset in place so that its typed shapes become tile objects of the
 * shared objects tileset and its images point into the art folder. The objects tileset is read
 * first, because the project root and the two tile indexes taken from it serve the later steps.
 * For a map, art paths come first, then the tileset's first gid is found or assigned, then objects
 * are converted, and last the unnamed ones get names. The file is written only after all of this,
 * so an exception on the way leaves it as it was.
 */
#include "MapConverter.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "PlaceableThings.h"
#include "TiledProjectWriter.h"

namespace {

// Tiled keeps flip flags in the top four bits of a gid; the mask leaves the tile number.
constexpr std::uint32_t gidMask = 0x0fffffffu;

nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    return nlohmann::json::parse(in);
}

/// The folder of the project: the nearest one above `file` that holds the objects tileset.
std::filesystem::path mapsRoot(const std::filesystem::path& file) {
    // The path is made absolute first, so that a bare file name still has parent folders to climb.
    for (auto folder = std::filesystem::absolute(file).parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "tilesets" / "objects.tsj")) return folder;
        // The filesystem root is its own parent and never becomes empty, so without this check the
        // loop would not end.
        if (folder == folder.parent_path()) break;
    }
    throw std::runtime_error(file.string() +
                             ": no tilesets/objects.tsj above it (run pawtrials-maps project)");
}

// Goes into nested groups and skips layers that hold no objects. The visitor gets a reference into
// the document, so its changes land in the map itself.
void walkObjects(nlohmann::json& layers, const std::function<void(nlohmann::json&)>& visit) {
    for (auto& layer : layers) {
        if (layer.value("type", std::string()) == "group")
            walkObjects(layer["layers"], visit);
        else if (layer.value("type", std::string()) == "objectgroup")
            for (auto& object : layer["objects"]) visit(object);
    }
}

}  // namespace

void MapConverter::readObjectsTileset(const std::filesystem::path& file) {
    root_ = mapsRoot(file);
    // Both indexes are emptied so that one converter can take several files, even from different
    // projects.
    tiles_.clear();
    classOfTile_.clear();
    const nlohmann::json tileset = readJson(root_ / "tilesets" / "objects.tsj");
    for (const auto& tile : tileset["tiles"]) {
        const std::string name = tileTemplate(tile);
        tiles_[name] = {tile.value("id", 0), tile.value("imagewidth", 16),
                        tile.value("imageheight", 16)};
        classOfTile_[tile.value("id", 0)] = name;
    }
}

void MapConverter::convertFile(const std::filesystem::path& file) {
    readObjectsTileset(file);
    // The whole file is in memory and its stream closed before the same path is opened for
    // writing.
    nlohmann::json data = readJson(file);
    if (data.value("type", std::string()) == "tileset")
        pointAtArt(data, file);
    else
        convertMap(data, file);
    std::ofstream(file) << data.dump(1) << '\n';
}

void MapConverter::convertMap(nlohmann::json& map, const std::filesystem::path& file) {
    // Only embedded tilesets carry an image path here; one with a `source` keeps its image in its
    // own file.
    for (auto& entry : map["tilesets"])
        if (!entry.contains("source")) pointAtArt(entry, file);
    // A std::function, because the lambda calls itself for nested groups.
    std::function<void(nlohmann::json&)> images = [&](nlohmann::json& layers) {
        for (auto& layer : layers) {
            if (layer.value("type", std::string()) == "group") images(layer["layers"]);
            if (layer.value("type", std::string()) == "imagelayer") pointAtArt(layer, file);
        }
    };
    images(map["layers"]);
    // An object without a gid may become a tile object and so need the objects tileset; a map
    // whose objects all have gids gets no tileset added.
    bool placesThings = false;
    walkObjects(map["layers"], [&](nlohmann::json& object) {
        placesThings = placesThings || !object.contains("gid");
    });
    const std::uint32_t firstGid = objectsFirstGid(map, file, placesThings);
    walkObjects(map["layers"],
                [&](nlohmann::json& object) { convertObject(object, firstGid, file); });
    nameObjects(map, firstGid);
}

namespace {

/// A field's name in words: "leftBound" gives "left bound"; a platform's ends and start read as
/// such.
std::string fieldWords(std::string field) {
    // Only the part after the first dot counts, so a property "A.leftBound" reads as "left bound".
    if (const auto dot = field.find('.'); dot != std::string::npos) field.erase(0, dot + 1);
    static const std::map<std::string, std::string> named = {
        {"pos1", "end 1"}, {"pos2", "end 2"}, {"startPos", "start"}};
    if (const auto it = named.find(field); it != named.end()) return it->second;
    std::string words;
    for (const char c : field) {
        const bool upper = std::isupper(static_cast<unsigned char>(c));
        const bool digit = std::isdigit(static_cast<unsigned char>(c));
        // A space goes before each capital and before the first digit of a run: "zone12" gives
        // "zone 12", not "zone 1 2".
        if (!words.empty() && (upper || (digit && !std::isdigit(words.back())))) words += ' ';
        words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return words;
}

std::string capitalised(std::string words) {
    if (!words.empty()) words[0] = static_cast<char>(std::toupper(words[0]));
    return words;
}

/// The ids that a list of Tiled properties points at, with the property's name.
std::vector<std::pair<int, std::string>> references(const nlohmann::json& owner) {
    // Id 0 is skipped, as Tiled stores it for an object property that points at nothing.
    std::vector<std::pair<int, std::string>> found;
    for (const auto& property : owner.value("properties", nlohmann::json::array()))
        if (property.value("type", std::string()) == "object" &&
            property.value("value", nlohmann::json()).is_number_integer() &&
            property["value"].get<int>() != 0)
            found.emplace_back(property["value"].get<int>(), property.value("name", ""));
    return found;
}

}  // namespace

void MapConverter::nameObjects(nlohmann::json& map, std::uint32_t firstGid) const {
    // The pointers stay valid because the passes below only set names and never add or remove
    // objects.
    std::map<int, nlohmann::json*> byId;
    walkObjects(map["layers"], [&](nlohmann::json& object) {
        if (object.value("id", nlohmann::json()).is_number_integer())
            byId[object["id"].get<int>()] = &object;
    });
    auto unnamed = [](const nlohmann::json& object) {
        return object.value("name", std::string()).empty();
    };
    // Things first, by their titles; then the markers that they and the map point at, by the
    // part they play: "Start", "Moving platform end 1".
    for (auto& [id, object] : byId) {
        const PlaceableThing* thing = thingNamed(objectClass(*object, firstGid));
        if (unnamed(*object) && thing && thing->templateName != "marker")
            (*object)["name"] = titleOf(*thing);
    }
    // The first name given to a marker stays, since a named one is passed over. The map's own
    // references therefore win over those of objects, and among objects the lowest id wins.
    auto nameMarker = [&](int id, const std::string& name) {
        const auto it = byId.find(id);
        if (it == byId.end() || !unnamed(*it->second) ||
            objectClass(*it->second, firstGid) != "marker")
            return;
        (*it->second)["name"] = name;
    };
    for (const auto& [id, property] : references(map))
        nameMarker(id, capitalised(fieldWords(property)));
    // Relies on the first pass having named the referrers: "Moving platform" with `pos1` names its
    // marker "Moving platform end 1".
    for (auto& [referrerId, referrer] : byId)
        for (const auto& [id, property] : references(*referrer))
            nameMarker(id, referrer->value("name", std::string()) + " " + fieldWords(property));
    for (auto& [id, object] : byId)
        if (unnamed(*object) && objectClass(*object, firstGid) == "marker")
            (*object)["name"] = "Marker";
}

std::uint32_t MapConverter::objectsFirstGid(nlohmann::json& map, const std::filesystem::path& file,
                                            bool addWhenMissing) {
    const std::filesystem::path objects = root_ / "tilesets" / "objects.tsj";
    // Ends up as the first gid past every tileset: with one of 100 tiles at 1 and one of 20 at
    // 101, it is 121.
    std::uint32_t next = 1;
    for (const auto& entry : map["tilesets"]) {
        const std::uint32_t first = entry.value("firstgid", 1u);
        if (!entry.contains("source")) {
            next = std::max(next, first + entry.value("tilecount", 0u));
            continue;
        }
        const auto source = file.parent_path() / entry["source"].get<std::string>();
        // Compares the files on disk, so differently spelled paths to the same tileset still
        // match.
        if (std::filesystem::equivalent(source, objects)) return first;
        next = std::max(next, first + readJson(source).value("tilecount", 0u));
    }
    // No tileset starts at gid 0, so 0 can stand for "not in this map"; `objectClass` tests for
    // it.
    if (!addWhenMissing) return 0;
    const std::string source =
        std::filesystem::relative(objects, std::filesystem::absolute(file).parent_path())
            .generic_string();
    map["tilesets"].push_back({{"firstgid", next}, {"source", source}});
    return next;
}

std::string MapConverter::objectClass(const nlohmann::json& object, std::uint32_t firstGid) const {
    // A class written on the object wins over the one its tile gives.
    for (const char* key : {"class", "type"})
        if (!object.value(key, std::string()).empty())
            return templateOf(object[key].get<std::string>());
    if (!object.contains("gid") || firstGid == 0) return {};
    // With a first gid of 121, gid 2147483773 (a flip flag plus 125) gives tile 4. A gid below the
    // first one turns negative in the cast and matches no tile.
    const auto it = classOfTile_.find(
        static_cast<int>((object["gid"].get<std::uint32_t>() & gidMask) - firstGid));
    return it == classOfTile_.end() ? std::string() : it->second;
}

// Sized picture rectangles and points become tile objects, while other shapes stay shapes. Objects
// with no known class and instances of a Tiled template are left alone.
void MapConverter::convertObject(nlohmann::json& object, std::uint32_t firstGid,
                                 const std::filesystem::path& file) {
    const std::string className = objectClass(object, firstGid);
    if (className.empty() || object.contains("template")) return;
    renameProperties(object, className);
    if (isPictureRectangle(object, className)) {
        // A rectangle of a thing with a picture becomes its tile stretched over the same
        // area, which sizes the thing as the rectangle did (Tiled keeps a tile object by its
        // bottom-left corner).
        object["y"] = object.value("y", 0.0) + object.value("height", 0.0);
        object["gid"] = firstGid + static_cast<std::uint32_t>(tiles_.at(className).id);
        // With class and type empty, `objectClass` finds the thing by its gid from now on.
        object.erase("class");
        object["type"] = "";
        return;
    }
    // Tile objects end here too, which keeps a second conversion from shifting them again.
    if (!object.value("point", false)) {
        // What stays typed takes the type's name as a designer reads it.
        if (const PlaceableThing* thing = thingNamed(className); thing && !object.contains("gid")) {
            object.erase("class");
            object["type"] = titleOf(*thing);
        }
        return;
    }
    const auto tile = tiles_.find(className);
    if (tile == tiles_.end())
        throw std::runtime_error(
            file.string() + ": object " + object.value("id", nlohmann::json()).dump() + ": '" +
            className + "' has no tile in the objects tileset (add it to PlaceableThings)");
    // Tiled places a tile object by its bottom-left corner and turns it about that corner; the
    // game puts the thing at the tile's centre.
    const double w = tile->second.width, h = tile->second.height;
    const double radians = object.value("rotation", 0.0) * 3.14159265358979 / 180.0;
    // From the bottom-left corner to the centre; the height is negative because y grows downwards.
    const double dx = w / 2, dy = -h / 2;
    // Turns that offset and takes it from the point, so the centre stays where the point was. A 16
    // by 16 tile for a point at (100, 50) gets its corner at (92, 58) unturned, and at (92, 42)
    // when turned by 90 degrees.
    object["x"] = object.value("x", 0.0) - (dx * std::cos(radians) - dy * std::sin(radians));
    object["y"] = object.value("y", 0.0) - (dx * std::sin(radians) + dy * std::cos(radians));
    object["width"] = w;
    object["height"] = h;
    object["gid"] = firstGid + static_cast<std::uint32_t>(tile->second.id);
    object.erase("point");
    object.erase("class");
    object["type"] = "";
}

/// An unturned rectangle of a template that shows a sprite, of another size than its tile's
/// picture (a rectangle of the picture's own size would size nothing as a tile object).
bool MapConverter::isPictureRectangle(const nlohmann::json& object,
                                      const std::string& className) const {
    const auto tile = tiles_.find(className);
    if (tile == tiles_.end() || object.contains("gid") || object.value("point", false) ||
        object.value("ellipse", false) || object.contains("polygon") ||
        object.contains("polyline") || object.contains("text") ||
        object.value("rotation", 0.0) != 0)
        return false;
    const double w = object.value("width", 0.0), h = object.value("height", 0.0);
    if (w <= 0 || h <= 0 || (w == tile->second.width && h == tile->second.height)) return false;
    // Searches the children at every depth, as the sprite may sit below the template's root.
    const std::function<bool(const nlohmann::json&)> showsSprite = [&](const nlohmann::json& part) {
        for (const auto& component : part.value("components", nlohmann::json::array()))
            if (component.value("class", std::string()) == "SpriteRenderer") return true;
        for (const auto& child : part.value("children", nlohmann::json::array()))
            if (showsSprite(child)) return true;
        return false;
    };
    // Left until last because it reads the template from disk; a missing template throws here,
    // whereas `renameProperties` just returns.
    return showsSprite(readJson(templates_ / (className + ".json")));
}

void MapConverter::renameProperties(nlohmann::json& object, const std::string& className) {
    if (!object.contains("properties")) return;
    const std::filesystem::path path = templates_ / (className + ".json");
    if (!std::filesystem::exists(path)) return;
    const std::vector<std::string> owners = rootClasses(readJson(path));
    for (auto& property : object["properties"]) {
        const std::string name = property.value("name", std::string());
        const auto dot = name.find('.');
        // Names without a dot do not say which component they belong to, and stay as they are.
        if (dot == std::string::npos) continue;
        property["name"] =
            propertyName(registry_, owners, name.substr(0, dot), name.substr(dot + 1));
    }
}

void MapConverter::pointAtArt(nlohmann::json& owner, const std::filesystem::path& file) const {
    const std::string image = owner.value("image", std::string());
    const std::string built = "build/assets/sprites/";
    // Whatever precedes the build folder is dropped: in root/maps/1.tmj,
    // "../build/assets/sprites/bg/sky.png" becomes "../art/sprites/bg/sky.png". Paths without that
    // folder, including ones already converted, are not touched.
    const auto at = image.find(built);
    if (at == std::string::npos) return;
    const auto art = root_ / "art" / "sprites" / image.substr(at + built.size());
    owner["image"] = std::filesystem::relative(art, std::filesystem::absolute(file).parent_path())
                         .generic_string();
}
