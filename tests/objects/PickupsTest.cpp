/*
 * Places pickups in the hero's test level, moves the hero or another body onto them, and checks
 * what is removed, switched on, played or drawn as a result. A test makes a pickup with place,
 * sets its fields through the returned reference, and steps a frame first where the component has
 * to prepare itself. heroTo and bodyTo then set a position directly and run three frames so that
 * the contact is noticed. Where the exact frame or time of the contact matters, a test moves the
 * hero itself and steps single frames until the pickup reacts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "objects/BlueKeyCtrl.h"
#include "objects/BooleanTracker.h"
#include "objects/CoinCtrl.h"
#include "objects/CoinsCollector.h"
#include "objects/KeyCtrl.h"
#include "objects/KeyFlight.h"
#include "objects/PowerUP.h"
#include "objects/Powerups.h"
#include "objects/PurpleKeyCtrl.h"
#include "objects/redKeyCtrl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiSystem.h"
#include "player/HeroLevel.h"

namespace {

float length(engine::Vec2 v) {
    return std::hypot(v.x, v.y);
}

/// The test level with pickups placed in it; the hero walks into them by being moved there.
class Pickups : public HeroLevel {
  protected:
    // One body collider, as the shipped heroes have.
    Pickups() { cat().requireComponent<engine::CircleCollider>().setEnabled(false); }

    /// An object at `at` with a trigger box and the component T, named `name`.
    template <class T>
    T& place(const std::string& name, engine::Vec3 at, const std::string& tag = "Untagged") {
        // The component goes on last, so the tag, the position and the trigger box are already
        // there when it is added. The returned reference lets the caller set fields before the
        // next frame runs.
        engine::GameObject& object = level.engine().createObject(name);
        object.setTag(tag);
        object.transform().setPosition(at);
        auto& box = object.addComponent<engine::BoxCollider>();
        box.setSize({0.5f, 0.5f});
        box.setTrigger(true);
        return object.addComponent<T>();
    }
    /// An inactive object, switched on by a key.
    engine::GameObject& hidden(const std::string& name) {
        engine::GameObject& object = level.engine().createObject(name);
        object.setActive(false);
        return object;
    }
    void heroTo(engine::Vec3 at) {
        cat().transform().setPosition(at);
        // A contact is noticed only while frames run, so a few must pass before the caller looks
        // at the outcome.
        level.frames(3);
    }
    /// A weightless body tagged `tag` moved to `at`.
    void bodyTo(const std::string& tag, engine::Vec3 at) {
        engine::GameObject& thing = level.engine().createObject(tag);
        thing.setTag(tag);
        thing.transform().setPosition(at);
        // Without gravity the body stays over the pickup during the frames below instead of
        // falling away from it.
        thing.addComponent<engine::PhysicsBody>().setGravityScale(0);
        thing.addComponent<engine::BoxCollider>().setSize({0.5f, 0.5f});
        level.frames(3);
    }
    // Looks up by name, so a pickup's removal shows only if no other object has the same name.
    bool exists(const std::string& name) { return level.engine().find(name) != nullptr; }
};

TEST_F(Pickups, AVanishCoinGoesOnlyWithTheHero) {
    place<CoinCtrl>("Coin", {6, 1, 0}, "Coin");
    bodyTo("Enemy", {6, 1, 0});
    // Both boxes are 0.5 high, so at 0.1 above the coin's centre the bullet still overlaps it
    // well.
    bodyTo("PlayerBullet", {6, 1.1f, 0});
    EXPECT_TRUE(exists("Coin"));
    heroTo({6, 1, 0});
    EXPECT_FALSE(exists("Coin"));
}

struct FlightCase {
    const char* name;
    // The share of the remaining way covered in each frame. From 6 towards 10, a speed of 0.5
    // gives 6 + 4 * 0.5 = 8 and then 8 + 2 * 0.5 = 9. A share above one stops at the counter and
    // doesn't overshoot.
    float speed;
    float inThePickupFrame;  // x, flying from 6 towards the counter at 10
    float aFrameLater;
};

class FlyingCoin : public Pickups, public testing::WithParamInterface<FlightCase> {};

TEST_P(FlyingCoin, ClosesOnTheCounterByItsShareEachFrame) {
    // The coin finds the counter by this name during its first frame, so the object must exist
    // before that frame runs.
    level.engine().createObject("img_Coin_Count").transform().setPosition({10, 5, 0});
    auto& coin = place<CoinCtrl>("Coin", {6, 1, 0}, "Coin");
    // A layer other than 0, so the check after the pickup shows that the coin has changed it.
    coin.gameObject().setLayer(11);
    coin.coinFX = CoinCtrl::CoinFX::Fly;
    coin.speed = GetParam().speed;
    level.frames(1);
    EXPECT_TRUE(level.logged("found"));

    // heroTo would run three frames and carry the coin past the positions to be checked. Frames
    // are stepped one at a time instead, with a limit of 60 so that a missed contact fails the
    // test and doesn't hang it.
    cat().transform().setPosition({6, 1, 0});
    for (int frame = 0; frame < 60 && !coin.startFlying; ++frame) level.frames(1);
    ASSERT_TRUE(coin.startFlying);
    EXPECT_EQ(coin.gameObject().layer(), 0);
    // The flight takes its first step in the same frame as the pickup: at speed 0.5 the coin is
    // already at 8 here, not still at 6.
    EXPECT_NEAR(coin.transform().position().x, GetParam().inThePickupFrame, 1e-4);
    level.frames(1);
    EXPECT_NEAR(coin.transform().position().x, GetParam().aFrameLater, 1e-4);
    EXPECT_TRUE(exists("Coin")) << "a flying coin never removes itself";
}

INSTANTIATE_TEST_SUITE_P(Speeds, FlyingCoin,
                         testing::Values(FlightCase{"Still", 0, 6, 6},
                                         FlightCase{"Half", 0.5f, 8, 9},
                                         FlightCase{"AtOnce", 1, 10, 10},
                                         FlightCase{"AboveOneAtOnce", 3, 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pickups, AFlyCoinWithoutACounterVanishesAsAVanishCoinDoes) {
    auto& coin = place<CoinCtrl>("Coin", {6, 1, 0}, "Coin");
    coin.coinFX = CoinCtrl::CoinFX::Fly;
    coin.speed = 0.5f;
    // The search for the counter fails in this frame, before the hero arrives, and the coin falls
    // back to vanishing. No error may be counted for it.
    level.frames(1);
    EXPECT_TRUE(level.logged("not found"));
    heroTo({6, 1, 0});
    EXPECT_FALSE(exists("Coin"));
    EXPECT_EQ(level.errors(), 0);
}

TEST_F(Pickups, TheCollectorTakesTheCoinsThatReachIt) {
    engine::GameObject& collector = level.engine().createObject("Collector");
    collector.transform().setPosition({10, 5, 0});
    // The coins made by place have only a collider, so the body in this meeting is the
    // collector's. Being weightless, it stays at its height.
    collector.addComponent<engine::PhysicsBody>().setGravityScale(0);
    collector.addComponent<engine::BoxCollider>().setTrigger(true);
    collector.addComponent<CoinsCollector>();
    // Both pickups are CoinCtrl objects 0.2 from the collector's centre, one above and one below,
    // so they reach it alike and the tag is left to tell them apart.
    place<CoinCtrl>("Coin", {10, 5.2f, 0}, "Coin");
    place<CoinCtrl>("Gem", {10, 4.8f, 0}, "Gem");
    level.frames(3);
    EXPECT_FALSE(exists("Coin"));
    EXPECT_TRUE(exists("Gem"));
}

struct KeyOrder {
    const char* name;
    int first, second;
    bool signAfterBoth;
};

class NumberedKeys : public Pickups, public testing::WithParamInterface<KeyOrder> {};

// Each key's picture flies to its own slot, which lights as it lands and stays lit; the other
// slots stay as they were.
TEST_P(NumberedKeys, FlyToTheirOwnSlotsAndShowTheSignPlatformOnceKeysZeroAndOneAreFound) {
    const int first = GetParam().first, second = GetParam().second;
    // A slot counts as lit when it shows the full picture belonging to that very key, so a wrong
    // key's picture doesn't pass.
    const auto lit = [this](int key) {
        return level.picture("Canvas/Key" + std::to_string(key)) == level.keysFull[key];
    };
    // The keys stand 3 units apart so that the first move takes only the first one.
    place<KeyCtrl>("First", {6, 1, 0}).keyNumber = first;
    place<KeyCtrl>("Second", {9, 1, 0}).keyNumber = second;
    heroTo({6, 1, 0});
    EXPECT_FALSE(exists("First"));
    // The find is recorded at the pickup itself, while the lit slot and the sparkle wait for the
    // picture to land.
    EXPECT_TRUE(level.progress().keyFound->at(first));
    EXPECT_EQ(level.copies("KeyFlight").size(), 1u) << "the key's picture is on its way";
    EXPECT_FALSE(lit(first)) << "not lit before the picture lands";
    EXPECT_TRUE(level.copies("sfx_bullet_pickup").empty());
    level.run(0.8f);
    // All three slots are looked at, so one that lights by mistake is caught as well.
    for (int key = 0; key < 3; ++key) EXPECT_EQ(lit(key), key == first) << key;
    EXPECT_TRUE(level.copies("KeyFlight").empty());
    ASSERT_EQ(level.copies("sfx_bullet_pickup").size(), 1u);
    EXPECT_EQ(level.copies("sfx_bullet_pickup")[0]->transform().position(),
              level.object("Canvas/Key" + std::to_string(first)).transform().position())
        << "the sparkle shows at the key's slot";
    EXPECT_FALSE(level.object("SignPlatform").activeSelf());
    heroTo({9, 1, 0});
    // The sign is checked before the second picture is given time to land, because it depends on
    // the keys found and not on the slots lit.
    EXPECT_EQ(level.object("SignPlatform").activeSelf(), GetParam().signAfterBoth);
    level.run(0.8f);
    for (int key = 0; key < 3; ++key) EXPECT_EQ(lit(key), key == first || key == second) << key;
}

INSTANTIATE_TEST_SUITE_P(Orders, NumberedKeys,
                         testing::Values(KeyOrder{"ZeroThenOne", 0, 1, true},
                                         KeyOrder{"OneThenZero", 1, 0, true},
                                         KeyOrder{"TwoThenOne", 2, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The picture leaves from where the key was drawn in the world, not from its slot, and is
// bound for the slot.
TEST_F(Pickups, AKeysPictureLeavesFromTheKeyAndIsBoundForItsSlot) {
    const engine::Vec3 keyAt{6, 1, 0};
    place<KeyCtrl>("Key", keyAt).keyNumber = 1;
    heroTo(keyAt);
    ASSERT_EQ(level.copies("KeyFlight").size(), 1u);
    const engine::GameObject& picture = *level.copies("KeyFlight")[0];
    const auto& ui = *level.engine().system<engine::UiSystem>();
    const engine::GameObject& canvas = level.object("Canvas");
    // The key's place in the world and the slot's position are both turned into offsets on the
    // same canvas; only then can they be subtracted and compared with the picture's anchored
    // position.
    const auto fromKey = ui.canvasOffsetTo(canvas, keyAt);
    const auto toSlot =
        ui.canvasOffsetTo(canvas, level.object("Canvas/Key1").transform().position());
    // Either offset may be empty, so the test has to stop here before they are dereferenced.
    ASSERT_TRUE(fromKey && toSlot);
    const engine::Vec2 way = *toSlot - *fromKey;
    // The last check measures against a tenth of this way, which would say little if key and slot
    // nearly coincided.
    ASSERT_GT(length(way), 1) << "the key lies away from its slot on screen";
    EXPECT_EQ(picture.requireComponent<KeyFlight>().target, *toSlot);
    const engine::Vec2 at = picture.requireComponent<engine::UiElement>().anchoredPosition();
    // heroTo has run a few frames, so the picture may have moved a little. Leaving from the slot
    // would put it a whole way off, ten times the limit.
    EXPECT_LT(length(at - *fromKey), length(way) / 10) << "a few frames out";
}

TEST_F(Pickups, AKeyNumberOutsideTheSlotsEndsThePickupAndTheKeyStays) {
    // The slots are numbered 0 to 2, so 3 is the first number past the end.
    place<KeyCtrl>("Key", {6, 1, 0}).keyNumber = 3;
    heroTo({6, 1, 0});
    EXPECT_TRUE(exists("Key"));
    EXPECT_GE(level.errors(), 1);
}

TEST_F(Pickups, ThePurpleKeyAloneOpensItsDoor) {
    engine::GameObject& door = hidden("Door");
    engine::GameObject& shown = hidden("PurpleShown");
    auto& tracker = level.engine().createObject("Tracker").addComponent<BooleanTracker>();
    auto& key = place<PurpleKeyCtrl>("Purple", {6, 1, 0});
    key.purplekey = shown;
    key.ActivateDoor = door;
    key.Booltrack = tracker;
    // Set to true beforehand, so the check after one frame shows that the component clears it by
    // itself.
    key.purpleKeyOn = true;
    level.frames(1);
    EXPECT_FALSE(key.purpleKeyOn);
    heroTo({6, 1, 0});
    EXPECT_TRUE(door.activeSelf());
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_TRUE(tracker.pkey);
    // Fails if either of the other two flags has been raised along with the purple one.
    EXPECT_FALSE(tracker.bKey || tracker.rKey);
    EXPECT_TRUE(exists("Purple")) << "the purple key stays";
}

TEST_F(Pickups, TheRedKeyStaysAndTheBlueKeyGoesAFifthOfASecondLater) {
    engine::GameObject& door = hidden("Door");
    auto& red = place<redKeyCtrl>("Red", {6, 1, 0});
    red.redkey = hidden("RedShown");
    red.ActivateDoor = door;
    auto& blue = place<BlueKeyCtrl>("Blue", {9, 1, 0});
    blue.Bluekey = hidden("BlueShown");
    blue.ActivateDoor = door;
    heroTo({6, 1, 0});
    EXPECT_TRUE(door.activeSelf());
    EXPECT_TRUE(level.object("RedShown").activeSelf());
    // Both keys open the same door, so it is shut again to let the blue key's own effect show.
    door.setActive(false);
    heroTo({9, 1, 0});
    EXPECT_TRUE(door.activeSelf());
    EXPECT_TRUE(level.object("BlueShown").activeSelf());
    // The three frames of heroTo are shorter than the fifth of a second, so the blue key is still
    // there; the run below takes it past that time.
    EXPECT_TRUE(exists("Blue"));
    level.run(0.2f);
    EXPECT_FALSE(exists("Blue"));
    EXPECT_TRUE(exists("Red"));
}

TEST_F(Pickups, APowerUpEnteredTwicePlaysTwiceAndGoesFromTheFirstEntry) {
    engine::GameObject& pickup = level.engine().createObject("PowerUp");
    pickup.transform().setPosition({6, 1, 0});
    auto& animator = pickup.addComponent<engine::Animator>();
    // The trigger is an object apart from the one with the animator, and it is the trigger, Pick,
    // whose removal is checked.
    auto& power = place<PowerUP>("Pick", {6, 1, 0});
    power.anim = animator;
    power.audio = level.audio().clip("powerUp");
    power.music8 = level.object("Audio/music8").requireComponent<engine::AudioSource>();
    power.volume = 0.4f;
    level.frames(1);
    // The first frame switches the animator off, so finding it on later can only come from the
    // hero's entry.
    EXPECT_FALSE(animator.enabled());

    heroTo({6, 1, 0});
    EXPECT_TRUE(animator.enabled());
    EXPECT_TRUE(level.logged("lets start pointing"));
    // Stepping aside ends the contact, which makes the return to 6 a second entry.
    heroTo({8, 1, 0});
    level.run(0.3f);
    heroTo({6, 1, 0});
    EXPECT_EQ(level.audio().timesPlayed("powerUp"), 2);
    EXPECT_EQ(level.audio().timesPlayed("music8"), 2);
    EXPECT_FLOAT_EQ(level.audio().record().back().volume, 0.4f) << "its own volume";
    // Only about 0.4 s will have passed since the second entry when the pickup has to be gone, so
    // a second entry that restarted the wait would fail the last check.
    level.run(0.25f);
    EXPECT_TRUE(exists("Pick"));
    level.run(0.15f);  // 0.8 s after the first entry
    EXPECT_FALSE(exists("Pick"));
}

// The second power-up's pickup: its sound at full volume where it stands, gone 0.9 s later.
TEST_F(Pickups, TheSecondPowerUpsPickupSoundsAtFullVolumeAndGoesAfter0point9Seconds) {
    auto& animator = level.engine().createObject("PowerUp2").addComponent<engine::Animator>();
    auto& power = place<Powerups>("Pick", {6, 1, 0});
    power.anim = animator;
    power.audio = level.audio().clip("powerUp");
    level.frames(1);
    EXPECT_FALSE(animator.enabled());
    // Moved without heroTo, so that the loop can stop on the very frame in which the sound plays;
    // the time read there is the start of the 0.9 s.
    cat().transform().setPosition({6, 1, 0});
    while (level.audio().timesPlayed("powerUp") == 0) level.frames(1);
    const double entry = level.engine().time().time;
    EXPECT_TRUE(animator.enabled());
    const engine::PlayedSound& sound = level.audio().record().back();
    EXPECT_EQ(sound.clip, "powerUp");
    EXPECT_FLOAT_EQ(sound.volume, 1);
    EXPECT_EQ(sound.position, (engine::Vec3{6, 1, 0}));
    while (level.engine().time().time < entry + 0.85) level.frames(1);
    // The removal is bracketed: the pickup is still there 0.05 s before it is due and gone 0.05 s
    // after.
    EXPECT_TRUE(exists("Pick"));
    while (level.engine().time().time < entry + 0.95) level.frames(1);
    EXPECT_FALSE(exists("Pick"));
}

}  // namespace
