/*
 * Ties a renderer's place in the render system to its enabled state, doing nothing when no such
 * system exists.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace engine {

void Renderer::onEnable() {
    if (auto* system = engine().system<RenderSystem>()) system->add(*this);
}

void Renderer::onDisable() {
    if (auto* system = engine().system<RenderSystem>()) system->remove(*this);
}

}  // namespace engine
