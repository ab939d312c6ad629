#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ray.h"
#include "platform/core/System.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderTarget.h"

namespace engine {

class Animator;
class Camera;
class DrawPass;
class Engine;
class ParticleSystem;
class Renderer;

/// Draws the world through the main camera, then the passes over it (the UI), on its render
/// target; advances animators and particle systems once per frame (lateFrame). Drawing happens
/// only when asked (drawFrame): a window asks every frame, a headless run only for screenshots.
/// Installed by installPresentation; reached with engine.system<RenderSystem>().
class RenderSystem : public System {
  public:
    /// Reads the sorting layers from settings/sortingLayers.json when present.
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;

    /// Takes the target (replacing any earlier one, and the textures made for it); drawing
    /// needs one. A target of another size is a new target.
    void setTarget(std::unique_ptr<RenderTarget> target);
    bool hasTarget() const { return target_ != nullptr; }
    /// Only with a target.
    RenderTarget& target() const { return *target_; }

    /// Clears to the main camera's background (black without a camera), draws every visible
    /// renderer in sorting order, then every pass, and finishes the frame on the target.
    void drawFrame();
    /// Draws a frame and writes it as a PNG (throws AssetError on failure).
    void screenshot(const std::filesystem::path& path);
    /// The world point under a target pixel (x right, y down), through the main camera; for
    /// pointer rays. Needs a target; nothing without a main camera.
    std::optional<Vec3> screenToWorld(Vec2 pixel) const;
    /// The main camera's ray through a target pixel (Camera::rayThrough); nothing without a
    /// target or a main camera.
    std::optional<Ray> pointerRay(Vec2 pixel) const;
    /// Sprites, tiles and bands painted by the last drawFrame.
    int lastDrawCount() const { return lastDrawCount_; }
    /// How pictures drawn at another size are scaled (Painter::Scaling); the default suits the
    /// target's renderer. Kept for later targets.
    void setScaling(Painter::Scaling scaling);

    /// Sorting layer names, back to front.
    void setSortingLayers(std::vector<std::string> names) { sortingLayers_ = std::move(names); }
    /// The position of a layer in that list; -1 when unknown.
    int sortingLayerIndex(std::string_view name) const;

    /// The camera of the first running Camera, in order of enabling, whose object is tagged
    /// "MainCamera"; nullptr when there is none. Cameras are known here, so finding the main one
    /// never walks the scene.
    Camera* mainCamera() const;

    /// Renderers, cameras, animators, particle systems and passes join and leave here (from
    /// their onEnable / onDisable); none is owned.
    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    void add(Camera& camera);
    void remove(Camera& camera);
    void add(Animator& animator);
    void remove(Animator& animator);
    void add(ParticleSystem& particles);
    void remove(ParticleSystem& particles);
    void add(DrawPass& pass);
    void remove(DrawPass& pass);

    void lateFrame() override;

  private:
    struct Entry {
        Renderer* renderer;
        unsigned long long sequence;
    };
    struct Visible {
        int layer, order;
        unsigned long long sequence;
        Renderer* renderer;
    };
    void drawWorld(Painter& painter);
    std::vector<Visible> visibleRenderers(const Rect& view) const;
    int layerOf(const Renderer& renderer) const;
    Painter& painter();

    Engine& engine_;
    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<Painter> painter_;
    std::optional<Painter::Scaling> scaling_;
    std::vector<std::string> sortingLayers_{"Default"};
    std::vector<Entry> renderers_;
    unsigned long long nextSequence_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<Animator*> animators_;
    std::vector<ParticleSystem*> particles_;
    std::vector<DrawPass*> passes_;
    int lastDrawCount_ = 0;
    mutable std::set<std::string, std::less<>> reportedLayers_;
};

}  // namespace engine
