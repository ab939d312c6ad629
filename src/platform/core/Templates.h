#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/FieldCodec.h"
#include "platform/core/ObjectTemplate.h"

namespace engine {

class Engine;

/// The object templates of assets/templates, read once each and checked when first used: a
/// template that does not build (unknown class or field, wrong type) is refused like a scene.
class Templates {
  public:
    explicit Templates(Engine& engine) : engine_(engine) {}

    /// The template NAME (file templates/NAME.json); throws SceneError when it is missing or
    /// broken.
    const ObjectTemplate& get(std::string_view name);

  private:
    Engine& engine_;
    std::map<std::string, ObjectTemplate, std::less<>> cache_;
    std::set<std::string, std::less<>> checking_;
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
