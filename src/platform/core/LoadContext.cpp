#include "platform/core/LoadContext.h"

#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {

void LoadContext::fail(std::string_view what) const {
    std::string message =
        file_ + ": " +
        (origin_.empty() ? "object '" + (objectPath_.empty() ? "-" : objectPath_) + "'" : origin_);
    if (!fieldPath_.empty()) {
        std::string field;
        for (const auto& part : fieldPath_) {
            if (!field.empty() && part.front() != '[') field += '.';
            field += part;
        }
        message += ": field '" + field + "'";
    }
    throw SceneError(message + ": " + std::string(what));
}

GameObject* LoadContext::resolve(std::string_view path) const {
    if (templateRoot_) {
        Transform* t = templateRoot_->transform().findPath(path);
        return t ? &t->gameObject() : nullptr;
    }
    return scene_.findPath(path);
}

}  // namespace engine
