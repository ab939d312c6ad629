#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

namespace engine {

class GameObject;

/// Easing curves of the tween facility; the default is ease-out quadratic.
enum class Easing { Linear, OutQuad, InQuad, InOutQuad };

/// Evaluates an easing curve at t in [0, 1].
float ease(Easing easing, float t);

/// Moves a value (an object's position, a UI element's anchored position or size) from where it
/// is to a target over a duration of game time. One tween runs per target and channel: a new
/// one on the same pair replaces the old. A tween ends early, unapplied, when its target is gone.
class TweenSystem {
  public:
    using Apply = std::function<void(Vec3)>;

    /// Tweens from `from` to `to`; `apply` receives every intermediate value and finally `to`.
    /// `target` is the object whose life bounds the tween; `channel` names what it moves.
    void start(const Object& target, std::string channel, Vec3 from, Vec3 to, float duration,
               Apply apply, Easing easing = Easing::OutQuad);
    /// Moves an object's world position to `to` over `duration` seconds.
    void moveTo(GameObject& object, Vec3 to, float duration, Easing easing = Easing::OutQuad);
    /// Stops the tweens of a target, all of them or those of one channel.
    void cancel(const Object& target, std::string_view channel = {});
    bool isTweening(const Object& target, std::string_view channel = {}) const;

    /// Advances every tween by deltaTime seconds of game time.
    void update(float deltaTime);

  private:
    struct Tween {
        const Object* target;
        std::shared_ptr<Lifetime> life;
        std::string channel;
        Vec3 from, to;
        float duration, elapsed = 0;
        Apply apply;
        Easing easing;
        bool cancelled = false;
    };
    std::vector<Tween> tweens_;
};

}  // namespace engine
