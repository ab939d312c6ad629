#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

/// The settings page's hero picture and its links. When created it shows the chosen hero
/// (stored "SelectedPlayer", exactly "Cat" or "Dog"; anything else leaves the picture as
/// placed) and takes the addresses the scene leaves empty from the publishing settings. Each link
/// hands its address, unchanged, to the system's URL handler as one argument, never through a
/// shell; a handler that cannot be started is logged.
class SettingsCtrl : public engine::Behaviour {
  public:
    std::string facebookURL;
    std::string twitterURL;
    std::string googlePlusURL;
    std::string ratingURL;
    std::string privacypolicy;
    engine::Sprite Cat;
    engine::Sprite Dog;
    engine::Ref<engine::Image> imgSelectedPlayer;

    void onCreate() override;

    void FacebookLike();
    void TwitterFollow();
    void GooglePlus();
    void Rating();
    void policy();

    static void describe(engine::Describer<SettingsCtrl>& d);

  private:
    void open(const std::string& address);
};
