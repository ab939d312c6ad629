/*
 * Puts tagged boxes in the way of the test level's hero and checks what each meeting does to its
 * health, flags and parent, and to the level's counts, sounds, effects and kill zone. HeroMeets
 * supplies the step they share: meet() places a box and runs frames until physics has reported it.
 * HeroWithFeet adds triggers below and above the body for landings, platforms and crates. Flags
 * such as SFXOn and canFire must be set before meet(), because the hero's handlers have already
 * run when it returns. Tables of cases drive the tests on harm, landing and refused firing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/ui/Slider.h"
#include "player/FeetCtrl.h"
#include "player/HeadCtrl.h"
#include "player/HeroLevel.h"
#include "player/PlayerStuck.h"

namespace {

// Decides which hooks the hero gets: a solid box is reported as a contact, a trigger as enter,
// stay and exit. The same tag can act differently in the two.
enum class Meets { Solid, Trigger };

/// The hero of the test level meeting things by their tag, with a kill zone to switch off.
class HeroMeets : public HeroLevel {
  protected:
    // Runs after HeroLevel has loaded the level and played its first frame, so the hero is already
    // started.
    HeroMeets() {
        // One body collider, as the shipped heroes have: each pair of colliders meets once.
        cat().requireComponent<engine::CircleCollider>().setEnabled(false);
        // A bare object that starts active; the tests read its active flag to see whether the hero
        // switched it off.
        killZone = &level.engine().createObject("KillZone");
        hero().garbageCtrl = killZone;
    }

    /// A box around the hero, solid or a trigger, tagged `tag`; the physics step after the
    /// next frame reports the meeting.
    engine::GameObject& meet(const std::string& tag, Meets kind, engine::Vec3 at = {2, 1, 0}) {
        // Named after its tag, so that tests can look for it with find() or copies() under the
        // same word.
        engine::GameObject& thing = level.engine().createObject(tag);
        thing.setTag(tag);
        // Placed before it gets its collider, so its shape never lies at the origin. The default
        // place is the hero's own, which makes the two overlap from the first step.
        thing.transform().setPosition(at);
        auto& box = thing.addComponent<engine::BoxCollider>();
        box.setSize({0.6f, 0.6f});
        box.setTrigger(kind == Meets::Trigger);
        level.frames(3);
        // Use the result only for things the hero leaves in place. A pickup that was taken is
        // already destroyed here, so those tests ask for copies() by name.
        return thing;
    }
    // Reads a slider below the canvas. The health bar holds a fraction of the full pool of 20, so
    // 25 reads as 1.25.
    float bar(const char* name) {
        return level.object(std::string("Canvas/") + name)
            .requireComponent<engine::Slider>()
            .value();
    }

    // Belongs to the engine; the fixture only points at it.
    engine::GameObject* killZone = nullptr;
};

struct HarmCase {
    const char* name;
    const char* tag;
    Meets kind;
    // Out of a full 20; a case that leaves 20 expects no harm.
    float healthLeft;
    // Set by the solid harmful meetings and left alone by the trigger ones.
    bool hurtFlag;
    bool killZoneOff;
};

class HeroHarmedBy : public HeroMeets, public testing::WithParamInterface<HarmCase> {};

TEST_P(HeroHarmedBy, TakesTheDamageOfTheTag) {
    const HarmCase& c = GetParam();
    meet(c.tag, c.kind);
    // The amounts are small whole numbers, which float holds exactly, so plain equality is enough.
    EXPECT_EQ(hero().CurrentHealth(), c.healthLeft);
    EXPECT_EQ(hero().isHurt, c.hurtFlag);
    EXPECT_EQ(killZone->activeSelf(), !c.killZoneOff);
    // The cue sounds on any damage, also with 15 health left. It must sound exactly once although
    // the box stays on the hero for several frames.
    EXPECT_EQ(level.audio().timesPlayed("playerDied"), c.healthLeft < 20 ? 1 : 0);
}

// An enemy, lava rock or boss bullet costs 5, spikes cost 7 and switch off the kill zone. Boss
// bullets harm only as solids and spikes only as triggers. Tags are matched by case, so "enemy"
// does nothing.
INSTANTIATE_TEST_SUITE_P(
    Tags, HeroHarmedBy,
    testing::Values(
        HarmCase{"EnemyContact", "Enemy", Meets::Solid, 15, true, false},
        HarmCase{"LavaRockContact", "LavaRock", Meets::Solid, 15, true, false},
        HarmCase{"BossBulletContact", "BossBullet", Meets::Solid, 15, true, false},
        HarmCase{"EnemyTriggerOnceNoShake", "Enemy", Meets::Trigger, 15, false, false},
        HarmCase{"LavaRockTrigger", "LavaRock", Meets::Trigger, 15, false, false},
        HarmCase{"SpikesTrigger", "Spikes", Meets::Trigger, 13, false, true},
        HarmCase{"BossBulletTriggerIsHarmless", "BossBullet", Meets::Trigger, 20, false, false},
        HarmCase{"SpikesContactIsHarmless", "Spikes", Meets::Solid, 20, false, false},
        HarmCase{"LowerCaseEnemyIsHarmless", "enemy", Meets::Trigger, 20, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

using HeroPicksUp = HeroMeets;

// The level starts with 5 coins and a score of 120, so one coin adds 1 and 10. The coin is not
// removed by the hero, which keeps the returned reference usable for the last check.
TEST_F(HeroPicksUp, ACoinCountsAndScoresButIsLeftToRemoveItself) {
    hero().SFXOn = true;
    engine::GameObject& coin = meet("Coin", Meets::Trigger);
    EXPECT_EQ(level.progress().coinCount, 6);
    EXPECT_EQ(level.progress().score, 130);
    EXPECT_EQ(level.copies("sfx_coin_pickup").size(), 1u);
    EXPECT_EQ(level.audio().timesPlayed("coinPickup"), 1);
    EXPECT_FALSE(coin.isDestroyPending());
}

// Here SFXOn gates more than sound: the count and the score stay as they were too.
TEST_F(HeroPicksUp, WithoutSFXOnACoinIsNeitherCountedNorScored) {
    hero().SFXOn = false;
    meet("Coin", Meets::Trigger);
    EXPECT_EQ(level.progress().coinCount, 5);
    EXPECT_EQ(level.progress().score, 120);
    EXPECT_EQ(level.audio().timesPlayed("coinPickup"), 0);
}

// Met as a solid, unlike the small coin, worth 50 points instead of 10, and removed by the hero.
TEST_F(HeroPicksUp, ABigCoinIsCountedScoredAndTaken) {
    meet("BigCoin", Meets::Solid);
    EXPECT_EQ(level.progress().coinCount, 6);
    EXPECT_EQ(level.progress().score, 170);
    EXPECT_EQ(level.copies("sfx_bullet_pickup").size(), 1u);
    EXPECT_EQ(level.audio().timesPlayed("coinPickup"), 1);
    EXPECT_TRUE(level.copies("BigCoin").empty()) << "taken";
}

TEST_F(HeroPicksUp, TheBulletPowerUpRefillsThePoolAndAllowsFiringWithoutMovingTheBars) {
    hero().SFXOn = true;
    hero().canFire = false;
    // Spends some of the pool first, since on a full one a refill could not be told from no
    // change.
    hero().DealDamage(8);
    hero().LooseMagick(2);
    // Read after the losses and before the pickup: the pool goes back to 20 while both bars must
    // keep these values.
    const float health = bar("HealthBar"), magic = bar("MagickBar");
    meet("Powerup_Bullet", Meets::Trigger);
    EXPECT_TRUE(hero().canFire);
    EXPECT_EQ(hero().CurrentHealth(), 20);
    EXPECT_EQ(bar("HealthBar"), health);
    EXPECT_EQ(bar("MagickBar"), magic);
    EXPECT_EQ(level.audio().timesPlayed("powerUp"), 1);
    EXPECT_EQ(level.copies("Powerup_Bullet").size(), 0u) << "taken";
    EXPECT_EQ(level.copies("sfx_bullet_pickup").size(), 1u);
}

// With SFXOn off it still plays its cue and disappears, and firing stays off, unlike with the
// first power-up.
TEST_F(HeroPicksUp, TheSecondPowerUpOnlySoundsAndGoes) {
    hero().canFire = false;
    hero().SFXOn = false;
    meet("Powerup_Bullet2", Meets::Trigger);
    EXPECT_FALSE(hero().canFire);
    EXPECT_EQ(hero().CurrentHealth(), 20);
    EXPECT_EQ(level.copies("Powerup_Bullet2").size(), 0u);
    EXPECT_EQ(level.copies("sfx_bullet_pickup").size(), 0u) << "no sparkle without SFXOn";
    EXPECT_EQ(level.audio().timesPlayed("music8"), 1);
}

// The heal of 5 is not capped at 20, and the bar follows past its full mark: 25 / 20 = 1.25.
TEST_F(HeroPicksUp, FoodAtAFullPoolHealsAboveFull) {
    meet("Food", Meets::Trigger);
    EXPECT_EQ(hero().CurrentHealth(), 25);
    EXPECT_FLOAT_EQ(bar("HealthBar"), 25.0f / 20);
    EXPECT_EQ(level.copies("Food").size(), 0u);
}

// Taken outside a frame (a contact handler run by hand) a pickup is gone at once: its sparkle
// still comes where it lay.
TEST_F(HeroPicksUp, APickupSparklesWhereItLayEvenWhenItGoesAtOnce) {
    hero().SFXOn = true;
    // Effects from earlier rounds stay in the level, so each round compares with the count taken
    // before it.
    for (const char* tag : {"Food", "Powerup_Bullet", "Powerup_Bullet2"}) {
        engine::GameObject& thing = level.engine().createObject(tag);
        thing.setTag(tag);
        // Away from the hero at (2, 1), so an effect placed at the hero instead of the pickup
        // would be noticed.
        thing.transform().setPosition({5, 3, 0});
        auto& box = thing.addComponent<engine::BoxCollider>();
        box.setTrigger(true);
        const std::size_t before = level.copies("sfx_bullet_pickup").size();
        // Called by hand and outside a frame, so the object is destroyed during the call. Neither
        // `thing` nor `box` may be used after this.
        hero().onTriggerEnter(box);
        EXPECT_EQ(level.engine().find(tag), nullptr) << tag;
        const auto sparkles = level.copies("sfx_bullet_pickup");
        ASSERT_EQ(sparkles.size(), before + 1) << tag;
        EXPECT_EQ(sparkles.back()->transform().position(), (engine::Vec3{5, 3, 0})) << tag;
    }
}

// Food sounds its cue first and heals after: a heal that fails (no health bar) leaves the cue
// played and the food in place.
TEST_F(HeroPicksUp, FoodSoundsItsCueBeforeItHeals) {
    // Without its bar the heal fails partway through the handler, so what comes after the heal is
    // never reached.
    hero().HealthBar = nullptr;
    meet("Food", Meets::Trigger);
    EXPECT_EQ(level.audio().timesPlayed("powerUp"), 1);
    EXPECT_EQ(level.errors(), 1);
    EXPECT_EQ(level.copies("Food").size(), 1u) << "removed only after the heal";
}

// Water costs no health and leaves the hero's control enabled; only the splash and the kill zone
// show that it was met.
TEST_F(HeroPicksUp, WaterSplashesAndSwitchesOffTheKillZoneButDoesNotKill) {
    meet("Water", Meets::Trigger);
    EXPECT_EQ(level.copies("sfx_splash").size(), 1u);
    EXPECT_EQ(level.audio().timesPlayed("waterSplash"), 1);
    EXPECT_FALSE(killZone->activeSelf());
    EXPECT_TRUE(hero().enabled());
    EXPECT_EQ(hero().CurrentHealth(), 20);
}

TEST_F(HeroPicksUp, TheBossKeyShowsTheLeverAndIsTaken) {
    meet("BossKey", Meets::Trigger);
    EXPECT_TRUE(level.object("Lever").activeSelf());
    EXPECT_TRUE(level.copies("BossKey").empty()) << "no key left lying where it was taken";
}

TEST_F(HeroPicksUp, ADoorSwitchesOffTheKillZoneAndTakesTheHero) {
    meet("Door", Meets::Trigger);
    EXPECT_FALSE(killZone->activeSelf());
    // Looked up by tag and not through cat(), whose stored pointer would not notice that the hero
    // is gone.
    EXPECT_EQ(level.engine().findWithTag("Player"), nullptr);
    EXPECT_EQ(level.errors(), 0);
}

// Two near misses, one with an extra letter and one in lower case: a tag has to match as a whole
// and by case.
TEST_F(HeroPicksUp, ATagOutsideTheTablesDoesNothing) {
    meet("Coins", Meets::Trigger);
    meet("water", Meets::Trigger);
    EXPECT_EQ(level.progress().coinCount, 5);
    EXPECT_TRUE(killZone->activeSelf());
    EXPECT_EQ(level.errors(), 0);
}

/// The hero with its feet (a trigger under it, FeetCtrl) and its head (a trigger over it,
/// HeadCtrl), as the shipped heroes carry them.
class HeroWithFeet : public HeroMeets {
  protected:
    HeroWithFeet() {
        engine::GameObject& feet = level.object("Cat/Feet");
        feet.setTag("PlayerFeet");
        trigger(feet, {0.6f, 0.2f});
        // The feet are a separate object, so they are told which hero they act for.
        feet.addComponent<FeetCtrl>().player = cat();
        engine::GameObject& head = level.engine().createObject("Head");
        head.transform().setParent(&cat().transform(), false);
        // Relative to the hero, so the head trigger moves along with it.
        head.transform().setLocalPosition({0, 0.55f, 0});
        trigger(head, {0.6f, 0.2f});
        head.addComponent<HeadCtrl>();
        // One frame lets the new components start before a test puts anything in their way.
        level.frames(1);
    }
    static void trigger(engine::GameObject& object, engine::Vec2 size) {
        auto& box = object.addComponent<engine::BoxCollider>();
        box.setSize(size);
        box.setTrigger(true);
    }
    /// A solid block tagged `tag` whose top reaches into the feet's trigger, just below the
    /// hero's body.
    engine::GameObject& slab(const std::string& tag, float x = 2) {
        // The block is 0.6 high and centred at 0.15, so its top is at 0.45: under the hero's
        // bottom at 0.5, yet inside the feet's trigger.
        return meet(tag, Meets::Solid, {x, 0.15f, 0});
    }
};

struct LandingCase {
    const char* name;
    const char* tag;
    bool sfxOn;
    bool jumpEnds;
};

class HeroLands : public HeroWithFeet, public testing::WithParamInterface<LandingCase> {};

TEST_P(HeroLands, OnGroundOrAPlatformOnlyWithSFXOn) {
    hero().SFXOn = GetParam().sfxOn;
    // Set by hand; the hero is weightless and hovers in place, so only the feet's meeting can
    // clear the flag.
    hero().isJumping = true;
    slab(GetParam().tag);
    EXPECT_EQ(hero().isJumping, !GetParam().jumpEnds);
}

// Without SFXOn a landing on either surface does not end the jump, and an untagged block does not
// end it even with SFXOn.
INSTANTIATE_TEST_SUITE_P(Surfaces, HeroLands,
                         testing::Values(LandingCase{"Ground", "Ground", true, true},
                                         LandingCase{"Platform", "Platform", true, true},
                                         LandingCase{"GroundNoSFX", "Ground", false, false},
                                         LandingCase{"PlatformNoSFX", "Platform", false, false},
                                         LandingCase{"Untagged", "Untagged", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

using HeroRides = HeroWithFeet;

TEST_F(HeroRides, APlatformCarriesTheHeroWhereverItGoesAndLetsItGoInPlace) {
    engine::GameObject& platform = slab("Platform");
    // Riding is done by parenting: the platform becomes the hero's parent, so moving it moves the
    // hero.
    ASSERT_EQ(cat().parent(), &platform);
    EXPECT_EQ(cat().transform().position(), (engine::Vec3{2, 1, 0})) << "boards where it is";
    // Moves the platform by 3 in x; the hero has to go from 2 to 5 with it.
    platform.transform().setPosition({5, 0.15f, 0});
    level.frames(3);
    EXPECT_NEAR(cat().transform().position().x, 5, 1e-3);

    // Disabling a collider ends its pairs at once, so the parent can be checked without running
    // another frame.
    platform.requireComponent<engine::BoxCollider>().setEnabled(false);  // the feet leave it
    EXPECT_EQ(cat().parent(), nullptr);
    EXPECT_NEAR(cat().transform().position().x, 5, 1e-3) << "left where it was";
    EXPECT_NEAR(cat().transform().position().y, 1, 1e-3);
}

TEST_F(HeroRides, LeavingOnePlatformLetsGoEvenWhileOnAnother) {
    // The blocks span x 1.4 to 2.0 and 2.0 to 2.6, so the feet, 0.6 wide around 2, reach both. The
    // one met last becomes the parent.
    engine::GameObject& first = slab("Platform", 1.7f);
    engine::GameObject& second = slab("Platform", 2.3f);
    ASSERT_EQ(cat().parent(), &second);
    // The hero is riding the second platform, yet leaving the first one clears the parent: the
    // leave is not matched against the current parent.
    first.requireComponent<engine::BoxCollider>().setEnabled(false);
    EXPECT_EQ(cat().parent(), nullptr);
}

TEST_F(HeroRides, APlatformRemovedUnderTheHeroLeavesTheHeroInPlay) {
    engine::GameObject& platform = slab("Platform");
    // Destroying an object takes its children with it, so the hero has to be let go before the
    // platform is removed.
    level.engine().destroy(platform);
    level.frames(2);
    ASSERT_EQ(level.engine().findWithTag("Player"), &cat());
    EXPECT_EQ(cat().parent(), nullptr);
    EXPECT_TRUE(hero().isActiveAndEnabled());
}

TEST_F(HeroWithFeet, TheHeadBreaksACrateFromBelowAndStopsTheHero) {
    // Both components are non-zero, so the final check shows that the sideways speed is stopped as
    // well as the rise.
    body().setVelocity({3, 4});
    engine::GameObject& crate = level.engine().createObject("Crate");
    crate.transform().setPosition({2.2f, 2.1f, 0});
    engine::GameObject& underside = level.engine().createObject("Underside");
    underside.setTag("Breakable");
    underside.transform().setParent(&crate.transform());
    // Set after parenting and in world space: the underside lies at (2, 1.6) in the head's reach,
    // while its crate's centre is at (2.2, 2.1). The two places differ so that the position of the
    // sound tells which one was used.
    underside.transform().setPosition({2, 1.6f, 0});
    trigger(underside, {0.8f, 0.2f});
    level.frames(3);
    // The tagged part is only a child; breaking it must remove the whole crate.
    EXPECT_EQ(level.engine().find("Crate"), nullptr);
    EXPECT_EQ(level.copies("sfx_fragmenet_1").size(), 2u);
    EXPECT_EQ(level.copies("sfx_fragmenet_2").size(), 2u);
    EXPECT_EQ(body().velocity(), (engine::Vec2{0, 0}));
    const auto& played = level.audio().record();
    const auto crash = std::find_if(played.begin(), played.end(),
                                    [](const auto& sound) { return sound.clip == "breakCrates"; });
    // Stops the test here when no crash was played, because the next line reads through the
    // iterator.
    ASSERT_NE(crash, played.end());
    EXPECT_EQ(crash->position, (engine::Vec3{2.2f, 2.1f, 0})) << "the fragments fly at the crate";
}

// The tagged box has no parent to break, so the handler fails with one error before any fragments
// appear.
TEST_F(HeroWithFeet, ABreakableWithoutACrateAboveItEndsTheStepWithAnError) {
    meet("Breakable", Meets::Trigger, {2, 1.6f, 0});
    EXPECT_EQ(level.errors(), 1);
    EXPECT_TRUE(level.copies("sfx_fragmenet_1").empty());
}

TEST_F(HeroMeets, AHoldingVolumeFollowsItsLastEvent) {
    engine::GameObject& volume = meet("Untagged", Meets::Trigger);
    // Added when the hero is already inside, so the enter has passed and it is a stay that sets
    // the flag.
    volume.addComponent<PlayerStuck>().player = cat();
    level.frames(2);
    EXPECT_TRUE(hero().isStuck) << "the hero stays inside";

    engine::GameObject& stone = level.engine().createObject("Stone");
    stone.transform().setPosition({2.2f, 1, 0});
    // The volume has no body, so the stone brings one for the two to meet; without gravity it
    // stays where it was put.
    stone.addComponent<engine::PhysicsBody>().setGravityScale(0);
    stone.addComponent<engine::BoxCollider>().setTrigger(true);
    level.frames(3);
    // The flag records the last event and does not count who is inside, so the stone's exit clears
    // it although the hero has not moved.
    stone.requireComponent<engine::BoxCollider>().setEnabled(false);  // leaves at once
    EXPECT_FALSE(hero().isStuck) << "one leaving clears it";
    level.frames(2);
    EXPECT_TRUE(hero().isStuck) << "until the hero's next stay";

    // Once the hero is out there are no more stays to set the flag again, so the exit has the last
    // word.
    cat().transform().setPosition({8, 1, 0});
    level.frames(3);
    EXPECT_FALSE(hero().isStuck);
}

/// Why firing is refused decides what the HUD says: only a pool that firing spent is "no magic
/// left"; a level with firing off says so for a while, its pool full.
struct Refusal {
    const char* name;
    int touchShots;     ///< touch-button shots before the refused one (2 each)
    bool magicPowerUp;  ///< a magic power-up taken after them
    bool noMagic, firingOff, fires;
};

class HeroRefusedFiring : public HeroMeets, public testing::WithParamInterface<Refusal> {};

TEST_P(HeroRefusedFiring, TheNoticeTellsWhy) {
    const Refusal& refusal = GetParam();
    hero().canFire = false;  // as a level with firing off sets it
    for (int shot = 0; shot < refusal.touchShots; ++shot) hero().MobileFireBullets();
    // The touch shots may have raised this notice already; hiding it makes sure that what shows
    // later comes from the press of X.
    level.object("Canvas/FiringOff").setActive(false);
    if (refusal.magicPowerUp) meet("Powerup_Bullet", Meets::Trigger);
    tap(engine::Key::X);
    EXPECT_EQ(level.object("Canvas/NoMagick").activeSelf(), refusal.noMagic);
    EXPECT_EQ(level.object("Canvas/FiringOff").activeSelf(), refusal.firingOff);
    // The touch shots count here too: a bullet left by one of them would break the expected 0.
    EXPECT_EQ(level.copies("bullet_right").size(), refusal.fires ? 1u : 0u);
    // After 3 s the notice about firing being off has to be gone by itself, while the one about
    // spent magic remains.
    level.run(3);
    EXPECT_FALSE(level.object("Canvas/FiringOff").activeSelf()) << "the notice goes";
    EXPECT_EQ(level.object("Canvas/NoMagick").activeSelf(), refusal.noMagic) << "it stays";
}

// Each touch shot costs 2 of the 20: three leave 14, so the reason is still that firing is off,
// and ten leave nothing. The power-up then refills the pool and turns firing on, so the press of X
// fires one bullet.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroRefusedFiring,
    testing::Values(Refusal{"FiringOffWithAFullPool", 0, false, false, true, false},
                    Refusal{"FiringOffAndSomeMagicUsed", 3, false, false, true, false},
                    Refusal{"MagicSpentByFiring", 10, false, true, false, false},
                    Refusal{"MagicPowerUpAfterSpending", 10, true, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
