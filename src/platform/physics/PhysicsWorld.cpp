/*
 * Stands between the engine and a Simulation that holds the Box2D world. Bodies and colliders
 * enter, change and leave through short forwards to it, while queries read its Box2D world
 * directly and turn fixtures back into colliders, after a filter by layer and trigger and a test
 * of the shape. Components reach the world through PhysicsWorld::of, which throws until
 * installPhysics has added it to the engine.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/physics/detail/Box2DMath.h"
#include "platform/physics/detail/FixtureLookup.h"
#include "platform/physics/detail/Simulation.h"

namespace engine {

namespace {

/// Whether a fixture takes part in a query.
struct QueryFilter {
    LayerMask mask;
    QueryTriggers triggers;

    // The layer is read from the owning object at query time, not from the fixture's own filter
    // data.
    bool accepts(const b2Fixture& fixture) const {
        if (fixture.IsSensor() && triggers == QueryTriggers::Skip) return false;
        return mask.contains(colliderOf(fixture).gameObject().layer());
    }
};

/// Collects the distinct colliders of the fixtures that a test accepts, in the tree's order.
template <class Test>
class CollectingQuery : public b2QueryCallback {
  public:
    CollectingQuery(QueryFilter filter, Test test, bool firstOnly)
        : filter_(filter), test_(test), firstOnly_(firstOnly) {}

    // Returning true tells Box2D to go on, false ends the query. The filter runs before the test,
    // so a test that records results, as in castRay, sees only accepted fixtures.
    bool ReportFixture(b2Fixture* fixture) override {
        if (!filter_.accepts(*fixture) || !test_(*fixture)) return true;
        Collider* collider = &colliderOf(*fixture);
        // A collider may have several fixtures, so it is listed once however many of them match.
        if (std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        return !firstOnly_;
    }

    std::vector<Collider*> found;

  private:
    QueryFilter filter_;
    Test test_;
    bool firstOnly_;
};

template <class Test>
std::vector<Collider*> collect(const b2World& world, const b2AABB& area, QueryFilter filter,
                               Test test, bool firstOnly) {
    CollectingQuery<Test> query(filter, test, firstOnly);
    // Box2D reports fixtures whose enlarged tree boxes overlap the area, which is why the exact
    // test is needed.
    world.QueryAABB(&query, area);
    return std::move(query.found);
}

/// The nearest accepted fixture along a ray.
class NearestHit : public b2RayCastCallback {
  public:
    explicit NearestHit(QueryFilter filter) : filter_(filter) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        // -1 makes Box2D ignore this fixture and carry on with the ray at its present length.
        if (!filter_.accepts(*fixture)) return -1;
        hit = RayHit{&colliderOf(*fixture), fromB2(point), fromB2(normal), fraction};
        // Returning the fraction cuts the ray there, so a later report is nearer and may overwrite
        // the hit: after one at 0.6, a fixture at 0.8 is dropped but one at 0.3 is reported.
        return fraction;
    }

    std::optional<RayHit> hit;

  private:
    QueryFilter filter_;
};

b2AABB aroundPoint(Vec2 point) {
    b2AABB area;
    area.lowerBound = toB2(point) - b2Vec2(b2_linearSlop, b2_linearSlop);
    area.upperBound = toB2(point) + b2Vec2(b2_linearSlop, b2_linearSlop);
    return area;
}

Vec2 readGravity(const nlohmann::json& value, const std::string& file) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw SceneError(file + ": \"gravity\" must be [x, y] in m/s²");
    const Vec2 gravity{value[0].get<float>(), value[1].get<float>()};
    try {
        PhysicsLimits::require(gravity, PhysicsLimits::maxFactor, "\"gravity\"");
    } catch (const std::invalid_argument& e) {
        throw SceneError(file + ": " + e.what());
    }
    return gravity;
}

/// Queries take points and sizes within the world, like everything else handed to Box2D.
void checkQuery(Vec2 value, std::string_view what) {
    PhysicsLimits::require(value, PhysicsLimits::worldExtent, what);
}

int layerNamed(const nlohmann::json& name, const Layers& layers, const std::string& where) {
    // A name that is not a string takes the same path as an unknown one; dump shows either as
    // JSON.
    const int index = name.is_string() ? layers.indexOf(name.get<std::string>()) : -1;
    if (index < 0) throw SceneError(where + ": no layer named " + name.dump());
    return index;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : simulation_(std::make_unique<Simulation>(engine, matrix_)) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    auto* world = engine.system<PhysicsWorld>();
    if (!world) throw std::logic_error("no physics world: call engine::installPhysics at start-up");
    return *world;
}

void PhysicsWorld::loadSettings(const nlohmann::json& settings, const Layers& layers,
                                const std::string& file) {
    if (!settings.is_object()) throw SceneError(file + ": expected an object");
    for (const auto& [key, value] : settings.items()) {
        if (key == "gravity") {
            setGravity(readGravity(value, file));
        } else if (key == "noCollision") {
            if (!value.is_array())
                throw SceneError(file + ": \"noCollision\" must be a list of pairs");
            for (size_t i = 0; i < value.size(); ++i) {
                const std::string where = file + ": noCollision[" + std::to_string(i) + "]";
                const auto& pair = value[i];
                if (!pair.is_array() || pair.size() != 2)
                    throw SceneError(where + ": expected a pair of layer names");
                // Pairs are only ever switched off here, so pairs not listed keep their state.
                // Both names are looked up before the matrix changes.
                matrix_.setCollides(layerNamed(pair[0], layers, where),
                                    layerNamed(pair[1], layers, where), false);
            }
        } else {
            throw SceneError(file + ": unknown setting \"" + key + "\"");
        }
    }
}

Vec2 PhysicsWorld::gravity() const {
    return fromB2(simulation_->world().GetGravity());
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    PhysicsLimits::require(gravity, PhysicsLimits::maxFactor, "PhysicsWorld gravity");
    simulation_->world().SetGravity(toB2(gravity));
}

std::vector<Collider*> PhysicsWorld::overlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                   LayerMask mask, QueryTriggers triggers) const {
    checkQuery(center, "overlapBox: centre");
    checkQuery(size, "overlapBox: size");
    // The largest float as the limit means that any finite angle passes.
    PhysicsLimits::require(angle, std::numeric_limits<float>::max(), "overlapBox: angle");
    b2PolygonShape box;
    // SetAsBox takes half sizes, so a size of (4, -2) gives 2 and 1. The centre and angle go into
    // the corners, which are then world points and need only the identity transform.
    box.SetAsBox(std::abs(size.x) / 2, std::abs(size.y) / 2, toB2(center), toRadians(angle));
    const b2Transform identity(b2Vec2_zero, b2Rot(0));
    b2AABB area;
    box.ComputeAABB(&area, identity, 0);
    auto overlaps = [&](const b2Fixture& fixture) {
        return b2TestOverlap(&box, 0, fixture.GetShape(), 0, identity,
                             fixture.GetBody()->GetTransform());
    };
    return collect(simulation_->world(), area, {mask, triggers}, overlaps, false);
}

Collider* PhysicsWorld::overlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask,
                                   QueryTriggers triggers) const {
    // The result is the first in the tree's order, which need not be the nearest to the centre.
    const auto found = overlapBoxAll(center, size, angle, mask, triggers);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> PhysicsWorld::collidersAt(Vec2 point, LayerMask mask,
                                                 QueryTriggers triggers) const {
    checkQuery(point, "collidersAt: point");
    auto contains = [&](const b2Fixture& fixture) { return fixture.TestPoint(toB2(point)); };
    return collect(simulation_->world(), aroundPoint(point), {mask, triggers}, contains, false);
}

std::optional<RayHit3D> PhysicsWorld::castRay(const Ray& ray, LayerMask mask,
                                              QueryTriggers triggers) const {
    checkQuery(ray.origin.xy(), "castRay: origin");
    const float length = ray.direction.magnitude();
    // A ray with a z direction of 0 runs along the planes and would divide by zero below.
    if (!std::isfinite(length) || length == 0 || ray.direction.z == 0) return std::nullopt;
    const QueryFilter filter{mask, triggers};
    std::optional<RayHit3D> nearest;
    auto meets = [&](const b2Fixture& fixture) {
        const Collider& collider = colliderOf(fixture);
        // Each collider is treated as flat, in the plane at its object's z. From z -10 with a
        // direction of (0, 0, 2), a collider at z 0 gives along 5 and, with length 2, a distance
        // of 10.
        const float along = (collider.transform().position().z - ray.origin.z) / ray.direction.z;
        // Skips planes behind the origin or no nearer than the best so far, so the first found
        // wins a tie.
        if (along < 0 || (nearest && along * length >= nearest->distance)) return false;
        const Vec3 point = ray.origin + ray.direction * along;
        if (!fixture.TestPoint(toB2(point.xy()))) return false;
        nearest = RayHit3D{&colliderOf(fixture), point, along * length};
        return true;
    };
    if (ray.direction.x == 0 && ray.direction.y == 0) {
        // Looking straight into the planes (every orthographic camera): one point to test.
        collect(simulation_->world(), aroundPoint(ray.origin.xy()), filter, meets, false);
    } else {
        // On a slanted ray the point to test shifts with each collider's depth, so no single small
        // area holds all the candidates and the whole world is walked.
        for (const b2Body* body = simulation_->world().GetBodyList(); body; body = body->GetNext())
            for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
                if (filter.accepts(*f)) meets(*f);
    }
    return nearest;
}

std::optional<RayHit> PhysicsWorld::lineCast(Vec2 from, Vec2 to, LayerMask mask,
                                             QueryTriggers triggers) const {
    checkQuery(from, "lineCast: from");
    checkQuery(to, "lineCast: to");
    const QueryFilter filter{mask, triggers};
    auto contains = [&](const b2Fixture& fixture) { return fixture.TestPoint(toB2(from)); };
    // Box2D's ray cast does not report a solid shape that contains its start, so that case is
    // tested first; one match is enough.
    const auto inside = collect(simulation_->world(), aroundPoint(from), filter, contains, true);
    const Vec2 direction = to - from;
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (!inside.empty()) {
        // The normal points back along the line: from (0, 0) to (3, 0) it is (-1, 0). A line of no
        // length has no direction, so the normal stays zero.
        const Vec2 back = length > 0 ? direction * (-1.0f / length) : Vec2{};
        return RayHit{inside.front(), from, back, 0};
    }
    // Box2D's ray needs a length above zero, so a shorter line can hit only what contains its
    // start.
    if (length < b2_linearSlop) return std::nullopt;
    NearestHit nearest(filter);
    simulation_->world().RayCast(&nearest, toB2(from), toB2(to));
    return nearest.hit;
}

void PhysicsWorld::physicsStep(float step) {
    simulation_->step(step);
}

void PhysicsWorld::addBody(PhysicsBody& body) {
    simulation_->addBody(body);
}

void PhysicsWorld::removeBody(PhysicsBody& body) {
    simulation_->removeBody(body);
}

void PhysicsWorld::bodySettingsChanged(PhysicsBody& body) {
    simulation_->applySettings(body);
}

void PhysicsWorld::addCollider(Collider& collider) {
    simulation_->addCollider(collider);
}

void PhysicsWorld::removeCollider(Collider& collider) {
    simulation_->removeCollider(collider);
}

void PhysicsWorld::colliderChanged(Collider& collider) {
    simulation_->rebuildCollider(collider);
}

PhysicsWorld& installPhysics(Engine& engine) {
    auto& world = engine.addSystem(std::make_unique<PhysicsWorld>(engine));
    const std::string file = "settings/physics.json";
    // Without the file the world keeps its default gravity and all layer pairs collide.
    if (engine.assets().exists(file))
        world.loadSettings(engine.assets().readJson(file), engine.layers(), file);
    return world;
}

}  // namespace engine
