#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/System.h"
#include "platform/core/Vec.h"
#include "platform/render/DrawPass.h"
#include "platform/render/Rect.h"

namespace engine {

class Button;
class Canvas;
class Engine;
class GameObject;
class ScrollView;
class Widget;

/// Lays out, draws and routes the pointer to the UI canvases. It draws after the world (as a
/// pass of the render system), and the pointer reaches it first: a press over a pointer target
/// belongs to the UI, and the world should ask isOverUi before it acts on the pointer.
///
/// Pointer positions are in target pixels (x right, y down from the top-left of the game
/// view). A press and release over the same interactable button clicks it; a press that moves
/// more than 10 pixels becomes a drag of the scroll view under it and clicks nothing.
/// Installed by installPresentation; reached with engine.system<UiSystem>().
class UiSystem : public System, public DrawPass {
  public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    void add(Canvas& canvas);
    void remove(Canvas& canvas);

    /// Pointer events; each returns whether the UI took the pointer.
    bool pointerDown(Vec2 screen);
    void pointerMove(Vec2 screen);
    bool pointerUp(Vec2 screen);
    /// Wheel notches over the pointer's last position.
    void wheel(Vec2 notches);
    /// Whether a pointer target is drawn at this point.
    bool isOverUi(Vec2 screen) const;

    /// The rectangle of a UI object in target pixels (x right, y down), or an empty one for an
    /// object outside any canvas.
    Rect screenRect(const GameObject& object) const;

    void lateFrame() override;
    void draw(Painter& painter) override;

  private:
    /// A canvas as laid out on the current target: its view and what it holds, in canvas units.
    struct CanvasLayout {
        Canvas* canvas;
        float scale;
        float height;
        std::vector<std::pair<Widget*, Rect>> widgets;  // in drawing order
        std::vector<std::pair<ScrollView*, Rect>> scrollViews;
    };
    std::vector<CanvasLayout> layout() const;
    void layoutObject(GameObject& object, const Rect& parent, CanvasLayout& out) const;
    Widget* widgetAt(Vec2 screen) const;
    /// The object's rectangle in canvas units and its canvas, or nullptr outside any canvas.
    const Canvas* placeInCanvas(const GameObject& object, Rect& rect) const;
    Vec2 targetSize() const;
    float scaleOf(const Canvas& canvas) const;

    Engine& engine_;
    std::vector<Canvas*> canvases_;
    Ref<Button> pressed_;
    Ref<ScrollView> scroll_;
    Vec2 pressPosition_{};
    Vec2 lastPosition_{};
    bool dragging_ = false;
};

}  // namespace engine
