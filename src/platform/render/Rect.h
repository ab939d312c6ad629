#pragma once
#include "platform/core/Vec.h"

namespace engine {

/// An axis-aligned rectangle: the lower-left corner and the size. World rectangles are in world
/// units with y up; screen rectangles are in pixels of the drawing target with y down.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float right() const { return x + width; }
    float top() const { return y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < top(); }
    bool overlaps(const Rect& o) const {
        return x < o.right() && o.x < right() && y < o.top() && o.y < top();
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
