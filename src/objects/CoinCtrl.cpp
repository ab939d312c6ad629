/*
 * Finds the counter at the start, chooses between flight and removal when the player touches the
 * coin, and moves a flying coin on each frame.
 */
#include "objects/CoinCtrl.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace {

constexpr const char* counterName = "img_Coin_Count";
constexpr int defaultLayer = 0;

}  // namespace

void CoinCtrl::onFirstFrame() {
    // startFlying is a described field, so a stored true is cleared here before onFrame can use
    // coinMeter without a touch.
    startFlying = false;
    if (coinFX != CoinFX::Fly) return;
    coinMeter = find(counterName);
    log(coinMeter ? "found" : "not found");
}

void CoinCtrl::onTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    if (coinFX == CoinFX::Fly && coinMeter) {
        gameObject().setLayer(defaultLayer);
        startFlying = true;
    } else {
        destroy(gameObject());
    }
}

void CoinCtrl::onFrame() {
    if (!startFlying) return;
    const engine::Vec3 counter = coinMeter->transform().position();
    // With speed 0.1 and 10 units left, the coin covers 1 unit, then 0.9, and so on.
    transform().setPosition(engine::lerp(transform().position(), counter, speed));
}

void CoinCtrl::describe(engine::Describer<CoinCtrl>& d) {
    d.field("coinFX", &CoinCtrl::coinFX)
        .field("speed", &CoinCtrl::speed)
        .field("startFlying", &CoinCtrl::startFlying);
}
