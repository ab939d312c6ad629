/*
 * Keeps a box's size and bevel and hands them to the shape sink as one box; the setters store
 * values unchecked, and buildShapes refuses unusable ones.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include "platform/physics/PhysicsLimits.h"
#include "platform/physics/ShapeSink.h"

namespace engine {

void BoxCollider::describe(Describer<BoxCollider>& d) {
    describeCommon(d);
    d.field("size", &BoxCollider::size_).field("bevel", &BoxCollider::bevel_);
}

void BoxCollider::setBevel(float metres) {
    bevel_ = metres;
    geometryChanged();
}

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    geometryChanged();
}

void BoxCollider::buildShapes(ShapeSink& sink) const {
    PhysicsLimits::require(size_, PhysicsLimits::worldExtent, [&] { return where("size"); });
    // Written as negated comparisons, here and for the bevel, so that NaN is refused too.
    if (!(size_.x > 0 && size_.y > 0)) refuse("size", "must be greater than zero on both axes");
    // For a 1 × 0.5 box a bevel of 0.2 passes (0.4 < 0.5) and 0.25 is refused.
    if (!(bevel_ >= 0 && 2 * bevel_ < std::min(size_.x, size_.y)))
        refuse("bevel", "must be at least 0 and less than half of the smaller side");
    sink.addBox(offset(), size_, bevel_);
}

}  // namespace engine
