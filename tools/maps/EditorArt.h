#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Palette.h"
#include "PixelGrid.h"
#include "PlaceableThings.h"
#include "SpriteSheet.h"

/// The game's pictures as the map editor shows them, drawn from the sprite sources (so the
/// editor needs no game build): every sheet as NAME.png, for tilesets and image layers, and
/// one picture per placeable template for the objects tileset.
class EditorArt {
  public:
    /// Compiles every sheet under `sprites` (assets/sprites, with its palette.txt).
    explicit EditorArt(const std::filesystem::path& sprites);

    /// What a template looks like where it stands: every sprite of the object and its children
    /// (the first frame of each, at its size, flips kept), with the object's position at the
    /// picture's centre, so a tile object centred on that point shows the thing in place. A
    /// template with no sprite gets a marker in its kind's colour.
    PixelGrid pictureOf(const nlohmann::json& templateData, ThingKind kind) const;

    /// Writes every sheet as folder/NAME.png (and NAME.json).
    void writeSheets(const std::filesystem::path& folder) const;
    void writePicture(const PixelGrid& picture, const std::filesystem::path& png) const;

  private:
    struct Placed {
        const SpriteSheet::Frame* frame;
        double left, top;  ///< pixels from the object's position, y down
        bool flipX;
    };

    const SpriteSheet::Frame* frameOf(std::string_view sprite) const;
    const SpriteSheet::Frame* firstFrameOf(const nlohmann::json& components) const;
    void collect(const nlohmann::json& object, double x, double y,
                 std::vector<Placed>& placed) const;

    Palette palette_;
    std::map<std::string, SpriteSheet, std::less<>> sheets_;
};
