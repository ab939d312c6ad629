#include "objects/CameraCtrl.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/GameTime.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "player/PlayerCtrl.h"

namespace {

/// The camera leaves the hero when it has gone this far down (the hero fell into a pit)...
constexpr float followFloor = -6.8f;
/// ...and is not lined up with the hero at the start when placed below this.
constexpr float startFloor = -7.8f;

}  // namespace

CameraCtrl& CameraCtrl::ofMainCamera(const engine::Engine& engine) {
    engine::Camera* camera = engine::Camera::main(engine);
    if (!camera) throw engine::MissingReference("no main camera");
    if (auto* follow = camera->gameObject().getComponentInParent<CameraCtrl>()) return *follow;
    throw engine::MissingReference("the main camera has no CameraCtrl");
}

void CameraCtrl::onFirstFrame() {
    if (!followActiveHero()) return;
    engine::Transform& camera = transform();
    engine::Vec3 position = camera.position();
    if (position.y < startFloor) return;
    position.x = player->transform().position().x;
    camera.setPosition(position);
}

void CameraCtrl::onFrame() {
    if (!followActiveHero()) return;
    engine::Transform& camera = transform();
    const engine::Vec3 position = camera.position();
    if (position.y < followFloor) return;
    const engine::Vec3 hero = player->transform().position();
    camera.setPosition({hero.x - xOffset, groundFor(hero.y) + yOffset, position.z});
}

float CameraCtrl::groundFor(float heroY) {
    if (anchoredHero != player) {  // the first frame, or another hero took over
        anchoredHero = player;
        ground = heroY;
    } else if (heroY < ground) {
        ground = heroY;
    } else if (heroY > ground + riseBand) {
        ground = heroY - riseBand;
    } else if (heroStands()) {
        ground = std::min(heroY, ground + catchUpSpeed * time().deltaTime);
    }
    return ground;
}

bool CameraCtrl::heroStands() const {
    const auto* controller = player->getComponent<PlayerCtrl>();
    return !controller || controller->isGrounded;
}

bool CameraCtrl::followActiveHero() {
    if (!player) return false;
    engine::GameObject* hero = findWithTag("Player");
    if (!hero) return false;  // between the hero's removal and the restart: no error, a wait
    player = *hero;
    return true;
}

void CameraCtrl::describe(engine::Describer<CameraCtrl>& d) {
    d.field("player", &CameraCtrl::player)
        .field("yOffset", &CameraCtrl::yOffset)
        .field("xOffset", &CameraCtrl::xOffset)
        .field("riseBand", &CameraCtrl::riseBand)
        .field("catchUpSpeed", &CameraCtrl::catchUpSpeed);
}
