#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/TweenSystem.h"
#include "platform/core/Vec.h"
#include "platform/render/Rect.h"

namespace engine {

class Canvas;

/// The placement of a UI object inside its parent element (or its canvas), in canvas units.
/// The anchors are points of the parent's rectangle in 0..1; the element's pivot (0..1 of its
/// own rectangle) sits at anchoredPosition from the anchor point. When the two anchors differ
/// along an axis the element stretches with the parent and `size` is added to the span between
/// the anchors there; otherwise `size` is the element's size.
///
/// A UI object without a UiElement fills its parent.
///
/// Scene data: {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y], "anchoredPosition":
/// [x, y], "size": [w, h]}. A top-right corner element: anchors and pivot [1, 1].
class UiElement : public Behaviour {
  public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min, anchorMax_ = max; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }

    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }

    /// Tweens on the engine's TweenSystem (game time): a new tween of the same kind replaces
    /// the running one; destroying the object ends it.
    void tweenAnchoredPosition(Vec2 to, float seconds, Easing easing = Easing::OutQuad);
    void tweenAnchoredX(float x, float seconds, Easing easing = Easing::OutQuad);
    void tweenAnchoredY(float y, float seconds, Easing easing = Easing::OutQuad);
    void tweenSize(Vec2 to, float seconds, Easing easing = Easing::OutQuad);

    /// This element's rectangle inside a parent rectangle.
    Rect place(const Rect& parent) const;

    static void describe(Describer<UiElement>& d);

  private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 size_{100, 100};
};

}  // namespace engine
