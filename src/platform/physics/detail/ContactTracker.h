#pragma once
// Turns Box2D's contact callbacks into the engine's trigger and contact events; for the physics
// implementation only.
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Vec.h"

namespace engine {

class Behaviour;
class Collider;
class Engine;
class GameObject;

/// Follows which collider pairs touch and queues their events while Box2D reports them; the
/// queue goes out through deliver(), never from inside a Box2D callback. A pair of colliders
/// touches while any fixture of one touches any fixture of the other, so a body crossing the
/// joints of tile ground stays in one pair.
class ContactTracker : public b2ContactListener {
  public:
    explicit ContactTracker(Engine& engine) : engine_(engine) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// While held, a pair whose last contact ends stays open for two more steps and continues
    /// without events if it touches again: Box2D drops and re-finds contacts when a body changes
    /// type or shapes are rebuilt, and the game must not see that as leaving and entering.
    void holdEnds(bool hold) { holding_ = hold; }
    /// After each world step: queues the stays of trigger pairs that touched before the step and
    /// still do (a held pair counts as touching), and the leaves of held pairs that did not
    /// touch again in time.
    void endStep();
    /// Queues the leaves of held pairs of a collider that leaves the world.
    void forget(const Collider& collider);
    /// Delivers the queued events in order; events queued meanwhile (a handler disabling a
    /// collider) go out in the same call. Does nothing when called from inside a delivery.
    void deliver();

  private:
    enum class Kind { Enter, Stay, Exit, ContactBegin };
    /// One collider of a pair with the object that owns it, kept so that delivering an event
    /// need not look at the collider.
    struct Side {
        Collider* collider;
        GameObject* object;
    };
    struct Event {
        Kind kind;
        Side first;
        Side second;
        Vec2 normal;            // from first to second
        Vec2 relativeVelocity;  // second's minus first's
        std::array<Vec2, 2> points{};
        int pointCount = 0;
    };
    struct Pair {
        Side first;  // the trigger side, else the older collider
        Side second;
        bool trigger = false;
        int touching = 0;      // fixture contacts that touch
        bool staying = false;  // touched through a whole step already
        int heldSteps = 0;
    };

    static std::uint64_t keyOf(const Collider& a, const Collider& b);
    static std::uint64_t keyOf(const Pair& pair) {
        return keyOf(*pair.first.collider, *pair.second.collider);
    }
    static Side sideOf(Collider& collider);
    Pair& openPair(Collider& a, Collider& b, bool trigger);
    void closePair(std::size_t index);
    void queueContactBegin(const Pair& pair, b2Contact& contact);
    void queue(Kind kind, const Pair& pair) {
        events_.push_back({kind, pair.first, pair.second, {}, {}});
    }
    void deliverEvent(const Event& event);

    Engine& engine_;
    std::vector<Pair> pairs_;
    std::unordered_map<std::uint64_t, std::size_t> pairIndex_;
    std::vector<Event> events_;
    int heldPairs_ = 0;
    bool holding_ = false;
    bool delivering_ = false;
};

}  // namespace engine
