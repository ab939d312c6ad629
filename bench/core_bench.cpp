// Per-frame cost of the engine's loop over behaviours, against a plain loop of virtual calls over
// the same number of heap objects, and the cost of a frame with many pending delayed calls.
#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "support/TempFolder.h"

namespace {

class Ticker : public engine::Behaviour {
  public:
    int ticks = 0;
    void onFrame() override { benchmark::DoNotOptimize(++ticks); }
    void Ping() { ++ticks; }
    static void describe(engine::Describer<Ticker>& d) { d.operation("Ping", &Ticker::Ping); }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void onFrame() = 0;
};
struct PlainTicker : PlainBase {
    int ticks = 0;
    void onFrame() override { benchmark::DoNotOptimize(++ticks); }
};
// A second kind, as a game has many: the reference loop makes real indirect calls instead of
// letting the compiler guess the one target (in two runs, so the branch predictor is not
// tested instead).
struct PlainCounter : PlainBase {
    long count = 0;
    void onFrame() override { benchmark::DoNotOptimize(count += 2); }
};

const engine::ClassRegistry& registry() {
    static const engine::ClassRegistry r = [] {
        engine::ClassRegistry reg;
        reg.add<Ticker>("Ticker");
        return reg;
    }();
    return r;
}

struct World {
    TempFolder data;
    std::unique_ptr<engine::Engine> engine;
    explicit World(int behaviours) {
        engine::EngineConfig config;
        config.registry = &registry();
        config.assets = engine::AssetLocator({data.path()});
        config.dataDir = data.path();
        engine = std::make_unique<engine::Engine>(std::move(config));
        engine->log().silence();
        for (int i = 0; i < behaviours; ++i) engine->createObject("t").addComponent<Ticker>();
        engine->runFrame(0.0f);  // through the first-frame hooks
    }
};

void BM_EngineFrame(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.engine->runFrame(0.0f);  // no physics step owed, only frame steps
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < state.range(0); ++i) {
        if (i >= state.range(0) / 2)
            objects.push_back(std::make_unique<PlainCounter>());
        else
            objects.push_back(std::make_unique<PlainTicker>());
    }
    for (auto _ : state)
        for (auto& o : objects) o->onFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameWith10000PendingCalls(benchmark::State& state) {
    World world(1);
    auto& ticker = world.engine->activeScene().objects().front()->requireComponent<Ticker>();
    for (int i = 0; i < 10000; ++i) ticker.invoke("Ping", 1e6f + static_cast<float>(i));
    for (auto _ : state) world.engine->runFrame(0.0f);
}

void BM_FrameWithoutPendingCalls(benchmark::State& state) {
    World world(1);
    for (auto _ : state) world.engine->runFrame(0.0f);
}

BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_FrameWith10000PendingCalls);
BENCHMARK(BM_FrameWithoutPendingCalls);

}  // namespace

int main(int argc, char** argv) {
    return runWithRatios(
        argc, argv,
        {{"frame_loop_1000", "BM_EngineFrame/1000", "BM_PlainVirtualLoop/1000"},
         {"frame_loop_10000", "BM_EngineFrame/10000", "BM_PlainVirtualLoop/10000", 2.0},
         {"frame_loop_100000", "BM_EngineFrame/100000", "BM_PlainVirtualLoop/100000", 2.0},
         {"pending_calls_10000", "BM_FrameWith10000PendingCalls", "BM_FrameWithoutPendingCalls"}});
}
