#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

/// What the collapsing platforms share: a kinematic body that turns dynamic, and so falls,
/// `droppingDelay` seconds after the hero's feet (tagged "PlayerFeet") land on it. Every landing
/// asks for one more fall; the first one due drops it and the later ones find it falling.
///
/// From the first landing to the fall the platform's pictures tremble (their drawing offset
/// only: the body stays where it is) and crack on: a picture showing frame F steps through its
/// sheet's frames "F_crack1", "F_crack2", … spread evenly over the delay, and keeps the last as
/// it falls.
class CollapsingPlatform : public engine::Behaviour {
  public:
    /// Seconds from the feet's landing to the fall.
    float droppingDelay = 0;

    /// Takes the platform's own body and its pictures with their crack frames.
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    /// The fall: the body stops being kinematic. Run by name after a landing.
    virtual void StartDropping();

    /// Whether the pictures tremble now: after a landing and before the fall.
    bool trembling() const { return landedAt >= 0 && !dropped; }

  protected:
    template <class T>
    static void describePlatform(engine::Describer<T>& d) {
        d.field("droppingDelay", static_cast<float T::*>(&CollapsingPlatform::droppingDelay))
            .operation("StartDropping", static_cast<void (T::*)()>(&T::StartDropping));
    }

  private:
    /// One picture of the platform: its sprite at rest, then each crack frame in turn.
    struct Picture {
        engine::Ref<engine::SpriteRenderer> renderer;
        std::vector<engine::Sprite> stages;
    };

    void findPictures(engine::GameObject& object);
    /// Puts every picture at this offset and at the crack stage this far (0..1) into the delay.
    void showPictures(engine::Vec2 offset, float progress);

    engine::Ref<engine::PhysicsBody> rb;
    std::vector<Picture> pictures;
    /// Game time of the first landing; negative before it.
    double landedAt = -1;
    bool dropped = false;
};
