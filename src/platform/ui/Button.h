#pragma once
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Vec.h"
#include "platform/ui/ClickBinding.h"

namespace engine {

/// Makes the UI object it sits on clickable: a pointer pressed and released over it (over any
/// pointer target of the object or its children) while it is interactable calls its listeners,
/// the scene's bindings first and then those added by code, in order. The image on the same
/// object shows the state: tinted by pressedColor while held, by disabledColor while not
/// interactable. A listener's error is logged and the next listener still runs.
///
/// A button can also be held: its onPress bindings run when a pointer goes down on it while
/// interactable, its onRelease bindings when the last pointer holding it lets go (wherever it
/// is then) or drags a scroll view instead — the on-screen controls of a level, which act for
/// as long as they are held.
///
/// Scene data: {"interactable": true, "onClick": [ClickBinding...], "onPress": [...],
/// "onRelease": [...], "pressedColor", "disabledColor"}.
class Button : public Behaviour {
  public:
    using Listener = std::function<void()>;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    /// The listener is kept for the life of the button (or until removeAllClickListeners); it
    /// must not outlive what it captures.
    void addClickListener(Listener listener);
    /// Removes the listeners added by code; the scene's bindings stay.
    void removeAllClickListeners();
    /// Runs every listener, as a click does (also when not interactable: the caller decides).
    void click();

    /// Whether a pointer holds the button. press and release come from the UI system: press
    /// returns whether the pointer now holds the button (it must be interactable), and each
    /// holding pointer releases it once.
    bool pressed() const { return holders_ > 0; }
    bool press();
    void release();

    void onEnable() override;

    static void describe(Describer<Button>& d);

  private:
    void showState();
    /// Runs the bindings in order; false when one of them removed the button.
    bool run(const std::vector<ClickBinding>& bindings, const char* moment);

    bool interactable_ = true;
    std::vector<ClickBinding> onClick_;
    std::vector<ClickBinding> onPress_;
    std::vector<ClickBinding> onRelease_;
    std::vector<Listener> listeners_;
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
    int holders_ = 0;  // pointers holding it since an interactable press
};

}  // namespace engine
