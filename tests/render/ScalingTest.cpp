#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftwareTarget.h"
#include "support/ShippedGame.h"

namespace {

using Scaling = engine::Painter::Scaling;

/// The shipped Sandbox after a second of play, drawn both ways: from pictures scaled once
/// (what the software renderer does) and scaled by SDL on every copy (the plain way, as a GPU
/// draws). The plain way stays in the engine for GPUs, so the comparison is made in the same run
/// on the same frame, whatever the Sandbox holds today.
class SandboxScaling : public testing::Test {
  protected:
    SandboxScaling() {
        game->loadScene("Sandbox");
        game.run(1);
    }

    engine::RenderSystem& render() { return *game->system<engine::RenderSystem>(); }
    engine::SoftwareTarget& target() {
        return static_cast<engine::SoftwareTarget&>(render().target());
    }

    std::vector<std::uint32_t> drawn(Scaling scaling) {
        render().setScaling(scaling);
        render().drawFrame();
        return target().pixels();
    }

    /// Draws the frame both ways (prescaled twice, so that the second draws from pictures made
    /// for an earlier frame) and describes the pixels that differ; "" when none does.
    std::string differences() {
        const auto plain = drawn(Scaling::WhenDrawn);
        drawn(Scaling::Prescaled);
        const auto prescaled = drawn(Scaling::Prescaled);
        const int width = target().width();
        std::ostringstream out;
        int count = 0;
        for (size_t i = 0; i < plain.size(); ++i) {
            if (plain[i] == prescaled[i]) continue;
            if (count++ < 5)
                out << "(" << i % width << ", " << i / width << "): " << std::hex << plain[i]
                    << " plain, " << prescaled[i] << " prescaled" << std::dec << "; ";
        }
        if (count) out << count << " pixels differ";
        return out.str();
    }

    void runRight(float seconds) {
        engine::Input::of(*game).playScript(
            engine::InputScript::parse("1 axis Horizontal 1\n", "test"));
        game.run(seconds);
    }

    ShippedGame game;
};

TEST_F(SandboxScaling, AsTheLevelStarts) {
    EXPECT_EQ(differences(), "");
    EXPECT_GT(render().lastDrawCount(), 100);  // the backgrounds, the ground, the HUD
}

TEST_F(SandboxScaling, WhileTheCameraFollowsTheHeroAndTheBackgroundsScroll) {
    runRight(0.75f);
    EXPECT_EQ(differences(), "");
    runRight(1.6f);
    EXPECT_EQ(differences(), "");
}

TEST_F(SandboxScaling, AfterTheCameraZoomsIn) {
    drawn(Scaling::Prescaled);
    engine::Camera::main(*game)->setSize(4);
    EXPECT_EQ(differences(), "");
}

TEST_F(SandboxScaling, OnTargetsOfOtherSizes) {
    for (auto [width, height] : {std::pair{1000, 562}, std::pair{1920, 1080}}) {
        render().setTarget(std::make_unique<engine::SoftwareTarget>(width, height));
        EXPECT_EQ(differences(), "") << width << " × " << height;
    }
}

}  // namespace
