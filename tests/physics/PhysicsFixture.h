#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineClasses.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics_test {

/// Writes every contact hook it receives to the log: "<own object> <hook> <other object>".
class EventRecorder : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider& other) override { note("enter", other); }
    void onTriggerStay(engine::Collider& other) override { note("stay", other); }
    void onTriggerExit(engine::Collider& other) override { note("exit", other); }
    void onContactBegin(const engine::Contact& contact) override { note("contact", contact.other); }

  private:
    void note(const std::string& hook, const engine::Collider& other) {
        log(gameObject().name() + " " + hook + " " + other.gameObject().name());
    }
};

/// Keeps the last contact it received, as its object saw it.
class ContactProbe : public engine::Behaviour {
  public:
    void onContactBegin(const engine::Contact& contact) override {
        ++count;
        normal = contact.normal;
        pointCount = contact.pointCount;
        point = contact.points[0];
        otherTag = contact.other.tag();
        ownCollider = &contact.collider;
    }
    int count = 0;
    engine::Vec2 normal, point;
    int pointCount = 0;
    std::string otherTag;
    const engine::Collider* ownCollider = nullptr;
};

/// Destroys its own object when anything enters its trigger.
class DestroyOnEnter : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider&) override { destroy(gameObject()); }
};

/// Logs its first frame and its physics steps as well: "<object> first", "<object> step".
class StartThenEvents : public EventRecorder {
  public:
    void onFirstFrame() override { log(gameObject().name() + " first"); }
    void onPhysicsStep() override { log(gameObject().name() + " step"); }
};

/// Switches on the object at the path `target` in its physics steps.
class SwitchOnInAStep : public engine::Behaviour {
  public:
    std::string target;
    void onPhysicsStep() override {
        if (engine::GameObject* o = engine().activeScene().findPath(target); o && !o->activeSelf())
            o->setActive(true);
    }
};

/// Runs one piece of code in its next frame step, as game code would.
class RunOnce : public engine::Behaviour {
  public:
    std::function<void()> action;
    void onFrame() override {
        if (auto run = std::exchange(action, nullptr)) run();
    }
};

inline const engine::ClassRegistry& testRegistry() {
    static const engine::ClassRegistry registry = [] {
        engine::ClassRegistry r;
        engine::registerEngineClasses(r);
        r.add<EventRecorder>("EventRecorder");
        r.add<ContactProbe>("ContactProbe");
        r.add<DestroyOnEnter>("DestroyOnEnter");
        r.add<StartThenEvents>("StartThenEvents");
        r.add<SwitchOnInAStep>("SwitchOnInAStep");
        r.add<RunOnce>("RunOnce");
        return r;
    }();
    return registry;
}

/// An engine with physics and no project files, stepped one physics step per frame, with
/// gravity off unless a test turns it on.
class PhysicsTest : public ::testing::Test {
  protected:
    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.registry = &testRegistry();
        c.assets = engine::AssetLocator();
        c.dataDir = std::filesystem::temp_directory_path() / "pawtrials-physics-tests";
        return c;
    }

    PhysicsTest() {
        engine.log().silence();
        world.setGravity({0, 0});
    }

    engine::GameObject& object(const std::string& name, engine::Vec2 position) {
        engine::GameObject& o = engine.createObject(name);
        o.transform().setPosition({position.x, position.y, 0});
        return o;
    }
    /// An object with a box collider (1 × 1 unless said) and an event recorder.
    engine::BoxCollider& box(const std::string& name, engine::Vec2 position, bool trigger = false,
                             engine::Vec2 size = {1, 1}) {
        engine::GameObject& o = object(name, position);
        auto& collider = o.addComponent<engine::BoxCollider>();
        collider.setSize(size);
        collider.setTrigger(trigger);
        o.addComponent<EventRecorder>();
        return collider;
    }
    engine::PhysicsBody& body(engine::GameObject& o,
                              engine::BodyType type = engine::BodyType::Dynamic) {
        auto& b = o.addComponent<engine::PhysicsBody>();
        b.setType(type);
        return b;
    }
    /// Runs frames of exactly one physics step each.
    void steps(int count) {
        for (int i = 0; i < count; ++i) engine.runFrame(engine::GameTime::fixedStep);
    }
    std::vector<std::string> events() { return engine.log().lines(); }

    engine::Engine engine{config()};
    engine::PhysicsWorld& world = engine::installPhysics(engine);
};

}  // namespace physics_test
