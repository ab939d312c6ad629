#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace engine {

/// A box the player types a whole number into. A click or tap on it (a Button on the same
/// object makes it clickable) gives it the keyboard; while it has it, the digit keys add to its
/// text up to characterLimit digits, Backspace takes the last one away, and Return or a press
/// anywhere else lets it go. One field of the scene has the keyboard at a time. Without a
/// keyboard (a pad, a phone) the operations "StepUp" and "StepDown", bound to buttons beside
/// it, count the number up and down within [minValue, maxValue].
///
/// The text lives in textComponent, so code that reads or clears that Text reads or clears the
/// field. focusMark, when given, is shown while the field has the keyboard (a caret, a glow).
///
/// Scene data: {"textComponent": PATH, "focusMark": PATH, "characterLimit": 0 (no limit),
/// "minValue": 0, "maxValue": 999999}. Needs the engine's Input while it has the keyboard.
class InputField : public Behaviour {
  public:
    Ref<Text> textComponent;
    Ref<GameObject> focusMark;

    bool hasKeyboard() const { return focused_; }
    /// Takes the keyboard from any other field of the scene.
    void focus();
    void unfocus();
    void StepUp();
    void StepDown();

    void onCreate() override;
    void onFrame() override;
    void onDisable() override;

    static void describe(Describer<InputField>& d);

  private:
    void typeKeys();
    void step(int by);
    bool pressedElsewhere() const;
    void showFocus() const;

    int characterLimit_ = 0;
    int minValue_ = 0;
    int maxValue_ = 999999;
    bool focused_ = false;
};

}  // namespace engine
