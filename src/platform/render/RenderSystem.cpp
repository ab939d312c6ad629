/*
 * Keeps lists of pointers to the renderers, cameras, animators, particle systems and draw passes
 * that register themselves, and runs them each frame without owning them. lateFrame advances
 * animation and particles; drawFrame paints the world through the main camera, then the passes on
 * top, and needs a target set beforehand. The painter is made on first use and belongs to the
 * current target. Renderers outside the view are left out, and the rest are ordered by layer,
 * sorting order and registration.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawPass.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {

// Closes the gap by shifting, so the remaining items keep their order. That matters for passes,
// which paint in list order, and for cameras, where the first match wins. An item not in the list
// is ignored.
template <class T>
void eraseOne(std::vector<T*>& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
    const char* file = "settings/sortingLayers.json";
    // Without the settings file the layer list keeps its initial content.
    if (!engine.assets().exists(file)) return;
    const nlohmann::json settings = engine.assets().readJson(file);
    if (!settings.contains("layers") || !settings["layers"].is_array())
        throw SceneError(std::string(file) + ": needs a \"layers\" array of names");
    // A name's position is its depth: with ["Back", "Default", "Front"], Back gets index 0 and is
    // painted first, Front gets 2 and is painted last.
    sortingLayers_.clear();
    for (const auto& name : settings["layers"]) {
        if (!name.is_string()) throw SceneError(std::string(file) + ": layer names are strings");
        sortingLayers_.push_back(name.get<std::string>());
    }
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::setTarget(std::unique_ptr<RenderTarget> target) {
    // The painter refers to the old target, so it must go before that target is destroyed;
    // painter() makes another on the next use.
    painter_.reset();
    target_ = std::move(target);
}

Painter& RenderSystem::painter() {
    if (!painter_) {
        painter_ = std::make_unique<Painter>(*target_, engine_.assets());
        // The chosen scaling is remembered here, so it survives a change of target; when none was
        // chosen, the painter keeps its own default.
        if (scaling_) painter_->setScaling(*scaling_);
    }
    return *painter_;
}

void RenderSystem::setScaling(Painter::Scaling scaling) {
    scaling_ = scaling;
    if (painter_) painter_->setScaling(scaling);
}

void RenderSystem::drawFrame() {
    if (!target_) throw std::logic_error("drawing needs a render target");
    target_->beginFrame();
    Painter& p = painter();
    drawWorld(p);
    for (DrawPass* pass : passes_) pass->draw(p);
    // Read after the passes have painted, so the count covers them as well as the world.
    lastDrawCount_ = p.takeDrawCount();
    p.endFrame();
    target_->endFrame();
}

void RenderSystem::screenshot(const std::filesystem::path& path) {
    drawFrame();
    target_->savePng(path);
}

std::optional<Vec3> RenderSystem::screenToWorld(Vec2 pixel) const {
    const Camera* camera = mainCamera();
    if (!camera || !target_) return std::nullopt;
    return camera->screenToWorld(pixel, target_->width(), target_->height());
}

std::optional<Ray> RenderSystem::pointerRay(Vec2 pixel) const {
    const Camera* camera = mainCamera();
    if (!camera || !target_) return std::nullopt;
    return camera->rayThrough(pixel, target_->width(), target_->height());
}

void RenderSystem::drawWorld(Painter& painter) {
    const Camera* camera = mainCamera();
    if (!camera) {
        // Without a main camera the world is plain black, but drawFrame still runs the passes over
        // it.
        painter.clear({0, 0, 0, 1});
        return;
    }
    const int width = target_->width(), height = target_->height();
    const Rect view = camera->view(width, height);
    // World y points up and pixel y down, so the view is anchored at its top edge, which lands on
    // pixel row 0.
    painter.setView({{view.x, view.top()}, camera->scale(height)});
    // The list runs back to front, so its first element is the rearmost renderer, the one asked
    // whether it hides the background.
    const std::vector<Visible> visible = visibleRenderers(view);
    // A backdrop that paints the whole view opaquely leaves no pixel of the background showing.
    if (visible.empty() || !visible.front().renderer->coversOpaquely(view))
        painter.clear(camera->background());
    for (const Visible& v : visible)
        engine_.guarded(*v.renderer, "draw", [&] { v.renderer->draw(painter); });
}

std::vector<RenderSystem::Visible> RenderSystem::visibleRenderers(const Rect& view) const {
    std::vector<Visible> visible;
    for (const Entry& e : renderers_)
        if (e.renderer->worldBounds().overlaps(view))
            visible.push_back(
                {layerOf(*e.renderer), e.renderer->sortingOrder(), e.sequence, e.renderer});
    // The sequence number is unique, so no two entries compare equal and the unstable sort still
    // gives the same order every frame. Of two renderers with equal layer and order, the one added
    // later is painted on top.
    std::sort(visible.begin(), visible.end(), [](const Visible& a, const Visible& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    return visible;
}

int RenderSystem::sortingLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < sortingLayers_.size(); ++i)
        if (sortingLayers_[i] == name) return static_cast<int>(i);
    return -1;
}

int RenderSystem::layerOf(const Renderer& renderer) const {
    const int index = sortingLayerIndex(renderer.sortingLayer());
    if (index >= 0) return index;
    // insert reports true only for a name not seen before, so an unknown layer is logged once
    // rather than every frame.
    if (reportedLayers_.insert(renderer.sortingLayer()).second)
        engine_.log().write("unknown sorting layer '" + renderer.sortingLayer() + "' on '" +
                            renderer.gameObject().name() + "'; drawn in Default");
    // When no layer is called Default either, the -1 is raised to 0, the rearmost layer.
    return std::max(0, sortingLayerIndex("Default"));
}

void RenderSystem::add(Renderer& renderer) {
    renderers_.push_back({&renderer, nextSequence_++});
}

void RenderSystem::remove(Renderer& renderer) {
    auto it = std::find_if(renderers_.begin(), renderers_.end(),
                           [&](const Entry& e) { return e.renderer == &renderer; });
    // The last entry fills the gap instead of shifting the rest. This disturbs the list's order,
    // which does no harm because visibleRenderers sorts by the stored sequence.
    if (it == renderers_.end()) return;
    *it = renderers_.back();
    renderers_.pop_back();
}

Camera* RenderSystem::mainCamera() const {
    // With several cameras tagged MainCamera, the one registered first is used.
    for (Camera* camera : cameras_)
        if (camera->gameObject().tag() == "MainCamera") return camera;
    return nullptr;
}

void RenderSystem::add(Camera& camera) {
    cameras_.push_back(&camera);
}
void RenderSystem::remove(Camera& camera) {
    eraseOne(cameras_, camera);
}

void RenderSystem::add(Animator& animator) {
    animators_.push_back(&animator);
}
void RenderSystem::remove(Animator& animator) {
    eraseOne(animators_, animator);
}
void RenderSystem::add(ParticleSystem& particles) {
    particles_.push_back(&particles);
}
void RenderSystem::remove(ParticleSystem& particles) {
    eraseOne(particles_, particles);
}
void RenderSystem::add(DrawPass& pass) {
    passes_.push_back(&pass);
}
void RenderSystem::remove(DrawPass& pass) {
    eraseOne(passes_, pass);
}

void RenderSystem::lateFrame() {
    const float delta = engine_.time().deltaTime;
    // Animators far outside the view skip their frames: near is the view and as much again all
    // round, so no sprite standing outside it (nor a shake of the camera) can reach into view.
    std::optional<Rect> near;
    if (const Camera* camera = mainCamera(); camera && target_) {
        const Rect view = camera->view(target_->width(), target_->height());
        // For a view from x = -8 with width 16, near starts at -24 and is 48 wide, so it reaches
        // to 24. Without a camera or target it stays empty and animators receive a null pointer.
        near = Rect{view.x - view.width, view.y - view.height, 3 * view.width, 3 * view.height};
    }
    // Iterates over a copy, so an animator added or removed during advance cannot invalidate the
    // loop; one that is added gets its first step next frame. The particle loop below does the
    // same.
    for (Animator* animator : std::vector<Animator*>(animators_))
        engine_.guarded(*animator, "animate",
                        [&] { animator->advance(delta, near ? &*near : nullptr); });
    for (ParticleSystem* particles : std::vector<ParticleSystem*>(particles_))
        engine_.guarded(*particles, "particles", [&] { particles->advance(delta); });
}

}  // namespace engine
