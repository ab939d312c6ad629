/*
 * Converts between world units and target pixels for an orthographic view, and keeps the render
 * system's list of running cameras current. Both conversions and the picking ray build on view()
 * and scale(), so they agree only when given the same target size. Enabling adds the camera to the
 * render system and disabling removes it, which is where main() looks.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace engine {

Camera* Camera::main(const Engine& engine) {
    const auto* render = engine.system<RenderSystem>();
    return render ? render->mainCamera() : nullptr;
}

void Camera::onEnable() {
    if (auto* render = engine().system<RenderSystem>()) render->add(*this);
}

void Camera::onDisable() {
    if (auto* render = engine().system<RenderSystem>()) render->remove(*this);
}

float Camera::scale(int targetHeight) const {
    if (pixelsPerUnit_ > 0) return pixelsPerUnit_;
    // With size 5 and a target 720 pixels high this gives 720 / 10 = 72 pixels per unit.
    return targetHeight / (2 * size_);
}

Rect Camera::view(int targetWidth, int targetHeight) const {
    const float ppu = scale(targetHeight);
    const float width = targetWidth / ppu, height = targetHeight / ppu;
    const Vec3 center = transform().position();
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Vec2 Camera::worldToScreen(Vec3 world, int targetWidth, int targetHeight) const {
    const Rect v = view(targetWidth, targetHeight);
    const float ppu = scale(targetHeight);
    // World y grows upwards and pixel y downwards, so y is measured from the view's top edge.
    return {(world.x - v.x) * ppu, (v.top() - world.y) * ppu};
}

Vec3 Camera::screenToWorld(Vec2 screen, int targetWidth, int targetHeight) const {
    const Rect v = view(targetWidth, targetHeight);
    const float ppu = scale(targetHeight);
    return {v.x + screen.x / ppu, v.top() - screen.y / ppu, 0};
}

Ray Camera::rayThrough(Vec2 screen, int targetWidth, int targetHeight) const {
    Vec3 origin = screenToWorld(screen, targetWidth, targetHeight);
    origin.z = transform().position().z;
    return {origin, {0, 0, 1}};
}

void Camera::describe(Describer<Camera>& d) {
    d.field("size", &Camera::size_)
        .field("pixelsPerUnit", &Camera::pixelsPerUnit_)
        .field("background", &Camera::background_);
}

}  // namespace engine
