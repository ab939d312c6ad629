#pragma once
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/core/Ray.h"
#include "platform/core/System.h"
#include "platform/core/Vec.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/RayHit3D.h"

namespace engine {

class Collider;
class Engine;
class Layers;
class PhysicsBody;
class Simulation;

/// Whether a query reports trigger colliders. Queries skip them unless asked, so that a ground
/// test never counts the hero's own feet trigger.
enum class QueryTriggers { Skip, Include };

/// The 2D physics world, an engine System (found with engine.system<PhysicsWorld>()). It owns
/// the simulation; bodies and colliders join it when their components start running.
///
/// One physics step (every 0.02 s of game time, after every component's onPhysicsStep): colliders
/// that started join; bodies and static colliders moved by code (Transform::version changed)
/// are placed where their objects are; the world steps; awake bodies move their objects, and a
/// body whose object sits under a moving object is carried along by that object's motion; then
/// the step's events go out, in the order they happened, each to every running behaviour of
/// the first and then the second object (a trigger's own object first):
/// onTriggerEnter when a pair starts to overlap, onTriggerStay on every later step while it
/// does, onTriggerExit when it stops; onContactBegin when two solid colliders start to touch.
/// Each hook runs through Engine::guarded.
///
/// Leave events caused outside a step (a collider disabled, an object deactivated or removed)
/// are delivered at once, while both objects still exist.
///
/// Queries read the world as the last step (or later joins) left it: a move by code reaches the
/// bodies at the next step. Layers of colliders are their objects' layers.
class PhysicsWorld : public System {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    /// The engine's physics world; throws std::logic_error when physics is not installed.
    static PhysicsWorld& of(Engine& engine);

    /// Reads project physics settings: {"gravity": [x, y], "noCollision": [["LayerA", "LayerB"],
    /// ...]} with layer names from layers. Throws SceneError naming `file` and the bad entry.
    void loadSettings(const nlohmann::json& settings, const Layers& layers,
                      const std::string& file);

    /// m/s², default (0, -9.81).
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);
    LayerMatrix& layerMatrix() { return matrix_; }
    const LayerMatrix& layerMatrix() const { return matrix_; }

    // Queries.
    /// The first collider on a layer of mask overlapping a box (centre and full size in metres,
    /// turned by angle degrees), or nullptr.
    Collider* overlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask,
                         QueryTriggers triggers = QueryTriggers::Skip) const;
    /// All of them, in no particular order.
    std::vector<Collider*> overlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask mask,
                                         QueryTriggers triggers = QueryTriggers::Skip) const;
    /// The collider on a layer of mask that the line from → to meets first. A collider that
    /// contains `from` is met at once (fraction 0).
    std::optional<RayHit> lineCast(Vec2 from, Vec2 to, LayerMask mask,
                                   QueryTriggers triggers = QueryTriggers::Skip) const;
    /// The colliders with area (boxes, circles, tile ground) that contain a world point, for
    /// pointing at things through a camera's screen-to-world point.
    std::vector<Collider*> collidersAt(Vec2 point, LayerMask mask,
                                       QueryTriggers triggers = QueryTriggers::Skip) const;
    /// The nearest collider with area that a ray in space meets, for picking through a camera
    /// (Camera::rayThrough). The world is flat: each collider lies in the plane of its object's
    /// world z, so the ray meets it where it crosses that plane inside the collider's shape.
    /// Colliders behind the origin, and every collider for a ray that runs parallel to the
    /// planes, are not met. The ray has no end.
    std::optional<RayHit3D> castRay(const Ray& ray, LayerMask mask,
                                    QueryTriggers triggers = QueryTriggers::Skip) const;

    /// The System step: simulates `step` seconds and delivers its events.
    void physicsStep(float step) override;

    // For the physics components while they run.
    void addBody(PhysicsBody& body);
    void removeBody(PhysicsBody& body);
    /// Applies the component's settings (type, mass, damping) to its body.
    void bodySettingsChanged(PhysicsBody& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void colliderChanged(Collider& collider);

  private:
    LayerMatrix matrix_;
    std::unique_ptr<Simulation> simulation_;
};

/// Adds the physics world to an engine and reads assets/settings/physics.json when the project
/// has one. Call once, after Engine::loadProjectSettings (the matrix names layers) and before
/// the first scene loads.
PhysicsWorld& installPhysics(Engine& engine);

}  // namespace engine
