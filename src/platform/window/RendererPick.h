#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Which renderer a window draws with. `Automatic` takes a GPU's renderer only when the GL
/// renderer behind it is a real GPU: Mesa's llvmpipe, softpipe and swrast draw on the CPU, at
/// many times the cost of SDL's own software renderer.
enum class RendererChoice { Automatic, Gpu, Software };

/// The choice a name stands for: "auto", "gpu" or "software" (the command line's and the
/// settings' words); nothing for any other.
std::optional<RendererChoice> rendererChoiceNamed(std::string_view name);

/// The renderer a window takes, and why, in words for the log.
struct RendererPick {
    bool software = false;
    std::string why;

    /// Decides for `choice` on a machine with or without a graphics device; `glRenderer`
    /// names the machine's GL renderer ("llvmpipe (LLVM 15.0.6, 256 bits)", "AMD Radeon …", or
    /// empty without GL) and is asked only when the answer depends on it, since asking loads
    /// the GL driver for good.
    static RendererPick decide(RendererChoice choice, bool hasGraphicsDevice,
                               const std::function<std::string()>& glRenderer);

    /// Whether a GL renderer of this name draws on the CPU.
    static bool drawsOnTheCpu(const std::string& glRenderer);
};

}  // namespace engine
