/*
 * Builds a complete little level from code, so that tests can drive the real controllers without
 * the shipped scenes. The constructor prepares the engine and writes silent sounds and small
 * templates as assets; load() then assembles the scene as JSON, loads it and puts test pictures
 * into the HUD. After that a test runs frames and looks at the result through the accessors.
 * Objects, clips and templates refer to each other by name or path, so a name changed in one
 * helper must be changed wherever the scene mentions it. The controllers are reached through their
 * static instances, which makes load() a precondition for ctrl() and progress().
 */
#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameClasses.h"
#include "core/DataCtrl.h"
#include "core/GameCtrl.h"
#include "core/GameDataJson.h"
#include "core/SaveFile.h"
#include "fx/AudioCtrl.h"
#include "fx/SFXCtrl.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Presentation.h"
#include "platform/render/SpriteSheet.h"
#include "support/TestEngine.h"
#include "support/TestPaths.h"

/// A small level built in code: a data controller with a placed record, the HUD on a canvas, a
/// camera, two heroes (Cat and Dog: PlayerCtrl with weightless bodies, feelers, feet and bullet
/// spawn points, health and magic bars 0..2 so that a pool above full shows), a background
/// layer, a screen shake, the level controller, the audio controller with its eleven sources,
/// and the effects controller. Layer 8 is "Ground", the heroes' ground; input has the game's
/// bindings. Clips are short silent
/// sounds named after their field ("playerJump", "music5"); effect templates are named after
/// theirs; the bullet templates "bullet_left" and "bullet_right" fly at 10 units per second.
class TestLevel {
  public:
    /// The record the data controller holds until the first save.
    static GameData placedRecord() {
        // The numbers are not zero, so a record that was reset shows at once. Only the first level
        // is unlocked, and isFirstBoot keeps its default.
        GameData data;
        data.coinCount = 5;
        data.lives = 3;
        data.score = 120;
        data.keyFound = GameData::KeyFlags{false, false, false};
        data.levelData =
            GameData::Levels{LevelData{0, true, 0}, LevelData{1, false, 0}, LevelData{2, false, 0}};
        data.playSound = true;
        data.playMusic = true;
        return data;
    }

    // Prepares everything load() refers to, but loads no scene. Classes, layer name, systems and
    // assets must be in place first, because the scene JSON names them.
    TestLevel() : engine_([](engine::ClassRegistry& r) { registerAllClasses(r); }) {
        // The heroes' whatIsGround lists this layer by its name, so it is named before a scene is
        // loaded.
        engine_->layers().setName(groundLayer, "Ground");
        engine::installPresentation(*engine_, engine::PresentationMode::Headless);
        engine::installPhysics(*engine_);
        engine::installInput(*engine_).setBindings(gameBindings());
        writeSounds();
        writeTemplates();
    }

    /// Saves record as the player's save file.
    void writeSave(const GameData& record) { SaveFile().save(savePath(), record); }
    GameData readSave() { return SaveFile().load(savePath()); }
    // Both writeSave and readSave go through this path, so a test reads the file at the same place
    // where it wrote one.
    std::filesystem::path savePath() { return engine_.dataFolder() / "game.dat"; }

    /// Loads the level with `record` placed in the data controller and the controller's fields
    /// changed by `level`; its components are created and enabled, their first frame not run.
    void load(const GameData& record = placedRecord(),
              const nlohmann::json& level = nlohmann::json::object()) {
        engine_.load(scene(record, level));
        // These sprites exist only in code and cannot be named in the scene JSON, so they go in
        // after the load and before the first frame. A scene loaded in any other way does not pass
        // through here.
        putSprites();
    }

    TestEngine& test() { return engine_; }
    engine::Engine& engine() { return *engine_; }
    /// Runs frames of the frame length (1/60 s unless set with test().setFrameSeconds).
    void frames(int count) { engine_.frames(count); }
    /// Runs frames until `seconds` of game time have passed.
    void run(float seconds) { engine_.run(seconds); }

    // Valid only after load(). Fetch it again after a reload instead of keeping the reference,
    // since the controller belongs to the scene.
    GameCtrl& ctrl() { return *GameCtrl::instance; }
    GameData& progress() { return *DataCtrl::instance->data; }
    // Throws with the path in the message, so a misspelt name fails the test legibly instead of
    // dereferencing null.
    engine::GameObject& object(const std::string& path) {
        auto* o = engine_->activeScene().findPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // Returned by reference; copy the string first if a test compares the text before and after
    // running frames.
    const std::string& text(const std::string& path) {
        return object(path).requireComponent<engine::Text>().text();
    }
    const engine::Sprite& picture(const std::string& path) {
        return object(path).requireComponent<engine::Image>().sprite();
    }
    bool logged(const std::string& line) { return engine_->log().contains(line); }
    int times(const std::string& line) { return engine_->log().count(line); }
    /// Lines logged as errors of the running step.
    int errors() {
        // Counts the lines that start with the prefix: rfind at position 0 does not search further
        // into the line.
        int n = 0;
        for (const auto& line : engine_->log().lines()) n += line.rfind("Error in ", 0) == 0;
        return n;
    }
    /// Objects of the scene made from a template, by their name.
    std::vector<engine::GameObject*> copies(const std::string& name) {
        // Objects already marked for destruction can still be listed by the engine, so they are
        // left out here. The match is by name alone, so an object placed in the scene under the
        // same name counts too. The pointers hold only while those objects live; collect them
        // again after running frames.
        std::vector<engine::GameObject*> found;
        engine_->forEachObject([&](engine::GameObject& o) {
            if (o.name() == name && !o.isDestroyPending()) found.push_back(&o);
        });
        return found;
    }
    engine::AudioSystem& audio() { return *engine_->system<engine::AudioSystem>(); }

    /// The pictures put into the HUD in code: full and empty heart, found keys, the scene's own.
    engine::Sprite fullHeart = solid("fullHeart");
    engine::Sprite emptyHeart = solid("emptyHeart");
    // Goes into the three hearts at load, so a heart the controller has not touched can be told
    // from a full or an empty one.
    engine::Sprite placedPicture = solid("placed");
    engine::Sprite keyFull = solid("keyFull");
    /// What the key slots 0, 1 and 2 show once their key is found: three different pictures.
    engine::Sprite keysFull[3] = {solid("key0Full"), solid("key1Full"), solid("key2Full")};

    static constexpr int groundLayer = 8;
    // Each name serves as the sound's file name, as a field of the audio controller's playerAudio
    // and as that field's value, so an entry added here reaches all three.
    static constexpr const char* cueClips[] = {
        "playerJump",  "coinPickup", "fireBullets", "enemyExplosion", "breakCrates",
        "waterSplash", "powerUp",    "keyFound",    "enemyHit",       "playerDied"};
    // Each name is a template file, the name of the objects made from it and a field under sfx.
    // The spelling is part of that key, so correct it here only together with the field.
    static constexpr const char* effects[] = {
        "sfx_coin_pickup", "sfx_bullet_pickup", "sfx_playerLands",    "sfx_fragmenet_1",
        "sfx_fragmenet_2", "sfx_splash",        "sfx_enemy_explosion"};

  private:
    /// The game's own keys and buttons (Space jumps, X fires, the arrows run).
    static engine::InputBindings gameBindings() {
        // Reads the file the game itself uses from the source tree, so a changed key binding
        // reaches these tests without an edit here.
        const std::string file = testPaths::sourceDir() + "/assets/settings/input.json";
        return engine::InputBindings::fromJson(nlohmann::json::parse(std::ifstream(file)), file);
    }

    // Makes a sheet of one pixel and takes its only picture, index 0. Each call creates its own
    // sheet, so two sprites never share one.
    static engine::Sprite solid(const std::string& name) {
        return engine::Sprite(
            std::make_shared<engine::SpriteSheet>(name, 1, 1, std::vector<std::uint32_t>{0}), 0);
    }

    void putSprites() {
        // All three hearts get the same neutral picture, so any difference between them later
        // comes from the game.
        for (const char* heart : {"Canvas/Heart1", "Canvas/Heart2", "Canvas/Heart3"})
            object(heart).requireComponent<engine::Image>().setSprite(placedPicture);
        UI& ui = ctrl().ui;
        ui.fullHeart = fullHeart;
        ui.emptyHeart = emptyHeart;
        ui.key0Full = keysFull[0];
        ui.key1Full = keysFull[1];
        ui.key2Full = keysFull[2];
    }

    void writeSounds() {
        for (const char* clip : cueClips) writeSilence(clip);
        // The count of 11 also appears in sources() and in scene(); the three loops must agree, or
        // a source will name a clip that was never written.
        for (int i = 1; i <= 11; ++i) writeSilence("music" + std::to_string(i));
        // Not one of cueClips, because the level controller names this clip in a field of its own.
        writeSilence("HurtBad");
    }

    /// A tenth of a second of silence, as 16-bit mono PCM.
    void writeSilence(const std::string& name) {
        // With a rate of 22050 this gives 2205 samples and, at two bytes each, 4410 bytes of
        // sound.
        const std::uint32_t rate = 22050, samples = rate / 10, bytes = samples * 2;
        std::string wav = "RIFF";
        // Appends the lowest size bytes of value, low byte first, as WAV requires; the shift picks
        // the byte and the cast drops the rest.
        auto put = [&wav](std::uint32_t value, int size) {
            for (int i = 0; i < size; ++i) wav.push_back(static_cast<char>(value >> (8 * i)));
        };
        // The size field counts what follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for
        // the data chunk's header and then the samples, here 4446 in all.
        put(36 + bytes, 4);
        wav += "WAVEfmt ";
        // The format chunk in its fixed order: length 16, PCM, one channel, sample rate, bytes per
        // second (44100 here), bytes per sample frame and bits per sample. The order and the field
        // widths must not change.
        put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
        wav += "data";
        put(bytes, 4);
        // Zero is the middle of signed 16-bit samples, hence silence.
        wav.append(bytes, '\0');
        engine_.writeAsset("sounds/" + name + ".wav", wav);
    }

    void writeTemplates() {
        // An effect template needs no components here: tests only have to find the copy by its
        // name.
        for (const char* effect : effects)
            engine_.writeAsset("templates/" + std::string(effect) + ".json",
                               nlohmann::json{{"name", effect}}.dump());
        engine_.writeAsset("templates/BigCoin.json", R"({"name": "BigCoin", "tag": "BigCoin"})");
        // The sign of the speed gives the direction: bullet_left flies at -10 along x and
        // bullet_right at 10.
        for (const auto& [side, speed] : {std::pair{"left", -10}, std::pair{"right", 10}})
            engine_.writeAsset("templates/bullet_" + std::string(side) + ".json",
                               bullet("bullet_" + std::string(side), speed).dump());
    }

    // No gravity keeps the flight level, so after a given time the bullet's position follows from
    // its speed alone.
    static nlohmann::json bullet(const std::string& name, int speed) {
        nlohmann::json bullet = nlohmann::json::parse(R"({"tag": "PlayerBullet",
            "components": [{"class": "PhysicsBody", "fields": {"gravityScale": 0}},
                           {"class": "CircleCollider", "fields": {"radius": 0.25, "isTrigger": true}},
                           {"class": "PlayerBulletCtrl"}]})");
        bullet["name"] = name;
        // Index 2 is PlayerBulletCtrl in the list above; a component inserted before it would
        // receive the velocity instead.
        bullet["components"][2]["fields"] = {{"velocity", {speed, 0}}};
        return bullet;
    }

    static nlohmann::json panel(const std::string& name, bool active = true) {
        // In these nested braces a list of pairs that start with a string becomes an object, and
        // the further pair around it makes the array of components. Dropping one pair changes the
        // shape of the JSON without a compile error.
        return {{"name", name},
                {"active", active},
                {"components",
                 {{{"class", "UiElement"}, {"fields", {{"anchoredPosition", {0, 600}}}}}}}};
    }
    static nlohmann::json widget(const std::string& name, const std::string& kind) {
        return {{"name", name}, {"components", {{{"class", kind}}}}};
    }
    /// A key slot of the HUD, 40 units square, the slots side by side along the top.
    static nlohmann::json keySlot(int key) {
        // The slots stand at x 400, 444 and 488: 40 units wide with a gap of 4, so they never
        // overlap.
        nlohmann::json slot = widget("Key" + std::to_string(key), "Image");
        slot["components"].push_back(
            {{"class", "UiElement"},
             {"fields", {{"anchoredPosition", {400 + 44 * key, 320}}, {"size", {40, 40}}}}});
        return slot;
    }
    // Cat and Dog differ only in their name and the paths built from it. Both start at the same
    // spot, and neither falls by itself, because their gravity scale is 0.
    static nlohmann::json hero(const std::string& name) {
        nlohmann::json hero = nlohmann::json::parse(R"({"tag": "Player",
            "position": [2, 1, 0],
            "components": [
                {"class": "PlayerCtrl", "fields": {
                    "speedBoost": 5, "jumpSpeed": 300, "delayForDoubleJump": 0.5,
                    "boxWidth": 0.8, "boxHeight": 0.1, "whatIsGround": ["Ground"],
                    "leftBullet": "bullet_left", "rightBullet": "bullet_right",
                    "HealthBar": "Canvas/HealthBar", "MagickBar": "Canvas/MagickBar",
                    "ui": {"panelNoMagick": "Canvas/NoMagick"},
                    "firingOffNotice": "Canvas/FiringOff"}},
                {"class": "SpriteRenderer"},
                {"class": "Animator", "fields": {"controller": {
                    "parameters": {"State": 0}, "states": [{"name": "any"}]}}},
                {"class": "PhysicsBody", "fields": {"gravityScale": 0, "fixedRotation": true}},
                {"class": "BoxCollider", "fields": {"size": [1, 1]}},
                {"class": "CircleCollider", "fields": {"radius": 0.5}}],
            "children": [{"name": "Left_Check"}, {"name": "Right_Check"},
                         {"name": "Feet", "position": [0, -0.55, 0]},
                         {"name": "LeftSpawn", "position": [-1, 0, 0]},
                         {"name": "RightSpawn", "position": [1, 0, 0]}]})");
        hero["name"] = name;
        // PlayerCtrl must stay the first component in the text above, since its fields are reached
        // by index.
        nlohmann::json& fields = hero["components"][0]["fields"];
        // The paths begin with the hero's own name, so each hero uses its own feet and spawn
        // points. The feet sit at -0.55, just below the lower edge of the unit box at -0.5.
        fields["feet"] = name + "/Feet";
        fields["leftBulletSpawnPos"] = name + "/LeftSpawn";
        fields["rightBulletSpawnPos"] = name + "/RightSpawn";
        return hero;
    }
    /// A background layer that scrolls 0.01 texture widths per frame of input.
    static nlohmann::json scenery() {
        return nlohmann::json::parse(R"({"name": "Far hills", "tag": "Parallax",
            "components": [{"class": "SpriteRenderer"},
                           {"class": "Parallax", "fields": {"speed": 0.01}}]})");
    }
    static nlohmann::json screenShake() {
        // CanAnim names this same object, whose Animator has the shake trigger but a single state,
        // so the trigger can be set without any animation playing.
        return nlohmann::json::parse(R"({"name": "Shake", "tag": "ScreenShake",
            "components": [{"class": "Animator", "fields": {"controller": {
                               "parameters": {"shake": "trigger"}, "states": [{"name": "still"}]}}},
                           {"class": "Shake", "fields": {"CanAnim": "Shake"}}]})");
    }
    static nlohmann::json bar(const std::string& name) {
        return {{"name", name},
                {"components", {{{"class", "Slider"}, {"fields", {{"maxValue", 2}}}}}}};
    }
    static nlohmann::json sources() {
        nlohmann::json children = nlohmann::json::array();
        // Each source has the name of its clip, and scene() refers to it as Audio/music1 and so
        // on.
        for (int i = 1; i <= 11; ++i) {
            const std::string name = "music" + std::to_string(i);
            children.push_back(
                {{"name", name},
                 {"components", {{{"class", "AudioSource"}, {"fields", {{"clip", name}}}}}}});
        }
        return children;
    }

    // Assembles the whole scene as one JSON value: first the HUD and the fields of the
    // controllers, then the objects that carry them. It is static and so depends only on the
    // record and the level changes passed in.
    static nlohmann::json scene(const GameData& record, const nlohmann::json& level) {
        using nlohmann::json;
        // The controllers find these by path, such as Canvas/Coins, so a widget renamed here must
        // be renamed in their fields too. The active flags are the state a test starts from: the
        // GameOver and MobileUI panels are on, the other panels off.
        json hud = json::array({widget("Coins", "Text"),
                                widget("Score", "Text"),
                                widget("Timer", "Text"),
                                keySlot(0),
                                keySlot(1),
                                keySlot(2),
                                widget("Heart1", "Image"),
                                widget("Heart2", "Image"),
                                widget("Heart3", "Image"),
                                widget("BossHealth", "Slider"),
                                panel("GameOver"),
                                panel("LevelComplete", false),
                                panel("MobileUI"),
                                panel("Pause", false),
                                panel("NoMagick", false),
                                panel("FiringOff", false),
                                panel("HeroSenses", false),
                                widget("BtnSound", "Image"),
                                widget("BtnMusic", "Image"),
                                bar("HealthBar"),
                                bar("MagickBar")});
        // The three scoring values, 10, 50 and 25, differ, so a score shows which kind of reward
        // was counted.
        json ctrl = {{"restartDelay", 0.5},
                     {"ui",
                      {{"txtCoinCount", "Canvas/Coins"},
                       {"txtScore", "Canvas/Score"},
                       {"txtTimer", "Canvas/Timer"},
                       {"key0", "Canvas/Key0"},
                       {"key1", "Canvas/Key1"},
                       {"key2", "Canvas/Key2"},
                       {"heart1", "Canvas/Heart1"},
                       {"heart2", "Canvas/Heart2"},
                       {"heart3", "Canvas/Heart3"},
                       {"bossHealth", "Canvas/BossHealth"},
                       {"panelGameOver", "Canvas/GameOver"},
                       {"levelCompleteMenu", "Canvas/LevelComplete"},
                       {"panelMobileUI", "Canvas/MobileUI"},
                       {"panelPause", "Canvas/Pause"},
                       {"panelNoMagick", "Canvas/NoMagick"},
                       {"panelHerosenses", "Canvas/HeroSenses"}}},
                     {"bigCoin", "BigCoin"},
                     {"players", {"Cat", "Dog"}},
                     {"lever", "Lever"},
                     {"signPlatform", "SignPlatform"},
                     {"HurtBad", "HurtBad"},
                     {"coinValue", 10},
                     {"bigCoinValue", 50},
                     {"enemyValue", 25},
                     {"maxTime", 60}};
        // Replaces whole top-level fields and adds new ones: {"maxTime": 5} leaves the others
        // alone, but a "ui" object would replace the complete set of HUD paths instead of merging
        // with it. This must come before ctrl is copied into the Level object below.
        ctrl.update(level);
        json cues = json::object();
        for (const char* clip : cueClips) cues[clip] = clip;
        json audio = {{"playerAudio", cues},
                      {"player", "Cat"},
                      {"btnSound", "Canvas/BtnSound"},
                      {"btnMusic", "Canvas/BtnMusic"}};
        for (int i = 1; i <= 11; ++i) {
            const std::string name = "music" + std::to_string(i);
            // The path starts with the name of the Audio object below, which holds the sources as
            // children.
            audio[name] = "Audio/" + name;
        }
        json templates = json::object();
        for (const char* effect : effects) templates[effect] = effect;
        // The record goes through text and is parsed again, so it is plain nlohmann::json whatever
        // type toJson returns. Lever and SignPlatform start inactive, so a test can see the
        // controller switch them on. The Enemy has only a tag and a position, with no behaviour
        // that could disturb a test.
        return {{"objects",
                 {{{"name", "Data"},
                   {"components",
                    {{{"class", "DataCtrl"},
                      {"fields", {{"data", json::parse(GameDataJson::toJson(record).dump())}}}}}}},
                  {{"name", "Canvas"}, {"components", {{{"class", "Canvas"}}}}, {"children", hud}},
                  {{"name", "Camera"},
                   {"tag", "MainCamera"},
                   {"components", {{{"class", "Camera"}}, {{"class", "CameraCtrl"}}}}},
                  hero("Cat"),
                  hero("Dog"),
                  scenery(),
                  screenShake(),
                  {{"name", "SignPlatform"}, {"active", false}},
                  {{"name", "Lever"}, {"active", false}, {"position", {30, 2, 0}}},
                  {{"name", "Enemy"}, {"tag", "Enemy"}, {"position", {4, 3, 0}}},
                  {{"name", "Level"},
                   {"position", {1, 1, 0}},
                   {"components", {{{"class", "GameCtrl"}, {"fields", ctrl}}}}},
                  {{"name", "Audio"},
                   {"components", {{{"class", "AudioCtrl"}, {"fields", audio}}}},
                   {"children", sources()}},
                  {{"name", "Effects"},
                   {"components",
                    {{{"class", "SFXCtrl"},
                      {"fields",
                       {{"sfx", templates},
                        {"key0", "Canvas/Key0"},
                        {"key1", "Canvas/Key1"},
                        {"key2", "Canvas/Key2"}}}}}}}}}};
    }

    // Declared last, so it is destroyed first, while the sprites above that its scene may still
    // use are alive.
    TestEngine engine_;
};
