#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ray.h"
#include "platform/core/Vec.h"
#include "platform/render/Rect.h"

namespace engine {

class Engine;

/// An orthographic view of the world, centred on its object's position (so a script moves the
/// camera by moving the object, and a camera that is a child of another object follows it).
/// The main camera is the running one on an object tagged "MainCamera" (the first enabled, if
/// several are); the render system, which knows every running camera, draws the world through
/// it.
///
/// The view height in world units is 2 × size; with pixelsPerUnit above 0 it is instead the
/// drawing target's height over pixelsPerUnit (pixel-exact art). The width follows the target's
/// aspect ratio.
///
/// Scene data: {"size": 5, "pixelsPerUnit": 0, "background": [r, g, b, a]}.
class Camera : public Behaviour {
  public:
    /// The main camera (RenderSystem::mainCamera), or nullptr; also without a render system.
    static Camera* main(const Engine& engine);

    /// Half the view height in world units.
    float size() const { return size_; }
    void setSize(float halfHeight) { size_ = halfHeight; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Color background() const { return background_; }

    /// The world rectangle seen on a target of width × height pixels.
    Rect view(int targetWidth, int targetHeight) const;
    /// Target pixels per world unit on a target of this height.
    float scale(int targetHeight) const;
    /// From a world point to target pixels (y down), and back (z of the result is 0).
    Vec2 worldToScreen(Vec3 world, int targetWidth, int targetHeight) const;
    Vec3 screenToWorld(Vec2 screen, int targetWidth, int targetHeight) const;
    /// The ray from the camera through a target pixel, for picking objects in the world
    /// (PhysicsWorld::castRay): it starts at the world point under the pixel, at the camera's
    /// own depth, and looks into the scene along +z. Objects at a lower z than the camera are
    /// drawn but lie behind the ray.
    Ray rayThrough(Vec2 screen, int targetWidth, int targetHeight) const;

    void onEnable() override;
    void onDisable() override;

    static void describe(Describer<Camera>& d);

  private:
    float size_ = 5;
    float pixelsPerUnit_ = 0;
    Color background_{0.19f, 0.30f, 0.47f, 1};
};

}  // namespace engine
