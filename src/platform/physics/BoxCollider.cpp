/*
 * Supplies a rectangle as the shape of a collider; a new size is stored unchecked and is validated
 * when the shapes are built.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/PhysicsLimits.h"
#include "platform/physics/ShapeSink.h"

namespace engine {

void BoxCollider::describe(Describer<BoxCollider>& d) {
    describeCommon(d);
    d.field("size", &BoxCollider::size_);
}

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    geometryChanged();
}

void BoxCollider::buildShapes(ShapeSink& sink) const {
    PhysicsLimits::require(size_, PhysicsLimits::worldExtent, [&] { return where("size"); });
    // The negated test also refuses NaN, which fails every comparison.
    if (!(size_.x > 0 && size_.y > 0)) refuse("size", "must be greater than zero on both axes");
    sink.addBox(offset(), size_);
}

}  // namespace engine
