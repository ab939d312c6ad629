/*
 * Supplies a circle as the shape of a collider; a new radius is stored unchecked and is validated
 * when the shapes are built.
 */
#include "platform/physics/CircleCollider.h"

#include "platform/physics/PhysicsLimits.h"
#include "platform/physics/ShapeSink.h"

namespace engine {

void CircleCollider::describe(Describer<CircleCollider>& d) {
    describeCommon(d);
    d.field("radius", &CircleCollider::radius_);
}

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    geometryChanged();
}

void CircleCollider::buildShapes(ShapeSink& sink) const {
    PhysicsLimits::require(radius_, PhysicsLimits::worldExtent, [&] { return where("radius"); });
    // Negated so that NaN is refused along with zero and negatives.
    if (!(radius_ > 0)) refuse("radius", "must be greater than zero");
    sink.addCircle(offset(), radius_);
}

}  // namespace engine
