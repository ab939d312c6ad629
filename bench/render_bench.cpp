// One frame of sprites drawn through the engine against raw SDL2 drawing the same sprites with
// the same software renderer, in the same run:
//   sprites_1000  1,000 sprites of 64 × 64 pixels, all in view, half of them flipped;
//   level_5000    a level of 5,000 such sprites of which about 300 are in view (raw SDL2 draws
//                 only those 300: the engine must find them itself).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineClasses.h"
#include "platform/render/Camera.h"
#include "platform/render/Presentation.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr int spriteSize = 64;  // pixels, drawn 1:1 (64 pixels per unit, camera too)
constexpr int viewWidth = 1280, viewHeight = 720;

/// A round 64 × 64 sprite with a soft edge, so that blending does real work.
std::vector<std::uint32_t> ballPixels() {
    std::vector<std::uint32_t> pixels(spriteSize * spriteSize);
    for (int y = 0; y < spriteSize; ++y)
        for (int x = 0; x < spriteSize; ++x) {
            const float d = std::hypot(x - 31.5f, y - 31.5f) / 32;
            const auto alpha =
                static_cast<std::uint32_t>(d >= 1 ? 0 : (d > 0.8f ? (1 - d) * 5 * 255 : 255));
            const std::uint32_t r = 40 + x * 3, g = 200 - y * 2, b = 90;
            pixels[y * spriteSize + x] = r | g << 8 | b << 16 | alpha << 24;  // bytes r, g, b, a
        }
    return pixels;
}

struct Placed {
    float x, y;  // world units, sprite centre
    bool flip;
};

/// An engine whose scene holds the given sprites, plus the same sprites for raw SDL2 drawing.
class SpriteScene {
  public:
    explicit SpriteScene(const std::vector<Placed>& sprites) : sprites_(sprites) {
        registry_ = std::make_unique<engine::ClassRegistry>();
        engine::registerEngineClasses(*registry_);
        engine::EngineConfig config;
        config.registry = registry_.get();
        config.assets = engine::AssetLocator(std::vector<std::filesystem::path>{});
        config.dataDir = std::filesystem::temp_directory_path() / "pawtrials-bench";
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine::installPresentation(*engine_, engine::PresentationMode::Headless);
        auto sheet = std::make_shared<engine::SpriteSheet>("Ball", spriteSize, spriteSize,
                                                           ballPixels(), spriteSize);
        engine_->system<engine::SpriteLibrary>()->add(sheet);
        nlohmann::json objects = nlohmann::json::array();
        objects.push_back(
            {{"name", "Camera"},
             {"tag", "MainCamera"},
             {"position", {viewWidth / 2.0f / spriteSize, viewHeight / 2.0f / spriteSize, -10}},
             {"components", {{{"class", "Camera"}, {"fields", {{"pixelsPerUnit", spriteSize}}}}}}});
        for (const Placed& p : sprites)
            objects.push_back({{"name", "Ball"},
                               {"position", {p.x, p.y, 0}},
                               {"components",
                                {{{"class", "SpriteRenderer"},
                                  {"fields", {{"sprite", "Ball"}, {"flipX", p.flip}}}}}}});
        engine_->loadSceneData({{"objects", objects}}, "bench");
        render().drawFrame();  // textures made once, as in a running game
        SDL_Renderer* sdl = render().target().renderer();
        texture_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     spriteSize, spriteSize);
        const auto pixels = ballPixels();
        SDL_UpdateTexture(texture_, nullptr, pixels.data(), spriteSize * 4);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    ~SpriteScene() { SDL_DestroyTexture(texture_); }

    engine::RenderSystem& render() { return *engine_->system<engine::RenderSystem>(); }

    void drawWithEngine() { render().drawFrame(); }

    /// What a hand-written SDL2 game draws: clear, then each sprite it knows to be in view.
    void drawRaw(const std::vector<Placed>& inView) {
        SDL_Renderer* sdl = render().target().renderer();
        SDL_SetRenderDrawColor(sdl, 48, 77, 120, 255);
        SDL_RenderClear(sdl);
        for (const Placed& p : inView) {
            const SDL_Rect dst{
                static_cast<int>(std::lround(p.x * spriteSize)) - spriteSize / 2,
                viewHeight - static_cast<int>(std::lround(p.y * spriteSize)) - spriteSize / 2,
                spriteSize, spriteSize};
            if (p.flip)
                SDL_RenderCopyEx(sdl, texture_, nullptr, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
            else
                SDL_RenderCopy(sdl, texture_, nullptr, &dst);
        }
        SDL_RenderFlush(sdl);
    }

    const std::vector<Placed>& sprites() const { return sprites_; }

  private:
    std::unique_ptr<engine::ClassRegistry> registry_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<Placed> sprites_;
    SDL_Texture* texture_ = nullptr;
};

std::vector<Placed> scatter(int count, float widthUnits, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(0.5f, widthUnits - 0.5f);
    std::uniform_real_distribution<float> y(0.5f, viewHeight / float(spriteSize) - 0.5f);
    std::vector<Placed> sprites;
    for (int i = 0; i < count; ++i) sprites.push_back({x(random), y(random), i % 2 == 1});
    return sprites;
}

std::vector<Placed> inView(const std::vector<Placed>& sprites) {
    const float width = viewWidth / float(spriteSize);
    std::vector<Placed> seen;
    for (const Placed& p : sprites)
        if (p.x + 0.5f > 0 && p.x - 0.5f < width) seen.push_back(p);
    return seen;
}

SpriteScene& allInView() {
    static SpriteScene scene(scatter(1000, viewWidth / float(spriteSize), 1));
    return scene;
}

// About 300 of 5,000 in view: the level is 5000 / 300 views wide.
SpriteScene& level() {
    static SpriteScene scene(scatter(5000, viewWidth / float(spriteSize) * 5000 / 300, 2));
    return scene;
}

void sprites_1000_engine(benchmark::State& state) {
    for (auto _ : state) allInView().drawWithEngine();
}
void sprites_1000_raw(benchmark::State& state) {
    const auto& sprites = allInView().sprites();
    for (auto _ : state) allInView().drawRaw(sprites);
}
void level_5000_engine(benchmark::State& state) {
    for (auto _ : state) level().drawWithEngine();
    state.counters["drawn"] = level().render().lastDrawCount();
}
void level_5000_raw(benchmark::State& state) {
    const auto seen = inView(level().sprites());
    for (auto _ : state) level().drawRaw(seen);
    state.counters["drawn"] = static_cast<double>(seen.size());
}

BENCHMARK(sprites_1000_engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(sprites_1000_raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(level_5000_engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(level_5000_raw)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return runWithRatios(argc, argv,
                         {{"sprites_1000", "sprites_1000_engine", "sprites_1000_raw"},
                          {"level_5000", "level_5000_engine", "level_5000_raw"}});
}
