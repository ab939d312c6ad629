/*
 * Turns a list of points into separate edge segments, one per neighbouring pair, and asks for a
 * rebuild when the points are replaced.
 */
#include "platform/physics/EdgeCollider.h"

#include "platform/physics/ShapeSink.h"

namespace engine {

void EdgeCollider::describe(Describer<EdgeCollider>& d) {
    describeCommon(d);
    d.field("points", &EdgeCollider::points_);
}

void EdgeCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    geometryChanged();
}

void EdgeCollider::buildShapes(ShapeSink& sink) const {
    if (points_.size() < 2) refuse("points", "needs at least two points");
    for (size_t i = 1; i < points_.size(); ++i) {
        if (points_[i - 1] == points_[i])
            refuse("points", "has two equal neighbours at " + std::to_string(i - 1));
        // Three points give two edges, 0 to 1 and 1 to 2.
        sink.addEdge(points_[i - 1] + offset(), points_[i] + offset());
    }
}

}  // namespace engine
