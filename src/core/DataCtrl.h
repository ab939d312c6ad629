#pragma once
#include <memory>
#include <string>

#include "core/GameData.h"
#include "core/SaveFile.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/FileAccess.h"

/// Holds the player's progress for the whole run and keeps it in game.dat in the
/// persistent-data folder. The first DataCtrl becomes `instance` and survives every scene load;
/// a later one removes its object at the end of the frame in which it was created (it still runs
/// its enable step once, reading the file into its own record).
///
/// On enable: CheckDB (the seed copy on the first run), then RefreshData. A failure (a file that
/// is no valid save, an index outside levelData, no record) throws, ending the running step and
/// leaving the record and the file as they were. A save that cannot be written is the one
/// failure that lets the step go on (the level still restarts after a death): it is logged, the
/// player sees a notice, and the old file stays as it was. Until a save succeeds again, the
/// progress lives in memory: RefreshData keeps the record it has instead of reading the older
/// file back, so deaths still count and game over still comes.
class DataCtrl : public engine::Behaviour {
  public:
    /// The one live data controller; empty before the first is created and after it is gone.
    static engine::Ref<DataCtrl> instance;

    /// The live progress record, shared with the level controller. Until the first successful
    /// load it is the record placed with the component in the scene (or none). RefreshData puts
    /// a new object here; whoever kept the old one keeps the old object.
    std::shared_ptr<GameData> data;
    /// The save file: the persistent-data folder followed by "/game.dat". Set when created.
    std::string dataFilePath;
    SaveFile bf;
    /// The running score (as the save holds it) when the level now being played was entered,
    /// and that level's scene; kept across its restarts after a death, so that a level's own
    /// score is what the running total gained since (GameCtrl::LevelScore). Never saved.
    struct LevelEntry {
        std::string scene;
        int score = 0;
    } levelEntry;

    void onCreate() override;
    void onEnable() override;

    /// CopyDB when no file exists at dataFilePath.
    void CheckDB();
    /// Puts the seed game.dat of the streaming-assets folder in place. iPhone: copies the file
    /// (the enable step loads it next). Android: reads it through a web request, waiting until
    /// the request is done, writes it to dataFilePath and loads it. On both, a seed that is
    /// missing or no valid save, or a failed request, throws and writes nothing, so the next
    /// run tries again. Any other platform: nothing.
    void CopyDB();
    /// Replaces data with a new record read from dataFilePath and logs "Data Refreshed"; does
    /// nothing when there is no file, and keeps data (logging "Data kept in memory: the last
    /// save failed") while the last save failed.
    void RefreshData();
    /// Writes data to dataFilePath and logs "Data Saved" (see above for a failed write).
    void SaveData();
    /// Writes record to dataFilePath and logs "Data Saved"; data is not changed unless the write
    /// fails, when record becomes the progress kept in memory.
    void SaveData(const GameData& record);
    /// Sets score 0, coinCount 0, lives 3 and keys 0 to 2 not found in data; saves nothing and
    /// leaves isFirstBoot, levelData and the switches alone.
    void ResetData();
    /// Whether level levelNumber (its position in levelData) may be played.
    bool isUnlocked(int levelNumber) const;
    /// The stars earned in level levelNumber.
    int getStars(int levelNumber) const;

    static void describe(engine::Describer<DataCtrl>& d);

  private:
    GameData& record() const;
    /// Whether the last save failed, so that the file is older than data.
    bool unsaved_ = false;
    /// Writes the seed's bytes as the save once they read as a valid save; throws otherwise.
    void placeSeed(const engine::FileAccess::Bytes& seed) const;
};
