#pragma once
#include <string>
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"

#include "platform/ui/Image.h"

/// One choice button of the hero choice screen, on an object named after its hero: "Cat" or
/// "Dog". Pressing it stores that name as the stored setting "SelectedPlayer", which the next
/// level reads to keep only the hero of that name, and moves the check mark to it. The screen
/// shows the stored choice from its first frame, and no check mark while none is stored.
class SelectChar : public engine::Behaviour {
  public:
    /// The check marks of the two choices, shown and hidden by enabling their images; both
    /// buttons of a screen share them.
    engine::Ref<engine::Image> img_check_cat;
    engine::Ref<engine::Image> img_check_dog;

    void onFirstFrame() override;

    /// Stores this button's object name as the choice, logs the stored value and shows its check
    /// mark. For the button's click binding.
    void Select();
    /// Shows the check mark of this button's hero and hides the other; a button named neither
    /// "Cat" nor "Dog" changes nothing.
    void ToggleChecks();

    static void describe(engine::Describer<SelectChar>& d);

  private:
    /// Shows the check mark of `hero` ("Cat" or "Dog") and hides the other; any other name
    /// hides both.
    void showChoice(const std::string& hero);
};
