#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"

/// A component that writes "label.hook" into a shared journal at every engine moment, and offers
/// a few operations to call by name.
class Recorder : public engine::Behaviour {
  public:
    static inline std::vector<std::string>* journal = nullptr;

    std::string label;
    bool throwOnFrame = false;
    bool failOnPing = false;
    int pings = 0;
    int lastValue = 0;

    static void describe(engine::Describer<Recorder>& d) {
        d.field("label", &Recorder::label)
            .field("throwOnFrame", &Recorder::throwOnFrame)
            .operation("Ping", &Recorder::Ping)
            .operation("Take", &Recorder::Take)
            .operation("Countdown", &Recorder::Countdown)
            .operation("Fail", &Recorder::Fail);
    }

    void Ping() {
        if (failOnPing) Fail();
        ++pings;
        note("Ping");
    }
    void Take(int value) {
        lastValue = value;
        note("Take" + std::to_string(value));
    }
    void Fail() { throw std::runtime_error("asked to fail"); }
    /// Notes "tick" now, after 1 s and after 2 s more, then "done".
    engine::Routine Countdown() {
        note("tick");
        co_await wait(1.0f);
        note("tick");
        co_await wait(2.0f);
        note("done");
    }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onFirstFrame() override { note("first"); }
    void onFrame() override {
        note("frame");
        if (throwOnFrame) throw std::runtime_error("broken on purpose");
    }
    void onPhysicsStep() override { note("physics"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    void note(const std::string& what) const {
        if (journal) journal->push_back(label + "." + what);
    }
};

/// A component whose frame and disable steps run whatever the test gives them.
class Probe : public engine::Behaviour {
  public:
    std::function<void(Probe&)> frame;
    std::function<void(Probe&)> disable;
    void onFrame() override {
        if (frame) frame(*this);
    }
    void onDisable() override {
        if (disable) disable(*this);
    }
};

/// Registers the test components.
inline void registerRecorder(engine::ClassRegistry& registry) {
    registry.add<Recorder>("Recorder");
    registry.add<Probe>("Probe");
}
