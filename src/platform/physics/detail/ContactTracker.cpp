/*
 * Reduces Box2D's fixture contacts to events between pairs of colliders. BeginContact and
 * EndContact keep a touch count per pair and act when it leaves or returns to zero; endStep then
 * adds stays and expires held pairs, and deliver calls the behaviours' hooks. pairIndex_ maps a
 * pair's key to its slot in pairs_, and heldPairs_ counts the pairs whose heldSteps is above zero,
 * so code that opens, closes or holds a pair must keep them in step.
 */
#include "platform/physics/detail/ContactTracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/detail/ColliderAttachment.h"
#include "platform/physics/detail/FixtureLookup.h"

namespace engine {

namespace {

// endStep counts this down once per call, so a held pair goes 2, 1, 0 and closes at the second
// call.
constexpr int stepsToHoldAPair = 2;

unsigned idOf(const Collider& collider) {
    return collider.attachmentIfAny()->id;
}

/// Runs a hook on every running behaviour of an object that handles contact events (the others'
/// hooks do nothing), each through Engine::guarded.
template <class Hook>
void toBehaviours(Engine& engine, const GameObject& object, const char* name, Hook hook) {
    // Components added by a handler join the next event, not this one.
    const std::size_t count = object.contactHandlers().size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour& behaviour = *object.contactHandlers()[i];
        if (!behaviour.isActiveAndEnabled()) continue;
        engine.startIfNew(behaviour);  // switched on since the step began
        // Asked again after the start, so a behaviour that is no longer enabled by then gets no
        // hook.
        if (behaviour.isActiveAndEnabled())
            engine.guarded(behaviour, name, [&] { hook(behaviour); });
    }
}

}  // namespace

// The smaller id takes the high half, so both orders give one key: ids 7 and 3 yield (3 << 32) | 7
// either way. Ids must fit in 32 bits.
std::uint64_t ContactTracker::keyOf(const Collider& a, const Collider& b) {
    const std::uint64_t x = idOf(a), y = idOf(b);
    return x < y ? (x << 32) | y : (y << 32) | x;
}

ContactTracker::Side ContactTracker::sideOf(Collider& collider) {
    return {&collider, &collider.gameObject()};
}

ContactTracker::Pair& ContactTracker::openPair(Collider& a, Collider& b, bool trigger) {
    const std::uint64_t key = keyOf(a, b);
    // A pair already open keeps its sides and trigger flag, whatever the arguments say.
    if (auto it = pairIndex_.find(key); it != pairIndex_.end()) return pairs_[it->second];
    const bool aFirst = a.isTrigger() != b.isTrigger() ? a.isTrigger() : idOf(a) < idOf(b);
    pairIndex_.emplace(key, pairs_.size());
    return pairs_.emplace_back(Pair{sideOf(aFirst ? a : b), sideOf(aFirst ? b : a), trigger});
}

// Fills the gap with the last pair, which changes that pair's index. Loops that close pairs
// therefore run backwards, where the moved pair has already been visited.
void ContactTracker::closePair(std::size_t index) {
    if (pairs_[index].heldSteps > 0) --heldPairs_;
    // Must come before the slot is overwritten, as the key is read from it.
    pairIndex_.erase(keyOf(pairs_[index]));
    if (index + 1 != pairs_.size()) {
        pairs_[index] = pairs_.back();
        pairIndex_[keyOf(pairs_[index])] = index;
    }
    pairs_.pop_back();
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider& a = colliderOf(*contact->GetFixtureA());
    Collider& b = colliderOf(*contact->GetFixtureB());
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    Pair& pair = openPair(a, b, trigger);
    // Further fixture contacts only raise the count: crossing from one tile box to the next goes
    // 1, 2, 1 without an event.
    if (pair.touching++ > 0) return;
    // Touching again in time resumes the pair, staying flag included, without a second enter.
    if (pair.heldSteps > 0) {
        pair.heldSteps = 0;
        --heldPairs_;
        return;
    }
    if (trigger)
        queue(Kind::Enter, pair);
    else
        queueContactBegin(pair, *contact);
}

void ContactTracker::EndContact(b2Contact* contact) {
    const auto it = pairIndex_.find(
        keyOf(colliderOf(*contact->GetFixtureA()), colliderOf(*contact->GetFixtureB())));
    if (it == pairIndex_.end()) return;
    Pair& pair = pairs_[it->second];
    if (--pair.touching > 0) return;
    if (holding_) {
        if (pair.heldSteps == 0) ++heldPairs_;
        pair.heldSteps = stepsToHoldAPair;
        return;
    }
    if (pair.trigger) queue(Kind::Exit, pair);
    closePair(it->second);
}

// Runs inside the callback, before Box2D solves this contact, so the relative velocity is that of
// the approach.
void ContactTracker::queueContactBegin(const Pair& pair, b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const bool firstIsA = &colliderOf(*contact.GetFixtureA()) == pair.first.collider;
    const b2Body& bodyA = *contact.GetFixtureA()->GetBody();
    const b2Body& bodyB = *contact.GetFixtureB()->GetBody();
    Event event{Kind::ContactBegin, pair.first, pair.second, fromB2(manifold.normal), {}};
    event.pointCount = contact.GetManifold()->pointCount;
    for (int i = 0; i < event.pointCount; ++i) event.points[i] = fromB2(manifold.points[i]);
    const b2Vec2 at = manifold.points[0];
    Vec2 relative = fromB2(bodyB.GetLinearVelocityFromWorldPoint(at) -
                           bodyA.GetLinearVelocityFromWorldPoint(at));
    // Box2D's normal runs from A to B. If A is still ground, B falls at 5 m/s and B is first,
    // normal (0, 1) becomes (0, -1) and relative velocity (0, -5) becomes (0, 5).
    if (!firstIsA) {
        event.normal = event.normal * -1.0f;
        relative = relative * -1.0f;
    }
    event.relativeVelocity = relative;
    events_.push_back(event);
}

void ContactTracker::endStep() {
    for (std::size_t i = pairs_.size(); i-- > 0;) {
        Pair& pair = pairs_[i];
        // A pair without touches here is a held one, since EndContact closes the others at once.
        if (pair.touching == 0 && --pair.heldSteps == 0) {
            --heldPairs_;
            if (pair.trigger) queue(Kind::Exit, pair);
            closePair(i);
            continue;
        }
        // Tested before staying is set, so the first endStep after an enter queues no stay.
        if (pair.trigger && pair.staying) queue(Kind::Stay, pair);
        pair.staying = true;
    }
}

void ContactTracker::forget(const Collider& collider) {
    if (heldPairs_ == 0) return;
    for (std::size_t i = pairs_.size(); i-- > 0;) {
        const Pair& pair = pairs_[i];
        if (pair.touching > 0 ||
            (pair.first.collider != &collider && pair.second.collider != &collider))
            continue;
        if (pair.trigger) queue(Kind::Exit, pair);
        closePair(i);
    }
}

void ContactTracker::deliver() {
    if (delivering_) return;
    delivering_ = true;
    // The size is read each turn to include events queued by handlers, and the event is copied
    // because that growth can move the vector's storage.
    for (std::size_t i = 0; i < events_.size(); ++i) deliverEvent(Event(events_[i]));
    events_.clear();
    delivering_ = false;
}

void ContactTracker::deliverEvent(const Event& e) {
    GameObject& first = *e.first.object;
    GameObject& second = *e.second.object;
    Collider& firstCollider = *e.first.collider;
    Collider& secondCollider = *e.second.collider;
    switch (e.kind) {
        case Kind::Enter:
            toBehaviours(engine_, first, "onTriggerEnter",
                         [&](Behaviour& b) { b.onTriggerEnter(secondCollider); });
            toBehaviours(engine_, second, "onTriggerEnter",
                         [&](Behaviour& b) { b.onTriggerEnter(firstCollider); });
            break;
        case Kind::Stay:
            toBehaviours(engine_, first, "onTriggerStay",
                         [&](Behaviour& b) { b.onTriggerStay(secondCollider); });
            toBehaviours(engine_, second, "onTriggerStay",
                         [&](Behaviour& b) { b.onTriggerStay(firstCollider); });
            break;
        case Kind::Exit:
            toBehaviours(engine_, first, "onTriggerExit",
                         [&](Behaviour& b) { b.onTriggerExit(secondCollider); });
            toBehaviours(engine_, second, "onTriggerExit",
                         [&](Behaviour& b) { b.onTriggerExit(firstCollider); });
            break;
        case Kind::ContactBegin: {
            // Each object gets the contact from its own side: its collider comes first, the normal
            // points to the other, and the velocity is the other's minus its own.
            const Contact forFirst{firstCollider,      secondCollider, e.normal,
                                   e.relativeVelocity, e.points,       e.pointCount};
            const Contact forSecond{secondCollider,   firstCollider,
                                    e.normal * -1.0f, e.relativeVelocity * -1.0f,
                                    e.points,         e.pointCount};
            toBehaviours(engine_, first, "onContactBegin",
                         [&](Behaviour& b) { b.onContactBegin(forFirst); });
            toBehaviours(engine_, second, "onContactBegin",
                         [&](Behaviour& b) { b.onContactBegin(forSecond); });
            break;
        }
    }
}

}  // namespace engine
