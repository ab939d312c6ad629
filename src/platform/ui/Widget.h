#pragma once
#include "platform/core/Behaviour.h"
#include "platform/render/Rect.h"

namespace engine {

class Painter;

/// The base of the UI parts that paint: text, image, slider. The UI system draws the widgets of
/// a canvas in hierarchy order (a parent before its children, children in order), each in the
/// rectangle of its object. A widget that is a pointer target takes the pointer where it is
/// drawn, and hides what lies under it, the world included.
class Widget : public Behaviour {
  public:
    bool pointerTarget() const { return pointerTarget_; }
    void setPointerTarget(bool target) { pointerTarget_ = target; }

    /// Paints in canvas units inside rect; called by the UI system only.
    virtual void draw(Painter& painter, const Rect& rect) const = 0;

  protected:
    explicit Widget(bool pointerTarget) : pointerTarget_(pointerTarget) {}
    bool pointerTarget_;
};

}  // namespace engine
