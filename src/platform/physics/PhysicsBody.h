#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Vec.h"

namespace engine {

struct BodyRecord;
class PhysicsWorld;

/// How a body moves: under forces and contacts (Dynamic), only by its velocity or by code
/// (Kinematic), or not at all (Static). Stored in scene data as 0, 1, 2.
enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };
constexpr std::array<std::string_view, 3> enumNames(BodyType) {
    return {"Dynamic", "Kinematic", "Static"};
}

/// A rigid body in the 2D physics world ("PhysicsBody"). Its shapes are the colliders on its own
/// object and on descendants that have no body of their own. While it runs, the body follows
/// code moves of its object's transform and moves the object after each physics step.
///
/// Scene fields: "bodyType", "mass" (kg, default 1; the body's shapes do not change it),
/// "gravityScale" (1), "fixedRotation" (false), "linearDamping" (0), "angularDamping" (0.05),
/// "continuousCollision" (false; for fast small bodies such as bullets).
///
/// Velocities, forces and impulses act only while the component runs (enabled on an active
/// object); otherwise reads give zero and writes are ignored. Setting the type, mass and other
/// settings is allowed at any time and takes effect at once or when the body next starts.
class PhysicsBody : public Behaviour {
  public:
    static void describe(Describer<PhysicsBody>& d);

    BodyType type() const { return type_; }
    /// Switches the type at run time; the body keeps its touching pairs (no leave and enter).
    void setType(BodyType type);
    bool isKinematic() const { return type_ == BodyType::Kinematic; }
    /// true: kinematic; false: dynamic (a collapsing platform starts to fall).
    void setKinematic(bool kinematic);

    float mass() const { return mass_; }
    /// kg, > 0.
    void setMass(float kilograms);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);

    /// Linear velocity in m/s.
    Vec2 velocity() const;
    /// Wakes the body when the velocity is not zero.
    void setVelocity(Vec2 metresPerSecond);
    /// Angular velocity in degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    /// A force in newtons at the centre of mass that acts during the next physics step only
    /// (continuous-force mode): it changes the velocity by force × 0.02 s / mass. Forces added
    /// before one step add up. Dynamic bodies only; wakes the body.
    void addForce(Vec2 newtons);
    /// An immediate change of momentum (N·s): velocity += impulse / mass. Dynamic bodies only.
    void addImpulse(Vec2 newtonSeconds);

    /// Whether the simulation moves the body now (resting bodies fall asleep).
    bool isAwake() const;
    void wakeUp();

    void onEnable() override;
    void onDisable() override;

    /// Throws std::invalid_argument naming the field when a setting from scene data lies outside
    /// PhysicsLimits (the physics world checks before it uses them).
    void checkSettings() const;

    // Physics internals.
    BodyRecord* record() const { return record_; }
    void setRecord(BodyRecord* record) { record_ = record; }

  private:
    /// "PhysicsBody on 'OBJECT': FIELD", the start of every refusal.
    std::string where(std::string_view field) const;
    void checkMass(float kilograms) const;
    /// A force (over one step) or impulse (seconds 1) whose change of velocity fits the limits.
    void checkPush(Vec2 push, float seconds, std::string_view what) const;

    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    bool fixedRotation_ = false;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    bool continuousCollision_ = false;
    BodyRecord* record_ = nullptr;  // owned by the physics world while the body runs

    friend class Simulation;
};

}  // namespace engine
