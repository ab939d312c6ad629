/*
 * Checks the choice between GPU and software drawing at two levels. The first suite calls
 * RendererPick::decide directly with a made-up GL renderer name and compares the decision, its
 * reason and how often GL was asked. The second runs the whole game with a stored setting and a
 * command line option, then searches its log for the outcome. Both take their cases from tables,
 * so a new case is one more row.
 */
#include "platform/window/RendererPick.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/GameRun.h"
#include "support/TempFolder.h"

using engine::RendererChoice;
using engine::RendererPick;

namespace {

// One row: the first three values after the name go into decide, the last two are what must come
// out. The reason is compared as a whole, so a change of wording has to be made here too.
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
    // decide gets the GL name through a callback rather than as a value, so that it can do without
    // it; the counter shows whether it did.
    const RendererPick pick = RendererPick::decide(c.choice, c.hasGraphicsDevice, [&] {
        ++asked;
        return std::string(c.glRenderer);
    });
    EXPECT_EQ(pick.software, c.software);
    EXPECT_EQ(pick.why, c.why);
    // Asking GL loads its driver for good; it is asked only when the answer depends on it.
    const bool needsGl = c.choice == RendererChoice::Gpu ||
                         (c.choice == RendererChoice::Automatic && c.hasGraphicsDevice);
    // An exact count also catches a second query. NoDevice expects 0 although its row holds a GL
    // name.
    EXPECT_EQ(asked, needsGl ? 1 : 0);
}

constexpr const char* llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";

// An empty GL name does not count as software drawing: GpuWithoutGl stays on the GPU. An explicit
// request for the GPU holds even without a device and on llvmpipe, with the doubt put into the
// reason.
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

namespace {

struct StoredRenderer {
    const char* name;
    const char* stored;  // the settings' "Renderer", or empty for none
    const char* option;  // --renderer, or empty
    const char* logged;
    // A control character that the log is not expected to hold, so rows without a forbidden text
    // pass. An empty default would be found in every log and fail them.
    const char* notLogged = "\x1f";
};

class RendererSettings : public ::testing::TestWithParam<StoredRenderer> {};

// The player's setting chooses the window's renderer and --renderer overrides it. (SDL's dummy
// video driver has no accelerated renderer: every run draws in software, and the log says why.)
TEST_P(RendererSettings, ChooseTheWindowsRendererAndTheCommandLineOverrides) {
    const StoredRenderer& c = GetParam();
    const TempFolder data;
    // The temporary stream closes at the end of its statement, so the settings are on disk before
    // the game starts.
    if (*c.stored)
        std::ofstream(data / "settings.json")
            << R"({"strings": {"Renderer": ")" << c.stored << R"("}})";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const GameRun run =
        runGame("--scene Empty --frames 2 --data-dir " + data.path().string() + " --log " +
                (data / "log.txt").string() + (*c.option ? " --renderer " : "") + c.option);
    // Cleared again so that later tests in this process do not inherit the dummy driver.
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(data / "log.txt");
    const std::string log{std::istreambuf_iterator<char>(in), {}};
    EXPECT_THAT(log, testing::HasSubstr(c.logged));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(c.notLogged)));
}

// "(asked for" tells a request from a fallback: it must be missing when nothing is stored, and
// when auto on the command line overrides a stored "software". An unknown value is reported and
// the game still exits with 0.
INSTANTIATE_TEST_SUITE_P(
    Stored, RendererSettings,
    ::testing::Values(
        StoredRenderer{"None", "", "", "Drawing with the software renderer (", "(asked for"},
        StoredRenderer{"Software", "software", "",
                       "Drawing with the software renderer (asked for)"},
        StoredRenderer{"Gpu", "gpu", "", "Drawing with the software renderer (no accelerated"},
        StoredRenderer{"OverriddenByTheCommandLine", "software", "auto",
                       "Drawing with the software renderer (", "(asked for"},
        StoredRenderer{"Unknown", "vulkan", "",
                       "Setting Renderer ignored: 'vulkan' is not auto, gpu or software"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
