#pragma once

namespace engine {

class Painter;

/// Something drawn over the world every frame (the UI canvases). Registered with the render
/// system by its owner, which must remove it before it is destroyed.
class DrawPass {
  public:
    virtual ~DrawPass() = default;
    /// Paints the pass; the painter's view may be set freely.
    virtual void draw(Painter& painter) = 0;
};

}  // namespace engine
