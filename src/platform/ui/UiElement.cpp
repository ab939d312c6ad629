/*
 * Turns anchors, pivot, position and size into a rectangle, and animates position and size through
 * the engine's tween system. place() stores nothing, so a changed field takes effect the next time
 * it is called. Tweens carry Vec3 values: a Vec2 travels with z 0, a single axis in x alone.
 */
#include "platform/ui/UiElement.h"

#include "platform/core/Engine.h"

namespace engine {

namespace {

Vec3 lift(Vec2 v) {
    return {v.x, v.y, 0};
}

}  // namespace

Rect UiElement::place(const Rect& parent) const {
    const float minX = parent.x + parent.width * anchorMin_.x;
    const float maxX = parent.x + parent.width * anchorMax_.x;
    const float minY = parent.y + parent.height * anchorMin_.y;
    const float maxY = parent.y + parent.height * anchorMax_.y;
    // Equal anchors make the span 0, leaving size_ as the full size. Anchors 0 and 1 in a parent
    // 200 wide with size_.x -20 give 180.
    const float width = maxX - minX + size_.x, height = maxY - minY + size_.y;
    // The pivot sits at anchoredPosition from the pivot's point of the anchor span.
    const float pivotX = minX + (maxX - minX) * pivot_.x + anchoredPosition_.x;
    const float pivotY = minY + (maxY - minY) * pivot_.y + anchoredPosition_.y;
    // Steps back from the pivot to the min corner: pivotX 200, width 50 and pivot 1 give x 150.
    return {pivotX - width * pivot_.x, pivotY - height * pivot_.y, width, height};
}

void UiElement::tweenAnchoredPosition(Vec2 to, float seconds, Easing easing) {
    engine().tweens().start(
        *this, "anchoredPosition", lift(anchoredPosition_), lift(to), seconds,
        [this](Vec3 v) { anchoredPosition_ = v.xy(); }, easing);
}

void UiElement::tweenAnchoredX(float x, float seconds, Easing easing) {
    engine().tweens().start(
        *this, "anchoredX", {anchoredPosition_.x, 0, 0}, {x, 0, 0}, seconds,
        [this](Vec3 v) { anchoredPosition_.x = v.x; }, easing);
}

void UiElement::tweenAnchoredY(float y, float seconds, Easing easing) {
    // The y value travels in the tween's x component, hence v.x in the setter.
    engine().tweens().start(
        *this, "anchoredY", {anchoredPosition_.y, 0, 0}, {y, 0, 0}, seconds,
        [this](Vec3 v) { anchoredPosition_.y = v.x; }, easing);
}

void UiElement::tweenSize(Vec2 to, float seconds, Easing easing) {
    engine().tweens().start(
        *this, "size", lift(size_), lift(to), seconds, [this](Vec3 v) { size_ = v.xy(); }, easing);
}

void UiElement::describe(Describer<UiElement>& d) {
    d.field("anchorMin", &UiElement::anchorMin_)
        .field("anchorMax", &UiElement::anchorMax_)
        .field("pivot", &UiElement::pivot_)
        .field("anchoredPosition", &UiElement::anchoredPosition_)
        .field("size", &UiElement::size_);
}

}  // namespace engine
