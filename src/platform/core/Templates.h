#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/ObjectTemplate.h"

namespace engine {

class Engine;

/// The object templates of assets/templates, read once each and checked when first used: a
/// template that does not build (unknown class or field, wrong type) is refused like a scene.
/// A template may name other templates (in its fields, or as instances among its objects),
/// which are checked first; a template that includes itself (directly or through others), or a
/// chain of more than maxIncludeDepth templates, is refused with the chain of names. With the
/// objects of each bounded by SceneLoader::maxNesting, checking never recurses without a bound.
class Templates {
  public:
    static constexpr std::size_t maxIncludeDepth = 16;

    explicit Templates(Engine& engine) : engine_(engine) {}

    /// The template NAME (file templates/NAME.json); throws SceneError when it is missing or
    /// broken.
    const ObjectTemplate& get(std::string_view name);

  private:
    Engine& engine_;
    std::map<std::string, ObjectTemplate, std::less<>> cache_;
    /// "A → B → NAME": the templates being checked, outermost first, then name.
    std::string chainTo(std::string_view name) const;

    std::vector<std::string> checking_;  // being checked now, outermost first
};

/// A template field names the template ("Coin" for templates/Coin.json), or is null.
template <>
struct FieldCodec<ObjectTemplate> {
    static void read(const nlohmann::json& j, LoadContext& c, ObjectTemplate& out);
};

/// Named by a string in scene data.
template <>
struct FieldTypeOf<ObjectTemplate> {
    static constexpr FieldType value{FieldKind::String};
};

}  // namespace engine
