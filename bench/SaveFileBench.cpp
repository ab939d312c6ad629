// Saving and loading a 31-level progress record, against the floor of any safe save (write a
// temporary file, fsync, rename, fsync the folder, as the game does) and a plain fwrite of the
// same bytes, measured in the same run. Each side writes two records in turn, as a game does
// between save points: a save of the bytes the file already holds is skipped, and timing that
// would time a read-and-compare.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include "RatioReporter.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "core/SaveFile.h"
#include "core/SaveFileWriter.h"

namespace {

namespace fs = std::filesystem;

GameData fullRecord(int coinCount) {
    GameData data;
    data.coinCount = coinCount;
    data.lives = 2;
    data.score = 45'600;
    data.keyFound = GameData::KeyFlags{true, false, true};
    data.levelData.emplace();
    for (int n = 0; n <= 30; ++n) data.levelData->push_back(LevelData{n, n < 12, n % 4});
    data.isFirstBoot = false;
    data.playSound = true;
    data.playMusic = true;
    return data;
}

const fs::path folder =
    fs::temp_directory_path() / ("pawtrials-bench-" + std::to_string(::getpid()));
const fs::path savePath = folder / "game.dat";
const GameData records[2] = {fullRecord(321), fullRecord(322)};
const SaveFileWriter::Bytes bytes[2] = {SaveFileWriter::encode(records[0]),
                                        SaveFileWriter::encode(records[1])};

void Save(benchmark::State& state) {
    const SaveFile file;
    int turn = 0;
    for (auto _ : state) file.save(savePath, records[turn ^= 1]);
}

/// The least a save that never loses the old file can do: write a temporary file, flush it,
/// rename it over the old one. With syncFolder, also flush the folder so that the rename itself
/// survives a power cut, as the game's save does.
void replaceFile(const SaveFileWriter::Bytes& content, bool syncFolder) {
    static const std::string temporary = (folder / "floor.tmp").string();
    static const std::string target = (folder / "floor.dat").string();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, content.data(), content.size()));
    ::fsync(fd);
    ::close(fd);
    ::rename(temporary.c_str(), target.c_str());
    if (!syncFolder) return;
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(folderFd);
    ::close(folderFd);
}

void TempFsyncRename(benchmark::State& state) {
    int turn = 0;
    for (auto _ : state) replaceFile(bytes[turn ^= 1], false);
}

void TempFsyncRenameFolderSync(benchmark::State& state) {
    int turn = 0;
    for (auto _ : state) replaceFile(bytes[turn ^= 1], true);
}

void PlainFwrite(benchmark::State& state) {
    const std::string target = (folder / "plain.dat").string();
    int turn = 0;
    for (auto _ : state) {
        const SaveFileWriter::Bytes& content = bytes[turn ^= 1];
        std::FILE* out = std::fopen(target.c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), out);
        std::fclose(out);
    }
}

void Load(benchmark::State& state) {
    const SaveFile file;
    file.save(savePath, records[0]);
    for (auto _ : state) benchmark::DoNotOptimize(file.load(savePath));
}

void PlainFread(benchmark::State& state) {
    std::vector<std::uint8_t> buffer(bytes[0].size());
    for (auto _ : state) {
        std::FILE* in = std::fopen(savePath.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), in));
        std::fclose(in);
    }
}

BENCHMARK(Save)->Unit(benchmark::kMicrosecond);
BENCHMARK(TempFsyncRename)->Unit(benchmark::kMicrosecond);
BENCHMARK(TempFsyncRenameFolderSync)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainFwrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainFread)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    fs::create_directories(folder);
    const int status = runWithRatios(
        argc, argv,
        {{"save_vs_temp_fsync_rename", "Save", "TempFsyncRename"},
         {"save_vs_temp_fsync_rename_folder_sync", "Save", "TempFsyncRenameFolderSync", 1.2},
         {"save_vs_plain_fwrite", "Save", "PlainFwrite"},
         {"load_vs_plain_fread", "Load", "PlainFread"}});
    fs::remove_all(folder);
    return status;
}
