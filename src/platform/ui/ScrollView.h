#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/render/Rect.h"

namespace engine {

class GameObject;
class UiElement;

/// Lets the pointer drag a content element inside the view's rectangle (the level list of a
/// menu). A drag moves the content with the pointer; released, the content glides on, its speed
/// multiplied by decelerationRate every second (0 stops at once); content dragged past an edge
/// springs back, taking about `elasticity` seconds. A mouse wheel notch moves it by
/// `sensitivity` × 20 canvas units. Runs on real time, so it works while the game is paused.
///
/// Scene data: {"content": "Path/To/Content", "horizontal": false, "vertical": true,
/// "sensitivity": 1, "elasticity": 0.1, "decelerationRate": 0.135}.
class ScrollView : public Behaviour {
  public:
    float sensitivity() const { return sensitivity_; }
    void setSensitivity(float sensitivity) { sensitivity_ = sensitivity; }
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds) { elasticity_ = seconds; }
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float rate) { decelerationRate_ = rate; }

    /// The dragged content's object, or nullptr when the content is not set.
    GameObject* contentObject() const;

    /// Pointer input from the UI system, in canvas units.
    void beginDrag();
    void drag(Vec2 delta, float seconds);
    void endDrag();
    void wheel(Vec2 notches);
    /// Moves the content at once by delta canvas units (along the axes it scrolls) and stops
    /// its glide: bringing a focused child into sight.
    void scrollBy(Vec2 delta);
    /// Glides and springs back, given the view's and the content's rectangles in canvas units;
    /// the UI system calls it once per frame with real seconds.
    void advance(float seconds, const Rect& view, const Rect& content);

    static void describe(Describer<ScrollView>& d);

  private:
    Vec2 allowed(Vec2 delta) const;
    void moveContent(Vec2 delta);
    static float overshoot(float viewMin, float viewMax, float contentMin, float contentMax);

    Ref<UiElement> content_;
    bool horizontal_ = false;
    bool vertical_ = true;
    float sensitivity_ = 1;
    float elasticity_ = 0.1f;
    float decelerationRate_ = 0.135f;
    bool dragging_ = false;
    Vec2 velocity_{};
};

}  // namespace engine
