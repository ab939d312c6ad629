/*
 * Maps a choice word to a RendererChoice, and settles a choice into a pick with its reason by
 * testing the cheap facts first and the GL renderer's name last.
 */
#include "platform/window/RendererPick.h"

namespace engine {

std::optional<RendererChoice> rendererChoiceNamed(std::string_view name) {
    if (name == "auto") return RendererChoice::Automatic;
    if (name == "gpu") return RendererChoice::Gpu;
    if (name == "software") return RendererChoice::Software;
    return std::nullopt;
}

bool RendererPick::drawsOnTheCpu(const std::string& glRenderer) {
    // The match is a case-sensitive substring test, so "llvmpipe (LLVM 15.0.6, 256 bits)" is
    // caught whatever its version, while an empty name matches nothing.
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glRenderer.find(software) != std::string::npos) return true;
    return false;
}

RendererPick RendererPick::decide(RendererChoice choice, bool hasGraphicsDevice,
                                  const std::function<std::string()>& glRenderer) {
    if (choice == RendererChoice::Software) return {true, "asked for"};
    if (choice == RendererChoice::Automatic && !hasGraphicsDevice)
        return {true, "no graphics device"};
    const std::string name = glRenderer();
    const bool cpu = drawsOnTheCpu(name);
    if (cpu && choice == RendererChoice::Automatic)
        return {true, "GL is " + name + ", which draws on the CPU"};
    // An explicit Gpu is honoured even here; only the reason tells of the cost.
    if (cpu) return {false, "asked for; GL is " + name + ", which draws on the CPU"};
    return {false, name.empty() ? "GPU" : "GPU: " + name};
}

}  // namespace engine
