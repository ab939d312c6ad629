/*
 * Makes a platform shake, crack and then fall after the hero's feet touch it. The first frame
 * gathers the body and a list of sprites for each picture; a landing stamps the time and queues
 * the fall by name; the frames in between turn the elapsed time into a drawing offset and a crack
 * sprite. `landedAt` and `dropped` together decide whether a frame still redraws the pictures.
 */
#include "objects/CollapsingPlatform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/physics/Collider.h"

namespace {

/// The tremble: side to side this many times a second, its reach growing from a half to a whole
/// pixel (16 pixels a unit) as the fall comes near.
constexpr float tremblesPerSecond = 15.0f;
constexpr float reachAtLanding = 0.5f / 16, reachAtFall = 1.0f / 16;

}  // namespace

void CollapsingPlatform::onFirstFrame() {
    rb = gameObject().getComponent<engine::PhysicsBody>();
    findPictures(gameObject());
}

void CollapsingPlatform::findPictures(engine::GameObject& object) {
    for (engine::SpriteRenderer* renderer : object.getComponents<engine::SpriteRenderer>()) {
        // The rest sprite goes in first, so `stages` is never empty; `stageCount - 1` in
        // showPictures relies on that.
        Picture picture{renderer, {renderer->sprite()}};
        if (const engine::Sprite& rest = renderer->sprite()) {
            const std::string base = rest.frame().name + "_crack";
            // Counts up until a name is missing, so a gap in the numbering hides the frames after
            // it.
            for (int stage = 1;; ++stage) {
                const int frame = rest.sheet().frameIndex(base + std::to_string(stage));
                if (frame < 0) break;
                picture.stages.emplace_back(rest.sharedSheet(), frame);
            }
        }
        pictures.push_back(std::move(picture));
    }
    for (engine::Transform* child : object.transform().children())
        findPictures(child->gameObject());
}

void CollapsingPlatform::onFrame() {
    if (!trembling()) return;
    const float since = static_cast<float>(time().time - landedAt);
    const float progress = droppingDelay > 0 ? std::clamp(since / droppingDelay, 0.0f, 1.0f) : 1;
    const float reach = reachAtLanding + (reachAtFall - reachAtLanding) * progress;
    const float swing = std::sin(2 * std::numbers::pi_v<float> * tremblesPerSecond * since);
    showPictures({reach * swing, 0}, progress);
}

void CollapsingPlatform::showPictures(engine::Vec2 offset, float progress) {
    for (Picture& picture : pictures) {
        if (!picture.renderer) continue;
        const size_t stageCount = picture.stages.size();
        // With three stages, progress 0.5 gives index 1; progress 1 gives 3, which the min brings
        // back to 2.
        const size_t stage = std::min(stageCount - 1, static_cast<size_t>(progress * stageCount));
        picture.renderer->setDrawOffset(offset);
        if (!(picture.renderer->sprite() == picture.stages[stage]))
            picture.renderer->setSprite(picture.stages[stage]);
    }
}

void CollapsingPlatform::onTriggerEnter(engine::Collider& other) {
    if (other.tag() != "PlayerFeet") return;
    // Later landings keep the first time, so the tremble and cracks do not start over.
    if (landedAt < 0) landedAt = time().time;
    invoke("StartDropping", droppingDelay);
}

void CollapsingPlatform::StartDropping() {
    // onFrame stops drawing once `dropped` is set, so the last crack and the centred offset are
    // put in place here.
    if (!dropped) showPictures({0, 0}, 1);
    dropped = true;
    rb->setKinematic(false);
}
