#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The kinds of thing a designer places, each shown in its own colour in the editor.
enum class ThingKind { Pickup, Hazard, Enemy, Platform, Machinery };

/// A template that a designer places on a map, and its kind.
struct PlaceableThing {
    std::string_view templateName;
    ThingKind kind;
};

/// Every template that maps place, in the order the objects tileset first lists them. The
/// others (effects, bullets, menus, adverts) are made by the game itself.
const std::vector<PlaceableThing>& placeableThings();
std::optional<ThingKind> kindOf(std::string_view templateName);

/// The kind's colour as Tiled writes colours ("#AARRGGBB"), and as a palette key of the art.
std::string kindColour(ThingKind kind);
char kindPaletteKey(ThingKind kind);

/// Whether a designer sets this field of a component in a map: a platform's ends and speed, a
/// spawner's interval, a sign's text, a trigger's size. Everything else (how a sprite is drawn,
/// the animator, sounds, physics tuning, the template's own references and the game's state)
/// stays in the template.
bool isDesignerField(std::string_view className, std::string_view field);
