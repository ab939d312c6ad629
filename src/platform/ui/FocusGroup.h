#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"

namespace engine {

class Button;
class GameObject;

/// A panel of buttons that the keyboard and a game pad move through (see FocusNavigator): a
/// menu, a settings page, a pause panel, a world map's level panel. While it is the topmost
/// active group with a button to press, the focus stays among the interactable buttons below
/// its object; Escape (a pad's Back or East button) presses its back button, when it has one.
///
/// Its operations Show and Hide switch its own object on and off, so that a button can open
/// and close the panel.
///
/// Scene data: {"firstSelected": "Path/To/Button", "backButton": "Path/To/Button"}.
class FocusGroup : public Behaviour {
  public:
    /// The button focused when the group comes on top; null: its first button.
    GameObject* firstSelected() const { return firstSelected_.get(); }
    /// Whether Escape has a button to press: one set, running and interactable.
    bool hasBack() const;
    /// Clicks the back button.
    void back();

    void Show();
    void Hide();

    static void describe(Describer<FocusGroup>& d);

  private:
    Button* backButton() const;

    Ref<GameObject> firstSelected_;
    Ref<GameObject> backButton_;
};

}  // namespace engine
