/*
 * Puts a boss of chosen health, firing delay and phases into a small physics level and checks its
 * shots, hit flashes, death, hops, phases, wake zone and key. A test calls boss() first, which
 * writes the bullet templates, places the boss and wires its health bar; `object` is empty until
 * then. shoot() then sends hero bullets at it, and the test steps the level until a colour, a
 * count or a log line changes. Moments are measured in game time, with a frame or two of slack.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "enemies/BossOneAI.h"
#include "enemies/EnemyLevel.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Slider.h"

namespace {

const engine::Color red{1, 0, 0, 1};
const engine::Color white{1, 1, 1, 1};
// The unit of the timing tolerances: 1.5 frames are 0.025 s.
constexpr float frame = 1.0f / 60.0f;

/// A weightless boss at (15, 10), 2 × 2, that spits "Spit" from 1.5 units to its left, wired to
/// the level's boss health bar (placed at 7 of 7), and hero bullets to throw at it.
class Boss : public testing::Test {
  protected:
    // May be called again in one test once the earlier boss is destroyed; `object` then refers to
    // the new one. The default mark of 0 keeps the boss from hopping, as it hops only with its
    // health below the mark.
    BossOneAI& boss(int health, float delayBeforeFiring = 3, int startJumpingAt = 0,
                    const nlohmann::json& phases = nlohmann::json::array()) {
        // The boss names its bullets by template, so the templates are written before it is
        // placed. Both share the same components and differ only in name, which is how the phase
        // tests tell the throws apart.
        for (const char* name : {"Spit", "Shard"})
            enemies.level.test().writeAsset(
                std::string("templates/") + name + ".json",
                nlohmann::json{
                    {"name", name}, {"tag", "BossBullet"}, {"components", spitComponents}}
                    .dump());
        nlohmann::json fields{{"jumpSpeed", 500},     {"startJumpingAt", startJumpingAt},
                              {"jumpDelay", 1},       {"health", health},
                              {"bossBullet", "Spit"}, {"delayBeforeFiring", delayBeforeFiring},
                              {"phases", phases}};
        // With the boss at (15, 10), BulletSpawnPos is at (13.5, 10) and HighSpawn at (9, 15), the
        // places the tests expect throws to start from.
        object = enemies.place({{"name", "Boss"},
                                {"tag", "LevelOneBoss"},
                                {"components",
                                 {{{"class", "SpriteRenderer"}},
                                  {{"class", "Animator"}, {"fields", {{"controller", looks}}}},
                                  {{"class", "PhysicsBody"},
                                   {"fields", {{"gravityScale", 0}, {"fixedRotation", true}}}},
                                  {{"class", "BoxCollider"}, {"fields", {{"size", {2, 2}}}}},
                                  {{"class", "BossOneAI"}, {"fields", fields}}}},
                                {"children",
                                 {{{"name", "BulletSpawnPos"}, {"position", {-1.5, 0, 0}}},
                                  {{"name", "HighSpawn"}, {"position", {-6, 5, 0}}}}}},
                               {15, 10, 0});
        // The 7 is unlike any health the tests give a boss, so a bar still at 7 has not been
        // written to: a boss of 3 sets it to 2 on the first hit.
        healthBar().setRange(0, 7);
        healthBar().setValue(7);
        auto& ai = object->requireComponent<BossOneAI>();
        ai.bossHealth = healthBar();
        return ai;
    }
    engine::Slider& healthBar() {
        return enemies.level.object("Canvas/BossHealth").requireComponent<engine::Slider>();
    }
    /// `count` hero bullets that reach the boss in the same physics step, about 0.15 s later.
    void shoot(int count = 1) {
        // The boss at its first place has its left edge at x = 14, so the bullets start clear of
        // it. They share one starting point, which is why they arrive together.
        for (int i = 0; i < count; ++i)
            enemies.level.engine().instantiate(
                enemies.level.engine().templates().get("bullet_right"), {12.5f, 10, 0});
    }
    engine::Color colour() { return object->requireComponent<engine::SpriteRenderer>().color(); }
    // Counts the spits that exist now, not those ever fired, so one that vanishes lowers the
    // number.
    std::size_t shots() { return enemies.level.copies("Spit").size(); }
    /// The game-time moments of the next `count` shots, from now.
    std::vector<float> shotTimes(int count) {
        std::vector<float> times;
        float now = 0;
        for (int i = 0; i < count; ++i) {
            const std::size_t before = shots();
            // secondsUntil gives the length of this one wait, so the sum is the time since the
            // call: waits of 2, 3 and 3 s give 2, 5 and 8.
            now += enemies.secondsUntil([&] { return shots() > before; });
            times.push_back(now);
        }
        return times;
    }

    EnemyLevel enemies;
    // Turns false when the boss is destroyed, which is how the tests see its death.
    engine::Ref<engine::GameObject> object;

  private:
    // Speedz of -4 sends the shot left at 4 units a second, and without gravity it stays level.
    const nlohmann::json spitComponents = nlohmann::json::parse(R"([
        {"class": "PhysicsBody", "fields": {"gravityScale": 0}},
        {"class": "CircleCollider", "fields": {"radius": 0.2}},
        {"class": "EnemyBullet", "fields": {"Speedz": -4}}])");
    /// Three looks a phased boss may take.
    const nlohmann::json looks = nlohmann::json::parse(R"({"states": [
        {"name": "calm"},
        {"name": "angry"},
        {"name": "fury"}]})");
};

// A firing delay and the window its first shot must fall in. The window lies between one second
// and the delay, whichever is shorter coming first: 1 to 3 s for a delay of 3, 0.5 to 1 s for 0.5.
struct FiringCase {
    float delayBeforeFiring;
    float firstEarliest, firstLatest;
};

class FirstShot : public Boss, public testing::WithParamInterface<FiringCase> {};

TEST_P(FirstShot, ComesWithinItsWindowAndTheNextOnesExactlyADelayApart) {
    const FiringCase c = GetParam();
    // The first shot's moment varies with the random numbers, so several seeds are tried, each set
    // before its boss is placed.
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        enemies.level.engine().random().setSeed(seed);
        boss(5, c.delayBeforeFiring);
        const std::vector<float> at = shotTimes(3);
        EXPECT_GE(at[0], c.firstEarliest - frame);
        EXPECT_LE(at[0], c.firstLatest + 2 * frame);
        EXPECT_NEAR(at[1] - at[0], c.delayBeforeFiring, 1.5f * frame);
        EXPECT_NEAR(at[2] - at[1], c.delayBeforeFiring, 1.5f * frame);
        // Without this the old boss would go on firing, and its spits would be counted as the next
        // one's.
        enemies.level.engine().destroy(*object);
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, FirstShot,
                         testing::Values(FiringCase{3, 1, 3}, FiringCase{0.5f, 0.5f, 1}));

// A hit tints the boss red, or the light red of a boss whose look tells its phase; with reduced
// flashing every boss only blushes.
struct TintCase {
    const char* name;
    bool reducedFlashing;
    // Left empty, the boss keeps its default tint, which must show as red.
    std::optional<engine::Color> hitTint;
    engine::Color shown;
};

class HitTint : public Boss, public testing::WithParamInterface<TintCase> {};

TEST_P(HitTint, AHitShowsTheBossesTint) {
    if (GetParam().reducedFlashing)
        enemies.level.engine().settings().setFloat("ReducedFlashing", 1);
    BossOneAI& ai = boss(3);
    if (GetParam().hitTint) ai.hitTint = *GetParam().hitTint;
    enemies.level.frames(1);
    shoot();
    // The wait ends after half a second at the latest, so a boss that never changes colour fails
    // below by still being white.
    enemies.secondsUntil([&] { return colour() != white; }, 0.5f);
    EXPECT_EQ(colour(), GetParam().shown);
}

// The last case gives the boss a tint of its own and expects a paler one, so the setting must win
// over hitTint.
INSTANTIATE_TEST_SUITE_P(
    Tints, HitTint,
    testing::Values(
        TintCase{"Red", false, std::nullopt, red},
        TintCase{"ItsOwn", false, engine::Color{1, 0.55f, 0.55f, 1}, {1, 0.55f, 0.55f, 1}},
        TintCase{
            "ReducedFlashingBlushes", true, engine::Color{1, 0.4f, 0.4f, 1}, {1, 0.65f, 0.65f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boss, ShotsLeaveFromTheSpawnPointTakenAtTheStartAndFlyAtTheirSpeed) {
    boss(5, 1.2f);
    enemies.level.frames(1);
    // The boss has taken its spawn point in the frame before, so moving it now must not move the
    // shot: it still starts at (13.5, 10), not at (16.5, 12).
    object->transform().setPosition({18, 12, 0});
    shotTimes(1);
    engine::GameObject& spit = *enemies.level.copies("Spit")[0];
    // The spit may already have flown for a frame, 4 / 60 or about 0.07 units, hence the wider
    // tolerance across than up and down.
    EXPECT_NEAR(spit.transform().position().x, 13.5f, 0.1f);
    EXPECT_NEAR(spit.transform().position().y, 10, 0.01f);
    enemies.level.run(0.5f);
    EXPECT_EQ(spit.requireComponent<engine::PhysicsBody>().velocity(), (engine::Vec2{-4, 0}));
}

TEST_F(Boss, FlashesRedOnEachOfItsNHitsAndDiesOnHitNPlusOne) {
    boss(3);
    enemies.level.frames(1);
    for (int hit = 1; hit <= 3; ++hit) {
        SCOPED_TRACE(hit);
        shoot();
        enemies.secondsUntil([&] { return colour() == red; }, 0.5f);
        EXPECT_EQ(colour(), red);
        EXPECT_EQ(object->requireComponent<BossOneAI>().health, 3 - hit);
        EXPECT_EQ(healthBar().value(), 3 - hit);
        // Measures the flash, 0.1 s, and also leaves the boss white again, so the next round's
        // wait for red sees a new hit.
        EXPECT_NEAR(enemies.secondsUntil([&] { return colour() == white; }, 0.5f), 0.1f,
                    1.5f * frame);
    }
    // Three hits have brought the health to 0, and the boss still lives; only the fourth kills it.
    EXPECT_FALSE(enemies.level.logged("imaginary boss enemy"));
    shoot();
    enemies.level.run(0.4f);
    EXPECT_FALSE(object);
    EXPECT_EQ(enemies.level.times("imaginary boss enemy"), 1);
    ASSERT_EQ(enemies.level.copies("BigCoin").size(), 1u);
    // The coin takes the boss's x and y but lies at z 20.
    EXPECT_EQ(enemies.level.copies("BigCoin")[0]->transform().position(),
              (engine::Vec3{15, 10, 20}));
    EXPECT_EQ(enemies.level.copies("sfx_enemy_explosion").size(), 1u);
}

TEST_F(Boss, PlacedWithNoHealthItDiesOnTheFirstHitWithoutAFlash) {
    boss(0);
    enemies.level.frames(1);
    shoot();
    enemies.level.run(0.4f);
    EXPECT_FALSE(object);
    EXPECT_EQ(healthBar().value(), 7) << "the bar was not touched";
    EXPECT_EQ(enemies.level.times("imaginary boss enemy"), 1);
}

TEST_F(Boss, TwoBulletsAtNoHealthInOneFrameEachCallTheBossKill) {
    boss(0);
    enemies.level.frames(1);
    shoot(2);
    enemies.level.run(0.4f);
    // Both bullets touch the boss in the same physics step, before it is gone, so each hit runs
    // the whole kill, with its log line and its coin.
    EXPECT_EQ(enemies.level.times("imaginary boss enemy"), 2);
    EXPECT_EQ(enemies.level.copies("BigCoin").size(), 2u);
}

TEST_F(Boss, EachHitDuringAFlashBringsItsOwnReturnToWhite) {
    boss(5);
    enemies.level.frames(1);
    shoot();
    enemies.secondsUntil([&] { return colour() == red; }, 0.5f);
    enemies.level.run(0.05f);
    shoot();
    // The first hit's return comes 0.1 s after it, whatever the second hit did.
    EXPECT_NEAR(enemies.secondsUntil([&] { return colour() == white; }, 0.5f), 0.05f, 1.5f * frame);
    enemies.secondsUntil([&] { return colour() == red; }, 0.5f);
    // 5 - 2 = 3: both hits cost health.
    EXPECT_EQ(object->requireComponent<BossOneAI>().health, 3);
}

TEST_F(Boss, StartsHoppingAtTheFirstShotAfterItsHealthDropsBelowTheMark) {
    BossOneAI& ai = boss(3, 1, 2);
    shotTimes(1);
    shoot(2);
    // Long enough for the bullets to arrive after about 0.15 s, and short of the next shot, due a
    // second after the last. Two hits take the health from 3 to 1, below the mark of 2.
    enemies.level.run(0.3f);
    ASSERT_EQ(ai.health, 1);
    EXPECT_FALSE(ai.isInvoking("Jump")) << "no hop before the next shot";
    EXPECT_EQ(object->requireComponent<engine::PhysicsBody>().velocity().y, 0);
    shotTimes(1);
    enemies.level.frames(2);
    EXPECT_TRUE(ai.isInvoking("Jump"));
    EXPECT_NEAR(object->requireComponent<engine::PhysicsBody>().velocity().y, 10, 0.01f)
        << "the first hop at once: 500 N for 0.02 s";
}

TEST_F(Boss, AtItsMarkItDoesNotHopYet) {
    BossOneAI& ai = boss(3, 1, 2);
    shotTimes(1);
    shoot();
    enemies.level.run(0.3f);
    ASSERT_EQ(ai.health, 2);
    // Hopping starts at a shot, so two more shots give the boss its chance; at health 2 it is on
    // the mark, not below it.
    shotTimes(2);
    enemies.level.frames(2);
    EXPECT_FALSE(ai.isInvoking("Jump"));
}

// Only the hero wakes the boss: its bullets, enemies and the lower-case tag pass the wake zone.
TEST_F(Boss, OnlyTheHeroWakesItInItsZone) {
    // A plain marker can take the boss's place here, because only its active flag is checked.
    engine::GameObject& sleeper = enemies.marker("Sleeper", {0, 0, 0});
    sleeper.setActive(false);
    engine::GameObject& zone = enemies.marker("WakeZone", {10, 1, 0});
    zone.addComponent<engine::BoxCollider>().setTrigger(true);
    auto& wake = zone.addComponent("BossONs");
    wake.setField("bossOn", "Sleeper");
    for (const char* tag : {"PlayerBullet", "Enemy", "player"}) {
        engine::GameObject& visitor = enemies.wall(tag, {10, 1, 0}, {0.5f, 0.5f});
        visitor.addComponent<engine::PhysicsBody>().setGravityScale(0);
        enemies.level.frames(3);
        EXPECT_FALSE(sleeper.activeSelf()) << tag;
        // The visitor leaves and a frame passes, so the next one enters an empty zone.
        enemies.level.engine().destroy(visitor);
        enemies.level.frames(1);
    }
    // The hero comes last: once the sleeper is awake, a later visitor could no longer show whether
    // it wakes it.
    enemies.hero().transform().setPosition({10, 1, 0});
    enemies.level.frames(3);
    EXPECT_TRUE(sleeper.activeSelf());
}

TEST_F(Boss, ItsKeyAppearsWhereItFellOnceItIsGone) {
    boss(0);
    engine::GameObject& key = enemies.marker("BossKey", {0, -2, 5});
    key.setActive(false);
    engine::GameObject& drop = enemies.level.engine().createObject("KeyDrop");
    auto& ctrl = drop.addComponent("BossKeyDrop");
    ctrl.setField("boss", "Boss");
    ctrl.setField("bossKey", "BossKey");
    enemies.level.run(1);
    EXPECT_FALSE(key.activeSelf());
    // Moves the boss from its first place, so the key's x of 13 can only come from where it fell.
    // The key keeps its own y of -2 and z of 5.
    object->transform().setPosition({13, 10, 0});
    enemies.level.frames(1);
    // The boss now spans x 12 to 14, so the bullet made at 12.5 starts inside it.
    shoot();
    enemies.level.run(0.4f);
    ASSERT_FALSE(object);
    EXPECT_TRUE(key.activeSelf());
    EXPECT_EQ(key.transform().position(), (engine::Vec3{13, -2, 5}));
}

/// Boss bullets on their own (solid, weightless, flying left at 4) from a boss that holds its fire.
class Spit : public Boss {
  protected:
    Spit() {
        // Must come before the instantiate call, since boss() writes the "Spit" template it looks
        // up.
        boss(5, 100);
        spit = enemies.level.engine().instantiate(enemies.level.engine().templates().get("Spit"),
                                                  {10, 10, 0});
    }
    engine::Ref<engine::GameObject> spit;
};

TEST_F(Spit, VanishesOnHittingTheHeroAndPushesOnAgainstAnythingElse) {
    engine::Ref<engine::GameObject> second = enemies.level.engine().instantiate(
        enemies.level.engine().templates().get("Spit"), {10, 13, 0});
    // One wall in each spit's row, alike but for the tag, so the tag alone decides which spit
    // vanishes. In 0.6 s a spit would fly 2.4 units, more than the 1.5 to the wall's centre.
    enemies.wall("Ground", {8.5f, 10, 0});
    enemies.wall("Player", {8.5f, 13, 0});
    enemies.level.run(0.6f);
    EXPECT_TRUE(spit);
    EXPECT_FALSE(second);
}

/// What a boss of three phases does once it has taken `hits` at once: phase 1 (health 6 to 5)
/// stands and spits every 2 s, phase 2 (from 4) throws shards from high up every second and hops
/// every second, phase 3 (from 2) spits and throws shards in turn twice a second, standing again.
struct PhaseCase {
    int hits;
    int phase;
    const char* look;
    float delay;
    /// The next throws in order: what, and from where.
    std::vector<std::pair<std::string, engine::Vec2>> throws;
    bool hops;
};

// GoogleTest prints the parameter with this in its messages; without it a failure would show the
// struct as raw bytes.
std::ostream& operator<<(std::ostream& out, const PhaseCase& c) {
    return out << "phase " << c.phase;
}

class PhasedBoss : public Boss, public testing::WithParamInterface<PhaseCase> {
  protected:
    // "from" in a phase is the health at which it begins; in a shot it names the child the bullet
    // leaves from, and without it the shot leaves from BulletSpawnPos. The third phase gives no
    // jump values, and the boss must then stop hopping.
    BossOneAI& phasedBoss() {
        return boss(6, 3, 0, nlohmann::json::parse(R"([
            {"from": 6, "look": "calm", "delayBeforeFiring": 2,
             "shots": [{"bullet": "Spit"}]},
            {"from": 4, "look": "angry", "delayBeforeFiring": 1, "jumpDelay": 1,
             "jumpSpeed": 500, "shots": [{"bullet": "Shard", "from": "HighSpawn"}]},
            {"from": 2, "look": "fury", "delayBeforeFiring": 0.5,
             "shots": [{"bullet": "Spit"}, {"bullet": "Shard", "from": "HighSpawn"}]}])"));
    }
    /// Every throw in the air, newest last by the order of the level's objects.
    std::vector<engine::GameObject*> thrown() {
        std::vector<engine::GameObject*> all = enemies.level.copies("Spit");
        for (engine::GameObject* shard : enemies.level.copies("Shard")) all.push_back(shard);
        return all;
    }
};

TEST_P(PhasedBoss, EachPhaseShowsItselfAndChangesWhatItThrowsFromWhereHowOftenAndItsHops) {
    const PhaseCase c = GetParam();
    BossOneAI& ai = phasedBoss();
    enemies.level.frames(1);
    // With 0 hits no bullet is made, and the boss stays in its first phase.
    shoot(c.hits);
    enemies.level.run(0.3f);
    ASSERT_EQ(ai.health, 6 - c.hits);
    for (int phase = 1; phase <= 3; ++phase) {
        const std::string line = "Boss phase " + std::to_string(phase) + ": ";
        // A phase the health falls past in one step is skipped.
        const bool reached = phase == 1 || phase == c.phase;
        EXPECT_EQ(enemies.level.logged(line + (phase == 1   ? "calm"
                                               : phase == 2 ? "angry"
                                                            : "fury")),
                  reached)
            << line;
    }
    EXPECT_EQ(object->requireComponent<engine::Animator>().currentState(), c.look);
    EXPECT_EQ(ai.isInvoking("Jump"), c.hops);

    std::vector<float> at;
    float now = 0;
    for (const auto& [name, from] : c.throws) {
        SCOPED_TRACE(name);
        std::vector<engine::GameObject*> before = thrown();
        now += enemies.secondsUntil([&] { return thrown().size() > before.size(); });
        at.push_back(now);
        std::vector<engine::GameObject*> after = thrown();
        // thrown() lists the spits before the shards, so a new spit is not at the end once a shard
        // is in the air. The new throw is therefore found as the one that was not there before.
        const auto fresh = std::find_if(after.begin(), after.end(), [&](engine::GameObject* o) {
            return std::find(before.begin(), before.end(), o) == before.end();
        });
        ASSERT_NE(fresh, after.end());
        EXPECT_EQ((*fresh)->name(), name);
        EXPECT_NEAR((*fresh)->transform().position().x, from.x, 0.1f);
        EXPECT_NEAR((*fresh)->transform().position().y, from.y, 0.1f);
    }
    // Only the gaps are compared, as the first wait starts at no fixed point of the firing rhythm.
    for (std::size_t i = 1; i < at.size(); ++i)
        EXPECT_NEAR(at[i] - at[i - 1], c.delay, 1.5f * frame);
}

// The last case needs three throws to show that the turn goes back to the spit after the shard.
INSTANTIATE_TEST_SUITE_P(
    Phases, PhasedBoss,
    testing::Values(
        PhaseCase{0, 1, "calm", 2, {{"Spit", {13.5f, 10}}, {"Spit", {13.5f, 10}}}, false},
        PhaseCase{2, 2, "angry", 1, {{"Shard", {9, 15}}, {"Shard", {9, 15}}}, true},
        PhaseCase{4,
                  3,
                  "fury",
                  0.5f,
                  {{"Spit", {13.5f, 10}}, {"Shard", {9, 15}}, {"Spit", {13.5f, 10}}},
                  false}));

TEST_F(Boss, AThrowFromAChildItDoesNotHaveIsAMissingReference) {
    boss(3, 3, 0,
         nlohmann::json::parse(
             R"([{"from": 3, "shots": [{"bullet": "Spit", "from": "Nowhere"}]}])"));
    // The error must come within two frames, well before a shot is due, so the child is looked up
    // at the start and not at the throw.
    enemies.level.frames(2);
    EXPECT_EQ(enemies.level.errors(), 1);
}

}  // namespace
