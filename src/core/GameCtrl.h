#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameData.h"
#include "core/SaveFile.h"
#include "core/UI.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "platform/services/Signal.h"

/// The controller of one level: its running state (time left, timer, pause), its head-up display,
/// and the one place where the rest of the level reports what happened (pickups, enemies, keys,
/// the hero's death, the level's end). It turns those reports into changes of the progress record
/// and the HUD, and asks the audio and effects controllers for cues.
///
/// Every frame it sets the game-time scale (0 while paused, else 1), runs the timer, clears the
/// checkpoint when the back key (Escape) goes down, and opens or closes the pause panel when the
/// input button "Pause" goes down (P, a pad's Start); it needs the engine's Input. When the
/// game loses the focus it opens the pause panel too. Neither opens it over the game-over,
/// level-complete or hero-senses panel. From its
/// first frame on, `data` is the very record DataCtrl::instance holds, so every change is a
/// change of the player's progress; the record reaches the save file after each death, before
/// an unlock, and when the controller is disabled at the end of the level.
///
/// Missing HUD references, templates and heroes, and key or level numbers outside the record's
/// arrays, throw: the step that met them ends and what it changed so far stays changed.
class GameCtrl : public engine::Behaviour {
  public:
    /// The kinds of scoring event.
    enum class Item { Coin = 0, BigCoin = 1, Enemy = 2 };
    friend constexpr std::array<std::string_view, 3> enumNames(Item) {
        return {"Coin", "BigCoin", "Enemy"};
    }

    /// The live level controller; the first of a scene, empty between levels.
    static engine::Ref<GameCtrl> instance;

    /// Seconds of game time between a counted death and the restart or the game-over panel.
    float restartDelay = 0;
    /// The progress record: until the first frame the level's own copy (placed in the scene or
    /// read from the file), from then on the record of DataCtrl::instance.
    std::shared_ptr<GameData> data = std::make_shared<GameData>();
    UI ui;
    /// Dropped where a bullet kills an enemy.
    engine::ObjectTemplate bigCoin;
    /// The level's heroes, one per choosable hero, named as the choice that selects it.
    std::vector<engine::Ref<engine::GameObject>> players;
    /// The level-exit lever, inactive until shown.
    engine::Ref<engine::GameObject> lever;
    /// Shown once keys 0 and 1 are found.
    engine::Ref<engine::GameObject> signPlatform;
    /// Played at the controller when a bullet kills an enemy.
    engine::AudioClip HurtBad;
    int coinValue = 0;
    int bigCoinValue = 0;
    int enemyValue = 0;
    /// The level's time limit in seconds.
    float maxTime = 0;
    /// Volume of HurtBad.
    float volume = 0.9f;
    /// The save file; set when created.
    std::string dataFilePath;
    SaveFile bf;
    /// Seconds left; the timer stops counting at 0.
    float timeLeft = 0;
    bool timerOn = false;
    /// Game time stands still while set.
    bool isPaused = false;
    /// Told when the hero's life ends: a death throw begins, or the hero is taken out (a fall,
    /// water, the timer). A throw tells it again as the life is counted.
    engine::Signal<> heroDown;

    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override;
    void onApplicationFocus(bool focused) override;

    /// Makes this level a challenge's: from its first frame it plays on a copy of the progress,
    /// saves nothing, and a lost life is only told (heroDown), for the challenge's own
    /// controller ends the try. Call before the first frame.
    void PlayAsChallenge() { challenge_ = true; }
    bool playsAsChallenge() const { return challenge_; }

    // Start of the level.
    /// Deactivates every hero in `players` not named as the stored "SelectedPlayer"; without a
    /// stored choice, the scene's DefaultHeroChoice names the hero kept, and without one none is.
    void ActivateSelectedChar();
    /// Shows the lives on the hearts: 3 fills all three, 2 empties heart1, 1 empties heart1 and
    /// heart2; anything else leaves the pictures placed in the scene.
    void UpdateHearts();
    /// On first boot: lives 3, coins 0, score 0, keys 0 to 2 not found, isFirstBoot cleared.
    /// Saves nothing.
    void HandleFirstBoot();

    // The file.
    /// Replaces `data` with a new record read from the save file and logs "Data Refreshed";
    /// nothing when there is no file.
    void Refreshdata();
    /// Reads the save file into `data` and shows DataCtrl's coins and score in the HUD ("x",
    /// "Score:"); nothing when there is no file.
    void LoadData();
    /// Writes `data` to the save file, without a log line. A failed write is logged and told to
    /// the player, and the step goes on (as for every save of the game).
    void SaveData();
    /// Writes record to the save file and logs "Data Saved".
    void SaveData(const GameData& record);

    // HUD and scoring.
    /// Counts down by the frame's game time and shows the whole seconds left; at 0 shows
    /// "Timer: 0" and the active hero dies of timeout.
    void UpdateTimer();
    /// Shows the coins (" x ") and the score ("Score: ").
    void RefreshUI();
    /// Adds the value of the kind (nothing for an unknown kind) and shows the score (" ").
    void UpdateScore(Item item);
    /// One more coin, shown (" x ").
    void UpdateCoinCount();
    /// The running total across levels, as the save holds it.
    int GetScore() const;
    /// What this level scored: the running total less what it was when the level was entered
    /// (restarts after a death keep that entry; a finished or left level, a reset total or
    /// another scene start a new one). The results judge the level's stars and next level on it.
    int LevelScore() const;
    /// Marks key keyNumber found; shows the sign platform once keys 0 and 1 are both found. The
    /// slot lights when the key's picture lands in it (KeyFlight), not here.
    void UpdateKeyCount(int keyNumber);
    /// Lights slot keyNumber (0 to 2) with its found key; it stays lit for the level. The slots
    /// of keys the record already holds (carried over from an earlier level, or found before a
    /// death) are lit before the first frame.
    void ShowKeyInSlot(int keyNumber);
    /// The HUD slot of key keyNumber (0 to 2), where its picture flies.
    engine::GameObject& keySlot(int keyNumber) const;
    /// Logs the flags of keys 0 and 1, shows the sign platform and, when the level has a boss
    /// (a BossOneAI, active or not), the boss health bar; stops the timer.
    void ShowSignPlatform();

    // Enemies.
    /// Takes the enemy's tag away, removes it at the end of the frame and scores it.
    void PlayerStompsEnemy(engine::Ref<engine::GameObject> enemy);
    /// Explosion, a big coin in the enemy's place, the enemy removed, the hurt sound; no score.
    void BulletHitEnemy(engine::Ref<engine::GameObject> enemy);
    /// As BulletHitEnemy, with the enemy spawner switched off after the explosion.
    void BulletHitEnemyBoss(engine::Ref<engine::GameObject> enemy);
    /// Placeholders of a spawner the levels do not have yet: each only logs.
    void ActivateEnemySpawner();
    void DeactivateEnemySpawner();

    // Progress.
    /// Records the stars of level levelNumber (its position in levelData); saves nothing.
    void SetStarsAwarded(int levelNumber, int numOfStars);
    /// Saves, then marks level levelNumber unlocked; the flag reaches the file with the next save.
    void UnlockLevel(int levelNumber);

    // Panels.
    /// Hides the touch controls, slides the pause panel in and stops game time 1.1 s later.
    void ShowPausePanel();
    void SetPause();
    /// Restarts game time (also when the pause was still pending), brings the touch controls
    /// back and slides the pause panel out.
    void HidePausePanel();
    /// The pause key and the HUD's pause button: closes the pause panel, or opens it unless a
    /// panel that ends or interrupts the level shows.
    void TogglePausePanel();
    /// Hides the touch controls and slides the no-magic notice in.
    void ShowNoMagickPanel();
    /// Stops the hero's controls, shows the hero-senses panel and stops the timer.
    void HeroSenses();
    /// Closes the hero-senses panel and gives the active hero its controls back; the timer
    /// stays stopped.
    void HideHeroSensesPanel();

    // Death and respawn.
    /// The death throw of a hero whose health ran out; the life is counted 1.5 s later.
    void PlayerDiedAnimation(engine::Ref<engine::GameObject> player);
    /// Waits 1.5 s of game time, then PlayerDied(player).
    engine::Routine PauseBeforeReload(engine::Ref<engine::GameObject> player);
    /// Deactivates the hero and counts the death.
    void PlayerDied(engine::Ref<engine::GameObject> player);
    /// Stops the hero's controls, deactivates it and counts the death.
    void PlayerDrowned(engine::Ref<engine::GameObject> player);
    /// Stops the hero's controls; without a hero, those of the active hero tagged "Player" (if
    /// there is one).
    void PlayerPaused(engine::Ref<engine::GameObject> player);
    /// Takes a life, shows the lives left on the HUD and saves; restarts the level after
    /// restartDelay, or on the last life resets lives, score and coins (for the next try) and
    /// shows the game-over panel after restartDelay. Tells heroDown first; a challenge's level
    /// does nothing more.
    void CheckLives();
    /// Loads the active scene again.
    void RestartLevel();
    /// Shows the game-over panel, clears the checkpoint and the keys, stops the timer. Saves
    /// nothing and reloads nothing.
    void GameOver();
    /// Forgets the stored checkpoint ("CPX", "CPY").
    void DeleteCheckpoint();
    /// Stops the camera following the hero and holds the hero in place at a boss area.
    void StopCameraFollow(engine::Ref<engine::GameObject> player);

    // The level's end.
    /// Shows the lever and plays the explosion cue at it.
    void ShowLever();
    /// Stops the timer, hides the touch controls, clears the checkpoint and shows the
    /// level-complete panel 2.5 s later.
    void LevelComplete();
    void delayLevelcomplete();

    static void describe(engine::Describer<GameCtrl>& d);

  private:
    GameData& record() const;
    engine::Image& slotImage(int keyNumber) const;
    /// Lights the slots of the keys the record holds.
    void lightFoundKeys();
    /// Notes the running total at the level's entry, unless this start is a restart of it.
    void noteLevelEntry();
    bool levelHasBoss() const;
    /// RestartLevel runs: the level's entry outlives this scene.
    bool restartingAfterDeath_ = false;
    bool challenge_ = false;
    /// No panel that ends or interrupts the level is showing, and no other panel of buttons
    /// stands on top (the focus navigator's topmost group).
    bool mayPause() const;
    /// The HUD's hearts for the lives left (none: all three empty).
    void showLivesLeft(int lives);
    /// Where an enemy's explosion and coin appear: its x and y, in front at z 20.
    static engine::Vec3 blastPoint(const engine::GameObject& enemy);
    /// The big coin, the enemy's removal and the two sounds of a bullet kill.
    void dropBigCoin(engine::GameObject& enemy, engine::Vec3 place);
    /// Hides the touch controls if shown and slides a panel in.
    void slideInOverControls(engine::GameObject& panel);
    /// The active hero, or nullptr.
    engine::GameObject* activeHero() const;
    void setHeroControls(engine::GameObject& hero, bool on) const;
    void stopCameraCtrl() const;
};
