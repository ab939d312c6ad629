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
/// buttons in order, Return or Space (a pad's south button, through the key aliases) presses the
/// focused button, Escape (a pad's east button) presses the group's back button; the press is
/// then claimed (Input::claimPresses), so nothing below the panel takes it too. A group that
/// comes on top shows its focus at once, unless the player's last input was the pointer: then
/// the first key only shows it, so mouse and touch players never see it (a pointer press hides
/// it again). For its first 0.3 s a group takes no Return or Space, so a jump as it opens is no
/// choice. A focused button inside a scroll view is scrolled into sight.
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
    /// The group that would take the focus now (the one group() becomes next frame), or nullptr.
    FocusGroup* topmostGroup() const;
    /// The buttons the focus can reach now, in order.
    std::vector<Button*> reachable() const;

    void beginFrame() override;
    /// A scene starts without the pointer's memory of the one before: what the player pressed
    /// before a level loaded is not part of its run, so the run plays back the same from a
    /// fresh start (a replay, a board's check).
    void sceneLoaded(const Scene& scene) override;
    void draw(Painter& painter) override;

  private:
    enum class Step { None, Left, Right, Up, Down, Next, Previous };
    std::vector<Button*> buttonsOf(const FocusGroup& group) const;
    Step heldDirection() const;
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
    bool pointerLast_ = false;   // the player's latest input was a pointer press
    float sinceOpened_ = 0;      // real seconds the group has been on top
    bool movedInGroup_ = false;  // the player has moved the focus since the group came on top
    Step heldStep_ = Step::None;
    float heldFor_ = 0;     // real seconds the held direction has been held
    float nextRepeat_ = 0;  // when it repeats next
};

/// Adds the focus navigator to an engine that has input and the UI system installed.
FocusNavigator& installFocusNavigation(Engine& engine);

}  // namespace engine
