#pragma once
#include "menus/AdvertControls.h"

/// The stand-alone advert controls of a scene: a rewarded video, an interstitial and a banner,
/// each with its own configured ad unit. Its banner goes when the component does.
class AdmobController : public AdvertControls {
  public:
    void onFirstFrame() override;
    /// Creates a new interstitial and shows it once loaded.
    void ReqInstertitial();

    static void describe(engine::Describer<AdmobController>& d);
};
