/*
 * Converts boards to and from JSON text and keeps the runs behind their scores as files named by
 * content hash. parse rebuilds each board by submitting its entries, so the ranking and the one
 * entry per player come from Board, not from the order in the file. check goes from an entry's run
 * name to its file, compares the hash and only then hands over to the checker. Bad board data is
 * reported as std::runtime_error, while a bad run file becomes a refused verdict.
 */
#include "platform/services/BoardFile.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/ContentHash.h"
#include "platform/core/FileAccess.h"
#include "platform/core/JsonReader.h"

namespace engine {

namespace {

std::string textOf(const FileAccess::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Reads one entry or throws with the board's name. Entries are counted from 1 in the messages that
// give a position. The check stays Unverified even when a run is named, because a verdict has to
// come from check().
LeaderboardEntry entryOf(const nlohmann::json& entry, const std::string& board, std::size_t index) {
    const std::string where = "board " + board + ": entry " + std::to_string(index + 1);
    if (!entry.is_object() || !entry.contains("player") || !entry["player"].is_string() ||
        !entry.contains("score") || !entry["score"].is_number_integer())
        throw std::runtime_error("board " + board +
                                 " has an entry without a player name and a whole score");
    // The parser holds non-negative integers as unsigned, so 9223372036854775808 passes the
    // whole-number test above but would turn negative as an int64. Negative scores are signed
    // already and skip this test.
    const auto& score = entry["score"];
    if (score.is_number_unsigned() &&
        score.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        throw std::runtime_error("board " + board + ": the score " + score.dump() + " of entry " +
                                 std::to_string(index + 1) + " is larger than a score can be");
    LeaderboardEntry read{entry["player"].get<std::string>(), score.get<std::int64_t>()};
    if (entry.contains("run")) {
        if (!entry["run"].is_string()) throw std::runtime_error(where + ": \"run\" is no name");
        read.run = entry["run"].get<std::string>();
    }
    return read;
}

}  // namespace

// The "lowerFirst" and "milliseconds" lists are optional, "boards" is not. Several entries of one
// player are allowed and shrink to the best.
std::map<std::string, Board> BoardFile::parse(const std::string& text) {
    nlohmann::json document;
    try {
        document = JsonReader::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // The JSON library's exceptions do not derive from std::runtime_error, which is what
        // read() catches to add the file name.
        throw std::runtime_error(std::string("not JSON: ") + e.what());
    }
    if (!document.is_object() || !document.contains("boards") || !document["boards"].is_object())
        throw std::runtime_error("no \"boards\" object");
    std::map<std::string, Board> boards;
    auto eachNamed = [&](const char* list, auto apply) {
        if (!document.contains(list)) return;
        const auto& ids = document[list];
        if (!ids.is_array())
            throw std::runtime_error(std::string("\"") + list + "\" is not a list");
        for (const auto& id : ids) {
            if (!id.is_string())
                throw std::runtime_error(std::string("\"") + list +
                                         "\" holds something other than a name");
            // Indexing creates the board when it is new, so a name found only in one of these
            // lists still yields an empty board.
            apply(boards[id.get<std::string>()]);
        }
    };
    // The order must be set before entries are submitted, because submit drops the worse score at
    // once: of 41350 and 39000 by one player, a lower-first board has to keep 39000.
    eachNamed("lowerFirst", [](Board& b) { b.setOrder(ScoreOrder::LowerIsBetter); });
    eachNamed("milliseconds", [](Board& b) { b.setUnit(ScoreUnit::Milliseconds); });
    for (const auto& [id, entries] : document["boards"].items()) {
        if (!entries.is_array()) throw std::runtime_error("board " + id + " is not a list");
        // Picks up the board made by the lists above, with its order and unit, or a fresh one with
        // the defaults.
        Board& board = boards[id];
        for (std::size_t index = 0; index < entries.size(); ++index)
            board.submit(entryOf(entries[index], id, index));
    }
    return boards;
}

std::map<std::string, Board> BoardFile::read(const std::filesystem::path& file) {
    try {
        return parse(textOf(FileAccess::readAllBytes(file, sizeLimit)));
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        // FileAccess names the file itself; the parser's errors get it here.
        if (what.find(file.string()) != std::string::npos) throw;
        throw std::runtime_error(file.string() + ": " + what);
    }
}

// Leaves out check and why, so entries read back are Unverified until checked again. Boards come
// in name order and entries in rank order, so equal boards give equal text.
std::string BoardFile::text(const std::map<std::string, Board>& boards) {
    nlohmann::json lists = nlohmann::json::object();
    nlohmann::json lowerFirst = nlohmann::json::array();
    nlohmann::json milliseconds = nlohmann::json::array();
    for (const auto& [id, board] : boards) {
        nlohmann::json list = nlohmann::json::array();
        for (const LeaderboardEntry& e : board.entries()) {
            nlohmann::json entry{{"player", e.player}, {"score", e.score}};
            if (!e.run.empty()) entry["run"] = e.run;
            list.push_back(std::move(entry));
        }
        lists[id] = std::move(list);
        if (board.order() == ScoreOrder::LowerIsBetter) lowerFirst.push_back(id);
        if (board.unit() == ScoreUnit::Milliseconds) milliseconds.push_back(id);
    }
    nlohmann::json document{{"boards", lists}};
    if (!lowerFirst.empty()) document["lowerFirst"] = std::move(lowerFirst);
    if (!milliseconds.empty()) document["milliseconds"] = std::move(milliseconds);
    return document.dump(2) + "\n";
}

// For "data/boards.json" this is "data/boards-runs".
std::filesystem::path BoardFile::runsFolderOf(const std::filesystem::path& boardFile) {
    return boardFile.parent_path() / (boardFile.stem().string() + "-runs");
}

// The run name can come straight from a board file, so it must be a content hash before it becomes
// part of a path. The message quotes at most 40 characters of a bad one.
std::filesystem::path BoardFile::runFileOf(const std::filesystem::path& boardFile,
                                           const std::string& run) {
    if (!isContentHash(run))
        throw std::runtime_error("its run name '" + run.substr(0, 40) +
                                 "' is not a content hash (16 hex digits)");
    return runsFolderOf(boardFile) / (run + ".track");
}

// The name follows from the text, so keeping the same run twice writes the same file again and
// returns the same name. That name is what belongs in the entry's run field.
std::string BoardFile::keepRun(const std::filesystem::path& boardFile, const std::string& text) {
    const std::string run = contentHash(text);
    const std::filesystem::path file = runFileOf(boardFile, run);
    FileAccess::removeStaleTemporariesOf(file);
    FileAccess::writeAllText(file, text);
    return run;
}

EntryVerdict BoardFile::check(const std::filesystem::path& boardFile, const std::string& board,
                              ScoreUnit unit, const LeaderboardEntry& entry,
                              const EntryChecker& checker) {
    // Nothing to replay, so the checker is not called.
    if (entry.run.empty()) return {EntryCheck::Unverified, ""};
    std::filesystem::path file;
    std::string text;
    // A malformed run name, an unreadable file or one over the size limit refuses this entry with
    // the error as its reason, instead of throwing to the caller.
    try {
        file = runFileOf(boardFile, entry.run);
        if (!FileAccess::exists(file)) return {EntryCheck::Refused, "its run file is missing"};
        text = textOf(FileAccess::readAllBytes(file, runSizeLimit));
    } catch (const std::runtime_error& e) {
        return {EntryCheck::Refused, e.what()};
    }
    // The file name alone proves nothing about the content, so the hash is taken again from the
    // bytes just read.
    if (contentHash(text) != entry.run)
        return {EntryCheck::Refused, "its run file was changed after the run was played"};
    // Outside the try block, so an exception from the checker reaches the caller and is not taken
    // for a refusal.
    return checker(board, unit, entry, file);
}

}  // namespace engine
