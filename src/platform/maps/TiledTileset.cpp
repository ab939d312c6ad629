/*
 * Turns one tileset entry of a map, embedded or in a file of its own, into lookups by local tile
 * id. read() settles the first global id and the source, readBody() the facts of the whole set,
 * and readTile() what is kept per tile. The order matters: whether the set is a collection must be
 * known before its tiles are read, because that decides which ids are allowed. The lookups then
 * answer with an empty value for a tile that has no entry.
 */
#include "platform/maps/TiledTileset.h"

#include <algorithm>

#include "platform/core/AssetLocator.h"
#include "platform/core/Errors.h"
#include "platform/maps/MapLocation.h"

namespace engine {

namespace {

int positiveInt(const nlohmann::json& set, const char* key, const MapLocation& where) {
    const auto it = set.find(key);
    // Testing as long long before the cast to int keeps a huge number from wrapping into range;
    // the upper bound is 1048576.
    if (it == set.end() || !it->is_number_integer() || it->get<long long>() <= 0 ||
        it->get<long long>() > 1 << 20)
        where.fail(std::string("a tileset needs a positive whole \"") + key + "\"");
    return it->get<int>();
}

/// "../../build/assets/sprites/tiles_meadow.png" → "tiles_meadow".
std::string sheetOfImage(const std::string& image) {
    const auto at = image.rfind("sprites/");
    if (at == std::string::npos || !image.ends_with(".png")) return {};
    // Skips the 8 characters of "sprites/"; the 4 below are those of ".png". Folders in between
    // stay, so "sprites/a/b.png" gives "a/b".
    const size_t begin = at + 8;
    return image.substr(begin, image.size() - 4 - begin);
}

}  // namespace

TiledTileset TiledTileset::read(const nlohmann::json& entry, const std::string& mapFile,
                                const AssetLocator& assets, const MapLocation& where) {
    TiledTileset set;
    if (!entry.is_object()) where.fail("a tileset entry must be an object");
    const auto first = entry.find("firstgid");
    // With a first id of at most 2^28 and a count of at most 2^20, the sum in contains() stays
    // inside 32 bits.
    if (first == entry.end() || !first->is_number_integer() || first->get<long long>() < 1 ||
        first->get<long long>() > 1 << 28)
        where.fail("a tileset entry needs a \"firstgid\" from 1");
    set.firstGid_ = first->get<std::uint32_t>();
    const auto source = entry.find("source");
    if (source == entry.end()) {
        set.readBody(entry, where);
        return set;
    }
    if (!source->is_string()) where.fail("a tileset \"source\" is a file name");
    const std::string named = source->get<std::string>();
    set.source_ = resolveAssetPath(mapFile, named);
    if (set.source_.empty()) where.fail("tileset '" + named + "' lies outside the game's assets");
    if (!set.source_.ends_with(".tsj") && !set.source_.ends_with(".json"))
        where.fail("tileset '" + named + "' is not a JSON tileset (.tsj)");
    nlohmann::json body;
    try {
        body = assets.readJson(set.source_);
    } catch (const SceneError& e) {
        where.fail(std::string("tileset: ") + e.what());
    }
    // From here on faults lie in the tileset's own file, so they are reported against it and not
    // against the map.
    MapLocation inSet(set.source_);
    set.readBody(body, inSet);
    return set;
}

void TiledTileset::readBody(const nlohmann::json& set, const MapLocation& where) {
    if (!set.is_object()) where.fail("a tileset must be a JSON object");
    tileCount_ = positiveInt(set, "tilecount", where);
    tileWidth_ = positiveInt(set, "tilewidth", where);
    const int tileHeight = positiveInt(set, "tileheight", where);
    // Tiled writes an image collection with "columns" 0 and no picture of its own.
    collection_ = !set.contains("image") && set.value("columns", -1) == 0;
    // A collection is exempt, since each of its tiles has a picture with its own size.
    if (!collection_ && tileHeight != tileWidth_) where.fail("tiles must be square");
    const TiledProperties properties = TiledProperties::read(set, where);
    if (!collection_) {
        sheet_ = properties.string("sheet", sheetOfImage(set.value("image", std::string())), where);
        if (sheet_.empty())
            where.fail("a tileset needs a \"sheet\" property or an image under sprites/");
    }
    if (const auto tiles = set.find("tiles"); tiles != set.end()) {
        if (!tiles->is_array()) where.fail("\"tiles\" must be an array");
        for (const auto& tile : *tiles) readTile(tile, where);
    }
}

void TiledTileset::readTile(const nlohmann::json& tile, const MapLocation& where) {
    if (!tile.is_object() || !tile.contains("id") || !tile["id"].is_number_integer())
        where.fail("a tile needs an \"id\"");
    const long long id = tile["id"].get<long long>();
    // A collection keeps the ids of its tiles when one is taken out, so its ids may pass its
    // count; a sheet's tile N is the sheet's frame N.
    const long long limit = collection_ ? 1 << 20 : tileCount_;
    if (id < 0 || id >= limit)
        where.fail("tile " + std::to_string(id) + " lies outside the tileset");
    const int local = static_cast<int>(id);
    // Grows the count to cover the id: with a count of 5, tile 12 makes it 13, so contains()
    // accepts global ids up to firstGid_ + 12.
    if (collection_) tileCount_ = std::max(tileCount_, local + 1);
    tiles_[local] = TiledProperties::read(tile, where);
    // An empty "template" is not stored, so tileTemplate() still falls back to the class.
    if (std::string named = tiles_[local].string("template", "", where); !named.empty())
        templates_[local] = std::move(named);
    if (collection_ && tile.value("imagewidth", nlohmann::json()).is_number_integer() &&
        tile.value("imageheight", nlohmann::json()).is_number_integer())
        pictureSizes_[local] = {tile["imagewidth"].get<int>(), tile["imageheight"].get<int>()};
    // Both keys are read in this order, so a non-empty "type" replaces "class" and an empty one
    // leaves it alone. Empty classes are not stored, so templateOfClass("") finds nothing.
    for (const char* key : {"class", "type"}) {
        const auto it = tile.find(key);
        if (it == tile.end()) continue;
        if (!it->is_string()) where.fail(std::string("a tile's \"") + key + "\" must be a string");
        if (!it->get<std::string>().empty()) classes_[local] = it->get<std::string>();
    }
}

const TiledProperties& TiledTileset::tileProperties(int localId) const {
    // Static, because the function returns a reference that must outlive the call.
    static const TiledProperties none;
    const auto it = tiles_.find(localId);
    return it == tiles_.end() ? none : it->second;
}

std::pair<int, int> TiledTileset::pictureSize(int localId) const {
    const auto it = pictureSizes_.find(localId);
    return it == pictureSizes_.end() ? std::pair(0, 0) : it->second;
}

const std::string& TiledTileset::tileClass(int localId) const {
    static const std::string none;
    const auto it = classes_.find(localId);
    return it == classes_.end() ? none : it->second;
}

std::string TiledTileset::tileTemplate(int localId) const {
    const auto it = templates_.find(localId);
    return it == templates_.end() ? tileClass(localId) : it->second;
}

std::string TiledTileset::templateOfClass(std::string_view className) const {
    // The map is ordered by tile id, so the lowest id wins when several tiles share a class. A
    // match without a template of its own gives the class name back.
    for (const auto& [local, tileClassName] : classes_)
        if (tileClassName == className) return tileTemplate(local);
    return {};
}

}  // namespace engine
