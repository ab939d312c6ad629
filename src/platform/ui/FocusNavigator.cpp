#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiSystem.h"

namespace engine {

namespace {

constexpr float repeatAfter = 0.4f;    // real seconds a direction is held before it repeats
constexpr float repeatEvery = 0.12f;   // and then between moves
constexpr float settleSeconds = 0.3f;  // a panel that just came up takes no press yet
constexpr float rimWidth = 4;          // pixels
const Color rimColor{1.0f, 0.82f, 0.25f, 1};
const Color rimShade{0.17f, 0.11f, 0.18f, 1};

// Visits an object before its children, and an inactive object cuts off everything below it. f
// runs in the middle of the walk, so it must not add or remove components or children.
template <class T, class F>
void eachBelow(GameObject& object, F&& f) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components())
        if (auto* t = dynamic_cast<T*>(component.get()); t && t->isActiveAndEnabled()) f(*t);
    for (Transform* child : object.transform().children()) eachBelow<T>(child->gameObject(), f);
}

}  // namespace

FocusNavigator::FocusNavigator(Engine& engine, Input& input, UiSystem& ui)
    : engine_(engine), input_(input), ui_(ui) {
    // Without a render system the navigation still works, but no rim is drawn.
    if (auto* render = engine.system<RenderSystem>()) render->add(*this);
}

FocusGroup* FocusNavigator::topmostGroup() const {
    // The UI system knows the running canvases: no walk over every object of the scene.
    std::vector<Canvas*> canvases;
    // Walks start only from canvases on root objects. A canvas nested below one of these is
    // reached by that walk, and starting from it too would visit its groups twice.
    for (Canvas* canvas : ui_.canvases())
        if (!canvas->gameObject().parent()) canvases.push_back(canvas);
    // Stable, so canvases with equal sorting orders keep the order in which the UI system lists
    // them.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    FocusGroup* topmost = nullptr;
    for (Canvas* canvas : canvases)
        eachBelow<FocusGroup>(canvas->gameObject(), [&](FocusGroup& group) {
            // Later finds overwrite earlier ones, so the last group in drawing order wins, and a
            // group nested in another beats the outer one.
            if (!buttonsOf(group).empty()) topmost = &group;
        });
    return topmost;
}

std::vector<Button*> FocusNavigator::buttonsOf(const FocusGroup& group) const {
    std::vector<Button*> buttons;
    // A button off the screen (on a panel still sliding in) cannot be pressed yet.
    const Vec2 screen = ui_.targetSize();
    eachBelow<Button>(group.gameObject(), [&](Button& button) {
        const Rect rect = ui_.screenRect(button.gameObject());
        const bool onScreen =
            rect.width > 0 && rect.height > 0 && rect.overlaps({0, 0, screen.x, screen.y});
        if (button.interactable() && onScreen) buttons.push_back(&button);
    });
    return buttons;
}

std::vector<Button*> FocusNavigator::reachable() const {
    return group_ ? buttonsOf(*group_) : std::vector<Button*>{};
}

FocusNavigator::Step FocusNavigator::heldDirection() const {
    const float x = input_.axisRaw("Horizontal"), y = input_.axisRaw("Vertical");
    return x < 0   ? Step::Left
           : x > 0 ? Step::Right
           : y > 0 ? Step::Up
           : y < 0 ? Step::Down
                   : Step::None;
}

FocusNavigator::Step FocusNavigator::readStep() {
    if (input_.keyDown(Key::Tab))
        return input_.key(Key::LeftShift) || input_.key(Key::RightShift) ? Step::Previous
                                                                         : Step::Next;
    const Step held = heldDirection();
    if (held != heldStep_) {
        heldStep_ = held;
        heldFor_ = 0;
        nextRepeat_ = repeatAfter;
        return held;
    }
    if (held == Step::None) return Step::None;
    heldFor_ += engine_.time().unscaledDeltaTime;
    if (heldFor_ < nextRepeat_) return Step::None;
    nextRepeat_ += repeatEvery;
    return held;
}

void FocusNavigator::sceneLoaded(const Scene&) {
    pointerLast_ = false;
}

void FocusNavigator::beginFrame() {
    FocusGroup* group = topmostGroup();
    const std::vector<Button*> buttons = group ? buttonsOf(*group) : std::vector<Button*>{};
    GameObject* first = group ? group->firstSelected() : nullptr;
    Button* preferred = first ? first->getComponent<Button>() : nullptr;
    const bool preferredReachable =
        std::find(buttons.begin(), buttons.end(), preferred) != buttons.end();
    if (group != group_.get()) {
        group_ = group;
        visible_ = !pointerLast_;
        sinceOpened_ = 0;
        movedInGroup_ = false;
        // A direction held from before (the run that led here) moves nothing until let go.
        heldStep_ = heldDirection();
        nextRepeat_ = std::numeric_limits<float>::infinity();
        focus(preferredReachable ? preferred : (buttons.empty() ? nullptr : buttons.front()));
    } else if (preferredReachable && !movedInGroup_) {
        focus(preferred);  // it came into reach later: on a panel still sliding in
    } else if (std::find(buttons.begin(), buttons.end(), focused_.get()) == buttons.end()) {
        focus(buttons.empty() ? nullptr : buttons.front());
    }
    sinceOpened_ += engine_.time().unscaledDeltaTime;
    if (input_.pointerDown()) {
        visible_ = false;
        pointerLast_ = true;
    }

    const Step step = readStep();
    // A press still meant for the game (a jump as the panel slid in) is not taken as a choice.
    const bool settled = sinceOpened_ >= settleSeconds;
    const bool submit = settled && (input_.keyDown(Key::Return) || input_.keyDown(Key::Space));
    if (input_.keyDown(Key::Escape) && group_ && group_->hasBack()) {
        input_.claimPresses();
        group_->back();
        return;
    }
    if (step != Step::None || submit) pointerLast_ = false;
    if (!focused_ || (step == Step::None && !submit)) return;
    if (!visible_) {  // the first key only shows where the focus is
        visible_ = true;
        return;
    }
    if (submit) {
        input_.claimPresses();
        Button& button = *focused_;
        if (button.interactable()) button.click();
        return;
    }
    movedInGroup_ = true;
    move(step, buttons);
}

void FocusNavigator::move(Step step, const std::vector<Button*>& buttons) {
    const auto at = std::find(buttons.begin(), buttons.end(), focused_.get());
    // beginFrame has made sure that a focused button is in the list, so the index is valid and the
    // size is not zero.
    const size_t index = static_cast<size_t>(at - buttons.begin());
    if (step == Step::Next) return focus(buttons[(index + 1) % buttons.size()]);
    // Adding the size first keeps the unsigned index from wrapping below zero: with 3 buttons,
    // index 0 goes to (0 + 3 - 1) % 3 = 2.
    if (step == Step::Previous)
        return focus(buttons[(index + buttons.size() - 1) % buttons.size()]);
    if (Button* target = nearest(step, buttons)) focus(target);
}

// Screen rectangles have y down. A button counts as lying that way when its centre is past the
// focused one's and no more than twice as far across the way as along it (so Left from a button
// never lands on the row below); the nearest is the one with the least distance along the way
// plus twice the distance across it, so a button straight ahead beats a closer one off to the
// side. With none in that cone, any button past the focused one's centre counts.
Button* FocusNavigator::nearest(Step step, const std::vector<Button*>& buttons) const {
    const Vec2 from = ui_.screenRect(focused_->gameObject()).center();
    const Vec2 way = step == Step::Left    ? Vec2{-1, 0}
                     : step == Step::Right ? Vec2{1, 0}
                     : step == Step::Up    ? Vec2{0, -1}
                                           : Vec2{0, 1};
    auto best = [&](bool inCone) {
        Button* found = nullptr;
        float bestScore = std::numeric_limits<float>::max();
        for (Button* button : buttons) {
            if (button == focused_.get()) continue;
            const Vec2 d = ui_.screenRect(button->gameObject()).center() - from;
            const float along = d.x * way.x + d.y * way.y;
            const float across = std::fabs(d.x * way.y - d.y * way.x);
            if (along < 1 || (inCone && across > 2 * along)) continue;
            if (const float score = along + 2 * across; score < bestScore) {
                bestScore = score;
                found = button;
            }
        }
        return found;
    };
    Button* inCone = best(true);
    return inCone ? inCone : best(false);
}

void FocusNavigator::focus(Button* button) {
    focused_ = button;
    if (button) scrollIntoView(*button);
}

void FocusNavigator::scrollIntoView(const Button& button) const {
    ScrollView* view = button.gameObject().getComponentInParent<ScrollView>();
    if (!view || !view->isActiveAndEnabled()) return;
    const Rect shown = ui_.screenRect(view->gameObject());
    const Rect rect = ui_.screenRect(button.gameObject());
    const float scale = ui_.pixelsPerUnit(view->gameObject());
    if (scale <= 0) return;
    Vec2 pixels{};  // how far the content must move, screen pixels (y down)
    if (rect.x < shown.x) pixels.x = shown.x - rect.x;
    if (rect.right() > shown.right()) pixels.x = shown.right() - rect.right();
    if (rect.y < shown.y) pixels.y = shown.y - rect.y;
    // top() is y + height, the lower edge while y points down. A button that overflows the view at
    // both ends meets both tests, and this later one wins.
    if (rect.top() > shown.top()) pixels.y = shown.top() - rect.top();
    // Pixels become canvas units, and y changes sign because canvas units point up: 40 pixels up
    // the screen at scale 2 is +20 units.
    view->scrollBy({pixels.x / scale, -pixels.y / scale});
}

void FocusNavigator::draw(Painter& painter) {
    if (!visible()) return;
    const float height = static_cast<float>(painter.target().height());
    const Rect r = ui_.screenRect(focused_->gameObject());
    painter.setView({{0, height}, 1});
    painter.clearClip();
    // In the view's units: x right, y up from the bottom of the target.
    const Rect box{r.x, height - r.top(), r.width, r.height};
    auto rim = [&](float inset, float width, Color color) {
        const float x = box.x - inset, y = box.y - inset;
        const float w = box.width + 2 * inset, h = box.height + 2 * inset;
        painter.fillRect({x, y, w, width}, color);
        painter.fillRect({x, y + h - width, w, width}, color);
        painter.fillRect({x, y, width, h}, color);
        painter.fillRect({x + w - width, y, width, h}, color);
    };
    // The shade goes first, from 6 pixels outside the button to 2 inside. The gold then covers 4
    // outside up to the edge, leaving 2 pixels of shade on either side.
    rim(rimWidth + 2, rimWidth + 4, rimShade);
    rim(rimWidth, rimWidth, rimColor);
}

FocusNavigator& installFocusNavigation(Engine& engine) {
    auto* ui = engine.system<UiSystem>();
    if (!ui) throw std::logic_error("focus navigation needs the UI system");
    return engine.addSystem(std::make_unique<FocusNavigator>(engine, Input::of(engine), *ui));
}

}  // namespace engine
