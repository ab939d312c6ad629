#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/Rect.h"

namespace engine {

class Painter;
class RenderSystem;

/// The base of everything drawn in the world: sprites, particles, polylines, world text. A
/// renderer is drawn while it is enabled and its object is active, in order of sorting layer
/// (the project's list, settings/sortingLayers.json: {"layers": ["Background", "Default", ...]};
/// "Default" alone when absent), then sorting order (lower first), then order of enabling. Only
/// renderers whose world bounds meet the camera's view are drawn.
///
/// Scene fields shared by every renderer: "sortingLayer" (a name), "sortingOrder" (a whole
/// number), "material" (see Material).
class Renderer : public Behaviour {
  public:
    const std::string& sortingLayer() const { return sortingLayer_; }
    /// An unknown layer name is logged once, when first drawn, and the renderer draws in
    /// "Default".
    void setSortingLayer(std::string name) { sortingLayer_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    /// The renderer's own material; changes show from the next drawn frame.
    Material& material() { return material_; }
    const Material& material() const { return material_; }

    /// The world rectangle this renderer may paint in this frame (for culling).
    virtual Rect worldBounds() const = 0;
    /// Paints the renderer in world units; called only by the render system, during drawing.
    virtual void draw(Painter& painter) const = 0;
    /// Whether draw paints every pixel of the world rectangle `view` with opaque colour (then
    /// whatever lies below it cannot show, and the frame need not be cleared first).
    virtual bool coversOpaquely(const Rect&) const { return false; }

    void onEnable() override;
    void onDisable() override;

  protected:
    /// Adds the shared fields to a renderer class's description.
    template <class T>
    static void describeRenderer(Describer<T>& d) {
        d.template field<std::string>("sortingLayer", &Renderer::sortingLayer_)
            .template field<int>("sortingOrder", &Renderer::sortingOrder_)
            .template field<Material>("material", &Renderer::material_);
    }

  private:
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    Material material_;
};

}  // namespace engine
