#pragma once
// The Box2D world behind PhysicsWorld; for the physics implementation only.
#include <box2d/b2_world.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/detail/BodyRecord.h"
#include "platform/physics/detail/ContactTracker.h"
#include "platform/physics/detail/LayerContactFilter.h"

namespace engine {

class Collider;
class Engine;
class LayerMatrix;
class PhysicsBody;
struct Affine2;

/// Owns the Box2D world and keeps it in step with the scene: a body per running PhysicsBody, a
/// static body per object whose colliders have no body above them, the colliders' fixtures, and
/// the agreement of bodies and transforms before and after each step.
class Simulation {
  public:
    /// The matrix is owned by the PhysicsWorld and outlives the simulation.
    Simulation(Engine& engine, const LayerMatrix& matrix);
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    b2World& world() { return world_; }
    const b2World& world() const { return world_; }

    void addBody(PhysicsBody& component);
    void removeBody(PhysicsBody& component);
    void applySettings(PhysicsBody& component);
    /// Throws std::invalid_argument from the collider's geometry; nothing is added then. A
    /// trigger that appears over a sleeping body wakes it, so the two meet in the next step.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void rebuildCollider(Collider& collider);

    /// One step: code moves reach the bodies, the world steps, bodies move their objects, the
    /// events go out.
    void step(float seconds);

  private:
    BodyRecord& newRecord(GameObject& object, PhysicsBody* component);
    void deleteRecord(BodyRecord& record);
    /// The nearest running body at or above an object, or nullptr.
    static BodyRecord* bodyAbove(const GameObject& object);
    /// Whether a collider is on the body it belongs on (after a change of parents it may not).
    static bool isHome(const Collider& collider, const BodyRecord& record);
    /// The body a collider belongs on: the nearest running body at or above its object, else the
    /// static body of its own object (made when missing).
    BodyRecord& homeFor(Collider& collider);
    Affine2 placementOf(const Collider& collider, const BodyRecord& record) const;
    void attach(Collider& collider, BodyRecord& record);
    /// Wakes the bodies whose shapes overlap one of the collider's.
    void wakeBodiesUnder(const Collider& collider);
    void detach(Collider& collider);
    /// Moves a collider to the body it now belongs on, keeping its touching pairs.
    void rehome(Collider& collider);
    /// Rehomes each collider in its own guarded step (inside a physics step).
    void rehomeEach(const std::vector<Collider*>& colliders);
    /// The behaviour that a refusal about this body is logged against.
    static Behaviour& behaviourOf(const BodyRecord& record);
    /// Gives a dynamic body the mass its component names, spread over its shapes by area.
    void updateMass(BodyRecord& record);
    /// Bodies whose objects code moved; static colliders that code put under a body join it.
    void placeBodiesMovedByCode();
    /// Colliders on another object's body: moved relative to it, or moved to another parent.
    void placeCollidersMovedOnTheirBody();
    void moveObjectsOfAwakeBodies();

    Engine& engine_;
    ContactTracker tracker_;
    LayerContactFilter filter_;
    b2World world_;
    std::vector<std::unique_ptr<BodyRecord>> records_;
    std::unordered_map<const GameObject*, BodyRecord*> staticRecords_;
    /// Colliders on a body of another object (feet and head triggers), checked every step for
    /// moves relative to that body.
    std::vector<Collider*> riders_;
    unsigned nextColliderId_ = 1;

    struct Move {
        BodyRecord* record;
        Vec3 localPosition;
        float localRotation;
    };
    std::vector<Move> moves_;  // scratch of moveObjectsOfAwakeBodies
};

}  // namespace engine
