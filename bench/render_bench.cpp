// One frame of sprites drawn through the engine against raw SDL2 drawing the same sprites with
// the same software renderer, in the same run. Raw SDL2 draws as a careful hand-written game
// would, and as the engine does on this renderer: a flipped sprite comes from a texture mirrored
// once at the start, never from SDL_RenderCopyEx (which mirrors every pixel on every draw), and
// a sprite drawn larger than its picture from a texture scaled once to its size on screen.
//   sprites_1000         1,000 sprites of 64 × 64 pixels drawn 1:1, all in view, half flipped;
//   sprites_scaled_1000  1,000 sprites of 16 × 16 pixels drawn at 4× (the game's own art on
//                        screen), all in view, half flipped;
//   level_5000           a level of 5,000 64-pixel sprites of which about 300 are in view (raw
//                        SDL2 draws only those 300: the engine must find them itself).
// Every sprite has a soft edge, so both sides blend. One more figure, without a goal, shows what
// the prescaled pictures save: sprites_scaled_1000_vs_scaling_when_drawn puts the engine against
// raw SDL2 scaling the 16-pixel textures on every copy.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineClasses.h"
#include "platform/render/Presentation.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteLibrary.h"

namespace {

constexpr int viewWidth = 1280, viewHeight = 720;
constexpr int viewPixelsPerUnit = 64;  // the camera; a sprite is one unit wide on screen

/// A round sprite of size × size pixels with a soft edge, so that blending does real work.
std::vector<std::uint32_t> ballPixels(int size) {
    std::vector<std::uint32_t> pixels(static_cast<size_t>(size) * size);
    const float centre = (size - 1) / 2.0f, radius = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x - centre, y - centre) / radius;
            const auto alpha =
                static_cast<std::uint32_t>(d >= 1 ? 0 : (d > 0.8f ? (1 - d) * 5 * 255 : 255));
            const std::uint32_t r = 40 + x * 192 / size, g = 200 - y * 128 / size, b = 90;
            pixels[static_cast<size_t>(y) * size + x] = r | g << 8 | b << 16 | alpha << 24;
        }
    return pixels;
}

/// The same picture mirrored left to right.
std::vector<std::uint32_t> mirroredPixels(std::vector<std::uint32_t> pixels, int size) {
    for (int y = 0; y < size; ++y) {
        auto row = pixels.begin() + static_cast<long>(y) * size;
        std::reverse(row, row + size);
    }
    return pixels;
}

/// The picture enlarged by a whole factor, each pixel a square of factor × factor.
std::vector<std::uint32_t> enlargedPixels(const std::vector<std::uint32_t>& pixels, int size,
                                          int factor) {
    const int out = size * factor;
    std::vector<std::uint32_t> big(static_cast<size_t>(out) * out);
    for (int y = 0; y < out; ++y)
        for (int x = 0; x < out; ++x)
            big[static_cast<size_t>(y) * out + x] =
                pixels[static_cast<size_t>(y / factor) * size + x / factor];
    return big;
}

struct Placed {
    float x, y;  // world units, sprite centre
    bool flip;
};

/// An engine whose scene holds the given sprites (pictures of `pictureSize` pixels, one world
/// unit each), plus the same sprites for raw SDL2 drawing.
class SpriteScene {
  public:
    SpriteScene(const std::vector<Placed>& sprites, int pictureSize)
        : sprites_(sprites), pictureSize_(pictureSize) {
        registry_ = std::make_unique<engine::ClassRegistry>();
        engine::registerEngineClasses(*registry_);
        engine::EngineConfig config;
        config.registry = registry_.get();
        config.assets = engine::AssetLocator(std::vector<std::filesystem::path>{});
        config.dataDir = std::filesystem::temp_directory_path() / "pawtrials-bench";
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine::installPresentation(*engine_, engine::PresentationMode::Headless);
        const auto pixels = ballPixels(pictureSize);
        engine_->system<engine::SpriteLibrary>()->add(std::make_shared<engine::SpriteSheet>(
            "Ball", pictureSize, pictureSize, pixels, static_cast<float>(pictureSize)));
        nlohmann::json objects = nlohmann::json::array();
        objects.push_back(
            {{"name", "Camera"},
             {"tag", "MainCamera"},
             {"position",
              {viewWidth / 2.0f / viewPixelsPerUnit, viewHeight / 2.0f / viewPixelsPerUnit, -10}},
             {"components",
              {{{"class", "Camera"}, {"fields", {{"pixelsPerUnit", viewPixelsPerUnit}}}}}}});
        for (const Placed& p : sprites)
            objects.push_back({{"name", "Ball"},
                               {"position", {p.x, p.y, 0}},
                               {"components",
                                {{{"class", "SpriteRenderer"},
                                  {"fields", {{"sprite", "Ball"}, {"flipX", p.flip}}}}}}});
        engine_->loadSceneData({{"objects", objects}}, "bench");
        render().drawFrame();  // textures made once, as in a running game
        const int factor = viewPixelsPerUnit / pictureSize;
        const auto onScreen = enlargedPixels(pixels, pictureSize, factor);
        texture_ = upload(onScreen, viewPixelsPerUnit);
        mirrored_ = upload(mirroredPixels(onScreen, viewPixelsPerUnit), viewPixelsPerUnit);
        small_ = upload(pixels, pictureSize);
        smallMirrored_ = upload(mirroredPixels(pixels, pictureSize), pictureSize);
    }
    ~SpriteScene() {
        for (SDL_Texture* t : {texture_, mirrored_, small_, smallMirrored_}) SDL_DestroyTexture(t);
    }

    engine::RenderSystem& render() { return *engine_->system<engine::RenderSystem>(); }

    void drawWithEngine() { render().drawFrame(); }

    /// What a hand-written SDL2 game draws: clear, then each sprite it knows to be in view,
    /// from the textures made for its size on screen (or, when told, from the textures of the
    /// pictures' own size, scaled by SDL on every copy).
    void drawRaw(const std::vector<Placed>& inView, bool scaleWhenDrawn = false) {
        SDL_Renderer* sdl = render().target().renderer();
        SDL_SetRenderDrawColor(sdl, 48, 77, 120, 255);
        SDL_RenderClear(sdl);
        constexpr int size = viewPixelsPerUnit;
        const int from = scaleWhenDrawn ? pictureSize_ : size;
        const SDL_Rect src{0, 0, from, from};
        SDL_Texture* plain = scaleWhenDrawn ? small_ : texture_;
        SDL_Texture* flipped = scaleWhenDrawn ? smallMirrored_ : mirrored_;
        for (const Placed& p : inView) {
            const SDL_Rect dst{static_cast<int>(std::lround(p.x * size)) - size / 2,
                               viewHeight - static_cast<int>(std::lround(p.y * size)) - size / 2,
                               size, size};
            SDL_RenderCopy(sdl, p.flip ? flipped : plain, &src, &dst);
        }
        SDL_RenderFlush(sdl);
    }

    const std::vector<Placed>& sprites() const { return sprites_; }

  private:
    SDL_Texture* upload(const std::vector<std::uint32_t>& pixels, int size) {
        SDL_Texture* t = SDL_CreateTexture(render().target().renderer(), SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, size, size);
        SDL_UpdateTexture(t, nullptr, pixels.data(), size * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        return t;
    }

    std::unique_ptr<engine::ClassRegistry> registry_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<Placed> sprites_;
    int pictureSize_;
    SDL_Texture* texture_ = nullptr;  // the picture at its size on screen
    SDL_Texture* mirrored_ = nullptr;
    SDL_Texture* small_ = nullptr;  // the picture at its own size
    SDL_Texture* smallMirrored_ = nullptr;
};

std::vector<Placed> scatter(int count, float widthUnits, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(0.5f, widthUnits - 0.5f);
    std::uniform_real_distribution<float> y(0.5f, viewHeight / float(viewPixelsPerUnit) - 0.5f);
    std::vector<Placed> sprites;
    for (int i = 0; i < count; ++i) sprites.push_back({x(random), y(random), i % 2 == 1});
    return sprites;
}

std::vector<Placed> inView(const std::vector<Placed>& sprites) {
    const float width = viewWidth / float(viewPixelsPerUnit);
    std::vector<Placed> seen;
    for (const Placed& p : sprites)
        if (p.x + 0.5f > 0 && p.x - 0.5f < width) seen.push_back(p);
    return seen;
}

constexpr float viewWidthUnits = viewWidth / float(viewPixelsPerUnit);

SpriteScene& allInView() {
    static SpriteScene scene(scatter(1000, viewWidthUnits, 1), 64);
    return scene;
}

SpriteScene& scaledInView() {
    static SpriteScene scene(scatter(1000, viewWidthUnits, 3), 16);
    return scene;
}

// About 300 of 5,000 in view: the level is 5000 / 300 views wide.
SpriteScene& level() {
    static SpriteScene scene(scatter(5000, viewWidthUnits * 5000 / 300, 2), 64);
    return scene;
}

void sprites_1000_engine(benchmark::State& state) {
    for (auto _ : state) allInView().drawWithEngine();
}
void sprites_1000_raw(benchmark::State& state) {
    const auto& sprites = allInView().sprites();
    for (auto _ : state) allInView().drawRaw(sprites);
}
void sprites_scaled_1000_engine(benchmark::State& state) {
    for (auto _ : state) scaledInView().drawWithEngine();
}
void sprites_scaled_1000_raw(benchmark::State& state) {
    const auto& sprites = scaledInView().sprites();
    for (auto _ : state) scaledInView().drawRaw(sprites);
}
void sprites_scaled_1000_raw_scaling_when_drawn(benchmark::State& state) {
    const auto& sprites = scaledInView().sprites();
    for (auto _ : state) scaledInView().drawRaw(sprites, true);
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
BENCHMARK(sprites_scaled_1000_engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(sprites_scaled_1000_raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(sprites_scaled_1000_raw_scaling_when_drawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(level_5000_engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(level_5000_raw)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return runWithRatios(
        argc, argv,
        {{"sprites_1000", "sprites_1000_engine", "sprites_1000_raw", 1.3},
         {"sprites_scaled_1000", "sprites_scaled_1000_engine", "sprites_scaled_1000_raw", 1.1},
         {"sprites_scaled_1000_vs_scaling_when_drawn", "sprites_scaled_1000_engine",
          "sprites_scaled_1000_raw_scaling_when_drawn"},
         {"level_5000", "level_5000_engine", "level_5000_raw", 1.3}});
}
