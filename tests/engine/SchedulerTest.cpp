/*
 * Checks calls by name, delayed and repeating calls, routines and messages against the notes of
 * one Recorder labelled "r". Each test asks for some calls, lets simulated time pass with run()
 * and compares what calls() returns. Time moves only with the frames a test runs, so nothing here
 * depends on the clock.
 */
#include <gtest/gtest.h>

#include "engine/Recorder.h"
#include "support/TestEngine.h"

using nlohmann::json;
using Journal = std::vector<std::string>;

namespace {

class CallsByName : public ::testing::Test {
  protected:
    CallsByName() : engine(registerRecorder) {
        Recorder::journal = &journal;
        engine.load(
            {{"objects",
              {{{"name", "R"},
                {"components", {{{"class", "Recorder"}, {"fields", {{"label", "r"}}}}}}}}}});
        // This frame gets the first-frame note out of the way, and clearing the journal lets each
        // test start without notes from loading.
        engine.frames(1);
        journal.clear();
    }
    // The body runs before the members are destroyed, so hooks that fire while the engine goes
    // down no longer write to the journal.
    ~CallsByName() override { Recorder::journal = nullptr; }

    Recorder& r() { return engine->find("R")->requireComponent<Recorder>(); }
    /// The notes that are not frame or physics steps.
    Journal calls() {
        // Empties the journal as well, so each use gives only the notes since the last one. Some
        // tests call it just to discard notes.
        Journal out;
        for (auto& e : journal)
            if (e != "r.frame" && e != "r.physics") out.push_back(e);
        journal.clear();
        return out;
    }
    /// Runs frames of 0.1 s (exact in binary sums within tolerance) for the given seconds.
    void run(double seconds) { engine.frames(static_cast<int>(seconds * 10 + 0.5), 0.1f); }

    Journal journal;
    TestEngine engine;
};

TEST_F(CallsByName, DelayedCallRunsOnceWhenDueAndNotBefore) {
    r().invoke("Ping", 0.5f);
    run(0.4);
    EXPECT_TRUE(calls().empty());
    run(0.1);
    EXPECT_EQ(calls(), (Journal{"r.Ping"}));
    run(1.0);
    EXPECT_TRUE(calls().empty());
}

TEST_F(CallsByName, ZeroTimeScaleStopsCallsRoutinesAndRepeats) {
    r().invoke("Ping", 0.2f);
    r().invokeRepeating("Take", 0.1f, 0.1f);
    r().startRoutine("Countdown");
    EXPECT_EQ(calls(), (Journal{"r.tick"}));  // the routine's first step runs inside the call
    engine->time().timeScale = 0;
    run(5);
    EXPECT_TRUE(calls().empty());
    engine->time().timeScale = 1;
    run(1.0);
    const auto notes = calls();
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "r.Ping"), 1);
    // Due at 0.1 s and then every 0.1 s, which makes 10 calls in the first second. The first tick
    // was already taken by calls(), so one remains, at 1 s.
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "r.Take0"), 10);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "r.tick"), 1);
    run(2.0);
    // The repeat is still running, so "done" has to come after the last "Take0".
    EXPECT_EQ(calls().back(), "r.done");
}

TEST_F(CallsByName, CancelAndDestroyEndPendingCalls) {
    r().invoke("Ping", 0.2f);
    r().invoke("Take", 0.2f, 7);
    r().cancelInvoke("Ping");
    EXPECT_FALSE(r().isInvoking("Ping"));
    EXPECT_TRUE(r().isInvoking("Take"));
    run(0.3);
    EXPECT_EQ(calls(), (Journal{"r.Take7"}));

    r().invoke("Ping", 0.5f);
    r().startRoutine("Countdown");
    calls();
    engine->destroy(*engine->find("R"));
    EXPECT_EQ(engine->scheduler().pendingCalls(), 1u);  // dropped unrun when due
    run(5);
    EXPECT_EQ(calls(), (Journal{"r.disable", "r.destroy"}));
    EXPECT_EQ(engine->scheduler().pendingCalls(), 0u);
    EXPECT_EQ(engine->scheduler().runningRoutines(), 0u);
}

TEST_F(CallsByName, DeactivatingTheObjectStopsItsRoutinesButNotItsDelayedCalls) {
    r().startRoutine("Countdown");
    r().invoke("Ping", 0.5f);
    engine->find("R")->setActive(false);
    run(3.5);
    // The second tick and "done" are missing because the routine stopped, while the delayed "Ping"
    // still runs on the inactive object.
    EXPECT_EQ(calls(), (Journal{"r.tick", "r.disable", "r.Ping"}));
}

TEST_F(CallsByName, FailingCallIsLoggedAndLaterCallsStillRun) {
    // The failing call is asked for first and is due together with "Ping", so its exception must
    // not end the round of calls.
    r().invoke("Fail", 0.1f);
    r().invoke("Ping", 0.1f);
    r().invoke("NoSuchOperation", 0.1f);
    run(0.2);
    EXPECT_EQ(calls(), (Journal{"r.Ping"}));
    EXPECT_TRUE(engine->log().contains("Error in Recorder.Fail on 'R': asked to fail"));
    EXPECT_TRUE(engine->log().contains(
        "Delayed call of 'NoSuchOperation' dropped: Recorder on 'R' has no such operation"));
}

TEST_F(CallsByName, MessagesReachEveryReceiverAndAdaptTheirArgument) {
    auto& object = *engine->find("R");
    object.sendMessage("Take", 5);
    object.sendMessage("Take");      // no argument: the parameter's default
    object.sendMessage("Ping", 10);  // an argument the operation does not take
    object.sendMessage("Unheard");
    EXPECT_EQ(calls(), (Journal{"r.Take5", "r.Take0", "r.Ping"}));
    EXPECT_TRUE(engine->log().contains("SendMessage Unheard has no receiver!"));
}

TEST_F(CallsByName, AReceiverThatFailsIsLoggedAndTheOthersAndTheSenderGoOn) {
    auto& object = *engine->find("R");
    object.addComponent<Recorder>().label = "second";
    // This picks the fixture's own Recorder, which fails before it can note anything, so only the
    // second one leaves a note.
    object.requireComponent<Recorder>().failOnPing = true;
    calls();
    object.sendMessage("Ping");
    EXPECT_EQ(calls(), (Journal{"second.Ping"}));
    EXPECT_TRUE(engine->log().contains("Error in Recorder.Ping on 'R': asked to fail"));
}

TEST_F(CallsByName, DelayedDestroyRemovesTheObjectWhenDue) {
    engine->destroy(*engine->find("R"), 0.5f);
    run(0.4);
    EXPECT_NE(engine->find("R"), nullptr);
    run(0.1);
    EXPECT_EQ(engine->find("R"), nullptr);
}

}  // namespace
