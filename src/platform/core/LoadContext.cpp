/*
 * Turns the position that setObject, pushField and pushIndex record into error text, and looks up
 * references by path. Object paths are built only inside fail, so a load without errors never pays
 * for them.
 */
#include "platform/core/LoadContext.h"

#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {

namespace {

std::string pathOf(const GameObject& object) {
    std::vector<const std::string*> names;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        names.push_back(&t->gameObject().name());
    std::string path;
    // The walk went from the object up to its root, so the names are joined in reverse.
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        path += (path.empty() ? "" : "/") + **it;
    return path;
}

}  // namespace

void LoadContext::fail(std::string_view what) const {
    std::string objectPath = object_ ? pathOf(*object_) : "";
    // Under "Canvas" this gives "Canvas/?", at the top just "?"; with neither object nor unnamed
    // child the message shows "-".
    if (unnamed_) objectPath += objectPath.empty() ? "?" : "/?";
    std::string message =
        file_ + ": " +
        (origin_.empty() ? "object '" + (objectPath.empty() ? "-" : objectPath) + "'" : origin_);
    if (!fieldPath_.empty()) {
        std::string field;
        for (const auto& part : fieldPath_) {
            if (part.name.empty()) {
                field += "[" + std::to_string(part.index) + "]";
                continue;
            }
            // Indices attach without a dot: "ui", "txtScore", 3 become "ui.txtScore[3]".
            if (!field.empty() && part.name.front() != '[') field += '.';
            field += part.name;
        }
        message += ": field '" + field + "'";
    }
    throw SceneError(message + ": " + std::string(what));
}

GameObject* LoadContext::resolve(std::string_view path) const {
    if (path.starts_with('/')) return scene_.findPath(path.substr(1));
    // A miss inside the template returns nullptr and does not fall back to the scene.
    if (templateRoot_) {
        Transform* t = templateRoot_->transform().findPath(path);
        return t ? &t->gameObject() : nullptr;
    }
    return scene_.findPath(path);
}

}  // namespace engine
