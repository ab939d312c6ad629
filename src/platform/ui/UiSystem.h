#pragma once
#include <optional>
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
/// Each UI object's transform follows its rectangle: its world position becomes the world point
/// under the rectangle's centre (through the main camera), once per frame, so that an effect
/// spawned at a widget's position shows on it.
/// A scroll view clips what lies below it to its own rectangle, for drawing and for the pointer.
/// Pointer positions are in target pixels (x right, y down from the top-left of the game
/// view). A press and release over the same interactable button clicks it; a press that moves
/// more than 10 pixels becomes a drag of the scroll view under it and clicks nothing. Several
/// pointers (fingers) act at once, each named by its own id: one may hold a move button while
/// another taps jump. The mouse and a scripted pointer are pointer 0.
/// Installed by installPresentation; reached with engine.system<UiSystem>().
class UiSystem : public System, public DrawPass {
  public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    /// Canvases join and leave here (from their onEnable / onDisable); none is owned.
    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    /// The running canvases, in order of enabling.
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    /// Pointer events; each returns whether the UI took the pointer. A pointer id stays the same
    /// from its down to its up event.
    bool pointerDown(Vec2 screen, long long pointer = 0);
    void pointerMove(Vec2 screen, long long pointer = 0);
    bool pointerUp(Vec2 screen, long long pointer = 0);
    /// Wheel notches over the pointer's last position.
    void wheel(Vec2 notches);
    /// Whether a pointer target is drawn at this point.
    bool isOverUi(Vec2 screen) const;

    /// The rectangle of a UI object in target pixels (x right, y down), or an empty one for an
    /// object outside any canvas.
    Rect screenRect(const GameObject& object) const;
    /// The size of the screen (the render target) in pixels; 1280 × 720 without one.
    Vec2 targetSize() const;
    /// Target pixels per canvas unit of the canvas the object lies in (0 outside any canvas).
    float pixelsPerUnit(const GameObject& object) const;
    /// Where a world point is drawn (through the main camera), in canvas units from the centre
    /// of a UI object's rectangle (y up): the anchored position that puts a child centred on
    /// the object over that point. Empty outside any canvas or without a main camera.
    std::optional<Vec2> canvasOffsetTo(const GameObject& object, Vec3 world) const;

    void lateFrame() override;
    void draw(Painter& painter) override;

  private:
    /// A canvas as laid out on the current target: its view and what it holds, in canvas units.
    struct CanvasLayout {
        Canvas* canvas;
        float scale;
        float height;
        struct Placed {
            Widget* widget;
            Rect rect;
            Rect clip;  // what of the canvas it may paint and take the pointer in
        };
        std::vector<Placed> widgets;  // in drawing order
        std::vector<std::pair<ScrollView*, Rect>> scrollViews;
        std::vector<std::pair<GameObject*, Rect>> elements;
    };
    std::vector<CanvasLayout> layout() const;
    void layoutObject(GameObject& object, const Rect& parent, const Rect& clip,
                      CanvasLayout& out) const;
    Widget* widgetAt(Vec2 screen) const;
    /// The object's rectangle in canvas units and its canvas, or nullptr outside any canvas.
    const Canvas* placeInCanvas(const GameObject& object, Rect& rect) const;
    float scaleOf(const Canvas& canvas) const;
    void advanceScrollViews(const CanvasLayout& canvas, float seconds) const;
    void placeInWorld(const CanvasLayout& canvas) const;

    /// What one pointer does between its down and up events.
    struct Press {
        long long pointer = 0;
        Ref<Button> button;
        bool holding = false;  // the button counts this pointer among its holders
        Ref<ScrollView> scroll;
        Vec2 pressPosition{};
        Vec2 lastPosition{};
        bool dragging = false;
    };
    Press* pressOf(long long pointer);
    void releaseButton(Press& press) const;

    Engine& engine_;
    std::vector<Canvas*> canvases_;
    std::vector<Press> presses_;
    Vec2 lastPosition_{};  // of any pointer, for the wheel
};

}  // namespace engine
