#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"

class PlayerCtrl;

/// A scrolling background layer (tagged "Parallax"): it shifts the texture of its own
/// renderer's material sideways as the player pushes left or right, by `speed` per frame for
/// the keyboard's "Horizontal" axis and again for a held touch direction. It follows the input,
/// not the hero's motion (it scrolls while the hero pushes against a wall), and is not scaled
/// by frame time. It stands still while the hero is held (PlayerCtrl::isStuck) and while no
/// hero is active: the one active before the first frame was switched off or removed, or
/// there was none. The level controller switches the layer off when the hero dies.
///
/// Every frame it needs the engine's Input; a hero without PlayerCtrl, or a layer without a
/// renderer, ends each frame's step in an error.
class Parallax : public engine::Behaviour {
  public:
    /// Texture offset change per frame per unit of input, in texture widths.
    float speed = 0;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(engine::Describer<Parallax>& d);

  private:
    /// How far the input moves the texture this frame, in texture widths.
    float scrollThisFrame() const;

    engine::Ref<engine::GameObject> player;
    engine::Ref<PlayerCtrl> playerCtrl;
    /// The layer's own renderer; its material's texture offset scrolls.
    engine::Ref<engine::Renderer> layer;
    /// The texture offset reached so far, in texture widths.
    float offSetX = 0;
};
