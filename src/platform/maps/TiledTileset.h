#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/maps/TiledProperties.h"

namespace engine {

class AssetLocator;
class MapLocation;

/// One tileset of a map: a range of global tile ids drawn from one generated sprite sheet,
/// frame N of the sheet being tile N of the set, with each tile's custom properties; or an
/// image collection (a picture per tile, as the objects tileset has), whose tiles are placed
/// as tile objects only and name their object's class by their own class ("type" in Tiled
/// 1.8, "class" later). A tile whose class is a name a designer reads ("Key 1") names the
/// object template it stands for by its string property "template" ("key_0"); objects whose
/// class is that name, tile objects or not, are made of that template.
///
/// A map names it by file ({"firstgid", "source": "tilesets/meadow.tsj"}, resolved from the
/// map's folder inside the asset roots) or embeds it. The sheet is the set's "sheet" property,
/// else the image's path after "sprites/" without ".png" (the editor shows the generated
/// picture, build/assets/sprites/NAME.png; the engine never opens that path).
class TiledTileset {
  public:
    static TiledTileset read(const nlohmann::json& entry, const std::string& mapFile,
                             const AssetLocator& assets, const MapLocation& where);

    std::uint32_t firstGid() const { return firstGid_; }
    int tileCount() const { return tileCount_; }
    int tileWidth() const { return tileWidth_; }
    const std::string& sheet() const { return sheet_; }
    /// A picture per tile rather than frames of one sheet.
    bool isCollection() const { return collection_; }
    /// The file it came from ("" when embedded).
    const std::string& source() const { return source_; }
    bool contains(std::uint32_t gid) const {
        return gid >= firstGid_ && gid < firstGid_ + static_cast<std::uint32_t>(tileCount_);
    }
    /// The custom properties of a tile (by its id in the set); empty when it has none.
    const TiledProperties& tileProperties(int localId) const;
    /// The class a tile gives the tile objects that show it; "" when it has none.
    const std::string& tileClass(int localId) const;
    /// The object template a tile stands for: its "template" property, else its class.
    std::string tileTemplate(int localId) const;
    /// The template that a tile of this set names for objects of the class; "" when none does.
    std::string templateOfClass(std::string_view className) const;
    /// The size in pixels of a collection tile's picture; {0, 0} when unknown.
    std::pair<int, int> pictureSize(int localId) const;

  private:
    void readBody(const nlohmann::json& set, const MapLocation& where);
    void readTile(const nlohmann::json& tile, const MapLocation& where);

    std::uint32_t firstGid_ = 1;
    int tileCount_ = 0;
    int tileWidth_ = 0;
    bool collection_ = false;
    std::string sheet_;
    std::string source_;
    std::map<int, TiledProperties> tiles_;
    std::map<int, std::string> classes_;
    std::map<int, std::string> templates_;
    std::map<int, std::pair<int, int>> pictureSizes_;
};

}  // namespace engine
