#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The kinds of thing a designer places, each shown in its own colour in the editor.
enum class ThingKind { Pickup, Hazard, Enemy, Platform, Machinery };

/// A template that a designer places on a map, its kind, and the name a designer reads for it
/// in the editor ("Key 1" for key_0; left out, it is the template's name in words).
struct PlaceableThing {
    std::string_view templateName;
    ThingKind kind;
    std::string_view title = {};
};

/// Every template that maps place, in the order the objects tileset first lists them. The
/// others (effects, bullets, menus, adverts) are made by the game itself.
const std::vector<PlaceableThing>& placeableThings();
/// The thing named by its template ("key_0") or by its title ("Key 1"); null when none is.
const PlaceableThing* thingNamed(std::string_view name);
std::optional<ThingKind> kindOf(std::string_view name);
/// The name a designer reads: the title, else the template's name in words ("big_coin" gives
/// "Big coin").
std::string titleOf(const PlaceableThing& thing);
/// The template a class names: a title's template, else the class itself (a template's name).
std::string templateOf(std::string_view className);

/// The kind's colour as Tiled writes colours ("#AARRGGBB"), and as a palette key of the art.
std::string kindColour(ThingKind kind);
char kindPaletteKey(ThingKind kind);

/// Whether a designer sets this field of a component in a map: a platform's ends and speed, a
/// spawner's interval, a sign's text, a trigger's size. Everything else (how a sprite is drawn,
/// the animator, sounds, physics tuning, the template's own references and the game's state)
/// stays in the template.
bool isDesignerField(std::string_view className, std::string_view field);
