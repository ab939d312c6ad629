/*
 * Scrolls a content element by changing its anchored position, whether the motion comes from a
 * drag, the wheel, a direct scroll or the glide. Motion is filtered to the enabled axes. A drag
 * leaves its latest speed in the velocity, which advance() spends once endDrag() has cleared the
 * dragging flag. Drags and wheel moves are not limited at the edges; the spring in advance()
 * brings the content back.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/UiElement.h"

namespace engine {

namespace {
constexpr float wheelStep = 20;    // canvas units per notch at sensitivity 1
constexpr float restingSpeed = 1;  // canvas units per second below which a glide stops
}  // namespace

GameObject* ScrollView::contentObject() const {
    return content_ ? &content_->gameObject() : nullptr;
}

void ScrollView::beginDrag() {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::drag(Vec2 delta, float seconds) {
    const Vec2 moved = allowed(delta);
    moveContent(moved);
    // A step of zero length keeps the previous speed instead of dividing by zero.
    if (seconds > 0) velocity_ = moved * (1 / seconds);
}

void ScrollView::endDrag() {
    dragging_ = false;
}

void ScrollView::wheel(Vec2 notches) {
    velocity_ = {};
    // Canvas y points up, so a notch y of +1 moves the content 20 units down at sensitivity 1.
    moveContent(allowed(Vec2{notches.x, -notches.y} * (sensitivity_ * wheelStep)));
}

void ScrollView::scrollBy(Vec2 delta) {
    velocity_ = {};
    moveContent(allowed(delta));
}

Vec2 ScrollView::allowed(Vec2 delta) const {
    return {horizontal_ ? delta.x : 0, vertical_ ? delta.y : 0};
}

void ScrollView::moveContent(Vec2 delta) {
    if (!content_ || delta == Vec2{}) return;
    content_->setAnchoredPosition(content_->anchoredPosition() + delta);
}

// Signed distance past an edge, to be subtracted from the position. With a view of 0..100, content
// at 20..150 gives 20. Content that fits is held to the max edge: 0..60 gives -40, so it moves up
// by 40.
float ScrollView::overshoot(float viewMin, float viewMax, float contentMin, float contentMax) {
    if (contentMax - contentMin <= viewMax - viewMin) return contentMax - viewMax;
    if (contentMin > viewMin) return contentMin - viewMin;
    if (contentMax < viewMax) return contentMax - viewMax;
    return 0;
}

void ScrollView::advance(float seconds, const Rect& view, const Rect& content) {
    if (dragging_ || seconds <= 0) return;
    const Vec2 over = allowed({overshoot(view.x, view.right(), content.x, content.right()),
                               overshoot(view.y, view.top(), content.y, content.top())});
    // Share of the overshoot removed this frame: 0.02 s at elasticity 0.1 gives 0.2. The cap at 1
    // keeps a long frame from throwing the content past the edge.
    const float spring = elasticity_ > 0 ? std::fmin(1.0f, seconds / elasticity_) : 1.0f;
    Vec2 move = velocity_ * seconds;
    if (over.x != 0) move.x = -over.x * spring, velocity_.x = 0;
    if (over.y != 0) move.y = -over.y * spring, velocity_.y = 0;
    moveContent(move);
    velocity_ = velocity_ * std::pow(decelerationRate_, seconds);
    if (std::fabs(velocity_.x) < restingSpeed) velocity_.x = 0;
    if (std::fabs(velocity_.y) < restingSpeed) velocity_.y = 0;
}

void ScrollView::describe(Describer<ScrollView>& d) {
    d.field("content", &ScrollView::content_)
        .field("horizontal", &ScrollView::horizontal_)
        .field("vertical", &ScrollView::vertical_)
        .field("sensitivity", &ScrollView::sensitivity_)
        .field("elasticity", &ScrollView::elasticity_)
        .field("decelerationRate", &ScrollView::decelerationRate_);
}

}  // namespace engine
