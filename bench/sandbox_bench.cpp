// The Sandbox level as shipped, in the game's own headless engine:
//   frame_sandbox       one drawn frame (world and HUD) on the software renderer, with the hero
//                       running and the backgrounds scrolling (a simulated frame between two
//                       draws, untimed), against the floor of any frame on
//                       that renderer: one opaque copy of a 1280 × 720 texture over the whole
//                       view, and present;
//   simulation_sandbox  one frame of simulation without drawing, for the level as shipped and
//                       for the level with its course repeated along x until it holds about
//                       7,000 objects (how the frame grows with the size of a level).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <memory>
#include <vector>

#include "platform/input/Input.h"
#include "platform/maps/TiledMapReader.h"
#include "platform/render/RenderSystem.h"
#include "support/ShippedGame.h"

namespace {

/// The objects that a level has once whatever its length (controllers, the camera, the heroes,
/// the HUD); everything else is the course, which the long version repeats.
bool belongsToEveryLevel(const nlohmann::json& object) {
    static const std::vector<std::string> names{"Data",    "HeroChoice", "Camera Rig", "Cat",
                                                "Dog",     "Level",      "Audio",      "Music",
                                                "Effects", "Canvas"};
    return std::find(names.begin(), names.end(), object.value("name", "")) != names.end();
}

/// The Sandbox's course is 240 units long; copies stand one after another, 10 apart, as the
/// parts of one long level do. (Copies closer than the course's length lie inside each other:
/// crates in another copy's ground, platforms through its walls, every contact fought over
/// four times, which a level never has.)
constexpr float courseLength = 250;

/// The Sandbox with its course repeated `copies` times, each copy `spacing` units further right.
nlohmann::json longSandbox(engine::Engine& engine, int copies, float spacing) {
    nlohmann::json scene = engine::TiledMapReader(engine).read("maps/Sandbox.tmj");
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& object : scene["objects"]) {
        objects.push_back(object);
        if (belongsToEveryLevel(object)) continue;
        for (int copy = 1; copy < copies; ++copy) {
            nlohmann::json moved = object;
            moved["position"][0] = moved["position"][0].get<float>() + copy * spacing;
            objects.push_back(std::move(moved));
        }
    }
    scene["objects"] = std::move(objects);
    return scene;
}

int objectCount(const engine::Engine& engine) {
    int count = 0;
    engine.forEachObject([&](const engine::GameObject&) { ++count; });
    return count;
}

/// The shipped Sandbox after a second of play, the hero standing (the HUD is filled in), or
/// after another second of running right (the camera follows and the backgrounds scroll).
class Sandbox {
  public:
    explicit Sandbox(int copies, bool running = false) {
        if (copies == 1)
            game_->loadScene("Sandbox");
        else
            game_->loadSceneData(longSandbox(*game_, copies, courseLength), "Sandbox");
        game_.run(1);
        if (!running) return;
        engine::Input::of(*game_).playScript(
            engine::InputScript::parse("1 axis Horizontal 1\n", "bench"));
        game_.run(1);
    }
    engine::Engine& engine() { return *game_; }
    engine::RenderSystem& render() { return *game_->system<engine::RenderSystem>(); }

  private:
    ShippedGame game_;
};

Sandbox& running() {
    static Sandbox sandbox(1, true);
    return sandbox;
}

/// A simulated frame runs between two draws (untimed), so every drawn frame is new: texts that
/// change, animation frames not drawn before, the view moved on.
void frame_sandbox_engine(benchmark::State& state) {
    Sandbox& sandbox = running();
    engine::RenderSystem& render = sandbox.render();
    for (auto _ : state) {
        state.PauseTiming();
        sandbox.engine().runFrame(1.0f / 60);
        state.ResumeTiming();
        render.drawFrame();
    }
    state.counters["drawn"] = render.lastDrawCount();
}

void frame_sandbox_floor(benchmark::State& state) {
    engine::RenderSystem& render = running().render();
    SDL_Renderer* sdl = render.target().renderer();
    const int w = render.target().width(), h = render.target().height();
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xff000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    SDL_Texture* texture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_RenderCopy(sdl, texture, nullptr, nullptr);
        SDL_RenderPresent(sdl);
    }
    SDL_DestroyTexture(texture);
}

/// Ten seconds of play a run, well inside the level's time limit (a timeout restarts the level).
constexpr int simulatedFrames = 600;

void simulation_sandbox(benchmark::State& state) {
    Sandbox sandbox(static_cast<int>(state.range(0)));
    for (auto _ : state) sandbox.engine().runFrame(1.0f / 60);
    state.counters["objects"] = objectCount(sandbox.engine());
}

BENCHMARK(frame_sandbox_engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_sandbox_floor)->Unit(benchmark::kMicrosecond);
// 64 copies of the course: about 7,000 objects, the size of a whole chapter.
BENCHMARK(simulation_sandbox)
    ->Arg(1)
    ->Arg(64)
    ->Iterations(simulatedFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return runWithRatios(argc, argv,
                         {{"frame_sandbox", "frame_sandbox_engine", "frame_sandbox_floor", 3.0},
                          {"simulation_per_object_7000_vs_200", "simulation_sandbox/64",
                           "simulation_sandbox/1", 1.2, "objects"}});
}
