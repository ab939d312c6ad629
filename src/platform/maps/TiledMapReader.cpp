/*
 * Turns a Tiled map, already parsed as JSON, into scene data: one list of objects, the frame's
 * first and the map's after them. MapConversion checks the map's shape, reads the tilesets, then
 * the map properties and the frame, and walks the layers. Tile layers become tilemaps with
 * colliders, image layers go under an object of the frame, and object layers yield template
 * instances. Those instances are built after the walk, and map properties applied last, since both
 * can refer to objects by id. where_ follows the work so that errors name the right layer and
 * object.
 */
#include "platform/maps/TiledMapReader.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/AssetLocator.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Templates.h"
#include "platform/maps/MapFrame.h"
#include "platform/maps/MapLocation.h"
#include "platform/maps/TiledProperties.h"
#include "platform/maps/TiledTileset.h"

namespace engine {

namespace {

// Sixteen map pixels make one world unit whatever the map's tile size, so a tile of 32 pixels is 2
// units wide.
constexpr float pixelsPerUnit = 16;
// walkLayers calls itself for each nested group, so this limit also bounds the stack a map can
// use.
constexpr int maxGroupDepth = 32;
// The top four bits of a stored tile id say how the tile is flipped or turned, and the low 28 bits
// are the id proper: 0x80000005 is tile 5 flipped horizontally.
constexpr std::uint32_t flipH = 0x80000000u, flipV = 0x40000000u, flipD = 0x20000000u,
                        hexTurn = 0x10000000u, gidMask = 0x0fffffffu;

/// Tiled's base64 (no compression) tile data: little-endian 32-bit global ids.
std::optional<std::vector<std::uint32_t>> decodeBase64Tiles(const std::string& text) {
    static const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<std::uint8_t> bytes;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=' || c == '\n' || c == '\r' || c == ' ') continue;
        const auto value = alphabet.find(c);
        if (value == std::string::npos) return std::nullopt;
        // Each character adds six bits, and as soon as eight are waiting the oldest eight leave as
        // a byte. "AQAAAA==" gives the bytes 1, 0, 0, 0, which is tile id 1. Bits already used
        // drift off the top of the unsigned buffer without effect.
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xff));
        }
    }
    // A tile id takes four bytes, so any other remainder means cut or damaged data.
    if (bytes.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint32_t> tiles(bytes.size() / 4);
    // The highest byte holds the flip flags and is cast to unsigned before its shift; as a plain
    // int, 0x80 or more would be shifted into the sign bit.
    for (size_t i = 0; i < tiles.size(); ++i)
        tiles[i] = bytes[4 * i] | bytes[4 * i + 1] << 8 | bytes[4 * i + 2] << 16 |
                   static_cast<std::uint32_t>(bytes[4 * i + 3]) << 24;
    return tiles;
}

int wholeNumber(const nlohmann::json& owner, const char* key, int fallback,
                const MapLocation& where) {
    // A missing key is fine and gives the fallback, but a key with the wrong kind of value fails.
    // Callers pass a fallback that they would refuse themselves, such as 0, where the key is
    // required.
    const auto it = owner.find(key);
    if (it == owner.end()) return fallback;
    if (!it->is_number_integer() || it->get<long long>() < -(1LL << 30) ||
        it->get<long long>() > 1LL << 30)
        where.fail(std::string("\"") + key + "\" must be a whole number");
    return it->get<int>();
}

float number(const nlohmann::json& owner, const char* key, float fallback,
             const MapLocation& where) {
    const auto it = owner.find(key);
    if (it == owner.end()) return fallback;
    // Text, values that are not finite and magnitudes above 1e7 stop here, so the position
    // arithmetic further on needs no tests of its own.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || std::fabs(it->get<double>()) > 1e7)
        where.fail(std::string("\"") + key + "\" must be a number");
    return it->get<float>();
}

std::string text(const nlohmann::json& owner, const char* key, const MapLocation& where) {
    const auto it = owner.find(key);
    if (it == owner.end()) return {};
    if (!it->is_string()) where.fail(std::string("\"") + key + "\" must be a string");
    return it->get<std::string>();
}

/// The classes of the components on a template's root object, in order.
std::vector<std::string> rootClasses(const nlohmann::json& templateData) {
    std::vector<std::string> classes;
    // Components without a proper class name are passed over, and a class that occurs twice is
    // listed twice; fieldOf allows for the repeat.
    for (const auto& component : templateData.value("components", nlohmann::json::array()))
        if (component.is_object() && component.contains("class") && component["class"].is_string())
            classes.push_back(component["class"].get<std::string>());
    return classes;
}

bool has(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// A map object once its layer has been walked: where it goes and what it is made of.
struct PlacedObject {
    int id;
    std::string layer;
    nlohmann::json data;  ///< the object as Tiled wrote it, merged with its Tiled template
    std::string className;
    std::string name;  ///< unique among the scene's roots
    Vec3 position;
    float rotation = 0;
    // Not owned: place sets it from templateNamed, and sceneObject and sizeFromShape dereference
    // it without a test.
    const nlohmann::json* templateData = nullptr;
};

// The work of one map. The engine and the map are held by reference and must outlive it, and the
// lists are not cleared, so each map needs a new instance.
class MapConversion {
  public:
    MapConversion(Engine& engine, const nlohmann::json& map, const std::string& file)
        : engine_(engine), map_(map), file_(file), where_(file) {}

    nlohmann::json run() {
        try {
            return convert();
        } catch (const nlohmann::json::exception& e) {
            // A value of an unexpected kind somewhere the checks above do not look.
            where_.fail(std::string("malformed map data: ") + e.what());
        }
    }

  private:
    nlohmann::json convert() {
        // The first steps depend on each other: tilesets are checked against the tile width read
        // here, and the frame has to be loaded before the walk, because its names are reserved and
        // image layers are put into it.
        readMapShape();
        readTilesets();
        readMapProperties();
        walkLayers(map_.value("layers", nlohmann::json::array()), 0, 0);
        // The walk has already put the tile layers into mapObjects_, so the objects of object
        // layers come after them in the scene.
        for (const PlacedObject& object : objects_) mapObjects_.push_back(sceneObject(object));
        applyParameters();
        // Copied only after the walk and applyParameters, since both write into the frame's
        // objects and an earlier copy would lack their changes.
        nlohmann::json objects = frame_ ? frame_->objects() : nlohmann::json::array();
        for (auto& object : mapObjects_) objects.push_back(std::move(object));
        return {{"objects", std::move(objects)}};
    }

    // The map as a whole.

    void readMapShape() {
        if (!map_.is_object()) where_.fail("a map must be a JSON object");
        if (text(map_, "orientation", where_) != "orthogonal")
            where_.fail("only orthogonal maps are supported");
        if (map_.value("infinite", false)) where_.fail("infinite maps are not supported");
        tileWidth_ = wholeNumber(map_, "tilewidth", 0, where_);
        if (tileWidth_ <= 0 || wholeNumber(map_, "tileheight", 0, where_) != tileWidth_)
            where_.fail("a map needs square tiles (\"tilewidth\" = \"tileheight\" > 0)");
        columns_ = wholeNumber(map_, "width", 0, where_);
        rows_ = wholeNumber(map_, "height", 0, where_);
        // The product is formed in long long, since two large ints could overflow before the
        // comparison. A map of 4096 by 1024 tiles is exactly at the limit and passes.
        if (columns_ <= 0 || rows_ <= 0 || static_cast<long long>(columns_) * rows_ > 1 << 22)
            where_.fail("a map needs a \"width\" and \"height\" in tiles (at most 4M tiles)");
        if (!map_.contains("layers") || !map_["layers"].is_array())
            where_.fail("a map needs a \"layers\" array");
    }

    void readTilesets() {
        const auto sets = map_.find("tilesets");
        if (sets == map_.end()) return;
        if (!sets->is_array()) where_.fail("\"tilesets\" must be an array");
        for (const auto& entry : *sets) {
            TiledTileset set = TiledTileset::read(entry, file_, engine_.assets(), where_);
            // Collections are exempt because their pictures vary in size and are placed as
            // objects; tileLayer refuses them as cells.
            if (!set.isCollection() && set.tileWidth() != tileWidth_)
                where_.fail("tileset '" + set.sheet() + "' has tiles of " +
                            std::to_string(set.tileWidth()) + " pixels; the map's are " +
                            std::to_string(tileWidth_));
            // Two ranges overlap when each starts before the other ends. Ids 1 to 100 and a set
            // starting at 101 pass, since 101 is not below 1 + 100. tilesetOf relies on this, as
            // it returns the first set that contains an id.
            for (const auto& earlier : tilesets_)
                if (set.firstGid() < earlier.firstGid() + earlier.tileCount() &&
                    earlier.firstGid() < set.firstGid() + set.tileCount())
                    where_.fail("tileset '" + set.sheet() + "' (tile ids " + idRange(set) +
                                ") overlaps tileset '" + earlier.sheet() + "' (tile ids " +
                                idRange(earlier) + ")");
            tilesets_.push_back(std::move(set));
        }
    }

    void readMapProperties() {
        properties_ = TiledProperties::read(map_, where_);
        // The origin is the world point of the map's bottom-left corner, in units and not in
        // pixels.
        origin_ = {properties_.number("originX", 0, where_),
                   properties_.number("originY", 0, where_)};
        const std::string frame = properties_.string("frame", "", where_);
        if (frame.empty()) return;
        frame_ = MapFrame::load(engine_.assets(), frame, where_);
        // The frame's root names are reserved before any layer is read, so a map object of the
        // same name gets a number and the frame's object keeps its name.
        for (const auto& object : frame_->objects())
            if (object.is_object() && object.contains("name") && object["name"].is_string())
                usedNames_.insert(object["name"].get<std::string>());
    }

    /// The world point of a map pixel.
    Vec2 world(float px, float py) const {
        // Map pixels count down from the top and world y counts up from the bottom, so y is turned
        // over. With 10 rows of 16 pixels and origin 0, pixel (32, 0) is the point (2, 10) and
        // pixel (32, 160) is (2, 0).
        return {origin_.x + px / pixelsPerUnit,
                origin_.y + (rows_ * tileWidth_ - py) / pixelsPerUnit};
    }

    static std::string idRange(const TiledTileset& set) {
        return std::to_string(set.firstGid()) + " to " +
               std::to_string(set.firstGid() + set.tileCount() - 1);
    }

    // Expects an id with its flag bits already masked off. The pointer leads into tilesets_, which
    // no longer grows once readTilesets is done, so callers may keep it and compare it.
    const TiledTileset* tilesetOf(std::uint32_t gid) const {
        for (const auto& set : tilesets_)
            if (set.contains(gid)) return &set;
        return nullptr;
    }

    // Layers.

    void walkLayers(const nlohmann::json& layers, float offsetX, float offsetY, int depth = 0) {
        if (!layers.is_array()) where_.fail("\"layers\" must be an array");
        if (depth > maxGroupDepth) where_.fail("group layers nest deeper than 32");
        for (const auto& layer : layers) {
            if (!layer.is_object()) where_.fail("a layer must be a JSON object");
            const std::string name = text(layer, "name", where_);
            where_.setLayer(name);
            const std::string type = text(layer, "type", where_);
            // Offsets add up on the way down: a layer shifted by 8 pixels inside a group shifted
            // by 16 is moved by 24.
            const float x = offsetX + number(layer, "offsetx", 0, where_);
            const float y = offsetY + number(layer, "offsety", 0, where_);
            // Groups are counted too. The count gives the default sorting order: the third layer
            // of the walk gets -997 as a tile layer or -1997 as an image layer, so later layers
            // get higher numbers and images stay well below tiles.
            ++layerIndex_;
            if (type == "group")
                walkLayers(layer.value("layers", nlohmann::json::array()), x, y, depth + 1);
            else if (type == "tilelayer")
                mapObjects_.push_back(tileLayer(layer, name, x, y));
            else if (type == "objectgroup")
                placeObjects(layer, name, x, y);
            else if (type == "imagelayer")
                imageLayer(layer, name, x, y);
            else
                where_.fail("unknown layer type '" + type + "'");
        }
        // Clears the location for whatever follows the list. After a nested group the outer loop
        // sets it again for its next layer.
        where_.setLayer("");
    }

    std::vector<std::uint32_t> tileData(const nlohmann::json& layer) {
        if (layer.contains("chunks")) where_.fail("infinite (chunked) layers are not supported");
        // Checked ahead of the data, so a compressed layer is refused with advice on how to save
        // it instead of failing as unreadable Base64.
        const std::string compression = text(layer, "compression", where_);
        if (!compression.empty())
            where_.fail("unsupported compression '" + compression +
                        "' (save tile layers as CSV or uncompressed Base64)");
        const auto data = layer.find("data");
        if (data == layer.end()) where_.fail("a tile layer needs \"data\"");
        std::vector<std::uint32_t> gids;
        const std::string encoding = text(layer, "encoding", where_);
        if (encoding == "base64") {
            auto decoded =
                data->is_string() ? decodeBase64Tiles(data->get<std::string>()) : std::nullopt;
            if (!decoded) where_.fail("the layer's Base64 data cannot be read");
            gids = std::move(*decoded);
        } else if (encoding.empty() || encoding == "csv") {
            if (!data->is_array())
                where_.fail("a tile layer's \"data\" must be an array of tile ids");
            for (const auto& gid : *data) {
                // Compared at 64 bits before narrowing, so an id that is too large is refused
                // instead of being cut to its low 32 bits.
                if (!gid.is_number_unsigned() || gid.get<std::uint64_t>() > 0xffffffffu)
                    where_.fail("tile ids are whole numbers from 0");
                gids.push_back(gid.get<std::uint32_t>());
            }
        } else {
            where_.fail("unsupported encoding '" + encoding + "'");
        }
        // tileLayer works out rows and columns from the position in this list alone, so one tile
        // too few or too many would shift or overrun the picture.
        if (gids.size() != static_cast<size_t>(columns_) * rows_)
            where_.fail("the layer holds " + std::to_string(gids.size()) + " tiles; the map has " +
                        std::to_string(columns_ * rows_));
        return gids;
    }

    /// How a solid tile collides: its tag, physics layer and trigger flag.
    using GroundKind = std::tuple<std::string, std::string, bool>;

    nlohmann::json tileLayer(const nlohmann::json& layer, const std::string& name, float x,
                             float y) {
        if (number(layer, "parallaxx", 1, where_) != 1 ||
            number(layer, "parallaxy", 1, where_) != 1)
            where_.fail("tile layers scroll with the level; parallax is for image layers");
        const TiledProperties properties = TiledProperties::read(layer, where_);
        const std::vector<std::uint32_t> gids = tileData(layer);
        // Fixed by the first tile that is not empty. A layer of empty cells leaves it null, and
        // its renderer then gets a null sheet.
        const TiledTileset* set = nullptr;
        std::vector<std::uint32_t> cells(gids.size(), 0);
        std::map<GroundKind, std::vector<std::string>> ground;
        const GroundKind layerKind{properties.string("tag", "", where_),
                                   properties.string("physicsLayer", "", where_),
                                   properties.boolean("trigger", false, where_)};
        const bool layerSolid = properties.boolean("solid", false, where_);
        for (size_t i = 0; i < gids.size(); ++i) {
            // The flags are masked off before the id is used. Id 0 is an empty cell, which stays 0
            // in cells and adds nothing to the ground.
            const std::uint32_t gid = gids[i] & gidMask;
            if (gid == 0) continue;
            // Tiles run row by row from the top left: in a map 20 columns wide, index 45 is column
            // 5 of row 2.
            const int column = static_cast<int>(i % columns_), row = static_cast<int>(i / columns_);
            // Written out only for an error: a map has thousands of cells.
            const auto at = [&] {
                return " at column " + std::to_string(column) + ", row " + std::to_string(row);
            };
            // Plain horizontal and vertical flips pass and are carried into cells below; a tile
            // turned by a quarter has the diagonal bit set and is refused.
            if (gids[i] & (flipD | hexTurn)) where_.fail("turned tiles are not supported" + at());
            const TiledTileset* tileSet = tilesetOf(gid);
            if (!tileSet)
                where_.fail("tile id " + std::to_string(gid) + at() +
                            " lies outside every tileset");
            if (tileSet->isCollection())
                where_.fail("tile" + at() + " is from an image collection, whose tiles are placed" +
                            " as tile objects on an object layer");
            if (set && tileSet != set)
                where_.fail("a tile layer draws from one tileset; tile" + at() + " is from '" +
                            tileSet->sheet() + "', not '" + set->sheet() + "'");
            set = tileSet;
            const int local = static_cast<int>(gid - set->firstGid());
            // The stored number is the tile's index in its sheet plus one, so that 0 can mean
            // empty. With a first id of 101, id 103 has index 2 and is stored as 3, with its flip
            // bits put back on top.
            cells[i] = static_cast<std::uint32_t>(local + 1) | (gids[i] & (flipH | flipV));
            const TiledProperties& tile = set->tileProperties(local);
            // The layer's own settings are handed over as fallbacks for the tile's properties, so
            // a tile can opt out of a solid layer or be solid in one that is not.
            if (!tile.boolean("solid", layerSolid, where_)) continue;
            const GroundKind kind{tile.string("tag", std::get<0>(layerKind), where_),
                                  tile.string("physicsLayer", std::get<1>(layerKind), where_),
                                  tile.boolean("trigger", std::get<2>(layerKind), where_)};
            // Solid tiles are sorted by tag, physics layer and trigger flag, because each
            // combination needs a collider object of its own.
            auto& rows = ground[kind];
            if (rows.empty()) rows.assign(static_cast<size_t>(rows_), std::string());
            std::string& line = rows[static_cast<size_t>(row)];
            // Rows begin as empty strings, and the first solid tile pads its row to full width:
            // with 5 columns, a tile in column 2 gives "  #  ". Rows without solid tiles of this
            // kind stay empty.
            line.resize(static_cast<size_t>(columns_), ' ');
            line[static_cast<size_t>(column)] = '#';
        }
        const float tileSize = tileWidth_ / pixelsPerUnit;
        const float opacity = number(layer, "opacity", 1, where_);
        nlohmann::json renderer = {
            {"class", "TilemapRenderer"},
            {"fields",
             {{"sheet", set ? nlohmann::json(set->sheet()) : nlohmann::json(nullptr)},
              {"columns", columns_},
              {"cells", packedArray(cells)},
              {"tileSize", tileSize},
              {"fillBelow", frame_ ? frame_->tileLayerFill().below : 0},
              {"fillSides", frame_ ? frame_->tileLayerFill().sides : 0},
              {"color", {1, 1, 1, opacity}},
              {"sortingLayer", properties.string("sortingLayer", "Default", where_)},
              {"sortingOrder", static_cast<int>(properties.number(
                                   "sortingOrder", layerIndex_ - 1000.0f, where_))}}}};
        nlohmann::json children = nlohmann::json::array();
        // The map is ordered by kind, so the same layer gives its collider children in the same
        // order on each load.
        for (const auto& [kind, rows] : ground) {
            const auto& [tag, physicsLayer, trigger] = kind;
            nlohmann::json collider = {
                {"name", tag.empty() ? "Ground" : tag},
                {"origin", where_.describe() + (tag.empty() ? "" : ": tiles tagged '" + tag + "'")},
                {"components",
                 {{{"class", "Tilemap"}, {"fields", {{"rows", rows}, {"tileSize", tileSize}}}},
                  {{"class", "TilemapCollider"}, {"fields", {{"isTrigger", trigger}}}}}}};
            if (!tag.empty()) collider["tag"] = tag;
            if (!physicsLayer.empty()) collider["layer"] = physicsLayer;
            children.push_back(std::move(collider));
        }
        // The tilemap's position is the map's top-left corner moved by the layer's offset: with 10
        // rows of 16 pixels and no offset, it lies 10 units above the origin.
        const Vec2 corner = world(x, y);
        return {{"name", uniqueName(name.empty() ? "Tiles" : name)},
                {"origin", where_.describe()},
                {"active", layer.value("visible", true)},
                {"position", {corner.x, corner.y, 0}},
                {"components", {renderer}},
                {"children", children}};
    }

    void imageLayer(const nlohmann::json& layer, const std::string& name, float x, float y) {
        const std::string image = text(layer, "image", where_);
        if (!frame_ || frame_->imageLayers().templateName.empty())
            where_.fail("an image layer needs a frame that takes image layers");
        const MapFrame::ImageLayerRule& rule = frame_->imageLayers();
        const TiledProperties properties = TiledProperties::read(layer, where_);
        const auto at = image.rfind("sprites/");
        // Cuts off everything through "sprites/", 8 characters, and the ".png" at the end, 4 more,
        // hence the 12: "art/sprites/sky/far.png" becomes "sky/far". Any other path leaves it
        // empty, and the layer then has to name its "sprite".
        std::string sprite = at != std::string::npos && image.ends_with(".png")
                                 ? image.substr(at + 8, image.size() - at - 12)
                                 : "";
        sprite = properties.string("sprite", sprite, where_);
        if (sprite.empty())
            where_.fail(
                "an image layer shows a generated picture (an image under sprites/)"
                " or names its \"sprite\"");
        const nlohmann::json& templateData = templateNamed(rule.templateName);
        // The name is not passed through uniqueName, since the object goes under the frame's
        // parent and usedNames_ only covers the scene's roots.
        nlohmann::json object = {{"template", rule.templateName},
                                 {"name", name.empty() ? "Background" : name},
                                 {"origin", where_.describe()},
                                 {"active", layer.value("visible", true)}};
        const auto& position = templateData.value("position", nlohmann::json::array({0, 0, 0}));
        // The offset is scaled and y turned over, but the map's origin and height stay out of it,
        // as the object is placed under the rule's parent. The depth comes from the template.
        object["position"] = {x / pixelsPerUnit, -y / pixelsPerUnit,
                              position.size() > 2 ? position[2] : nlohmann::json(0)};
        nlohmann::json fields = nlohmann::json::object();
        // Instance fields are {"Class": {field: value}}: the class is the path's first step.
        auto set = [&](const std::string& classAndField, nlohmann::json value) {
            setFieldPath(fields, classAndField, std::move(value));
        };
        // The same picture goes to each field the rule lists, such as a sprite and the texture of
        // its material.
        for (const std::string& field : rule.imageFields) set(field, sprite);
        // A layer with a parallax factor of 0.5 and a scrollPerFactor of 0.002 gets the value
        // 0.001. A layer that names no factor counts as 1.
        if (!rule.scrollField.empty())
            set(rule.scrollField, number(layer, "parallaxx", 1, where_) * rule.scrollPerFactor);
        set("SpriteRenderer.sortingOrder",
            static_cast<int>(properties.number("sortingOrder", layerIndex_ - 2000.0f, where_)));
        object["fields"] = std::move(fields);
        // Not tested for null, because MapFrame::load refuses a frame whose image layer parent is
        // missing. It is looked up anew for each layer, as growing arrays may move what they hold.
        nlohmann::json* parent = frame_->objectAt(rule.parent);
        (*parent)["children"].push_back(std::move(object));
    }

    // Objects: placed first (so that references may point forward), converted after.

    void placeObjects(const nlohmann::json& layer, const std::string& name, float x, float y) {
        const auto list = layer.find("objects");
        if (list == layer.end() || !list->is_array())
            where_.fail("an object layer needs \"objects\"");
        for (const auto& raw : *list) {
            if (!raw.is_object() || !raw.contains("id") || !raw["id"].is_number_integer())
                where_.fail("an object needs an \"id\"");
            PlacedObject object;
            object.id = raw["id"].get<int>();
            object.layer = name;
            where_.setObject(object.id);
            // Ids must be unique over all object layers together, since a reference holds only the
            // number and no layer.
            if (byId_.contains(object.id)) where_.fail("a second object with this id");
            object.data = withTiledTemplate(raw);
            place(object, x, y);
            // byId_ keeps an index and not a pointer, because objects_ is still growing and may
            // move its elements.
            byId_[object.id] = objects_.size();
            objects_.push_back(std::move(object));
        }
        where_.clearObject();
    }

    /// An object that names a Tiled template (.tj) takes the template's values where it has
    /// none of its own; properties merge by name.
    nlohmann::json withTiledTemplate(const nlohmann::json& raw) {
        const std::string named = text(raw, "template", where_);
        if (named.empty()) return raw;
        // The template's name is resolved from the map's own folder, and an empty result means the
        // path was refused.
        const std::string path = resolveAssetPath(file_, named);
        if (path.empty()) where_.fail("template '" + named + "' lies outside the game's assets");
        nlohmann::json document;
        try {
            document = engine_.assets().readJson(path);
        } catch (const SceneError& e) {
            where_.fail(std::string("unknown template: ") + e.what());
        }
        if (!document.is_object() || !document.contains("object") ||
            !document["object"].is_object())
            where_.fail("template '" + named + "' holds no \"object\"");
        nlohmann::json merged = document["object"];
        // Translated before the merge below: a gid written on the object itself is already an id
        // of this map and has to replace this one as it stands.
        if (merged.contains("gid")) merged["gid"] = templateGid(document, path, named);
        for (const auto& [key, value] : raw.items()) {
            // "template" has done its work here, and "properties" must not overwrite the
            // template's whole list, so the lists are joined entry by entry further down.
            if (key == "template" || key == "properties") continue;
            merged[key] = value;
        }
        nlohmann::json properties = merged.value("properties", nlohmann::json::array());
        for (const auto& own : raw.value("properties", nlohmann::json::array())) {
            // An own property replaces the template's entry of that name as a whole, its type
            // included; a new name is added at the end.
            auto same = std::find_if(properties.begin(), properties.end(), [&](const auto& p) {
                return p.value("name", std::string()) == own.value("name", std::string());
            });
            if (same != properties.end())
                *same = own;
            else
                properties.push_back(own);
        }
        if (!properties.empty()) merged["properties"] = properties;
        return merged;
    }

    /// A template's tile, as a global id of this map (the same tileset file must be in it).
    std::uint32_t templateGid(const nlohmann::json& document, const std::string& path,
                              const std::string& named) {
        const auto& tileset = document.value("tileset", nlohmann::json::object());
        const std::string source = resolveAssetPath(path, text(tileset, "source", where_));
        const std::uint32_t first = tileset.value("firstgid", 1u);
        const std::uint32_t gid = document["object"]["gid"].get<std::uint32_t>();
        // Moves the id from the template's numbering to the map's and keeps the flip bits. With a
        // first id of 1 in the template and 101 in the map, tile 5 becomes 105.
        for (const auto& set : tilesets_)
            if (!source.empty() && set.source() == source)
                return (set.firstGid() + ((gid & gidMask) - first)) | (gid & ~gidMask);
        where_.fail("template '" + named + "' draws from a tileset the map does not use");
    }

    void place(PlacedObject& object, float layerX, float layerY) {
        const nlohmann::json& data = object.data;
        // The object's "class" comes first, then its "type", and only when both are empty does the
        // tile decide. A class given on the object therefore overrides the tile's.
        object.className = text(data, "class", where_);
        if (object.className.empty()) object.className = text(data, "type", where_);
        object.className =
            object.className.empty() ? tileTemplateOf(data) : templateOfClass(object.className);
        if (object.className.empty())
            where_.fail("an object needs a class: the name of the object template it is made of" +
                        std::string(data.contains("gid") ? " (its tile has none)" : ""));
        object.templateData = &templateNamed(object.className);
        const std::string name = text(data, "name", where_);
        // Made unique because pathOf hands out this name as the reference to the object; two roots
        // of one name could not be told apart.
        object.name = uniqueName(name.empty() ? object.className : name);
        const float x = layerX + number(data, "x", 0, where_);
        const float y = layerY + number(data, "y", 0, where_);
        const float w = number(data, "width", 0, where_), h = number(data, "height", 0, where_);
        const float degrees = number(data, "rotation", 0, where_);
        // Tiled turns an object clockwise about its top-left corner (a tile object: its
        // bottom-left); the scene object turns about its centre.
        float dx = w / 2, dy = data.contains("gid") ? -h / 2 : h / 2;
        // A point has no extent, so its position already is its centre, whatever width or height
        // it was saved with.
        if (data.value("point", false)) dx = dy = 0;
        const float radians = degrees * 3.14159265f / 180.0f;
        // The step from anchor to centre turns along with the object. A rectangle of 32 by 16 at
        // (0, 0) turned by 90 degrees has its step (16, 8) become (-8, 16), and that is its centre
        // in map pixels.
        const float cx = x + dx * std::cos(radians) - dy * std::sin(radians);
        const float cy = y + dx * std::sin(radians) + dy * std::cos(radians);
        const Vec2 at = world(cx, cy);
        const auto& position = object.templateData->value("position", nlohmann::json::array());
        // The map has no depth for objects, so z is the template's, or 0 when its position has no
        // third number.
        const float z =
            position.size() > 2 && position[2].is_number() ? position[2].get<float>() : 0;
        object.position = {at.x, at.y, z};
        // The sign changes because y points down in the map and up in the world, which reverses
        // the sense of a turn.
        object.rotation = -degrees;
    }

    /// A tile object without a class of its own is made of its tile's template, as Tiled shows
    /// it by the tile's class.
    std::string tileTemplateOf(const nlohmann::json& data) const {
        const auto gid = data.find("gid");
        // The empty string makes place report an object without a class, with the hint about the
        // tile added when there is a gid.
        if (gid == data.end() || !gid->is_number_unsigned()) return {};
        const std::uint32_t id = gid->get<std::uint32_t>() & gidMask;
        const TiledTileset* set = tilesetOf(id);
        return set ? set->tileTemplate(static_cast<int>(id - set->firstGid())) : std::string();
    }

    /// The template of a class as a designer reads it ("Key 1"), or of a template's own name
    /// ("key_0"), which older maps hold.
    std::string templateOfClass(const std::string& className) const {
        // The first tileset that knows the class decides. If none does, the name passes through
        // unchanged, and templateNamed checks whether such a template exists.
        for (const auto& set : tilesets_)
            if (std::string named = set.templateOfClass(className); !named.empty()) return named;
        return className;
    }

    /// The template of a class, looked up once a map (its file is asked for once a game).
    const nlohmann::json& templateNamed(const std::string& name) {
        // The table keeps pointers into the engine's templates, and so do the placed objects, so
        // these must stay where they are for as long as the conversion runs.
        if (const auto known = templatesUsed_.find(name); known != templatesUsed_.end())
            return *known->second;
        // Asked first so that a misspelt class is reported as unknown, with the file that was
        // looked for; a template that exists but cannot be read gets its own message below.
        if (!engine_.assets().exists("templates/" + name + ".json"))
            where_.fail("unknown class '" + name + "': there is no object template templates/" +
                        name + ".json");
        try {
            const nlohmann::json& data = engine_.templates().get(name).data();
            templatesUsed_.emplace(name, &data);
            return data;
        } catch (const SceneError& e) {
            where_.fail("class '" + name + "': " + e.what());
        }
    }

    std::string uniqueName(const std::string& name) {
        std::string unique = name;
        // The first "Coin" keeps its name and the next ones become "Coin 2" and "Coin 3". A number
        // already taken by a designer's own "Coin 2" is skipped.
        for (int n = 2; usedNames_.contains(unique); ++n) unique = name + " " + std::to_string(n);
        usedNames_.insert(unique);
        return unique;
    }

    // Placed objects are roots of the scene, so the name alone is the whole path. An id that
    // belongs to no object gives an empty string.
    std::string pathOf(int id) const {
        const auto it = byId_.find(id);
        return it == byId_.end() ? "" : objects_[it->second].name;
    }

    nlohmann::json sceneObject(const PlacedObject& object) {
        // The walk has moved on, so the location is set back to this object for its errors and its
        // "origin". setLayer has to come first because it clears the object id.
        where_.setLayer(object.layer);
        where_.setObject(object.id);
        const nlohmann::json& data = object.data;
        const std::vector<std::string> classes = rootClasses(*object.templateData);
        nlohmann::json fields = nlohmann::json::object();
        // Sizes from the shape go in before the properties, so a property that sets the same field
        // replaces the size taken from the drawing.
        sizeFromShape(object, classes, fields);
        const TiledProperties properties = TiledProperties::read(data, where_);
        const ObjectPathLookup lookup = [this](int id) { return pathOf(id); };
        for (const TiledProperty& property : properties.all()) {
            const auto [className, field] = fieldOf(property.name, classes, object.className);
            const ClassInfo* info = engine_.registry().find(className);
            // The registry's type for the field decides how the property is converted, so an
            // unknown class or field stops here before any value is read.
            const auto type = info ? info->fields.typeOf(field) : std::nullopt;
            if (!type)
                where_.fail("class '" + object.className + "' has no field '" + property.name +
                            "'");
            fields[className][field] = fieldValue(property, *type, lookup, where_);
        }
        nlohmann::json scene = {
            {"template", object.className},
            {"name", object.name},
            {"origin", where_.describe()},
            {"position", {object.position.x, object.position.y, object.position.z}}};
        // Hidden in the editor: inactive. Shown: as its template has it, so a lever or a boss
        // made to wait hidden stays hidden wherever a designer drops it.
        if (!data.value("visible", true)) scene["active"] = false;
        if (object.rotation != 0) scene["rotation"] = object.rotation;
        if (!fields.empty()) scene["fields"] = std::move(fields);
        return scene;
    }

    /// "Class.field", or a bare field name that exactly one component of the template has.
    std::pair<std::string, std::string> fieldOf(const std::string& property,
                                                const std::vector<std::string>& classes,
                                                const std::string& objectClass) {
        // A written class must be on the template's root object. Only the first dot splits, so
        // later dots stay in the field name.
        if (const auto dot = property.find('.'); dot != std::string::npos) {
            const std::string className = property.substr(0, dot);
            if (!has(classes, className))
                where_.fail("class '" + objectClass + "' has no " + className +
                            " component (property '" + property + "')");
            return {className, property.substr(dot + 1)};
        }
        std::vector<std::string> owners;
        // A class listed twice is counted once, so two components of one class do not make a bare
        // name ambiguous; two different classes with that field do.
        for (const std::string& className : classes)
            if (const ClassInfo* info = engine_.registry().find(className);
                info && info->fields.typeOf(property) && !has(owners, className))
                owners.push_back(className);
        if (owners.size() > 1)
            where_.fail("property '" + property + "' is a field of " + owners[0] + " and " +
                        owners[1] + "; name it \"Class." + property + "\"");
        if (owners.empty())
            where_.fail("class '" + objectClass + "' has no field '" + property + "'");
        return {owners[0], property};
    }

    void sizeFromShape(const PlacedObject& object, const std::vector<std::string>& classes,
                       nlohmann::json& fields) {
        const nlohmann::json& data = object.data;
        const float w = number(data, "width", 0, where_) / pixelsPerUnit;
        const float h = number(data, "height", 0, where_) / pixelsPerUnit;
        if (data.contains("gid")) {
            const auto& gid = data["gid"];
            // Checked before stretched is called, which would treat an id outside the tilesets as
            // merely not stretched and let it pass.
            if (!gid.is_number_unsigned() || !tilesetOf(gid.get<std::uint32_t>() & gidMask))
                where_.fail("tile id " + gid.dump() + " lies outside every tileset");
            const std::uint32_t flags = gid.get<std::uint32_t>();
            if (has(classes, "SpriteRenderer") && (flags & (flipH | flipV))) {
                if (flags & flipH) fields["SpriteRenderer"]["flipX"] = true;
                if (flags & flipV) fields["SpriteRenderer"]["flipY"] = true;
            }
            // A tile object at its picture's own size, or from an ordinary sheet, keeps the sizes
            // its template gives; only its flips are taken over.
            if (!stretched(flags & gidMask, w, h)) return;
        }
        // Points and shapes drawn without an area have no size to give, so the template's collider
        // stays as it is.
        if (w <= 0 || h <= 0) return;
        if (data.value("ellipse", false)) {
            // The radius comes from the width alone, as a circle cannot follow an uneven ellipse:
            // 32 pixels wide is 2 units and gives radius 1.
            if (has(classes, "CircleCollider")) fields["CircleCollider"]["radius"] = w / 2;
            return;
        }
        if (has(classes, "BoxCollider")) fields["BoxCollider"]["size"] = {w, h};
        // The picture follows the drawn size only where the template's SpriteRenderer has the
        // drawMode "tiled"; otherwise just the box changes.
        for (const auto& component :
             object.templateData->value("components", nlohmann::json::array()))
            if (component.value("class", std::string()) == "SpriteRenderer" &&
                component.value("fields", nlohmann::json::object()).value("drawMode", "") ==
                    "tiled")
                fields["SpriteRenderer"]["size"] = {w, h};
    }

    /// A tile object of a collection drawn at another size than its tile's picture: it sizes
    /// its thing as a rectangle does (a plank ledge, a strip of spikes, a trigger).
    bool stretched(std::uint32_t gid, float w, float h) const {
        const TiledTileset* set = tilesetOf(gid);
        if (!set || !set->isCollection()) return false;
        const auto [pw, ph] = set->pictureSize(static_cast<int>(gid - set->firstGid()));
        // Sizes are compared in pixels with a small tolerance, because w and h went through a
        // division. A 16 by 16 picture drawn 48 by 16 counts as stretched; a picture without a
        // known size does not.
        return pw > 0 && ph > 0 &&
               (std::fabs(w * pixelsPerUnit - pw) > 0.01f ||
                std::fabs(h * pixelsPerUnit - ph) > 0.01f);
    }

    // Map properties set the frame's parameters.

    void applyParameters() {
        // Clears the object id along with the layer, so errors from here on name the map and not
        // the last object converted.
        where_.setLayer("");
        const ObjectPathLookup lookup = [this](int id) { return pathOf(id); };
        for (const TiledProperty& property : properties_.all()) {
            // These three were used up by readMapProperties and are no parameters of the frame.
            if (property.name == "frame" || property.name == "originX" ||
                property.name == "originY")
                continue;
            const auto* targets = frame_ ? frame_->parameter(property.name) : nullptr;
            if (!targets)
                where_.fail("map property '" + property.name + "' is not a parameter of " +
                            (frame_ ? "the map's frame" : "any frame (the map has no \"frame\")"));
            for (const MapFrame::Target& target : *targets) {
                using Kind = MapFrame::Target::Kind;
                if (target.kind == Kind::Position) {
                    // The result only tells whether an object was named at all; the position
                    // itself is looked up through the id below. A null reference leaves the
                    // frame's object where it is.
                    const nlohmann::json path =
                        fieldValue(property, {FieldKind::Object}, lookup, where_);
                    if (path.is_null()) continue;
                    nlohmann::json& object = *frame_->objectAt(target.objectPath);
                    const PlacedObject& placed = objects_[byId_.at(property.value.get<int>())];
                    // Only x and y follow the placed object. The frame object keeps its own depth,
                    // so a camera, for instance, is not pulled onto the plane of the marker.
                    const auto old = object.value("position", nlohmann::json::array({0, 0, 0}));
                    object["position"] = {placed.position.x, placed.position.y,
                                          old.size() > 2 ? old[2] : nlohmann::json(0)};
                    continue;
                }
                if (target.kind == Kind::Component) {
                    frame_->set(target, fieldValue(property, {FieldKind::String}, lookup, where_),
                                where_);
                    continue;
                }
                // The type is looked up for each target, so one property can set fields of
                // different types, converted separately for each.
                const ClassInfo* info = engine_.registry().find(target.className);
                const auto type = info ? info->fields.typeOf(target.field) : std::nullopt;
                if (!type)
                    where_.fail("the frame's parameter '" + property.name +
                                "' targets an unknown field " + target.className + "." +
                                target.field);
                frame_->set(target, fieldValue(property, *type, lookup, where_), where_);
            }
        }
    }

    Engine& engine_;
    const nlohmann::json& map_;
    std::string file_;
    MapLocation where_;
    int tileWidth_ = 0, columns_ = 0, rows_ = 0;
    // Counts layers over the whole walk, groups included, and is raised before a layer is handled,
    // so the first one has 1.
    int layerIndex_ = 0;
    Vec2 origin_;
    TiledProperties properties_;
    std::vector<TiledTileset> tilesets_;
    // Empty when the map names no frame; then image layers and map properties other than the three
    // built-in ones are errors.
    std::optional<MapFrame> frame_;
    std::set<std::string> usedNames_;
    std::map<std::string, const nlohmann::json*, std::less<>> templatesUsed_;
    std::vector<PlacedObject> objects_;
    // From a map object's id to its index in objects_. Complete only once the walk has ended, so
    // references are not to be resolved before.
    std::map<int, size_t> byId_;
    nlohmann::json mapObjects_ = nlohmann::json::array();
};

}  // namespace

nlohmann::json TiledMapReader::read(const std::string& file) {
    return convert(engine_.assets().readJson(file), file);
}

// file names the map in errors and is also the base for relative tileset and template paths, so it
// should be the map's asset path even when the JSON was not read from there.
nlohmann::json TiledMapReader::convert(const nlohmann::json& map, const std::string& file) {
    return MapConversion(engine_, map, file).run();
}

}  // namespace engine
