/*
 * Fetches templates, sprites and clips by name through the engine and turns any standard exception
 * on the way into one error type.
 */
#include "platform/core/Resources.h"

#include <stdexcept>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {

namespace {

/// Runs load; any failure becomes the one error a missing resource raises.
template <class Load>
decltype(auto) fetch(std::string_view kind, std::string_view name, Load load) {
    try {
        // The return type follows the loader's, so a template comes back by reference and a sprite
        // or clip by value.
        return load();
    } catch (const std::exception& e) {
        throw MissingReference("no resource " + std::string(kind) + " '" + std::string(name) +
                               "': " + e.what());
    }
}

template <class T>
T& systemFor(Engine& engine, std::string_view kind) {
    T* system = engine.system<T>();
    // Raised inside fetch's loader, so the caller sees a MissingReference such as "no resource
    // sprite 'GUI/Star': no sprite loader is installed".
    if (!system) throw std::logic_error("no " + std::string(kind) + " loader is installed");
    return *system;
}

}  // namespace

const ObjectTemplate& Resources::objectTemplate(std::string_view name) const {
    // The lambda must spell out its reference type: by default it would return a copy, and the
    // caller would get a reference to a temporary.
    return fetch("template", name,
                 [&]() -> const ObjectTemplate& { return engine_.templates().get(name); });
}

Sprite Resources::sprite(std::string_view name) const {
    return fetch("sprite", name,
                 [&] { return systemFor<SpriteLibrary>(engine_, "sprite").sprite(name); });
}

AudioClip Resources::clip(std::string_view name) const {
    return fetch("clip", name, [&] { return systemFor<AudioSystem>(engine_, "clip").clip(name); });
}

}  // namespace engine
