#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

/// One button of the controls page: its label shows an action and its key ("Jump: Space"), or
/// its pad button when `pad` is set. Listen (its click) asks for the new key: the next key (or
/// pad button) pressed becomes the action's, stored at once; one another action holds is
/// refused and `message` says why. Escape while it listens leaves the key as it was.
class RebindButton : public engine::Behaviour {
  public:
    std::string action;  ///< "Left", "Right", "Up", "Down", "Jump", "Fire1" or "Pause"
    bool pad = false;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> message;

    void onFrame() override;
    void Listen();

    static void describe(engine::Describer<RebindButton>& d);

  private:
    bool listening_ = false;
    long answeredFrame_ = -1;  // the press that answered must not start listening again

    void answer(const std::string& text);
};
