/*
 * Runs the save controller inside a real engine over a temporary folder and checks what it loads,
 * copies, writes and logs. A test may first put a seed or a save file in place, then starts an
 * engine whose scene holds a controller with a known record, and compares that record, the file
 * bytes and the log. Loading the scene already runs the controller's enable step, so files meant
 * for that step must exist before the start. The controller is reached through a static instance,
 * and a second start on the same folder stands for a later run of the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/BtnSaveCtrl.h"
#include "core/CoreClasses.h"
#include "core/DataCtrl.h"
#include "core/GameDataJson.h"
#include "core/SaveFile.h"
#include "core/SaveFileWriter.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/FileAccess.h"
#include "platform/core/GameObject.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::FileAccess;
using engine::Platform;

// Gives records that differ visibly: the first two levels are unlocked and stars cycle through 0
// to 3 by position. With 5 coins and 3 levels the score is 50 and the stars are 0, 1, 2. The
// fourth key is set so that a reset which must spare it can be told from one that clears it.
GameData progress(int coins, int levels) {
    GameData data;
    data.coinCount = coins;
    data.lives = 2;
    data.score = 10 * coins;
    data.keyFound = GameData::KeyFlags{true, true, false, true};
    data.levelData.emplace();
    for (int i = 0; i < levels; ++i) data.levelData->push_back(LevelData{i, i < 2, i % 4});
    data.isFirstBoot = false;
    data.playSound = true;
    data.playMusic = false;
    return data;
}

/// The record that the seed holds, and the one placed with the controller in the scene.
const GameData seed = progress(0, 31);
const GameData placed = progress(5, 3);

/// An engine over a folder of its own: assets/streaming for the seed, data/ for the save.
class DataCtrlTest : public testing::Test {
  protected:
    DataCtrlTest() {
        fs::create_directories(streaming());
        registerCoreClasses(registry_);
    }
    // The engine was given a pointer to registry_, so it has to go while the registry and the
    // folder still exist.
    ~DataCtrlTest() override { engine_.reset(); }

    fs::path streaming() const { return root_.path() / "assets" / "streaming"; }
    fs::path savePath() const { return root_.path() / "data" / "game.dat"; }
    void writeSeed(const FileAccess::Bytes& bytes) const {
        FileAccess::writeAllBytes(streaming() / "game.dat", bytes);
    }

    /// Starts a run on a platform with a first scene that holds a DataCtrl with `placed`.
    engine::Engine& start(Platform platform, const GameData& record = placed,
                          const std::string& extraObjects = "") {
        // The old run must end before the new engine is built; a bare assignment would construct
        // the new one first, leaving two runs alive over one folder and one static instance.
        engine_.reset();
        engine::EngineConfig config;
        config.registry = &registry_;
        config.assets = engine::AssetLocator({root_.path() / "assets"});
        config.dataDir = root_.path() / "data";
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine_->log().silence();
        // The platform must be set before the scene loads, because the enable step run by that
        // load decides by platform whether to copy the seed.
        engine_->application().setPlatform(platform);
        engine_->loadSceneData(scene(record, extraObjects), "First");
        return *engine_;
    }

    // The record travels as JSON in the component's fields, as a placed object's would.
    // extraObjects is pasted after the first object's closing brace, so it must be empty or begin
    // with a comma.
    static nlohmann::json scene(const GameData& record, const std::string& extraObjects) {
        const std::string placedJson = GameDataJson::toJson(record).dump();
        return nlohmann::json::parse(
            R"({"objects": [{"name": "Data", "components": [{"class": "DataCtrl", "fields": {"data": )" +
            placedJson + "}}]}" + extraObjects + "]}");
    }

    // Valid only after start, and only while a controller lives.
    DataCtrl& controller() const { return *DataCtrl::instance; }
    const engine::Log& log() const { return engine_->log(); }
    // An error in the enable step does not leave start; it ends up as a log line, so tests look
    // for one that begins with this text.
    bool loggedError() const {
        for (const auto& line : log().lines())
            if (line.rfind("Error in DataCtrl.onEnable", 0) == 0) return true;
        return false;
    }

    TempFolder root_;  // of this run alone, so that test runs side by side never share a save
    engine::ClassRegistry registry_;
    std::unique_ptr<engine::Engine> engine_;
};

// Missing needs no step of its own: the streaming folder simply stays empty.
enum class Seed { Valid, Missing, Broken };

// One row of the platform table: the state of the seed file, then what must hold once the first
// scene has loaded with no save file present.
struct FirstRun {
    const char* name;
    Platform platform;
    Seed seed;
    bool savedFileAfter;
    int refreshes;   // "Data Refreshed" lines
    bool holdsSeed;  // else the placed record
    bool failsEnableStep;
};

// gtest finds this overload through the type's namespace and prints the row's name on failure
// instead of the raw bytes of the struct.
void PrintTo(const FirstRun& run, std::ostream* out) {
    *out << run.name;
}

class DataCtrlFirstRun : public DataCtrlTest, public testing::WithParamInterface<FirstRun> {};

// Android and IPhone copy a valid seed to the save path and hold it, while Desktop and Web ignore
// it and keep the placed record. A missing or broken seed on a phone fails the enable step, leaves
// no save file and keeps the placed record.
TEST_P(DataCtrlFirstRun, CopiesAndLoadsTheSeedAsThePlatformDoes) {
    const FirstRun& run = GetParam();
    if (run.seed == Seed::Valid) writeSeed(SaveFileWriter::encode(seed));
    if (run.seed == Seed::Broken) writeSeed({0x00, 0x01, 0x02});
    start(run.platform);

    // The save path is logged ahead of anything else, which lets other tests find the next message
    // at index 1.
    EXPECT_EQ(log().lines().front(), savePath().string());
    EXPECT_EQ(FileAccess::exists(savePath()), run.savedFileAfter);
    if (run.savedFileAfter) {
        EXPECT_EQ(FileAccess::readAllBytes(savePath()), SaveFileWriter::encode(seed));
    }
    EXPECT_EQ(log().count("Data Refreshed"), run.refreshes);
    EXPECT_EQ(*controller().data, run.holdsSeed ? seed : placed);
    EXPECT_EQ(loggedError(), run.failsEnableStep);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, DataCtrlFirstRun,
    testing::Values(
        FirstRun{"Android", Platform::Android, Seed::Valid, true, 2, true, false},
        FirstRun{"IPhone", Platform::IPhone, Seed::Valid, true, 1, true, false},
        FirstRun{"Desktop", Platform::Desktop, Seed::Valid, false, 0, false, false},
        FirstRun{"Web", Platform::Web, Seed::Valid, false, 0, false, false},
        FirstRun{"IPhoneWithoutSeed", Platform::IPhone, Seed::Missing, false, 0, false, true},
        FirstRun{"AndroidWithoutSeed", Platform::Android, Seed::Missing, false, 0, false, true},
        FirstRun{"AndroidWithBrokenSeed", Platform::Android, Seed::Broken, false, 0, false, true},
        FirstRun{"IPhoneWithBrokenSeed", Platform::IPhone, Seed::Broken, false, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The seed holds 0 coins, so reading 99 shows that the save was loaded and not overwritten by a
// second copy. The log belongs to the new engine, hence one refresh rather than the first run's
// lines added to it.
TEST_F(DataCtrlTest, ALaterRunLoadsTheSaveAndCopiesNothing) {
    writeSeed(SaveFileWriter::encode(seed));
    start(Platform::Android);
    controller().data->coinCount = 99;
    controller().SaveData();

    start(Platform::Android);
    EXPECT_EQ(log().count("Data Refreshed"), 1);
    EXPECT_EQ(controller().data->coinCount, 99);
}

TEST_F(DataCtrlTest, TheFirstSaveOnTheDesktopWritesThePlacedRecord) {
    start(Platform::Desktop);
    controller().SaveData();
    EXPECT_TRUE(log().contains("Data Saved"));
    EXPECT_EQ(FileAccess::readAllBytes(savePath()), SaveFileWriter::encode(placed));
}

// The third check compares pointers: the controller must still hold the same object, not an equal
// one.
TEST_F(DataCtrlTest, SavingAGivenRecordLeavesTheHeldOneAlone) {
    start(Platform::Desktop);
    const auto held = controller().data;
    controller().SaveData(seed);
    EXPECT_EQ(FileAccess::readAllBytes(savePath()), SaveFileWriter::encode(seed));
    EXPECT_EQ(controller().data, held);
    EXPECT_EQ(*held, placed);
}

TEST_F(DataCtrlTest, RefreshReplacesTheRecordWithANewObject) {
    start(Platform::Desktop);
    const auto kept = controller().data;
    // Written after start, so that RefreshData and not the enable step is what reads it.
    FileAccess::writeAllBytes(savePath(), SaveFileWriter::encode(seed));
    controller().RefreshData();
    // A holder of the old pointer keeps seeing the old values, so code that caches the record must
    // fetch it again after a refresh.
    EXPECT_NE(controller().data, kept);
    EXPECT_EQ(*controller().data, seed);
    EXPECT_EQ(*kept, placed);
}

class DataCtrlRefusedFile : public DataCtrlTest,
                            public testing::WithParamInterface<FileAccess::Bytes> {};

// No seed is written here. With a save file present, even an unreadable one, the enable step does
// not fail for want of a seed, unlike the Android row without one.
TEST_P(DataCtrlRefusedFile, IsKeptAsideAndTheGameGoesOnAsWithNoFile) {
    FileAccess::writeAllBytes(savePath(), GetParam());
    start(Platform::Android);
    EXPECT_FALSE(loggedError()) << "the enable step runs to its end";
    EXPECT_EQ(*controller().data, placed) << "the record placed in the scene stays";
    EXPECT_FALSE(FileAccess::exists(savePath()));
    EXPECT_EQ(FileAccess::readAllBytes(savePath().string() + ".bad"), GetParam()) << "not lost";
    EXPECT_EQ(log().count("Notice: Your save file could not be read and was kept aside"), 1);
    // Index 0 is the save path, so the reason for the refusal comes next, naming the file and
    // where it was kept.
    EXPECT_EQ(log().lines()[1].rfind(
                  "Save file not read: " + savePath().string() + " is not a valid save: ", 0),
              0u)
        << log().lines()[1];
    EXPECT_NE(log().lines()[1].find("; kept as " + savePath().string() + ".bad"),
              std::string::npos);

    controller().RefreshData();  // nothing to read now, nothing more to tell
    EXPECT_EQ(log().count("Notice: Your save file could not be read and was kept aside"), 1);
    controller().SaveData();
    EXPECT_EQ(FileAccess::readAllBytes(savePath()), SaveFileWriter::encode(placed));
}

// Half of a valid file, so the data breaks off before the record is complete.
FileAccess::Bytes cutShort() {
    auto bytes = SaveFileWriter::encode(seed);
    bytes.resize(bytes.size() / 2);
    return bytes;
}

FileAccess::Bytes otherRoot() {
    auto bytes = SaveFileWriter::encode(seed);
    // The length stays the same and only the name is wrong. The offset follows from the encoder's
    // layout and must move with it.
    bytes[100] = 'X';  // the root class becomes "GameDatX"
    return bytes;
}

FileAccess::Bytes unknownRecord() {
    auto bytes = SaveFileWriter::encode(seed);
    // A reader going from front to back meets this fault last, after good data, and the placed
    // record must still come through untouched.
    bytes.back() = 0x63;
    return bytes;
}

// The empty file is among the faults: it is refused and kept aside, not treated as a missing one.
INSTANTIATE_TEST_SUITE_P(Faults, DataCtrlRefusedFile,
                         testing::Values(FileAccess::Bytes{}, cutShort(), otherRoot(),
                                         unknownRecord()));

TEST_F(DataCtrlTest, AFailedWriteKeepsTheOldFileAndTheRecord) {
    start(Platform::Desktop);
    controller().SaveData();
    const auto before = FileAccess::readAllBytes(savePath());
    // A folder where the temporary file must go makes the write fail, even for root.
    fs::create_directories(savePath().string() + ".tmp-" + std::to_string(::getpid()));
    // This change exists only in memory. It must survive the failed save, so that a later save can
    // still write it.
    controller().data->coinCount = 1000;
    controller().SaveData();  // the caller's step goes on
    // The one line is from the first save; the failed one adds its reason and then the notice to
    // the player.
    EXPECT_EQ(log().count("Data Saved"), 1);
    EXPECT_EQ(log().lines()[log().lines().size() - 2].rfind("Data not saved: cannot create ", 0),
              0u);
    EXPECT_EQ(log().lines().back(), "Notice: Progress could not be saved");
    EXPECT_EQ(FileAccess::readAllBytes(savePath()), before);
    EXPECT_EQ(controller().data->coinCount, 1000);
}

TEST_F(DataCtrlTest, ResetClearsTheCountersAndTheFirstThreeKeysOnly) {
    start(Platform::Desktop);
    controller().ResetData();
    GameData expected = placed;
    expected.score = 0;
    expected.coinCount = 0;
    expected.lives = 3;
    // The fourth key stays set. Levels are left alone too, and nothing reaches the disk until a
    // save is asked for.
    expected.keyFound = GameData::KeyFlags{false, false, false, true};
    EXPECT_EQ(*controller().data, expected);
    EXPECT_FALSE(FileAccess::exists(savePath()));
}

// Three levels make 0 to 2 the valid positions, so 3 and -1 are refused at either end. The record
// is then taken apart from the inside out: a null entry, a null array, then no record. That order
// matters, since each step removes what the checks before it needed.
TEST_F(DataCtrlTest, LevelQueriesReadByPositionAndRefuseOthers) {
    start(Platform::Desktop);
    EXPECT_TRUE(controller().isUnlocked(0));
    EXPECT_TRUE(controller().isUnlocked(1));
    EXPECT_FALSE(controller().isUnlocked(2));
    EXPECT_EQ(controller().getStars(2), 2);
    EXPECT_THROW(controller().isUnlocked(3), engine::IndexOutOfRange);
    EXPECT_THROW(controller().getStars(-1), engine::IndexOutOfRange);
    (*controller().data->levelData)[1].reset();
    EXPECT_THROW(controller().getStars(1), engine::MissingReference);
    controller().data->levelData.reset();
    EXPECT_THROW(controller().isUnlocked(0), engine::MissingReference);
    controller().data.reset();
    EXPECT_THROW(controller().SaveData(), engine::MissingReference);
}

// The first controller outlives the load of a second scene. The later one is still enabled and
// reads the save, which gives the second refresh, and is gone once a frame has run.
TEST_F(DataCtrlTest, ALaterControllerRemovesItselfAndTheFirstStays) {
    FileAccess::writeAllBytes(savePath(), SaveFileWriter::encode(seed));
    engine::Engine& engine = start(Platform::Desktop);
    DataCtrl* first = &controller();
    engine.loadSceneData(scene(placed, ""), "First");
    EXPECT_EQ(DataCtrl::instance.get(), first);
    EXPECT_EQ(log().count("Data Refreshed"), 2);  // the later one still ran its enable step
    engine.runFrame(1.0f / 60);
    int controllers = 0;
    engine.forEachObject(
        [&](engine::GameObject& o) { controllers += o.getComponent<DataCtrl>() != nullptr; });
    EXPECT_EQ(controllers, 1);
    EXPECT_EQ(DataCtrl::instance.get(), first);
}

// Neither added object names the controller in its scene data, so both must find the live one
// themselves.
TEST_F(DataCtrlTest, TheSaveButtonAndTheRefreshComponentReachTheLiveController) {
    engine::Engine& engine = start(Platform::Desktop, placed,
                                   R"(, {"name": "Save", "components": [{"class": "BtnSaveCtrl"}]},
             {"name": "Reload", "components": [{"class": "RefreshData"}]})");
    // At start there was no file to load, so the seed can only arrive through the Reload object
    // during the frame below.
    FileAccess::writeAllBytes(savePath(), SaveFileWriter::encode(seed));
    engine.runFrame(1.0f / 60);
    EXPECT_EQ(*controller().data, seed);

    controller().data->score = 4242;
    // The method is called by its name, and the score is read back from disk by a separate
    // SaveFile.
    engine.find("Save")->getComponent<BtnSaveCtrl>()->call("SaveData");
    EXPECT_EQ(log().count("Data Saved"), 1);
    EXPECT_EQ(SaveFile().load(savePath()).score, 4242);
}

TEST_F(DataCtrlTest, SceneDataPlacesNullArraysAndEntries) {
    GameData sparse;
    sparse.lives = 1;
    // The null entry must keep its place: dropping it would move the level at position 1 to
    // position 0.
    sparse.levelData = GameData::Levels{std::nullopt, LevelData{1, true, 3}};
    start(Platform::Desktop, sparse);
    EXPECT_EQ(*controller().data, sparse);
}

}  // namespace
