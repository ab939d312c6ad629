/*
 * Places the objects below each canvas into flat lists of widgets, scroll views and elements, and
 * builds drawing, pointer hits and the per-frame update on those lists. The lists are made anew on
 * every call, so a change to an object shows in the next call without any notice. Drawing walks
 * them forwards and hit testing backwards, so the widget painted last gets the pointer first. A
 * press lives in presses_ from pointerDown through pointerMove to pointerUp under one pointer id,
 * and ends as a click or a scroll drag. Canvas rectangles are in canvas units with y up; pointer
 * positions and screenRect are in pixels with y down.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/Widget.h"

namespace engine {

namespace {

constexpr float dragThreshold = 10;  // pixels a press may wander before it becomes a drag

Rect intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.right(), b.right()), top = std::min(a.top(), b.top());
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// Looks up the hierarchy, so a press on a label inside a button counts for the button. A button
// that is switched off gives null; the search does not go on to one further up.
Button* buttonOf(const Widget* widget) {
    if (!widget) return nullptr;
    Button* button = widget->gameObject().getComponentInParent<Button>();
    return button && button->isActiveAndEnabled() ? button : nullptr;
}

ScrollView* scrollViewOf(const Widget* widget) {
    if (!widget) return nullptr;
    ScrollView* view = widget->gameObject().getComponentInParent<ScrollView>();
    return view && view->isActiveAndEnabled() ? view : nullptr;
}

}  // namespace

// The render system has to be in the engine before this one is built, as this is where draw gets
// hooked up to it.
UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    if (auto* render = engine.system<RenderSystem>()) render->add(*this);
}

// The render system is torn down with the engine too and draws nothing after that.
UiSystem::~UiSystem() = default;

// Only the pointer is kept, so a canvas has to be removed before it is destroyed.
void UiSystem::add(Canvas& canvas) {
    canvases_.push_back(&canvas);
}

void UiSystem::remove(Canvas& canvas) {
    auto it = std::find(canvases_.begin(), canvases_.end(), &canvas);
    if (it != canvases_.end()) canvases_.erase(it);
}

// The fixed size lets layout and pointer input work in runs that have nothing to draw on.
Vec2 UiSystem::targetSize() const {
    auto* render = engine_.system<RenderSystem>();
    if (!render || !render->hasTarget()) return {1280, 720};
    return {static_cast<float>(render->target().width()),
            static_cast<float>(render->target().height())};
}

float UiSystem::scaleOf(const Canvas& canvas) const {
    const Vec2 size = targetSize();
    return canvas.scale(static_cast<int>(size.x), static_cast<int>(size.y));
}

std::vector<UiSystem::CanvasLayout> UiSystem::layout() const {
    // A copy is sorted, so canvases_ stays in the order of adding, and the stable sort uses that
    // order between canvases of equal sortingOrder.
    std::vector<Canvas*> sorted = canvases_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    const Vec2 size = targetSize();
    std::vector<CanvasLayout> layouts;
    for (Canvas* canvas : sorted) {
        const Rect rect = canvas->rect(static_cast<int>(size.x), static_cast<int>(size.y));
        CanvasLayout out{canvas, scaleOf(*canvas), rect.height, {}, {}, {}};
        layoutObject(canvas->gameObject(), rect, rect, out);
        layouts.push_back(std::move(out));
    }
    return layouts;
}

// Depth first, parent before children: a child's widgets are painted over its parent's. An
// inactive object drops its whole subtree.
void UiSystem::layoutObject(GameObject& object, const Rect& parent, const Rect& clip,
                            CanvasLayout& out) const {
    if (!object.activeInHierarchy()) return;
    const auto* element = object.getComponent<UiElement>();
    // An object with a Canvas takes the rectangle passed in, even when it has a UiElement too.
    const Rect rect = element && !object.getComponent<Canvas>() ? element->place(parent) : parent;
    if (element) out.elements.emplace_back(&object, rect);
    Rect childClip = clip;
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (auto* widget = dynamic_cast<Widget*>(component.get())) {
            // Uses the clip from above, not childClip, so a widget on the scroll view's own object
            // is not cut by that view, whichever component comes first.
            out.widgets.push_back({widget, rect, clip});
        } else if (auto* view = dynamic_cast<ScrollView*>(component.get())) {
            out.scrollViews.emplace_back(view, rect);
            // Intersecting keeps a nested view from showing anything outside the outer one.
            childClip = intersection(clip, rect);
        }
    }
    for (Transform* child : object.transform().children())
        layoutObject(child->gameObject(), rect, childClip, out);
}

void UiSystem::draw(Painter& painter) {
    for (const CanvasLayout& canvas : layout()) {
        painter.setView({{0, canvas.height}, canvas.scale});
        for (const auto& placed : canvas.widgets) {
            painter.setClip(placed.clip);
            engine_.guarded(*placed.widget, "draw",
                            [&] { placed.widget->draw(painter, placed.rect); });
        }
        painter.clearClip();
    }
}

Widget* UiSystem::widgetAt(Vec2 screen) const {
    const auto layouts = layout();
    for (auto canvas = layouts.rbegin(); canvas != layouts.rend(); ++canvas) {
        // On a canvas 360 units high at scale 2, the pixel (200, 100) becomes the point (100, 360
        // - 50) = (100, 310).
        const Vec2 point{screen.x / canvas->scale, canvas->height - screen.y / canvas->scale};
        for (auto it = canvas->widgets.rbegin(); it != canvas->widgets.rend(); ++it)
            if (it->widget->pointerTarget() && it->rect.contains(point) && it->clip.contains(point))
                return it->widget;
    }
    return nullptr;
}

bool UiSystem::isOverUi(Vec2 screen) const {
    return widgetAt(screen) != nullptr;
}

// The result points into presses_ and is good only until a press is added or erased.
UiSystem::Press* UiSystem::pressOf(long long pointer) {
    for (Press& press : presses_)
        if (press.pointer == pointer) return &press;
    return nullptr;
}

// Forgetting the button is what keeps a press that turned into a drag from clicking later.
// release() is called only if press() had returned true.
void UiSystem::releaseButton(Press& press) const {
    Button* button = press.button.get();
    if (button && press.holding) button->release();
    press.holding = false;
    press.button = nullptr;
}

bool UiSystem::pointerDown(Vec2 screen, long long pointer) {
    if (pressOf(pointer)) pointerUp(screen, pointer);  // a lost up event
    Widget* widget = widgetAt(screen);
    Press press{pointer, buttonOf(widget), false, scrollViewOf(widget), screen, screen, false};
    lastPosition_ = screen;
    // The press is still a local here, so nothing that press() sets off can move it within
    // presses_.
    if (press.button) engine_.handleEvent([&] { press.holding = press.button->press(); });
    presses_.push_back(std::move(press));
    return widget != nullptr;
}

void UiSystem::pointerMove(Vec2 screen, long long pointer) {
    lastPosition_ = screen;
    Press* press = pressOf(pointer);
    if (!press) return;
    const Vec2 moved = screen - press->pressPosition;
    // Measured from where the press began, so slow creeping adds up. A move of (6, 8) gives 100,
    // not above 100, and is still a press; (6, 9) gives 117 and starts the drag.
    if (press->scroll && !press->dragging &&
        moved.x * moved.x + moved.y * moved.y > dragThreshold * dragThreshold) {
        press->dragging = true;
        releaseButton(*press);
        press->scroll->beginDrag();
    }
    if (press->dragging && press->scroll) {
        ScrollView& scroll = *press->scroll;
        const float scale = scaleOf(*scroll.gameObject().getComponentInParent<Canvas>());
        // lastPosition follows the pointer before the threshold too, so the content does not jump
        // by the whole distance when the drag starts.
        const Vec2 delta = screen - press->lastPosition;
        scroll.drag({delta.x / scale, -delta.y / scale}, engine_.time().unscaledDeltaTime);
    }
    press->lastPosition = screen;
}

bool UiSystem::pointerUp(Vec2 screen, long long pointer) {
    // Counts the last stretch first: a release far enough from the press becomes a drag and does
    // not click.
    pointerMove(screen, pointer);
    Widget* widget = widgetAt(screen);
    Press* press = pressOf(pointer);
    if (!press) return widget != nullptr;
    // Copied because releaseButton clears press->button. The click then needs the pointer to be
    // over the same button still.
    Ref<Button> button = press->button;
    releaseButton(*press);
    if (button && button->interactable() && buttonOf(widget) == button.get())
        engine_.handleEvent([&] { button->click(); });
    if (press->dragging && press->scroll) press->scroll->endDrag();
    std::erase_if(presses_, [pointer](const Press& p) { return p.pointer == pointer; });
    // The widget was looked up before the click, so a panel that closes itself still reports the
    // pointer as taken.
    return widget != nullptr;
}

void UiSystem::wheel(Vec2 notches) {
    if (ScrollView* view = scrollViewOf(widgetAt(lastPosition_))) view->wheel(notches);
}

// Climbs to the nearest canvas, then places each element on the way back down, giving the same
// rectangles as layoutObject. On null, rect has not been set.
const Canvas* UiSystem::placeInCanvas(const GameObject& object, Rect& rect) const {
    if (const auto* canvas = object.getComponent<Canvas>()) {
        const Vec2 size = targetSize();
        rect = canvas->rect(static_cast<int>(size.x), static_cast<int>(size.y));
        return canvas;
    }
    const GameObject* parent = object.parent();
    if (!parent) return nullptr;
    const Canvas* canvas = placeInCanvas(*parent, rect);
    if (const auto* element = object.getComponent<UiElement>(); canvas && element)
        rect = element->place(rect);
    return canvas;
}

Rect UiSystem::screenRect(const GameObject& object) const {
    Rect rect;
    const Canvas* canvas = placeInCanvas(object, rect);
    if (!canvas) return {};
    const float scale = scaleOf(*canvas);
    const float height = targetSize().y;
    // The upper edge becomes y: with a target 720 high and scale 2, a top at 340 gives 720 - 680 =
    // 40.
    return {rect.x * scale, height - rect.top() * scale, rect.width * scale, rect.height * scale};
}

// 0 means there is no canvas above the object; check for it before dividing.
float UiSystem::pixelsPerUnit(const GameObject& object) const {
    Rect rect;
    const Canvas* canvas = placeInCanvas(object, rect);
    return canvas ? scaleOf(*canvas) : 0;
}

// The offset runs from the centre of the object's rectangle, in canvas units with y up, so it can
// serve as the anchoredPosition of a child anchored at the centre.
std::optional<Vec2> UiSystem::canvasOffsetTo(const GameObject& object, Vec3 world) const {
    Rect rect;
    const Canvas* canvas = placeInCanvas(object, rect);
    const Camera* camera = Camera::main(engine_);
    if (!canvas || !camera) return std::nullopt;
    const Vec2 size = targetSize();
    const Vec2 pixels =
        camera->worldToScreen(world, static_cast<int>(size.x), static_cast<int>(size.y));
    const float scale = scaleOf(*canvas);
    const Vec2 point{pixels.x / scale, (size.y - pixels.y) / scale};
    return point - rect.center();
}

void UiSystem::lateFrame() {
    const float seconds = engine_.time().unscaledDeltaTime;
    for (const CanvasLayout& canvas : layout()) {
        advanceScrollViews(canvas, seconds);
        placeInWorld(canvas);
    }
}

void UiSystem::advanceScrollViews(const CanvasLayout& canvas, float seconds) const {
    for (const auto& [view, rect] : canvas.scrollViews) {
        const GameObject* content = view->contentObject();
        Rect contentRect;
        if (content && placeInCanvas(*content, contentRect))
            view->advance(seconds, rect, contentRect);
    }
}

// Moves each element's transform to the world point behind its centre, keeping its z. The list has
// parents before children, so a child's position is set after its parent's.
void UiSystem::placeInWorld(const CanvasLayout& canvas) const {
    const Camera* camera = Camera::main(engine_);
    if (!camera) return;
    const Vec2 size = targetSize();
    for (const auto& [object, rect] : canvas.elements) {
        const Vec2 center = rect.center();
        const Vec2 pixels{center.x * canvas.scale, (canvas.height - center.y) * canvas.scale};
        const Vec3 world =
            camera->screenToWorld(pixels, static_cast<int>(size.x), static_cast<int>(size.y));
        Transform& t = object->transform();
        t.setPosition({world.x, world.y, t.position().z});
    }
}

}  // namespace engine
