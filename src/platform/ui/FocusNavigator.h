#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/System.h"
#include "platform/render/DrawPass.h"
#include "platform/render/Rect.h"

namespace engine {

class Button;
class Engine;
class FocusGroup;
class GameObject;
class Input;
class UiSystem;

/// Moves a visible focus over the buttons of the topmost FocusGroup with the keyboard and a
/// game pad, for players without a pointer: the arrows, WASD, a pad's d-pad or stick move it
/// to the nearest button that way (held, it repeats), Tab and Shift+Tab step through the
/// buttons in order, Return (a pad's south button, through the key aliases) presses the focused
/// button, Escape runs the group's onBack. The first key shows the focus without acting; a
/// pointer press hides it again, so mouse and touch players never see it. A focused button
/// inside a scroll view is scrolled into sight.
///
/// The topmost group is the last active one in drawing order (canvases by sorting order, then
/// their objects parent before children, children in order) that has an interactable button.
/// The focus is drawn as a gold rim over the UI. Real time drives the repeat, so the focus moves
/// while the game is paused.
class FocusNavigator : public System, public DrawPass {
  public:
    FocusNavigator(Engine& engine, Input& input, UiSystem& ui);

    /// The focused button, or nullptr.
    Button* focused() const { return focused_.get(); }
    /// Whether the rim is shown.
    bool visible() const { return visible_ && focused_; }
    /// The group the focus is in, or nullptr.
    FocusGroup* group() const { return group_.get(); }
    /// The buttons the focus can reach now, in order.
    std::vector<Button*> reachable() const;

    void beginFrame() override;
    void draw(Painter& painter) override;

  private:
    enum class Step { None, Left, Right, Up, Down, Next, Previous };
    FocusGroup* topmostGroup() const;
    std::vector<Button*> buttonsOf(const FocusGroup& group) const;
    Step readStep();
    void move(Step step, const std::vector<Button*>& buttons);
    Button* nearest(Step step, const std::vector<Button*>& buttons) const;
    void focus(Button* button);
    void scrollIntoView(const Button& button) const;

    Engine& engine_;
    Input& input_;
    UiSystem& ui_;
    Ref<FocusGroup> group_;
    Ref<Button> focused_;
    bool visible_ = false;
    Step heldStep_ = Step::None;
    float heldFor_ = 0;     // real seconds the held direction has been held
    float nextRepeat_ = 0;  // when it repeats next
};

/// Adds the focus navigator to an engine that has input and the UI system installed.
FocusNavigator& installFocusNavigation(Engine& engine);

}  // namespace engine
