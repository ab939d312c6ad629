// The lightning rod met by the real hero on a flat meadow: its foot never stops a walk, and a
// strike is a hard hit the hero lives through, once a bolt.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "objects/LightngOffOn.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/maps/TiledMapReader.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerCtrl.h"
#include "support/MeadowMap.h"
#include "support/ShippedGame.h"

namespace {

constexpr int mapColumns = 40, mapRows = 12;
constexpr int groundTopRow = 9;  // its top edge is at y 3
constexpr float rodX = 9;

/// Flat ground, the hero's start at x 4 and a rod six units high standing on the ground at
/// rodX (a rectangle object: its top-left corner given).
nlohmann::json rodMap() {
    const nlohmann::json rod = {{"id", 2},
                                {"type", "lightning_bolt"},
                                {"x", (rodX - 1) * 16},
                                {"y", (groundTopRow - 6) * 16},
                                {"width", 32},
                                {"height", 96}};
    return flatMeadowMap(mapColumns, mapRows, groundTopRow, {rod});
}

class LightningRod : public testing::Test {
  protected:
    // A fixture without its bolt fails here, before a test reads it.
    void SetUp() override {
        game->settings().setString("SelectedPlayer", "Cat");
        game->loadSceneData(engine::TiledMapReader(*game).convert(rodMap(), "maps/Rod.tmj"), "Rod");
        game->runFrame(1.0f / 60);
        cat = game->activeScene().findPath("Cat");
        hero = &cat->requireComponent<PlayerCtrl>();
        for (const auto& object : game->activeScene().objects())
            if (auto* found = object->getComponent<LightngOffOn>()) bolt = found;
        ASSERT_NE(bolt, nullptr) << "the map's rod has no bolt";
    }
    float heroX() const { return cat->transform().position().x; }

    ShippedGame game;
    engine::GameObject* cat = nullptr;
    PlayerCtrl* hero = nullptr;
    LightngOffOn* bolt = nullptr;
};

TEST_F(LightningRod, AHeroWalksPastARodsFootWhileItRests) {
    engine::Input::of(*game).setKey(engine::Key::Right, true);
    while (heroX() < rodX + 2 && bolt->secondsToStrike() > 0) game->runFrame(1.0f / 60);
    EXPECT_GT(heroX(), rodX + 2) << "the walk ends at the rod's foot";
    EXPECT_EQ(hero->CurrentHealth(), 20);
}

// Standing in the bolt through two strikes: each takes 8 of the 20 once, however long the
// flash lasts, and the hero blinks after each while it is safe.
TEST_F(LightningRod, EachBoltStrikesAHeroInItOnceForEightAndItBlinks) {
    cat->transform().setPosition({rodX, cat->transform().position().y, 0});
    const auto& sprite = cat->requireComponent<engine::SpriteRenderer>();
    const float health[] = {12, 4};
    for (const float after : health) {
        while (bolt->secondsToStrike() == 0) game->runFrame(1.0f / 60);  // the last bolt ends
        while (bolt->secondsToStrike() > 0) game->runFrame(1.0f / 60);
        bool blinked = false;
        for (int frame = 0; frame < 60; ++frame) {
            game->runFrame(1.0f / 60);
            blinked = blinked || sprite.color().a < 1;
        }
        EXPECT_EQ(hero->CurrentHealth(), after) << "just after the strike";
        EXPECT_TRUE(blinked);
        EXPECT_TRUE(hero->isHurt);
        game.run(2.5f);
        EXPECT_EQ(hero->CurrentHealth(), after) << "the flash strikes once";
        EXPECT_EQ(sprite.color().a, 1) << "the blink ends with the safety";
    }
    EXPECT_EQ(hero->hitsTaken, 2);
}

// Walking into a lit bolt: one hit, and the hero walks on through it.
TEST_F(LightningRod, AHeroWalkingIntoALitBoltIsHitOnceAndWalksOn) {
    while (bolt->secondsToStrike() > 0) game->runFrame(1.0f / 60);
    cat->transform().setPosition({rodX - 2, cat->transform().position().y, 0});
    engine::Input::of(*game).setKey(engine::Key::Right, true);
    for (int frame = 0; frame < 90; ++frame) game->runFrame(1.0f / 60);
    EXPECT_EQ(hero->CurrentHealth(), 12);
    EXPECT_GT(heroX(), rodX + 2);
}

}  // namespace
