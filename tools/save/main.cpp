// pawtrials-save: reads, writes and checks the game's save file (game.dat).

#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameDataJson.h"
#include "core/SaveFileReader.h"
#include "core/SaveFileWriter.h"
#include "platform/core/FileAccess.h"

namespace {

constexpr int validFile = 0;
constexpr int invalidFile = 1;
constexpr int badUsage = 2;

constexpr const char* usage =
    "usage: pawtrials-save dump FILE        print the save in FILE as JSON\n"
    "       pawtrials-save make JSON FILE   write the save that the JSON file describes\n"
    "       pawtrials-save check FILE       say whether FILE is a valid save\n"
    "exit codes: 0 done, 1 invalid file, 2 bad usage\n";

/// A file that cannot be read or is not what the command needs; the message names it.
struct InvalidFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

GameData readSave(const std::string& path) {
    engine::FileAccess::Bytes bytes;
    try {
        bytes = engine::FileAccess::readAllBytes(path);
    } catch (const std::exception& e) {
        throw InvalidFile(e.what());
    }
    try {
        return SaveFileReader::decode(bytes);
    } catch (const std::exception& e) {
        throw InvalidFile(path + ": not a valid save: " + e.what());
    }
}

GameData readDescription(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw InvalidFile("cannot open " + path);
    try {
        return GameDataJson::fromJson(nlohmann::ordered_json::parse(in));
    } catch (const std::exception& e) {
        throw InvalidFile(path + ": " + e.what());
    }
}

int dump(const std::string& file) {
    std::cout << GameDataJson::toJson(readSave(file)).dump(2) << '\n';
    return validFile;
}

int make(const std::string& description, const std::string& file) {
    const GameData data = readDescription(description);
    try {
        engine::FileAccess::writeAllBytes(file, SaveFileWriter::encode(data));
    } catch (const std::exception& e) {
        throw InvalidFile(e.what());
    }
    return validFile;
}

int check(const std::string& file) {
    const GameData data = readSave(file);
    std::cout << file << ": a valid save with "
              << (data.levelData ? std::to_string(data.levelData->size()) : "no") << " levels and "
              << (data.keyFound ? std::to_string(data.keyFound->size()) : "no") << " key flags\n";
    return validFile;
}

int run(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "dump") return dump(args[1]);
    if (args.size() == 3 && args[0] == "make") return make(args[1], args[2]);
    if (args.size() == 2 && args[0] == "check") return check(args[1]);
    std::cerr << usage;
    return badUsage;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const InvalidFile& e) {
        std::cerr << "pawtrials-save: " << e.what() << '\n';
        return invalidFile;
    }
}
