#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/AssetLocator.h"
#include "platform/core/System.h"
#include "platform/render/Sprite.h"

namespace engine {

/// Loads sprite sheets by name from sprites/NAME.png and its description sprites/NAME.json
/// ({"pixelsPerUnit", "frames": [{"name", "x", "y", "w", "h", "pivot", "border"}], "animations":
/// {NAME: {"frames": [names], "fps", "loop"}}}); a picture without a description is one frame
/// at 16 pixels per unit. Each sheet is read once and then shared. Installed by
/// installPresentation; reached with engine.system<SpriteLibrary>().
class SpriteLibrary : public System {
  public:
    /// The locator is copied.
    explicit SpriteLibrary(AssetLocator assets) : assets_(std::move(assets)) {}

    /// The sheet of this name; throws AssetError naming the file for a missing or malformed
    /// picture or description.
    std::shared_ptr<const SpriteSheet> sheet(std::string_view name);
    /// A sprite named "SHEET:FRAME" or "SHEET"; throws AssetError for an unknown sheet or frame.
    Sprite sprite(std::string_view reference);
    /// Adds a sheet built in code under its own name (it replaces a loaded one of that name).
    void add(std::shared_ptr<const SpriteSheet> sheet);

  private:
    std::shared_ptr<const SpriteSheet> load(const std::string& name) const;

    AssetLocator assets_;
    std::map<std::string, std::shared_ptr<const SpriteSheet>, std::less<>> sheets_;
};

}  // namespace engine
