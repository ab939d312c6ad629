/*
 * Keeps one progress record in memory and moves it to and from the save file. The enable step
 * first makes sure a file is there, where the platform has a seed to copy, and then loads it into
 * data; other code reads and changes that record through the instance. Each save notes in unsaved_
 * whether the write failed, and loading obeys that note, so a stale file does not replace newer
 * progress.
 */
#include "core/DataCtrl.h"

#include <stdexcept>
#include <thread>

#include "core/SaveFileReader.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/FileAccess.h"
#include "platform/core/GameObject.h"
#include "platform/core/WebRequest.h"

engine::Ref<DataCtrl> DataCtrl::instance;

namespace {

constexpr const char* saveFileName = "game.dat";
constexpr int livesAfterReset = 3;
constexpr int keysPerLevel = 3;

}  // namespace

void DataCtrl::onCreate() {
    // Set before the duplicate check, because a duplicate still runs its enable step before it
    // goes and needs the path there.
    dataFilePath = engine().application().persistentDataPath().string() + "/" + saveFileName;
    if (!instance) {
        instance = this;
        engine().keepAcrossLoads(gameObject());
        log(dataFilePath);  // once a run: every later scene's controller is a duplicate
    } else {
        destroy(gameObject());
    }
}

void DataCtrl::onEnable() {
    CheckDB();
    RefreshData();
}

void DataCtrl::CheckDB() {
    if (!engine::FileAccess::exists(dataFilePath)) CopyDB();
}

void DataCtrl::CopyDB() {
    const auto& application = engine().application();
    const auto seed = application.streamingAssetsPath() / saveFileName;
    switch (application.platform()) {
        case engine::Platform::IPhone:
            placeSeed(engine::FileAccess::readAllBytes(seed));
            break;
        case engine::Platform::Android: {
            engine::WebRequest request(seed.string());
            // The request is polled on the calling thread, so the enable step does not go on until
            // the seed has arrived or failed.
            request.send();
            while (!request.isDone()) std::this_thread::yield();
            if (!request.succeeded())
                throw std::runtime_error("cannot read the seed save: " + request.error());
            placeSeed(request.bytes());
            RefreshData();
            break;
        }
        case engine::Platform::Desktop:
        case engine::Platform::Web:
            break;
    }
}

void DataCtrl::placeSeed(const engine::FileAccess::Bytes& seed) const {
    // A broken seed must not become the save: the next start would find no progress it can read.
    try {
        // Decoded only as a test: the result is dropped, and the original bytes are what gets
        // written.
        SaveFileReader::decode(seed);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("the seed save is not valid: ") + e.what());
    }
    engine::FileAccess::writeAllBytes(dataFilePath, seed);
}

void DataCtrl::RefreshData() {
    if (unsaved_) {
        // The file holds older progress than the running game: reading it back would return
        // lives lost since and undo what was won.
        log("Data kept in memory: the last save failed");
        return;
    }
    auto stored = bf.loadOrSetAside(engine(), dataFilePath);
    if (!stored) return;
    data = std::make_shared<GameData>(std::move(*stored));
    log("Data Refreshed");
}

void DataCtrl::SaveData() {
    SaveData(record());
}

// When the caller passes *data itself, the address test skips a needless copy. Any other record,
// such as a level's own, replaces data after a failed write, since it is then the newest progress
// and the file lacks it.
void DataCtrl::SaveData(const GameData& record) {
    unsaved_ = !bf.saveOrTellPlayer(engine(), dataFilePath, record);
    if (!unsaved_)
        log("Data Saved");
    else if (&record != data.get())
        data = std::make_shared<GameData>(record);
}

void DataCtrl::ResetData() {
    GameData& progress = record();
    progress.score = 0;
    progress.coinCount = 0;
    progress.lives = livesAfterReset;
    for (int key = 0; key < keysPerLevel; ++key) progress.key(key) = false;
}

bool DataCtrl::isUnlocked(int levelNumber) const {
    return record().level(levelNumber).isUnlocked;
}

int DataCtrl::getStars(int levelNumber) const {
    return record().level(levelNumber).starsAwarded;
}

// Const, yet hands out a changeable record: the constness covers the pointer, not the GameData it
// points to.
GameData& DataCtrl::record() const {
    if (!data) throw engine::MissingReference("DataCtrl holds no progress record");
    return *data;
}

void DataCtrl::describe(engine::Describer<DataCtrl>& d) {
    d.field("data", &DataCtrl::data)
        .operation("CheckDB", &DataCtrl::CheckDB)
        .operation("CopyDB", &DataCtrl::CopyDB)
        .operation("RefreshData", &DataCtrl::RefreshData)
        .operation("SaveData", static_cast<void (DataCtrl::*)()>(&DataCtrl::SaveData))
        .operation("ResetData", &DataCtrl::ResetData);
}
