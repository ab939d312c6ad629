#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Vec.h"
#include "platform/render/Rect.h"

namespace engine {

/// The root of a UI: the UI elements below its object are laid out in canvas units and drawn
/// over the world. A canvas of referenceResolution units scales to the drawing target: by the
/// target's width over the reference width (match 0), its height over the reference height
/// (match 1), or a blend of the two in between (geometric, so 0.5 treats width and height
/// alike). Canvases draw in order of sortingOrder, each after the world.
///
/// Scene data: {"referenceResolution": [1280, 720], "match": 0.5, "sortingOrder": 0}.
class Canvas : public Behaviour {
  public:
    Vec2 referenceResolution() const { return referenceResolution_; }
    float match() const { return match_; }
    int sortingOrder() const { return sortingOrder_; }

    /// Target pixels per canvas unit on a target of width × height pixels.
    float scale(int targetWidth, int targetHeight) const;
    /// The canvas in its own units on such a target: origin bottom-left, y up.
    Rect rect(int targetWidth, int targetHeight) const;

    void onEnable() override;
    void onDisable() override;

    static void describe(Describer<Canvas>& d);

  private:
    Vec2 referenceResolution_{1280, 720};
    float match_ = 0.5f;
    int sortingOrder_ = 0;
};

}  // namespace engine
