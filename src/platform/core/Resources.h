#pragma once
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/render/Sprite.h"

namespace engine {

class Engine;

/// The assets that code fetches by name while the game runs, where no scene field names them:
/// an effect shown when something opens, the pictures a component swaps in. Names are those
/// scene data would use: a template "Sparkle" (templates/Sparkle.json), a sprite "GUI/Star" or
/// "SHEET:FRAME", a clip "click" (sounds/click.wav). Each asset is loaded once and then shared
/// with every scene that names it. A cheap view of the engine: make one where it is needed.
class Resources {
  public:
    explicit Resources(Engine& engine) : engine_(engine) {}

    /// Each throws MissingReference "no resource KIND 'NAME': WHY" for an asset that is missing
    /// or cannot be read, which ends the running step.
    const ObjectTemplate& objectTemplate(std::string_view name) const;
    Sprite sprite(std::string_view name) const;
    AudioClip clip(std::string_view name) const;

  private:
    Engine& engine_;
};

}  // namespace engine
