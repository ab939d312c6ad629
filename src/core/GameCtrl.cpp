/*
 * Runs a level: it picks the hero, counts down the timer, keeps score, coins, keys and lives, and
 * leads from a death or a finish to the next panel or reload. Play changes the record in data,
 * which from the first frame on is the very object DataCtrl holds, or a copy of it in a challenge,
 * and the HUD is redrawn from it. Deaths come together in CheckLives, which saves and then
 * schedules RestartLevel or GameOver by name. Pausing goes through isPaused, which onFrame turns
 * into the engine's time scale.
 */
#include "core/GameCtrl.h"

#include <array>
#include <string>

#include "core/DataCtrl.h"
#include "core/LiveProgress.h"
#include "core/StoredSettingNames.h"
#include "enemies/BossOneAI.h"
#include "fx/AudioCtrl.h"
#include "fx/SFXCtrl.h"
#include "objects/CameraCtrl.h"
#include "objects/Parallax.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/RunRecorder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/UiElement.h"
#include "player/DefaultHeroChoice.h"
#include "player/PlayerCtrl.h"

engine::Ref<GameCtrl> GameCtrl::instance;

namespace {

// DataCtrl builds its path from a constant of its own with the same value. Change both together,
// or the two controllers would work on different files.
constexpr const char* saveFileName = "game.dat";
constexpr const char* heroTag = "Player";
constexpr const char* pauseButton = "Pause";
constexpr int fullLives = 3;
constexpr int keysPerLevel = 3;
constexpr float panelSlideSeconds = 0.7f;
// Longer than panelSlideSeconds, so the pause panel has time to arrive (0.7 s) before game time
// stops (1.1 s).
constexpr float pauseAfterSeconds = 1.1f;
constexpr float pausePanelHiddenY = 600;
constexpr float deathThrowSeconds = 1.5f;
constexpr engine::Vec2 deathThrowForce{-150, 400};
constexpr float deathThrowTurnDegrees = 45;
constexpr float blastDepth = 20;
constexpr float levelCompletePanelDelay = 2.5f;

const char* trueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

void slidePanelY(engine::GameObject& panel, float y) {
    panel.requireComponent<engine::UiElement>().tweenAnchoredY(y, panelSlideSeconds);
}

}  // namespace

// Lifecycle.

void GameCtrl::onCreate() {
    if (!instance) instance = this;
    dataFilePath = engine().application().persistentDataPath().string() + "/" + saveFileName;
    log(dataFilePath);
    ActivateSelectedChar();
}

void GameCtrl::onEnable() {
    // Comes before the file is read, so it shows the record placed with the component; with none,
    // record() throws and the steps below do not run. What they load is in turn replaced in
    // onFirstFrame.
    RefreshUI();
    log("Data Loaded");
    Refreshdata();
    LoadData();
}

void GameCtrl::onFirstFrame() {
    ui.panelGameOver->setActive(false);
    DataCtrl::instance->RefreshData();
    // Taken after RefreshData, which puts a new object in DataCtrl: a pointer fetched earlier
    // would stay on the old one, and changes made in play would miss the shared record. A
    // challenge gets a copy, so its coins and score leave the shared record alone.
    data = challenge_ ? std::make_shared<GameData>(*DataCtrl::instance->data)
                      : DataCtrl::instance->data;
    timeLeft = maxTime;
    timerOn = true;
    isPaused = false;
    // Goes before the steps below, which read what it may reset: the key flags, the score and the
    // lives.
    HandleFirstBoot();
    lightFoundKeys();
    noteLevelEntry();
    UpdateHearts();
    ui.bossHealth->gameObject().setActive(false);
}

void GameCtrl::noteLevelEntry() {
    DataCtrl::LevelEntry& entry = DataCtrl::instance->levelEntry;
    const std::string& scene = engine().activeScene().name();
    // A restart keeps the entry: entered at 500 and restarted at 620, the level still counts from
    // 500 and LevelScore gives 120. A total below the noted one, say 0 against 500, starts a new
    // entry, or LevelScore would turn negative.
    if (entry.scene != scene || entry.score > record().score) entry = {scene, record().score};
}

void GameCtrl::onFrame() {
    // Set anew each frame, so isPaused decides alone: a time scale written elsewhere lasts until
    // the next frame here.
    engine().time().timeScale = isPaused ? 0.0f : 1.0f;
    // The test on timeLeft makes the time-out happen once: when UpdateTimer has brought it to 0 or
    // below, later frames skip it.
    if (timeLeft > 0 && timerOn) UpdateTimer();
    const engine::Input& input = engine::Input::of(engine());
    if (input.keyDown(engine::Key::Escape)) {
        DeleteCheckpoint();
        log("Checkpoint Coordinated Deleted");
    }
    if (input.buttonDown(pauseButton)) TogglePausePanel();
}

void GameCtrl::onApplicationFocus(bool focused) {
    // A player who leaves the game finds it paused on coming back.
    if (!focused && !ui.panelPause->activeSelf() && mayPause()) ShowPausePanel();
}

void GameCtrl::onDisable() {
    log("OnDisable called");
    // A challenge plays on a copy, which must not be written over the player's save.
    if (challenge_) return;
    DataCtrl::instance->SaveData(record());
    // Only a restart after a death goes on with what the level has scored; a finished or left
    // level played again starts from nothing.
    if (!restartingAfterDeath_) DataCtrl::instance->levelEntry = {};
}

// The level is the one place that stops game time; leaving a paused level (its pause panel's way
// to the menu) gives it back, or the next scene would wait on its timers for ever.
void GameCtrl::onDestroy() {
    engine().time().timeScale = 1;
}

// Start of the level.

void GameCtrl::ActivateSelectedChar() {
    const std::string selected = DefaultHeroChoice::heroFor(engine());
    // Heroes are only switched off here, never on: the chosen one has to be active in the scene
    // already, and a name that matches none of players switches all of them off.
    for (const auto& player : players)
        if (player->name() != selected) player->setActive(false);
}

void GameCtrl::UpdateHearts() {
    // Only the emptied hearts are set for 2 and 1 lives; the others keep the sprites they already
    // have. With a count outside 1 to 3 no heart is touched.
    switch (record().lives) {
        case 3:
            ui.heart1->setSprite(ui.fullHeart);
            ui.heart2->setSprite(ui.fullHeart);
            ui.heart3->setSprite(ui.fullHeart);
            break;
        case 2:
            ui.heart1->setSprite(ui.emptyHeart);
            break;
        case 1:
            ui.heart2->setSprite(ui.emptyHeart);
            ui.heart1->setSprite(ui.emptyHeart);
            break;
        default:
            break;
    }
}

void GameCtrl::showLivesLeft(int lives) {
    // The first heart empties first: heart N stays full while more than 3 − N lives are left.
    int heart = 1;
    // With 2 lives: heart 1 gives 3 − 1 = 2, not below 2, so empty; heart 2 gives 1 and heart 3
    // gives 0, so both full. With 0 lives all three are empty.
    for (const auto* image : {&ui.heart1, &ui.heart2, &ui.heart3})
        (*image)->setSprite(fullLives - heart++ < lives ? ui.fullHeart : ui.emptyHeart);
}

void GameCtrl::HandleFirstBoot() {
    GameData& progress = record();
    // Runs its reset once per save: the cleared flag goes to the file with the next save of this
    // record.
    if (!progress.isFirstBoot) return;
    progress.lives = fullLives;
    progress.coinCount = 0;
    for (int key = 0; key < keysPerLevel; ++key) progress.key(key) = false;
    progress.score = 0;
    progress.isFirstBoot = false;
}

// The file.

void GameCtrl::Refreshdata() {
    auto stored = bf.loadOrSetAside(engine(), dataFilePath);
    if (!stored) return;
    data = std::make_shared<GameData>(std::move(*stored));
    log("Data Refreshed");
}

void GameCtrl::LoadData() {
    auto stored = bf.loadOrSetAside(engine(), dataFilePath);
    if (!stored) return;
    data = std::make_shared<GameData>(std::move(*stored));
    const GameData& shared = liveProgress();
    ui.txtCoinCount->setText("x" + std::to_string(shared.coinCount));
    ui.txtScore->setText("Score:" + std::to_string(shared.score));
}

void GameCtrl::SaveData() {
    bf.saveOrTellPlayer(engine(), dataFilePath, record());
}

// The parameter hides the method record(), so it is the caller's progress that gets written, not
// data.
void GameCtrl::SaveData(const GameData& record) {
    if (bf.saveOrTellPlayer(engine(), dataFilePath, record)) log("Data Saved");
}

// HUD and scoring.

void GameCtrl::UpdateTimer() {
    timeLeft -= time().deltaTime;
    // The cast drops the fraction, so 12.9 seconds left show as 12; the 0 written below covers the
    // last step, which may leave timeLeft below zero.
    ui.txtTimer->setText("Timer: " + std::to_string(static_cast<int>(timeLeft)));
    if (timeLeft > 0) return;
    ui.txtTimer->setText("Timer: 0");
    PlayerDied(activeHero());
}

void GameCtrl::RefreshUI() {
    ui.txtCoinCount->setText(" x " + std::to_string(record().coinCount));
    ui.txtScore->setText("Score: " + std::to_string(record().score));
}

void GameCtrl::UpdateScore(Item item) {
    GameData& progress = record();
    switch (item) {
        case Item::Coin:
            progress.score += coinValue;
            break;
        case Item::BigCoin:
            progress.score += bigCoinValue;
            break;
        case Item::Enemy:
            progress.score += enemyValue;
            break;
    }
    ui.txtScore->setText(" " + std::to_string(progress.score));
}

void GameCtrl::UpdateCoinCount() {
    GameData& progress = record();
    progress.coinCount += 1;
    ui.txtCoinCount->setText(" x " + std::to_string(progress.coinCount));
}

int GameCtrl::GetScore() const {
    return record().score;
}

int GameCtrl::LevelScore() const {
    return record().score - DataCtrl::instance->levelEntry.score;
}

void GameCtrl::UpdateKeyCount(int keyNumber) {
    GameData& progress = record();
    progress.key(keyNumber) = true;
    if (keyNumber >= 0 && keyNumber < keysPerLevel)
        log("key" + std::to_string(keyNumber) + " found");
    // Keys 0 and 1 open the sign platform; key 2 is not asked for. A key reported after both are
    // found runs ShowSignPlatform again, which sets the same states once more.
    if (progress.key(0) && progress.key(1)) ShowSignPlatform();
}

void GameCtrl::ShowKeyInSlot(int keyNumber) {
    const std::array<const engine::Sprite*, keysPerLevel> found{&ui.key0Full, &ui.key1Full,
                                                                &ui.key2Full};
    slotImage(keyNumber).setSprite(*engine::at(found, keyNumber));
}

engine::GameObject& GameCtrl::keySlot(int keyNumber) const {
    return slotImage(keyNumber).gameObject();
}

engine::Image& GameCtrl::slotImage(int keyNumber) const {
    const std::array<engine::Ref<engine::Image>, keysPerLevel> slots{ui.key0, ui.key1, ui.key2};
    return *engine::at(slots, keyNumber);
}

// A record without key flags (one a test or a hand-made save gives) has nothing to show yet.
void GameCtrl::lightFoundKeys() {
    const auto& flags = record().keyFound;
    // The loop below is bounded by both counts, so a save with fewer than three flags is read only
    // as far as it goes.
    if (!flags) return;
    for (int key = 0; key < keysPerLevel && key < static_cast<int>(flags->size()); ++key)
        if ((*flags)[static_cast<std::size_t>(key)]) ShowKeyInSlot(key);
}

void GameCtrl::ShowSignPlatform() {
    const GameData& progress = record();
    log(std::string(trueOrFalse(progress.key(0))) + " " + trueOrFalse(progress.key(1)));
    signPlatform->setActive(true);
    timerOn = false;
    if (levelHasBoss()) ui.bossHealth->gameObject().setActive(true);
}

// The bar is the boss's, so a level without one shows none. The boss waits switched off in its
// arena until the hero arrives, so switched-off objects count.
bool GameCtrl::levelHasBoss() const {
    bool found = false;
    engine().forEachObject([&](engine::GameObject& object) {
        // A boss already marked for destruction may still be listed until it is removed, so it is
        // left out here.
        found = found || (object.getComponent<BossOneAI>() && !object.isDestroyPending());
    });
    return found;
}

// Enemies.

void GameCtrl::PlayerStompsEnemy(engine::Ref<engine::GameObject> enemy) {
    // destroy takes effect at the end of the frame, so the tag goes first: whatever still touches
    // the enemy in this frame no longer sees an enemy by its tag.
    enemy->setTag("Untagged");
    destroy(*enemy);
    UpdateScore(Item::Enemy);
}

void GameCtrl::BulletHitEnemy(engine::Ref<engine::GameObject> enemy) {
    const engine::Vec3 place = blastPoint(*enemy);
    SFXCtrl::instance->EnemyExplosion(place);
    dropBigCoin(*enemy, place);
}

void GameCtrl::BulletHitEnemyBoss(engine::Ref<engine::GameObject> enemy) {
    const engine::Vec3 place = blastPoint(*enemy);
    SFXCtrl::instance->EnemyExplosion(place);
    DeactivateEnemySpawner();
    dropBigCoin(*enemy, place);
}

void GameCtrl::ActivateEnemySpawner() {
    log("imaginary Boss enemy");
}

void GameCtrl::DeactivateEnemySpawner() {
    log("imaginary boss enemy");
}

// Keeps x and y and replaces the depth: an enemy at (4, 2, 0) gives (4, 2, 20). Both the explosion
// and the coin dropped there use it.
engine::Vec3 GameCtrl::blastPoint(const engine::GameObject& enemy) {
    const engine::Vec3 position = enemy.transform().position();
    return {position.x, position.y, blastDepth};
}

void GameCtrl::dropBigCoin(engine::GameObject& enemy, engine::Vec3 place) {
    instantiate(bigCoin, place);
    destroy(enemy);
    engine::AudioSource::playClipAtPoint(engine(), HurtBad, transform().position(), volume);
    AudioCtrl::instance->EnemyExplosion(place);
}

// Progress.

void GameCtrl::SetStarsAwarded(int levelNumber, int numOfStars) {
    LevelData& level = record().level(levelNumber);
    level.starsAwarded = numOfStars;
    log("Number of Stars Awarded = " + std::to_string(level.starsAwarded));
}

void GameCtrl::UnlockLevel(int levelNumber) {
    DataCtrl::instance->SaveData(record());
    record().level(levelNumber).isUnlocked = true;
}

// Panels.

void GameCtrl::ShowPausePanel() {
    slideInOverControls(*ui.panelPause);
    invoke("SetPause", pauseAfterSeconds);
}

void GameCtrl::TogglePausePanel() {
    if (ui.panelPause->activeSelf())
        HidePausePanel();
    else if (mayPause())
        ShowPausePanel();
}

void GameCtrl::SetPause() {
    isPaused = true;
}

void GameCtrl::HidePausePanel() {
    // Without this, closing the panel within 1.1 seconds of opening it would still let SetPause
    // run and freeze the game with no panel showing.
    cancelInvoke("SetPause");
    isPaused = false;
    if (!ui.panelMobileUI->activeSelf()) ui.panelMobileUI->setActive(true);
    ui.panelPause->setActive(false);
    slidePanelY(*ui.panelPause, pausePanelHiddenY);
}

void GameCtrl::ShowNoMagickPanel() {
    slideInOverControls(*ui.panelNoMagick);
}

void GameCtrl::slideInOverControls(engine::GameObject& panel) {
    if (ui.panelMobileUI->activeSelf()) ui.panelMobileUI->setActive(false);
    panel.setActive(true);
    slidePanelY(panel, 0);
}

void GameCtrl::HeroSenses() {
    sendMessage("PlayerPaused");
    ui.panelHerosenses->setActive(true);
    timerOn = false;
}

void GameCtrl::HideHeroSensesPanel() {
    ui.panelHerosenses->setActive(false);
    if (engine::GameObject* hero = activeHero()) setHeroControls(*hero, true);
}

// Death and respawn.

void GameCtrl::PlayerDiedAnimation(engine::Ref<engine::GameObject> player) {
    // heroDown is emitted here at the moment of the hit and again from CheckLives when the wait is
    // over, so listeners must cope with two signals for one death.
    heroDown.emit();
    for (engine::GameObject* layer : engine().findAllWithTag("Parallax"))
        layer->requireComponent<Parallax>().setEnabled(false);
    auto& body = player->requireComponent<engine::PhysicsBody>();
    body.addForce(deathThrowForce);
    player->transform().rotate(deathThrowTurnDegrees);
    setHeroControls(*player, false);
    // With its colliders off, and its children switched off below, the body meets nothing during
    // the wait, so no further contact can report a second death.
    for (engine::Collider* collider : player->getComponents<engine::Collider>())
        collider->setEnabled(false);
    const std::vector<engine::Transform*> children = player->transform().children();
    for (engine::Transform* child : children) child->gameObject().setActive(false);
    stopCameraCtrl();
    body.setVelocity({0, 0});
    startRoutine(PauseBeforeReload(player));
}

// The handle is taken by value because the coroutine keeps its own copy across the wait; a
// reference could outlive what it refers to.
engine::Routine GameCtrl::PauseBeforeReload(engine::Ref<engine::GameObject> player) {
    co_await wait(deathThrowSeconds);
    PlayerDied(player);
}

void GameCtrl::PlayerDied(engine::Ref<engine::GameObject> player) {
    player->setActive(false);
    CheckLives();
}

void GameCtrl::PlayerDrowned(engine::Ref<engine::GameObject> player) {
    setHeroControls(*player, false);
    player->setActive(false);
    CheckLives();
}

void GameCtrl::PlayerPaused(engine::Ref<engine::GameObject> player) {
    engine::GameObject* hero = player ? player.get() : activeHero();
    if (!hero) return;
    setHeroControls(*hero, false);
    // Without its controls nothing holds the hero's run: it stops where it is instead of
    // gliding on across the level, and still falls.
    auto& body = hero->requireComponent<engine::PhysicsBody>();
    body.setVelocity({0, body.velocity().y});
}

void GameCtrl::CheckLives() {
    heroDown.emit();
    // A challenge stops here: no life is taken, nothing is saved and no restart is scheduled; what
    // follows is left to whoever listens to heroDown.
    if (challenge_) return;
    GameData& progress = record();
    progress.lives -= 1;
    const char* next = "RestartLevel";
    // Drawn before the refill below: on the last life the hearts show 0, while the record saved
    // already holds 3 lives, 0 score and 0 coins for the next run.
    showLivesLeft(progress.lives);
    if (progress.lives == 0) {
        progress.lives = fullLives;
        progress.score = 0;
        progress.coinCount = 0;
        next = "GameOver";
    }
    DataCtrl::instance->SaveData(progress);
    invoke(next, restartDelay);
}

void GameCtrl::RestartLevel() {
    // Set before the reload, since onDisable reads it as the scene goes and clears levelEntry
    // without it.
    restartingAfterDeath_ = true;
    // The life lost is part of the level's run: its kept run goes on from the checkpoint.
    if (auto* recorder = engine().system<engine::RunRecorder>()) recorder->continueAcrossNextLoad();
    engine().reloadScene();
}

void GameCtrl::GameOver() {
    ui.panelGameOver->setActive(true);
    DeleteCheckpoint();
    GameData& progress = record();
    // CheckLives refilled lives and cleared score and coins earlier; the key flags go only now,
    // after its save, and reach the file with a later one such as onDisable's.
    for (int key = 0; key < keysPerLevel; ++key) progress.key(key) = false;
    timerOn = false;
    slidePanelY(*ui.panelGameOver, 0);
}

void GameCtrl::DeleteCheckpoint() {
    storedSetting::forgetCheckpoint(engine().settings());
}

void GameCtrl::StopCameraFollow(engine::Ref<engine::GameObject> player) {
    stopCameraCtrl();
    player->requireComponent<PlayerCtrl>().isStuck = true;
    for (const char* feeler : {"Left_Check", "Right_Check"}) {
        engine::Transform* child = player->transform().findChild(feeler);
        if (!child) throw engine::MissingReference("'" + player->name() + "' has no " + feeler);
        child->gameObject().setActive(false);
    }
}

engine::GameObject* GameCtrl::activeHero() const {
    return findWithTag(heroTag);
}

// Switches the PlayerCtrl component alone; the hero's physics body goes on moving, which is why
// PlayerPaused also stops its run.
void GameCtrl::setHeroControls(engine::GameObject& hero, bool on) const {
    hero.requireComponent<PlayerCtrl>().setEnabled(on);
}

void GameCtrl::stopCameraCtrl() const {
    CameraCtrl::ofMainCamera(engine()).setEnabled(false);
}

// The level's end.

void GameCtrl::ShowLever() {
    lever->setActive(true);
    DeactivateEnemySpawner();
    AudioCtrl::instance->EnemyExplosion(lever->transform().position());
}

void GameCtrl::LevelComplete() {
    timerOn = false;
    ui.panelMobileUI->setActive(false);
    invoke("delayLevelcomplete", levelCompletePanelDelay);
    // The finished level's checkpoint is forgotten, so playing it again starts from its beginning.
    DeleteCheckpoint();
}

void GameCtrl::delayLevelcomplete() {
    ui.levelCompleteMenu->setActive(true);
}

// Panels a level leaves unset count as not showing, and without a FocusNavigator the panels alone
// decide.
bool GameCtrl::mayPause() const {
    // Not over the panels that end or interrupt the level, nor under any other panel of
    // buttons that stands on top (a lesson's end).
    for (const auto* panel : {&ui.panelGameOver, &ui.levelCompleteMenu, &ui.panelHerosenses})
        if (*panel && (*panel)->activeSelf()) return false;
    const auto* focus = engine().system<engine::FocusNavigator>();
    return !focus || !focus->topmostGroup();
}

GameData& GameCtrl::record() const {
    if (!data) throw engine::MissingReference("GameCtrl holds no progress record");
    return *data;
}

// The names are strings that invoke, cancelInvoke and sendMessage use too: SetPause, RestartLevel,
// GameOver, delayLevelcomplete and PlayerPaused must be spelled here as they are there. SaveData
// has two overloads, so the cast picks the one without arguments.
void GameCtrl::describe(engine::Describer<GameCtrl>& d) {
    d.field("restartDelay", &GameCtrl::restartDelay)
        .field("data", &GameCtrl::data)
        .field("ui", &GameCtrl::ui)
        .field("bigCoin", &GameCtrl::bigCoin)
        .field("players", &GameCtrl::players)
        .field("lever", &GameCtrl::lever)
        .field("signPlatform", &GameCtrl::signPlatform)
        .field("HurtBad", &GameCtrl::HurtBad)
        .field("coinValue", &GameCtrl::coinValue)
        .field("bigCoinValue", &GameCtrl::bigCoinValue)
        .field("enemyValue", &GameCtrl::enemyValue)
        .field("maxTime", &GameCtrl::maxTime)
        .field("volume", &GameCtrl::volume)
        .field("timeLeft", &GameCtrl::timeLeft)
        .field("timerOn", &GameCtrl::timerOn)
        .field("isPaused", &GameCtrl::isPaused)
        .operation("ActivateSelectedChar", &GameCtrl::ActivateSelectedChar)
        .operation("UpdateHearts", &GameCtrl::UpdateHearts)
        .operation("HandleFirstBoot", &GameCtrl::HandleFirstBoot)
        .operation("Refreshdata", &GameCtrl::Refreshdata)
        .operation("LoadData", &GameCtrl::LoadData)
        .operation("SaveData", static_cast<void (GameCtrl::*)()>(&GameCtrl::SaveData))
        .operation("UpdateTimer", &GameCtrl::UpdateTimer)
        .operation("RefreshUI", &GameCtrl::RefreshUI)
        .operation("UpdateScore", &GameCtrl::UpdateScore)
        .operation("UpdateCoinCount", &GameCtrl::UpdateCoinCount)
        .operation("UpdateKeyCount", &GameCtrl::UpdateKeyCount)
        .operation("ShowSignPlatform", &GameCtrl::ShowSignPlatform)
        .operation("PlayerStompsEnemy", &GameCtrl::PlayerStompsEnemy)
        .operation("BulletHitEnemy", &GameCtrl::BulletHitEnemy)
        .operation("BulletHitEnemyBoss", &GameCtrl::BulletHitEnemyBoss)
        .operation("ActivateEnemySpawner", &GameCtrl::ActivateEnemySpawner)
        .operation("DeactivateEnemySpawner", &GameCtrl::DeactivateEnemySpawner)
        .operation("UnlockLevel", &GameCtrl::UnlockLevel)
        .operation("ShowPausePanel", &GameCtrl::ShowPausePanel)
        .operation("SetPause", &GameCtrl::SetPause)
        .operation("HidePausePanel", &GameCtrl::HidePausePanel)
        .operation("TogglePausePanel", &GameCtrl::TogglePausePanel)
        .operation("ShowNoMagickPanel", &GameCtrl::ShowNoMagickPanel)
        .operation("HeroSenses", &GameCtrl::HeroSenses)
        .operation("HideHeroSensesPanel", &GameCtrl::HideHeroSensesPanel)
        .operation("PlayerDiedAnimation", &GameCtrl::PlayerDiedAnimation)
        .operation("PauseBeforeReload", &GameCtrl::PauseBeforeReload)
        .operation("PlayerDied", &GameCtrl::PlayerDied)
        .operation("PlayerDrowned", &GameCtrl::PlayerDrowned)
        .operation("PlayerPaused", &GameCtrl::PlayerPaused)
        .operation("CheckLives", &GameCtrl::CheckLives)
        .operation("RestartLevel", &GameCtrl::RestartLevel)
        .operation("GameOver", &GameCtrl::GameOver)
        .operation("DeleteCheckpoint", &GameCtrl::DeleteCheckpoint)
        .operation("StopCameraFollow", &GameCtrl::StopCameraFollow)
        .operation("ShowLever", &GameCtrl::ShowLever)
        .operation("LevelComplete", &GameCtrl::LevelComplete)
        .operation("delayLevelcomplete", &GameCtrl::delayLevelcomplete);
}
