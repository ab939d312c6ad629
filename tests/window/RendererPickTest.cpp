#include "platform/window/RendererPick.h"

#include <gtest/gtest.h>

using engine::RendererChoice;
using engine::RendererPick;

namespace {

struct PickCase {
    const char* name;
    RendererChoice choice;
    bool hasGraphicsDevice;
    const char* glRenderer;
    bool software;
    const char* why;
};

class RendererPicks : public ::testing::TestWithParam<PickCase> {};

TEST_P(RendererPicks, TakeTheCheapestRendererThatDrawsOnAGpuOrAsAsked) {
    const PickCase& c = GetParam();
    int asked = 0;
    const RendererPick pick = RendererPick::decide(c.choice, c.hasGraphicsDevice, [&] {
        ++asked;
        return std::string(c.glRenderer);
    });
    EXPECT_EQ(pick.software, c.software);
    EXPECT_EQ(pick.why, c.why);
    // Asking GL loads its driver for good; it is asked only when the answer depends on it.
    const bool needsGl = c.choice == RendererChoice::Gpu ||
                         (c.choice == RendererChoice::Automatic && c.hasGraphicsDevice);
    EXPECT_EQ(asked, needsGl ? 1 : 0);
}

constexpr const char* llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";

INSTANTIATE_TEST_SUITE_P(
    Choices, RendererPicks,
    ::testing::Values(
        PickCase{"NoDevice", RendererChoice::Automatic, false, llvmpipe, true,
                 "no graphics device"},
        PickCase{"SoftwareGl", RendererChoice::Automatic, true, llvmpipe, true,
                 "GL is llvmpipe (LLVM 15.0.6, 256 bits), which draws on the CPU"},
        PickCase{"Softpipe", RendererChoice::Automatic, true, "softpipe", true,
                 "GL is softpipe, which draws on the CPU"},
        PickCase{"Swrast", RendererChoice::Automatic, true, "Mesa swrast", true,
                 "GL is Mesa swrast, which draws on the CPU"},
        PickCase{"RealGpu", RendererChoice::Automatic, true, "AMD Radeon RX 6600", false,
                 "GPU: AMD Radeon RX 6600"},
        PickCase{"GpuWithoutGl", RendererChoice::Automatic, true, "", false, "GPU"},
        PickCase{"GpuAskedOnSoftwareGl", RendererChoice::Gpu, false, llvmpipe, false,
                 "asked for; GL is llvmpipe (LLVM 15.0.6, 256 bits), which draws on the CPU"},
        PickCase{"SoftwareAsked", RendererChoice::Software, true, "AMD Radeon RX 6600", true,
                 "asked for"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
