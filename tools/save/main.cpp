// pawtrials-save: reads, writes and checks the game's save file (game.dat).

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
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
    // Reading and decoding have separate handlers, so a file that cannot be read is not reported
    // as an invalid save.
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

/// The library's own words without its "[json.exception.parse_error.101] " tag and, for a parse
/// error, without the place it names (the caller names the place as FILE:LINE:COLUMN).
std::string plainWords(const nlohmann::json::exception& e) {
    std::string what = e.what();
    // Searching backwards from position 0 tests for a prefix, so only a leading tag is cut:
    // "[json.exception.type_error.302] type must be string" becomes "type must be string".
    if (const auto tag = what.find("] ");
        what.rfind("[json.exception.", 0) == 0 && tag != what.npos)
        what.erase(0, tag + 2);
    if (what.rfind("parse error", 0) == 0)
        if (const auto colon = what.find(": "); colon != what.npos) what.erase(0, colon + 2);
    return what;
}

/// FILE:LINE:COLUMN of the byte `offset` (counted from 1) of text.
std::string placeIn(const std::string& path, const std::string& text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    // Only the bytes before the offset are counted. For "{\n x" and offset 4, the brace, the
    // newline and the space are passed, which gives 2:2. The size check covers an error at the end
    // of the input, where the offset lies past the last byte. Columns count bytes, so a multibyte
    // UTF-8 character adds more than one.
    for (std::size_t i = 0; i + 1 < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return path + ":" + std::to_string(line) + ":" + std::to_string(column);
}

GameData readDescription(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw InvalidFile("cannot open " + path);
    // The whole text is kept because placeIn needs it to turn the parser's byte offset into a line
    // and column.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    nlohmann::ordered_json description;
    try {
        description = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw InvalidFile(placeIn(path, text, e.byte) + ": " + plainWords(e));
    }
    try {
        // From here on no byte offset is at hand, so errors name the file alone. The JSON handler
        // must stand before the general one, which would also catch these exceptions and leave the
        // library's tag in the message.
        return GameDataJson::fromJson(description);
    } catch (const nlohmann::json::exception& e) {
        throw InvalidFile(path + ": " + plainWords(e));
    } catch (const std::exception& e) {
        throw InvalidFile(path + ": " + e.what());
    }
}

int dump(const std::string& file) {
    std::cout << GameDataJson::toJson(readSave(file)).dump(2) << '\n';
    return validFile;
}

/// Holds back the signals that end the tool (Ctrl+C, kill, a closed terminal) while it lives: a
/// signal that comes meanwhile ends the tool only after the write is whole or undone, so no
/// temporary file stays behind.
class SignalsHeldBack {
  public:
    SignalsHeldBack() {
        sigset_t ending;
        sigemptyset(&ending);
        for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) sigaddset(&ending, signal);
        sigprocmask(SIG_BLOCK, &ending, &before_);
    }
    ~SignalsHeldBack() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

  private:
    sigset_t before_{};
};

int make(const std::string& description, const std::string& file) {
    const GameData data = readDescription(description);
    try {
        const SignalsHeldBack heldBack;
        // What a run killed outright (SIGKILL, a power cut) left, as the game removes at start.
        engine::FileAccess::removeStaleTemporariesOf(file);
        engine::FileAccess::writeAllBytes(file, SaveFileWriter::encode(data));
    } catch (const std::exception& e) {
        throw InvalidFile(e.what());
    }
    return validFile;
}

int check(const std::string& file) {
    // An invalid save throws here, so the line below is printed only for one that decodes. "no"
    // means that the list is absent; a list that is present but empty prints 0.
    const GameData data = readSave(file);
    std::cout << file << ": a valid save with "
              << (data.levelData ? std::to_string(data.levelData->size()) : "no") << " levels and "
              << (data.keyFound ? std::to_string(data.keyFound->size()) : "no") << " key flags\n";
    return validFile;
}

int run(const std::vector<std::string>& args) {
    // The counts include the command itself. A missing or surplus argument matches no command and
    // ends at the usage text.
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
        // Errors go to stderr, which keeps the JSON that dump prints on stdout free of messages.
        std::cerr << "pawtrials-save: " << e.what() << '\n';
        return invalidFile;
    }
}
