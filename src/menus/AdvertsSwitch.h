#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/ui/Text.h"

/// The settings page's switch for adverts: the player's choice, kept by the advert service
/// between runs. Its label shows the state ("Adverts: on" / "Adverts: off") from its first frame.
class AdvertsSwitch : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> label;

    void onFirstFrame() override;
    void Toggle();

    static void describe(engine::Describer<AdvertsSwitch>& d);

  private:
    void showState() const;
};
