/*
 * Loads templates by name, proves each one by building it in a throwaway scene, and caches those
 * that pass. The build reads template fields through the codec below, which calls get again, so
 * included templates are checked and cached before the outer one. The stack checking_ follows this
 * recursion and exposes cycles and overlong chains.
 */
#include "platform/core/Templates.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"

namespace engine {

const ObjectTemplate& Templates::get(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    const std::string file = "templates/" + std::string(name) + ".json";
    // Tested before the file is read: while A and B are being checked, a request for A from B
    // fails with "A → B → A".
    if (std::find(checking_.begin(), checking_.end(), name) != checking_.end())
        throw SceneError(file + ": template '" + std::string(name) +
                         "' includes itself: " + chainTo(name));
    if (checking_.size() >= maxIncludeDepth)
        throw SceneError(file + ": templates include templates deeper than " +
                         std::to_string(maxIncludeDepth) + " levels: " + chainTo(name));
    auto data = std::make_shared<const nlohmann::json>(engine_.assets().readJson(file));
    checking_.emplace_back(name);
    try {
        Scene scratch("template check", -1);
        engine_.sceneLoader().buildTemplate(*data, file, scratch, true);
    } catch (...) {
        // A name left on the stack would make the next request for this template look like a
        // self-inclusion. Failures are not cached, so that request reads the file again.
        checking_.pop_back();
        throw;
    }
    checking_.pop_back();
    // Map entries keep their address when others are added, so the returned reference outlives
    // later calls of get.
    return cache_.emplace(std::string(name), ObjectTemplate(std::string(name), file, data))
        .first->second;
}

std::string Templates::chainTo(std::string_view name) const {
    std::string chain;
    for (const std::string& outer : checking_) chain += outer + " \u2192 ";
    return chain + std::string(name);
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
        // Reports the inner fault again at the field being read, so a broken nested template is
        // traced through each template that includes it.
        c.fail(std::string("template '") + j.get<std::string>() + "' cannot be used: " + e.what());
    }
}

}  // namespace engine
