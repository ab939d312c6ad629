/*
 * Runs the hero: each frame turns the ground test, the input axes and the touch flags into a body
 * velocity and an animator state, while contacts and triggers turn into damage, healing and
 * pickups. Health and magic share one pool, and drawFromPool is the common path that pushes the
 * body, changes the pool and updates one bar. onCreate may move the hero to a stored checkpoint;
 * onFirstFrame must then find the body, sprite and animator before movement or damage can use
 * them. Jumps and notices finish later, through calls scheduled by name.
 */
#include "player/PlayerCtrl.h"

#include "core/GameCtrl.h"
#include "core/StoredSettingNames.h"
#include "enemies/EnemyHeadCtrl.h"
#include "fx/AudioCtrl.h"
#include "fx/SFXCtrl.h"
#include "objects/CameraCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr float fullPool = 20;
/// The ground test's box is turned by a full circle: an upright box.
constexpr float groundBoxAngle = 360;
/// Below this height the camera lets the falling hero go.
constexpr double cameraReleaseHeight = -3.2;
// DealHealth goes through the same path as damage, so eating food gives this push too.
constexpr engine::Vec2 hurtPush{-750, 250};
constexpr engine::Vec2 firePush{-0.1f, 150};
constexpr float touchFireCost = 2;
constexpr float hazardDamage = 5;
constexpr float spikesDamage = 7;
/// After a lightning strike the hero is safe from the next for this long, blinking: time to
/// step out of the bolt, or through it.
constexpr float strikeSafeSeconds = 1.5f;
constexpr float blinkSeconds = 0.1f;
constexpr float blinkOpacity = 0.35f;
/// A contact whose normal points at least this much down meets the enemy's back: a landing.
constexpr float landingNormal = 0.7f;
/// DealHealth takes a negative amount to heal.
constexpr float foodHeal = -5;
/// The message to DestroyPlayer carries a number it does not use.
constexpr int doorMessageArgument = 10;

// Values of the animator's integer "State"; rising and falling share one value.
enum State { standing = 0, running = 1, jumpingOrFalling = 2 };

}  // namespace

// Lifecycle.

void PlayerCtrl::onCreate() {
    engine::StoredSettings& settings = engine().settings();
    // Without a stored checkpoint the hero stays where the scene placed it.
    if (!settings.hasKey(storedSetting::checkpointX)) return;
    // The game closed in one level and another started: that level's checkpoint would put the
    // hero anywhere in this one.
    const std::string level = settings.getString(storedSetting::checkpointScene);
    // A checkpoint stored without a level name passes this test and is judged by its coordinates
    // alone.
    if (!level.empty() && level != engine().activeScene().name()) {
        log("Stored checkpoint of level '" + level + "' dropped: this level starts at its start");
        storedSetting::forgetCheckpoint(settings);
        return;
    }
    const engine::Vec2 checkpoint{settings.getFloat(storedSetting::checkpointX),
                                  settings.getFloat(storedSetting::checkpointY)};
    // A checkpoint no level holds (a settings file edited by hand) would put the hero beyond
    // the world on every restart: forget it and start at the level's start.
    if (!engine::PhysicsLimits::isWithin(checkpoint, engine::PhysicsLimits::worldExtent)) {
        log("Stored checkpoint (" + std::to_string(checkpoint.x) + ", " +
            std::to_string(checkpoint.y) +
            ") lies outside the world: dropped, the level starts "
            "at its start");
        storedSetting::forgetCheckpoint(settings);
        return;
    }
    // Only x and y are stored, so the depth the scene gave the hero is kept.
    transform().setPosition({checkpoint.x, checkpoint.y, transform().position().z});
}

void PlayerCtrl::onFirstFrame() {
    rb = gameObject().getComponent<engine::PhysicsBody>();
    sr = gameObject().getComponent<engine::SpriteRenderer>();
    anim = gameObject().getComponent<engine::Animator>();
    CurrentHealth(fullPool);
    // CalculateHealth divides by this maximum, so it must be set and non-zero before the first
    // damage or healing.
    Maxhealth(fullPool);
}

void PlayerCtrl::onFrame() {
    // Taken before this frame changes the velocity; StopMoving relies on it below to leave a
    // falling hero's animation alone.
    isFalling = verticalSpeed() < 0;

    isGrounded = feetOnGround();
    // The calls from here on write the same animator parameter, so the last one wins: standing
    // gives way to running, and ShowFalling overrides both while the hero sinks.
    if (isGrounded) showState(standing);
    if (leftPressed) showState(running);
    if (rightPressed) showState(running);

    const engine::Input& input = engine::Input::of(engine());
    const float speed = input.axisRaw("Horizontal") * static_cast<float>(speedBoost);
    // With the axis at rest this zeroes the run on every frame, so the hero does not coast.
    if (speed != 0)
        MoveHorizontal(speed);
    else
        StopMoving();
    if (input.buttonDown("Jump")) Jump();
    if (input.buttonDown("Fire1")) FireBullets();
    ShowFalling();

    // The touch flags come after the axis because StopMoving has just cleared the speed. With
    // speedBoost 5, no key and leftPressed set, x goes to 0 and then to -5. With both flags set,
    // right wins as the later call.
    if (leftPressed) MoveHorizontal(static_cast<float>(-speedBoost));
    if (rightPressed) MoveHorizontal(static_cast<float>(speedBoost));

    if (static_cast<double>(transform().position().y) <= cameraReleaseHeight) DisableCamera();
}

// Contacts and pickups.

void PlayerCtrl::onContactBegin(const engine::Contact& contact) {
    engine::GameObject& other = contact.otherObject();
    const std::string& tag = other.tag();
    // This holds only until the next frame, when the ground test overwrites isGrounded.
    if (tag == "PlayerFeet") isGrounded = true;
    // A stomp uses up the contact: returning here keeps the same touch from also costing the hero
    // health.
    if (tag == "Enemy" && stompsFromAbove(contact)) return;
    if (tag == "Enemy" || tag == "LavaRock" || tag == "BossBullet") {
        isHurt = true;
        hurt(hazardDamage);
    }
    if (tag == "BigCoin") {
        GameCtrl::instance->UpdateCoinCount();
        // The sparkle takes the coin's position, so it must come before the coin is destroyed.
        SFXCtrl::instance->ShowBulletSparkle(other.transform().position());
        destroy(other);
        GameCtrl::instance->UpdateScore(GameCtrl::Item::BigCoin);
        AudioCtrl::instance->CoinPickup(transform().position());
    }
}

void PlayerCtrl::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& thing = other.gameObject();
    const std::string& tag = thing.tag();
    // An enemy's trigger hurts once; the game never gave the hero a screen shake to add here.
    if (tag == "Enemy") hurt(hazardDamage);
    if (tag == "LavaRock") {
        hurt(hazardDamage);
    } else if (tag == "Spikes") {
        switchOffKillZone();
        hurt(spikesDamage);
    } else if (tag == "Coin") {
        if (!SFXOn) return;
        SFXCtrl::instance->ShowCoinSparkle(thing.transform().position());
        GameCtrl::instance->UpdateCoinCount();
        GameCtrl::instance->UpdateScore(GameCtrl::Item::Coin);
        AudioCtrl::instance->CoinPickup(transform().position());
    } else if (tag == "Powerup_Bullet") {
        // Firing is allowed again and the pool refilled together; clearing magicSpent_ makes a
        // later refusal to fire count as not yet enabled rather than out of magic.
        canFire = true;
        magicSpent_ = false;
        CurrentHealth(Maxhealth());
        takePickup(thing, &AudioCtrl::PowerUp);
    } else if (tag == "Powerup_Bullet2") {
        takePickup(thing, &AudioCtrl::PowerUp2);
    } else if (tag == "Food") {
        takePickup(thing, &AudioCtrl::PowerUp, foodHeal);
    } else if (tag == "Water") {
        switchOffKillZone();
        SFXCtrl::instance->ShowSplash(transform().position());
        AudioCtrl::instance->WaterSplash(transform().position());
    } else if (tag == "BossKey") {
        GameCtrl::instance->ShowLever();
        // Taken, it leaves the floor: the lever's own sound is its cue.
        takePickup(thing, nullptr);
    } else if (tag == "Door") {
        switchOffKillZone();
        sendMessage("DestroyPlayer", doorMessageArgument);
    }
}

// The enemy's body is wider than its head, so a hero coming down on its shoulder meets the body
// before the feet reach the head: that is a stomp all the same, never a hurt.
bool PlayerCtrl::stompsFromAbove(const engine::Contact& contact) {
    // A normal with y of -0.9 counts as a landing, while -0.5, a touch on the side, goes on to
    // hurt the hero.
    if (contact.normal.y > -landingNormal) return false;
    EnemyHeadCtrl* head = contact.otherObject().getComponentInChildren<EnemyHeadCtrl>();
    // An enemy without a head cannot be stomped, so landing on it is an ordinary hurt.
    if (!head) return false;
    head->stomp();
    return true;
}

// The PlayerDied sound serves as the cue for every hurt, not just a fatal one.
void PlayerCtrl::hurt(float damage) {
    DealDamage(damage);
    AudioCtrl::instance->PlayerDied(transform().position());
}

// Returns whether the strike landed. One at time 10 makes the hero safe until 11.5: a strike at
// 11.4 returns false and costs nothing, one at 11.5 lands again.
bool PlayerCtrl::TakeStrike(float damage) {
    if (time().time < strikeSafeUntil_) return false;
    strikeSafeUntil_ = time().time + strikeSafeSeconds;
    isHurt = true;
    hurt(damage);
    // A strike that empties the pool has already run Die, so the blinking is left to survivors.
    if (CurrentHealth() > 0) startRoutine(blinkWhileSafe());
    return true;
}

// Swaps the sprite between its own colour and one with 0.35 of its opacity, starting faded, about
// every 0.1 seconds. The loop may end on either colour, so the original is put back afterwards.
engine::Routine PlayerCtrl::blinkWhileSafe() {
    const engine::Color shown = sr->color();
    engine::Color faded = shown;
    faded.a *= blinkOpacity;
    for (bool fadedNow = true; time().time < strikeSafeUntil_; fadedNow = !fadedNow) {
        sr->setColor(fadedNow ? faded : shown);
        co_await wait(blinkSeconds);
    }
    sr->setColor(shown);
}

// Common end of a pickup: an optional sound at the hero, an optional change to the pool, then
// removal with a sparkle where the pickup lay. A null cue means silence, and an absent heal leaves
// the pool and body untouched.
void PlayerCtrl::takePickup(engine::GameObject& pickup, void (AudioCtrl::*cue)(engine::Vec3),
                            std::optional<float> heal) {
    // Read first: outside a frame the pickup is gone as soon as it is destroyed.
    const engine::Vec3 at = pickup.transform().position();
    if (cue) (*AudioCtrl::instance.*cue)(transform().position());
    if (heal) DealHealth(*heal);
    destroy(pickup);
    if (SFXOn) SFXCtrl::instance->ShowBulletSparkle(at);
}

void PlayerCtrl::switchOffKillZone() {
    garbageCtrl->setActive(false);
}

// Running, jumping, firing.

void PlayerCtrl::MoveHorizontal(float playerSpeed) {
    if (playerSpeed < 0) sr->setFlipX(true);
    if (playerSpeed > 0) sr->setFlipX(false);
    // While a jump is under way the running pose is held back; the velocity still changes, so the
    // hero can be steered in the air.
    if (!isJumping) showState(running);
    // The vertical speed is passed through, or every frame of running would cancel the jump or the
    // fall.
    rb->setVelocity({playerSpeed, verticalSpeed()});
}

void PlayerCtrl::StopMoving() {
    rb->setVelocity({0, verticalSpeed()});
    if (!isJumping && !isFalling) showState(standing);
}

void PlayerCtrl::ShowFalling() {
    if (verticalSpeed() < 0) showState(jumpingOrFalling);
}

// The two halves exclude each other within one call, since isGrounded is not changed here: a
// grounded press jumps and schedules the air jump, and a later press off the ground spends it.
void PlayerCtrl::Jump() {
    if (isGrounded) {
        isJumping = true;
        rb->addForce({0, jumpSpeed});
        AudioCtrl::instance->PlayerJump(transform().position());
        invoke("EnableDoubleJump", delayForDoubleJump);
    }
    if (canDoubleJump && !isGrounded) {
        // Clearing the velocity first gives the air jump the same lift whether the hero was rising
        // or falling; otherwise a fast fall would swallow part of the force.
        rb->setVelocity({0, 0});
        rb->addForce({0, jumpSpeed});
        showState(jumpingOrFalling);
        AudioCtrl::instance->PlayerJump(transform().position());
        // One air jump per arming: further presses in the air do nothing until EnableDoubleJump
        // runs again.
        canDoubleJump = false;
    }
}

void PlayerCtrl::EnableDoubleJump() {
    canDoubleJump = true;
}

void PlayerCtrl::FireBullets() {
    if (!canFire) {
        // Two reasons for refusing a shot: magic used up shows the no-magic panel, which stays
        // until a shot succeeds; firing never enabled shows the optional notice, which hides
        // itself after noticeSeconds.
        if (magicSpent_) {
            ui.panelNoMagick->setActive(true);
        } else if (firingOffNotice) {
            firingOffNotice->setActive(true);
            invoke("HideFiringOffNotice", noticeSeconds);
        }
        return;
    }
    ui.panelNoMagick->setActive(false);
    // A flipped sprite faces left, so the bullet template and its spawn point are chosen by the
    // last direction of movement.
    if (sr->flipX())
        instantiate(leftBullet, leftBulletSpawnPos->transform().position());
    else
        instantiate(rightBullet, rightBulletSpawnPos->transform().position());
    AudioCtrl::instance->FireBullets(transform().position());
}

void PlayerCtrl::HideFiringOffNotice() {
    firingOffNotice->setActive(false);
}

// The on-screen buttons.

void PlayerCtrl::MobileMoveLeft() {
    leftPressed = true;
}

void PlayerCtrl::MobileMoveRight() {
    rightPressed = true;
}

// Both direction flags are released at once, as there is one stop for either button.
void PlayerCtrl::MobileStop() {
    leftPressed = false;
    rightPressed = false;
    StopMoving();
}

void PlayerCtrl::MobileFireBullets() {
    // The shot comes before its cost, so the one that empties the pool still flies. From a full
    // pool of 20 at 2 each, the tenth touch shot leaves 0 and switches firing off. The "Fire1"
    // button calls FireBullets directly and pays nothing.
    FireBullets();
    LooseMagick(touchFireCost);
}

void PlayerCtrl::MobileJump() {
    showState(jumpingOrFalling);
    Jump();
}

// The pool.

void PlayerCtrl::DealDamage(float damageValue) {
    // Zero and negative amounts are not counted as hits.
    if (damageValue > 0) ++hitsTaken;
    drawFromPool(hurtPush, damageValue, HealthBar);
    if (CurrentHealth() <= 0) Die();
}

// Spends from the same pool as health but never calls Die: an empty pool here ends firing instead.
void PlayerCtrl::LooseMagick(float damageValue) {
    drawFromPool(firePush, damageValue, MagickBar);
    if (CurrentHealth() > 0) return;
    canFire = false;
    magicSpent_ = true;
}

void PlayerCtrl::DealHealth(float damageValue) {
    drawFromPool(hurtPush, damageValue, HealthBar);
    // If the pool is still empty after the change, it is filled to the maximum instead.
    if (CurrentHealth() <= 0) CurrentHealth(Maxhealth());
}

void PlayerCtrl::CheckMagick() {
    CurrentHealth(Maxhealth());
}

// The bars' value as a share of the maximum: 15 of 20 gives 0.75.
float PlayerCtrl::CalculateHealth() const {
    return CurrentHealth() / Maxhealth();
}

void PlayerCtrl::Die() {
    GameCtrl::instance->PlayerDiedAnimation(gameObject());
    // Drops any overshoot: a hit of 5 on a pool of 3 leaves -2, which becomes 0 here.
    CurrentHealth(0);
    log("you are dead");
    AudioCtrl::instance->PlayerDied(transform().position());
}

void PlayerCtrl::DestroyPlayer() {
    destroy(gameObject());
}

void PlayerCtrl::DisableCamera() {
    CameraCtrl::ofMainCamera(engine()).setEnabled(false);
}

// Helpers.

void PlayerCtrl::showState(int state) {
    anim->setInteger("State", state);
}

float PlayerCtrl::verticalSpeed() const {
    return rb->velocity().y;
}

// Tests a boxWidth by boxHeight box centred on the feet object; anything it overlaps in the
// whatIsGround layers counts as ground.
bool PlayerCtrl::feetOnGround() const {
    const engine::Vec3 centre = feet->transform().position();
    return engine::PhysicsWorld::of(engine()).overlapBox(centre.xy(), {boxWidth, boxHeight},
                                                         groundBoxAngle, whatIsGround) != nullptr;
}

void PlayerCtrl::drawFromPool(engine::Vec2 push, float amount,
                              const engine::Ref<engine::Slider>& bar) {
    rb->addForce(push);
    CurrentHealth(CurrentHealth() - amount);
    // The pool must change before the bar is set, since the bar shows the new share: 18 less 5 is
    // 13, shown as 0.65. A negative amount adds to the pool.
    bar->setValue(CalculateHealth());
}

// Methods called by name, such as EnableDoubleJump, HideFiringOffNotice and DestroyPlayer, are
// listed here under the spelling their callers use; rename both together.
void PlayerCtrl::describe(engine::Describer<PlayerCtrl>& d) {
    d.field("speedBoost", &PlayerCtrl::speedBoost)
        .field("jumpSpeed", &PlayerCtrl::jumpSpeed)
        .field("isGrounded", &PlayerCtrl::isGrounded)
        .field("isHurt", &PlayerCtrl::isHurt)
        .field("feet", &PlayerCtrl::feet)
        .field("feetRadius", &PlayerCtrl::feetRadius)
        .field("boxWidth", &PlayerCtrl::boxWidth)
        .field("boxHeight", &PlayerCtrl::boxHeight)
        .field("delayForDoubleJump", &PlayerCtrl::delayForDoubleJump)
        .field("whatIsGround", &PlayerCtrl::whatIsGround)
        .field("leftBulletSpawnPos", &PlayerCtrl::leftBulletSpawnPos)
        .field("rightBulletSpawnPos", &PlayerCtrl::rightBulletSpawnPos)
        .field("leftCheck", &PlayerCtrl::leftCheck)
        .field("rightCheck", &PlayerCtrl::rightCheck)
        .field("leftBullet", &PlayerCtrl::leftBullet)
        .field("rightBullet", &PlayerCtrl::rightBullet)
        .field("SFXOn", &PlayerCtrl::SFXOn)
        .field("canFire", &PlayerCtrl::canFire)
        .field("isJumping", &PlayerCtrl::isJumping)
        .field("isFalling", &PlayerCtrl::isFalling)
        .field("isStuck", &PlayerCtrl::isStuck)
        .field("garbageCtrl", &PlayerCtrl::garbageCtrl)
        .field("superDog", &PlayerCtrl::superDog)
        .field("HealthBar", &PlayerCtrl::HealthBar)
        .field("MagickBar", &PlayerCtrl::MagickBar)
        .field("ui", &PlayerCtrl::ui)
        .field("firingOffNotice", &PlayerCtrl::firingOffNotice)
        .field("noticeSeconds", &PlayerCtrl::noticeSeconds)
        .field("leftPressed", &PlayerCtrl::leftPressed)
        .field("rightPressed", &PlayerCtrl::rightPressed)
        .operation("MoveHorizontal", &PlayerCtrl::MoveHorizontal)
        .operation("StopMoving", &PlayerCtrl::StopMoving)
        .operation("ShowFalling", &PlayerCtrl::ShowFalling)
        .operation("Jump", &PlayerCtrl::Jump)
        .operation("EnableDoubleJump", &PlayerCtrl::EnableDoubleJump)
        .operation("FireBullets", &PlayerCtrl::FireBullets)
        .operation("HideFiringOffNotice", &PlayerCtrl::HideFiringOffNotice)
        .operation("MobileMoveLeft", &PlayerCtrl::MobileMoveLeft)
        .operation("MobileMoveRight", &PlayerCtrl::MobileMoveRight)
        .operation("MobileStop", &PlayerCtrl::MobileStop)
        .operation("MobileFireBullets", &PlayerCtrl::MobileFireBullets)
        .operation("MobileJump", &PlayerCtrl::MobileJump)
        .operation("DealDamage", &PlayerCtrl::DealDamage)
        .operation("LooseMagick", &PlayerCtrl::LooseMagick)
        .operation("DealHealth", &PlayerCtrl::DealHealth)
        .operation("CheckMagick", &PlayerCtrl::CheckMagick)
        .operation("Die", &PlayerCtrl::Die)
        .operation("DestroyPlayer", &PlayerCtrl::DestroyPlayer)
        .operation("DisableCamera", &PlayerCtrl::DisableCamera);
}
