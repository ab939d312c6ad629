#pragma once

namespace engine {

class Painter;

/// Something drawn over the world every frame (the UI canvases). Registered with the render
/// system by its owner, which removes it before it is destroyed, unless both go down together
/// with the engine (nothing is drawn then).
class DrawPass {
  public:
    virtual ~DrawPass() = default;
    /// Paints the pass; the painter's view may be set freely.
    virtual void draw(Painter& painter) = 0;
};

}  // namespace engine
