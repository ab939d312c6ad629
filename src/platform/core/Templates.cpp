#include "platform/core/Templates.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"

namespace engine {

const ObjectTemplate& Templates::get(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    const std::string file = "templates/" + std::string(name) + ".json";
    auto data = std::make_shared<const nlohmann::json>(engine_.assets().readJson(file));
    ObjectTemplate objectTemplate(std::string(name), file, data);
    // A template may name itself (a spawner of its own kind); it is checked once.
    if (checking_.contains(name))
        return cache_.emplace(std::string(name), objectTemplate).first->second;
    checking_.emplace(name);
    try {
        Scene scratch("template check", -1);
        engine_.sceneLoader().buildTemplate(*data, file, scratch);
    } catch (...) {
        checking_.erase(checking_.find(name));
        cache_.erase(std::string(name));
        throw;
    }
    checking_.erase(checking_.find(name));
    return cache_.insert_or_assign(std::string(name), objectTemplate).first->second;
}

void FieldCodec<ObjectTemplate>::read(const nlohmann::json& j, LoadContext& c,
                                      ObjectTemplate& out) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) c.fail("expected a template name, or null");
    try {
        out = c.engine().templates().get(j.get<std::string>());
    } catch (const SceneError& e) {
        c.fail(std::string("template '") + j.get<std::string>() + "' cannot be used: " + e.what());
    }
}

}  // namespace engine
