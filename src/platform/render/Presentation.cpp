/*
 * Builds the presentation systems and hands their ownership to the engine; headless mode differs
 * only in the render target and the flag given to the audio system.
 */
#include "platform/render/Presentation.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftwareTarget.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Notices.h"
#include "platform/ui/UiSystem.h"

namespace engine {

void installPresentation(Engine& engine, PresentationMode mode) {
    const bool headless = mode == PresentationMode::Headless;
    engine.addSystem(std::make_unique<SpriteLibrary>(engine.assets()));
    auto& render = engine.addSystem(std::make_unique<RenderSystem>(engine));
    // In window mode the render system has no target yet, and drawFrame throws until setTarget
    // supplies one.
    if (headless) render.setTarget(std::make_unique<SoftwareTarget>(headlessWidth, headlessHeight));
    engine.addSystem(std::make_unique<UiSystem>(engine));
    engine.addSystem(std::make_unique<Notices>(engine));
    engine.addSystem(std::make_unique<AudioSystem>(engine, headless));
}

}  // namespace engine
