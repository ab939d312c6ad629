#pragma once
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine {

/// The first object named `name` below root (depth first), or nullptr: the parts of a service's
/// panel (its "Close" button, its "Rows" text), wherever the template's designer put them.
inline GameObject* findPart(GameObject& root, std::string_view name) {
    for (Transform* child : root.transform().children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (GameObject* below = findPart(child->gameObject(), name)) return below;
    }
    return nullptr;
}

}  // namespace engine
