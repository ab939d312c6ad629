/*
 * Keeps a Box2D world and the engine's objects in agreement. A BodyRecord ties a Box2D body to a
 * PhysicsBody, or to an object whose colliders have no running body above them. Colliders are
 * attached to the record that homeFor picks and are rehomed when bodies come, go or move in the
 * hierarchy. A step carries code moves into the world, simulates, writes the results back to the
 * transforms and only then delivers events. Transform versions stored in records and attachments
 * tell code moves from the simulation's own.
 */
#include "platform/physics/detail/Simulation.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/physics/detail/Box2DMath.h"
#include "platform/physics/detail/ColliderAttachment.h"
#include "platform/physics/detail/FixtureBuilder.h"

namespace engine {

namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
/// Moves smaller than this (metres, radians) are not worth a teleport of the body.
constexpr float poseTolerance = 1e-5f;

// Dynamic shares the final return, so a value outside the enum also gives a dynamic body.
b2BodyType b2TypeOf(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

/// The mass, centre and inertia (about the body's origin) of a body's shapes at density 1,
/// added up as Box2D's own pass would. The fixtures themselves carry density 0 so that Box2D's
/// pass never runs on them: it stops the process when rounding has cancelled an inertia.
b2MassData massOfShapes(const b2Body& body) {
    b2MassData total{0, b2Vec2_zero, 0};
    b2Vec2 weightedCentre = b2Vec2_zero;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        total.mass += part.mass;
        weightedCentre += part.mass * part.center;
        total.I += part.I;
    }
    // Edges have no area and add no mass; a body with nothing else keeps its centre at the origin
    // instead of dividing by zero.
    if (total.mass > 0) total.center = (1 / total.mass) * weightedCentre;
    return total;
}

/// Box2D turns the inertia about the origin into one about the centre by subtracting mass ×
/// |centre|² in float. A shape lying thousands of its own sizes from its body's origin loses its
/// own inertia to that rounding; it gets the least inertia float can hold there instead (a few
/// units of rounding over the subtraction, whichever way the library rounds its product), so
/// the body still turns, stiffly, rather than stopping the process.
void keepInertiaAboveRounding(b2MassData& data) {
    if (data.I <= 0) return;  // a body without area does not turn
    const float carried = data.mass * b2Dot(data.center, data.center);
    // With mass 1 and a centre 1000 m out, carried is 1000000, where neighbouring floats lie
    // 0.0625 apart. The margin gives 1000000.5 and nextafter 1000000.5625, so about 0.56 is left
    // after the subtraction.
    const float withMargin = carried * (1 + 4 * std::numeric_limits<float>::epsilon());
    if (data.I <= withMargin)
        data.I = std::nextafter(withMargin, std::numeric_limits<float>::infinity());
}

// Angles are compared without wrapping, so poses a full turn apart count as different.
bool samePose(const b2Body& body, Vec2 position, float radians) {
    const b2Vec2 p = body.GetPosition();
    return std::abs(p.x - position.x) <= poseTolerance &&
           std::abs(p.y - position.y) <= poseTolerance &&
           std::abs(body.GetAngle() - radians) <= poseTolerance;
}

/// Throws std::invalid_argument when the object's world placement is not one Box2D can take.
void checkPlacement(const GameObject& object) {
    const Transform& transform = object.transform();
    auto where = [&](const char* what) { return "'" + object.name() + "': " + what; };
    PhysicsLimits::require(transform.position().xy(), PhysicsLimits::worldExtent,
                           [&] { return where("position"); });
    // The largest float as the limit lets every finite angle through and refuses only NaN and
    // infinity.
    PhysicsLimits::require(transform.rotation(), std::numeric_limits<float>::max(),
                           [&] { return where("rotation"); });
}

/// Places body where its object's transform is; wakes it when that is a move.
void placeBodyAtObject(b2Body& body, const Transform& transform) {
    const Vec2 position = transform.position().xy();
    const float angle = toRadians(transform.rotation());
    // Without this early return, tiny rounding differences between transform and body would
    // teleport the body and keep waking it.
    if (samePose(body, position, angle)) return;
    body.SetTransform(toB2(position), angle);
    if (body.GetType() != b2_staticBody) body.SetAwake(true);
}

// Visits the object's own colliders first, then its children's, depth first. It does not stop at
// descendants with their own body, so the caller has to sort those out.
template <class F>
void forEachColliderBelow(GameObject& object, F&& f) {
    for (Collider* collider : object.getComponents<Collider>()) f(*collider);
    for (Transform* child : object.transform().children())
        forEachColliderBelow(child->gameObject(), f);
}

}  // namespace

Simulation::Simulation(Engine& engine, const LayerMatrix& matrix)
    : engine_(engine), tracker_(engine), filter_(matrix), world_(b2Vec2(0, -9.81f)) {
    world_.SetContactListener(&tracker_);
    world_.SetContactFilter(&filter_);
    world_.SetAllowSleeping(true);
}

Simulation::~Simulation() {
    // The world goes with its bodies; components keep stale records only until they are freed.
    for (const auto& record : records_)
        if (record->component) record->component->setRecord(nullptr);
}

// Both checks run before anything is created, so a refused object leaves no body and no record
// behind.
BodyRecord& Simulation::newRecord(GameObject& object, PhysicsBody* component) {
    checkPlacement(object);
    if (component) component->checkSettings();
    const Transform& transform = object.transform();
    auto record = std::make_unique<BodyRecord>();
    b2BodyDef def;
    def.type = component ? b2TypeOf(component->type()) : b2_staticBody;
    def.position = toB2(transform.position().xy());
    def.angle = toRadians(transform.rotation());
    // The record lives on the heap behind a unique_ptr, so this address stays valid when records_
    // grows or reorders.
    def.userData.pointer = reinterpret_cast<uintptr_t>(record.get());
    record->body = world_.CreateBody(&def);
    record->object = &object;
    record->component = component;
    record->syncedVersion = transform.version();
    record->index = records_.size();
    records_.push_back(std::move(record));
    BodyRecord& created = *records_.back();
    if (component) {
        // applySettings finds the body through the component's record, so the record must be set
        // first.
        component->setRecord(&created);
        applySettings(*component);
    } else {
        // Keyed by object, so that several colliders on one object share a single static body.
        staticRecords_[&object] = &created;
    }
    return created;
}

// The last record fills the gap, which keeps removal cheap but changes the order: deleting index 0
// of three moves record 2 to index 0. The reference passed in is dead afterwards, and records_
// must not be iterated while this can run.
void Simulation::deleteRecord(BodyRecord& record) {
    if (record.component)
        record.component->setRecord(nullptr);
    else
        staticRecords_.erase(record.object);
    world_.DestroyBody(record.body);
    const std::size_t index = record.index;
    if (index + 1 != records_.size()) {
        records_[index] = std::move(records_.back());
        records_[index]->index = index;
    }
    records_.pop_back();
}

// Searches from the object itself upwards for the nearest body that is running. A PhysicsBody
// without a record is passed over, so its colliders go to the next one up.
BodyRecord* Simulation::bodyAbove(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* body = o->getComponent<PhysicsBody>(); body && body->record())
            return body->record();
    return nullptr;
}

// A static record is the right home only while no running body lies above the collider, hence the
// comparison with nullptr.
bool Simulation::isHome(const Collider& collider, const BodyRecord& record) {
    return bodyAbove(collider.gameObject()) == (record.component ? &record : nullptr);
}

// May create a static record, so a caller must be ready to remove it again if the attach that
// follows fails.
BodyRecord& Simulation::homeFor(Collider& collider) {
    if (BodyRecord* body = bodyAbove(collider.gameObject())) return *body;
    if (auto it = staticRecords_.find(&collider.gameObject()); it != staticRecords_.end())
        return *it->second;
    return newRecord(collider.gameObject(), nullptr);
}

// Maps three local points through the world into the body's frame; their differences are the
// columns of the map. A Box2D body has no scale, so scale ends up in ex and ey. With the body at
// (10, 0) turned 90° and the collider's origin at (10, 2), the offset (0, 2) turns back to (2, 0).
Affine2 Simulation::placementOf(const Collider& collider, const BodyRecord& record) const {
    const Transform& body = record.object->transform();
    const Transform& own = collider.gameObject().transform();
    const Vec2 bodyPosition = body.position().xy();
    const float angle = -toRadians(body.rotation());
    const float c = std::cos(angle), s = std::sin(angle);
    auto toBody = [&](Vec2 local) {
        const Vec2 d = own.toWorld({local.x, local.y, 0}).xy() - bodyPosition;
        return Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
    };
    const Vec2 origin = toBody({0, 0});
    return {origin, toBody({1, 0}) - origin, toBody({0, 1}) - origin};
}

// The settings check and the building of shapes, which may throw, come before the attachment
// changes, so a refused collider stays out of the world.
void Simulation::attach(Collider& collider, BodyRecord& record) {
    collider.checkSettings();
    const Affine2 placement = placementOf(collider, record);
    FixtureBuilder builder(placement, collider);
    collider.buildShapes(builder);
    ColliderAttachment& attachment = collider.attachment();
    // Id 0 means none was given yet; a collider that is attached again keeps its first id.
    if (attachment.id == 0) attachment.id = nextColliderId_++;
    attachment.body = &record;
    attachment.fixtures = builder.createFixtures(*record.body, collider);
    attachment.placement = placement;
    attachment.syncedVersion = collider.gameObject().transform().version();
    record.colliders.push_back(&collider);
    // Riders sit on another object than the body's and can shift against it, so
    // placeCollidersMovedOnTheirBody checks them before each world step.
    if (&collider.gameObject() != record.object) riders_.push_back(&collider);
    updateMass(record);
}

// Does nothing for a collider that is not in the world. The record may be deleted here, so callers
// must not use it afterwards unless it belongs to a component.
void Simulation::detach(Collider& collider) {
    ColliderAttachment& attachment = collider.attachment();
    BodyRecord* record = attachment.body;
    if (!record) return;
    for (b2Fixture* fixture : attachment.fixtures) record->body->DestroyFixture(fixture);
    attachment.fixtures.clear();
    attachment.body = nullptr;
    std::erase(record->colliders, &collider);
    std::erase(riders_, &collider);
    tracker_.forget(collider);
    // A static body goes with its last collider, while a component's body stays even without
    // shapes.
    if (!record->component && record->colliders.empty())
        deleteRecord(*record);
    else
        updateMass(*record);
}

// Moves a collider to its current home, or rebuilds it in place. Ends are held across the gap so
// that a pair that touches again continues. When attach throws, the collider stays detached and
// the hold is lifted before the exception goes on.
void Simulation::rehome(Collider& collider) {
    tracker_.holdEnds(true);
    detach(collider);
    try {
        attach(collider, homeFor(collider));
    } catch (...) {
        tracker_.holdEnds(false);
        throw;
    }
    tracker_.holdEnds(false);
}

void Simulation::updateMass(BodyRecord& record) {
    if (!record.component || record.body->GetType() != b2_dynamicBody) return;
    b2MassData data = massOfShapes(*record.body);
    const float mass = record.component->mass();
    if (data.mass > 0) {
        // The shapes decide only the centre and the spread of the mass, while the component sets
        // the amount. A centred 2 × 2 box has mass 4 and inertia 2.667 at density 1; for a
        // component mass of 1 the inertia becomes 0.667.
        data.I *= mass / data.mass;
    } else {
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = mass;
    keepInertiaAboveRounding(data);
    record.body->SetMassData(&data);
}

void Simulation::addBody(PhysicsBody& component) {
    BodyRecord& record = newRecord(component.gameObject(), &component);
    forEachColliderBelow(component.gameObject(), [&](Collider& collider) {
        const ColliderAttachment* attachment = collider.attachmentIfAny();
        // Takes over only colliders already in the world whose nearest running body is now this
        // one. Those under a nearer body stay there, and those not yet running join later through
        // addCollider. The new record is already set, so homeFor finds a body here and creates
        // nothing.
        if (attachment && attachment->body && &homeFor(collider) == &record) rehome(collider);
    });
    tracker_.deliver();
}

void Simulation::removeBody(PhysicsBody& component) {
    BodyRecord* record = component.record();
    if (!record) return;
    // A copy, because detach erases from the record's own list.
    const std::vector<Collider*> colliders = record->colliders;
    tracker_.holdEnds(true);
    for (Collider* collider : colliders) detach(*collider);
    // The record must be gone before homeFor runs, or the colliders would find this same body
    // again. They go to the next running body up, or to static bodies.
    deleteRecord(*record);
    for (Collider* collider : colliders) attach(*collider, homeFor(*collider));
    tracker_.holdEnds(false);
    tracker_.deliver();
}

void Simulation::applySettings(PhysicsBody& component) {
    BodyRecord* record = component.record();
    // Without a record the settings just stay in the component; newRecord applies them when the
    // body starts.
    if (!record) return;
    component.checkSettings();
    b2Body& body = *record->body;
    // SetType destroys the body's contacts, which would otherwise be reported as ends.
    tracker_.holdEnds(true);
    body.SetType(b2TypeOf(component.type()));
    tracker_.holdEnds(false);
    body.SetGravityScale(component.gravityScale_);
    body.SetFixedRotation(component.fixedRotation_);
    body.SetLinearDamping(component.linearDamping_);
    body.SetAngularDamping(component.angularDamping_);
    body.SetBullet(component.continuousCollision_);
    // Must come last: changing the type or fixed rotation makes Box2D reset the mass data, and
    // SetMassData takes the inertia only when rotation is not fixed.
    updateMass(*record);
}

void Simulation::addCollider(Collider& collider) {
    BodyRecord& record = homeFor(collider);
    try {
        attach(collider, record);
    } catch (...) {
        // homeFor may have made this static body just for the refused collider.
        if (!record.component && record.colliders.empty()) deleteRecord(record);
        throw;
    }
    // Box2D leaves a pair of a sleeping body and a still trigger untouched: a trigger switched
    // on over a body at rest would never meet it.
    if (collider.isTrigger()) wakeBodiesUnder(collider);
}

namespace {

/// Wakes every body but `own` with a shape overlapping `shape`.
class WakeOverlapping : public b2QueryCallback {
  public:
    WakeOverlapping(const b2Fixture& shape, const b2Body& own) : shape_(shape), own_(own) {}

    bool ReportFixture(b2Fixture* fixture) override {
        b2Body& body = *fixture->GetBody();
        // The query reports candidates by bounding box only, so the real shapes are tested before
        // a body is woken. Child index 0 is enough because polygons, circles and edges have a
        // single child.
        if (&body != &own_ && body.GetType() != b2_staticBody && !body.IsAwake() &&
            b2TestOverlap(shape_.GetShape(), 0, fixture->GetShape(), 0, own_.GetTransform(),
                          body.GetTransform()))
            body.SetAwake(true);
        // Returning true continues the query to the next fixture.
        return true;
    }

  private:
    const b2Fixture& shape_;
    const b2Body& own_;
};

}  // namespace

void Simulation::wakeBodiesUnder(const Collider& collider) {
    const ColliderAttachment* attachment = collider.attachmentIfAny();
    if (!attachment || !attachment->body) return;
    for (const b2Fixture* fixture : attachment->fixtures) {
        WakeOverlapping wake(*fixture, *attachment->body->body);
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
            world_.QueryAABB(&wake, fixture->GetAABB(child));
    }
}

void Simulation::removeCollider(Collider& collider) {
    detach(collider);
    tracker_.deliver();
}

void Simulation::rebuildCollider(Collider& collider) {
    const ColliderAttachment* attachment = collider.attachmentIfAny();
    // A collider outside the world needs no rebuild, since attach builds its shapes afresh.
    if (!attachment || !attachment->body) return;
    rehome(collider);
    tracker_.deliver();
}

// Code moves go in before the world steps, so contacts are found at the new places. Events go out
// last, when the world is no longer stepping and the objects have moved, so handlers see the new
// positions and may change bodies.
void Simulation::step(float seconds) {
    placeBodiesMovedByCode();
    placeCollidersMovedOnTheirBody();
    world_.Step(seconds, velocityIterations, positionIterations);
    tracker_.endStep();
    moveObjectsOfAwakeBodies();
    tracker_.deliver();
}

void Simulation::placeBodiesMovedByCode() {
    // Collected first, because rehoming can add or delete records while the loop walks records_.
    std::vector<Collider*> adopted;  // static colliders moved under a body
    for (const auto& record : records_) {
        const Transform& transform = record->object->transform();
        const unsigned long long version = transform.version();
        if (version == record->syncedVersion) continue;
        // Noted before the check, so a refused placement is reported once per move rather than on
        // every step.
        record->syncedVersion = version;
        bool placed = false;
        engine_.guarded(behaviourOf(*record), "physicsStep", [&] {
            checkPlacement(*record->object);  // else the body stays where it was
            placeBodyAtObject(*record->body, transform);
            placed = true;
        });
        // Only static colliders can need a new home here; colliders below a component's body are
        // handled as riders.
        if (!placed || record->component) continue;
        for (Collider* collider : record->colliders)
            if (!isHome(*collider, *record)) adopted.push_back(collider);
    }
    rehomeEach(adopted);
}

void Simulation::rehomeEach(const std::vector<Collider*>& colliders) {
    // A collider whose new place is refused ends its own step and has no shapes until it is
    // placed again; the others go on.
    for (Collider* collider : colliders)
        engine_.guarded(*collider, "physicsStep", [&] { rehome(*collider); });
}

// Picks the behaviour that errors are charged to. A static body has no component, so its collider
// list must not be empty here.
Behaviour& Simulation::behaviourOf(const BodyRecord& record) {
    if (record.component) return *record.component;
    return *record.colliders.front();
}

void Simulation::placeCollidersMovedOnTheirBody() {
    // Rehoming removes from and appends to riders_, so the moved colliders are gathered before any
    // is touched.
    std::vector<Collider*> moved;
    for (Collider* collider : riders_) {
        ColliderAttachment& attachment = collider->attachment();
        const unsigned long long version = collider->gameObject().transform().version();
        if (version == attachment.syncedVersion) continue;
        attachment.syncedVersion = version;
        // A new version alone is no reason to rebuild: a collider carried along with its body
        // keeps the same placement within the tolerance and its fixtures stay.
        if (!isHome(*collider, *attachment.body) ||
            !placementOf(*collider, *attachment.body).near(attachment.placement, poseTolerance))
            moved.push_back(collider);
    }
    rehomeEach(moved);
}

void Simulation::moveObjectsOfAwakeBodies() {
    // Local values are computed against the parents' placement before the step, so an object
    // under a moving object keeps its place relative to it (and is carried), whatever the order.
    moves_.clear();
    for (const auto& record : records_) {
        const b2Body& body = *record->body;
        if (!body.IsAwake() || body.GetType() == b2_staticBody) continue;
        const Transform& transform = record->object->transform();
        const Vec3 world{body.GetPosition().x, body.GetPosition().y, transform.position().z};
        // With fixed rotation the object's own angle is kept, which avoids drift from converting
        // to radians and back.
        const float degrees =
            body.IsFixedRotation() ? transform.rotation() : toDegrees(body.GetAngle());
        const Transform* parent = transform.parent();
        // If a platform goes from x = 0 to 1 while a body under it stays at 3, the local x is 3
        // from the old parent place, and the object ends at 4.
        moves_.push_back({record.get(), parent ? parent->toLocal(world) : world,
                          parent ? degrees - parent->rotation() : degrees});
    }
    for (const Move& move : moves_) {
        Transform& transform = move.record->object->transform();
        transform.setLocalPosition(move.localPosition);
        transform.setLocalRotation(move.localRotation);
    }
    // Runs after all transforms are written, since a world pose depends on every parent. Bodies
    // under a parent are put where they were carried, and the stored version keeps the next step
    // from taking this move for one by code.
    for (const Move& move : moves_) {
        const Transform& transform = move.record->object->transform();
        if (transform.parent()) placeBodyAtObject(*move.record->body, transform);
        move.record->syncedVersion = transform.version();
    }
}

}  // namespace engine
