// One physics step of a platformer-like world in play: merged tile ground, N dynamic crates in
// stacks that walk back and forth (their horizontal velocity set every step, as walkers do, so
// none falls asleep), N/2 kinematic triggers sweeping back and forth through them, and a
// behaviour on every crate that receives its events. Measured through the engine and against raw
// Box2D stepping the same world with a counting contact listener and a walk over the touching
// trigger contacts after each step (the stays the engine delivers), in the same run.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>
#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineClasses.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Tilemap.h"
#include "platform/physics/TilemapCollider.h"

namespace {

constexpr float step = 0.02f;
constexpr float crateSize = 0.5f;
constexpr int stackHeight = 5;
constexpr int stepsPerSweep = 25;  // triggers turn round this often
constexpr int warmUpSteps = 50;
/// Both worlds are measured over the same steps after the warm-up (the stacks land during it).
constexpr int measuredSteps = 150;

/// Where everything stands, shared by both worlds.
struct Layout {
    explicit Layout(int crates)
        : crates(crates), columns((crates + stackHeight - 1) / stackHeight) {}

    float groundWidth() const { return static_cast<float>(columns) + 10; }
    b2Vec2 crate(int i) const {
        return {5 + static_cast<float>(i / stackHeight),
                0.5f + 0.3f + 0.55f * static_cast<float>(i % stackHeight)};
    }
    b2Vec2 trigger(int i) const {
        return {5 + 2 * static_cast<float>(i % columns) + 0.5f,
                1.2f + static_cast<float>(i / columns)};
    }
    static float direction(long stepNumber) {
        return (stepNumber / stepsPerSweep) % 2 == 0 ? 1.0f : -1.0f;
    }
    static float sweepSpeed(int i, long stepNumber) {
        return (i % 2 == 0 ? 2.0f : -2.0f) * direction(stepNumber);
    }
    /// Every crate walks at this horizontal speed, turning round with the triggers.
    static float walkSpeed(long stepNumber) { return 0.5f * direction(stepNumber); }

    int crates;
    int columns;
};

/// Counts the events of its crate.
class EventCounter : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider&) override { ++events; }
    void onTriggerStay(engine::Collider&) override { ++events; }
    void onTriggerExit(engine::Collider&) override { ++events; }
    void onContactBegin(const engine::Contact&) override { ++events; }
    long events = 0;
};

const engine::ClassRegistry& registry() {
    static const engine::ClassRegistry r = [] {
        engine::ClassRegistry classes;
        engine::registerEngineClasses(classes);
        classes.add<EventCounter>("EventCounter");
        return classes;
    }();
    return r;
}

class EngineWorld {
  public:
    explicit EngineWorld(const Layout& layout)
        : engine_(config()), world_(engine::installPhysics(engine_)) {
        engine_.log().silence();
        engine::GameObject& ground = engine_.createObject("Ground");
        ground.transform().setPosition({0, 0, 0});
        auto& map = ground.addComponent<engine::Tilemap>();
        map.setRows({std::string(static_cast<size_t>(layout.groundWidth()), '#'),
                     std::string(static_cast<size_t>(layout.groundWidth()), '#')});
        ground.addComponent<engine::TilemapCollider>();
        for (int i = 0; i < layout.crates; ++i) {
            engine::GameObject& crate = engine_.createObject("Crate");
            crate.transform().setPosition({layout.crate(i).x, layout.crate(i).y, 0});
            crates_.push_back(&crate.addComponent<engine::PhysicsBody>());
            crate.addComponent<engine::BoxCollider>().setSize({crateSize, crateSize});
            crate.addComponent<EventCounter>();
        }
        for (int i = 0; i < layout.crates / 2; ++i) {
            engine::GameObject& sweeper = engine_.createObject("Sweeper");
            sweeper.transform().setPosition({layout.trigger(i).x, layout.trigger(i).y, 0});
            auto& body = sweeper.addComponent<engine::PhysicsBody>();
            body.setKinematic(true);
            auto& collider = sweeper.addComponent<engine::BoxCollider>();
            collider.setSize({1, 0.5f});
            collider.setTrigger(true);
            sweepers_.push_back(&body);
        }
        for (int i = 0; i < warmUpSteps; ++i) this->step();
    }

    void step() {
        for (engine::PhysicsBody* crate : crates_)
            crate->setVelocity({Layout::walkSpeed(stepNumber_), crate->velocity().y});
        for (size_t i = 0; i < sweepers_.size(); ++i)
            sweepers_[i]->setVelocity({Layout::sweepSpeed(static_cast<int>(i), stepNumber_), 0});
        world_.physicsStep(::step);
        ++stepNumber_;
    }

    long awakeCrates() const {
        return std::count_if(crates_.begin(), crates_.end(),
                             [](const engine::PhysicsBody* b) { return b->isAwake(); });
    }

  private:
    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.registry = &registry();
        c.assets = engine::AssetLocator();
        c.dataDir = std::filesystem::temp_directory_path() / "pawtrials-bench";
        return c;
    }

    engine::Engine engine_;
    engine::PhysicsWorld& world_;
    std::vector<engine::PhysicsBody*> crates_;
    std::vector<engine::PhysicsBody*> sweepers_;
    long stepNumber_ = 0;
};

class CountingListener : public b2ContactListener {
  public:
    void BeginContact(b2Contact*) override { ++events; }
    void EndContact(b2Contact*) override { ++events; }
    long events = 0;
};

class RawWorld {
  public:
    explicit RawWorld(const Layout& layout) : world_(b2Vec2(0, -9.81f)) {
        world_.SetContactListener(&listener_);
        b2BodyDef groundDef;
        b2Body* ground = world_.CreateBody(&groundDef);
        b2PolygonShape groundBox;
        groundBox.SetAsBox(layout.groundWidth() / 2, 1, b2Vec2(layout.groundWidth() / 2, -1), 0);
        addFixture(*ground, groundBox, false);
        for (int i = 0; i < layout.crates; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = layout.crate(i);
            def.angularDamping = 0.05f;
            b2PolygonShape box;
            box.SetAsBox(crateSize / 2, crateSize / 2);
            b2Body* body = world_.CreateBody(&def);
            addFixture(*body, box, false);
            crates_.push_back(body);
        }
        for (int i = 0; i < layout.crates / 2; ++i) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            def.position = layout.trigger(i);
            b2PolygonShape box;
            box.SetAsBox(0.5f, 0.25f);
            b2Body* body = world_.CreateBody(&def);
            addFixture(*body, box, true);
            sweepers_.push_back(body);
        }
        for (int i = 0; i < warmUpSteps; ++i) this->step();
    }

    void step() {
        for (b2Body* crate : crates_)
            crate->SetLinearVelocity(
                {Layout::walkSpeed(stepNumber_), crate->GetLinearVelocity().y});
        for (size_t i = 0; i < sweepers_.size(); ++i)
            sweepers_[i]->SetLinearVelocity(
                {Layout::sweepSpeed(static_cast<int>(i), stepNumber_), 0});
        world_.Step(::step, 8, 3);
        countTriggerStays();
        ++stepNumber_;
    }

    long awakeCrates() const {
        return std::count_if(crates_.begin(), crates_.end(),
                             [](const b2Body* b) { return b->IsAwake(); });
    }

  private:
    /// The engine tells a behaviour every step that a trigger still touches it; a game on raw
    /// Box2D learns that by walking the contacts after each step.
    void countTriggerStays() {
        for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext())
            if (contact->IsTouching() &&
                (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()))
                ++listener_.events;
    }

    static void addFixture(b2Body& body, const b2PolygonShape& shape, bool sensor) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1 / (crateSize * crateSize);  // 1 kg crates, as the engine sets them
        def.friction = 0.4f;
        def.isSensor = sensor;
        body.CreateFixture(&def);
    }

    CountingListener listener_;
    b2World world_;
    std::vector<b2Body*> crates_;
    std::vector<b2Body*> sweepers_;
    long stepNumber_ = 0;
};

template <class World>
void stepWorld(benchmark::State& state) {
    const Layout layout(static_cast<int>(state.range(0)));
    World world(layout);
    for (auto _ : state) world.step();
    state.counters["awake"] = static_cast<double>(world.awakeCrates());  // all of them
}

void engineStep(benchmark::State& state) {
    stepWorld<EngineWorld>(state);
}
void rawBox2dStep(benchmark::State& state) {
    stepWorld<RawWorld>(state);
}

/// Both worlds are measured alike: the same sizes and steps (repetitions as the command line
/// asks, --benchmark_repetitions).
void sizesAndSteps(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000)->Arg(10000);
    b->Iterations(measuredSteps);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(engineStep)->Apply(sizesAndSteps);
BENCHMARK(rawBox2dStep)->Apply(sizesAndSteps);

}  // namespace

int main(int argc, char** argv) {
    return runWithRatios(argc, argv,
                         {{"physics_step_100", "engineStep/100", "rawBox2dStep/100"},
                          {"physics_step_1000", "engineStep/1000", "rawBox2dStep/1000", 1.3},
                          {"physics_step_10000", "engineStep/10000", "rawBox2dStep/10000", 1.3}});
}
