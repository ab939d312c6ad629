#include "platform/services/LocalLeaderboard.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/FileAccess.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonReader.h"
#include "platform/core/LoginName.h"
#include "platform/services/PanelParts.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

/// Room for many thousands of scores.
constexpr std::uintmax_t fileLimit = 4u << 20;

std::string localPlayerName(const std::string& configured) {
    return configured.empty() ? loginName() : configured;
}

/// The boards of a file's text; throws std::runtime_error saying what is wrong.
std::map<std::string, Board> parseBoards(const std::string& text) {
    nlohmann::json document;
    try {
        document = JsonReader::parse(text);
    } catch (const nlohmann::json::exception& e) {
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
            apply(boards[id.get<std::string>()]);
        }
    };
    eachNamed("lowerFirst", [](Board& b) { b.setOrder(ScoreOrder::LowerIsBetter); });
    eachNamed("milliseconds", [](Board& b) { b.setUnit(ScoreUnit::Milliseconds); });
    for (const auto& [id, entries] : document["boards"].items()) {
        if (!entries.is_array()) throw std::runtime_error("board " + id + " is not a list");
        Board& board = boards[id];
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const auto& entry = entries[index];
            if (!entry.is_object() || !entry.contains("player") || !entry["player"].is_string() ||
                !entry.contains("score") || !entry["score"].is_number_integer())
                throw std::runtime_error("board " + id +
                                         " has an entry without a player name and a whole score");
            const auto& score = entry["score"];
            if (score.is_number_unsigned() &&
                score.get<std::uint64_t>() >
                    static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                throw std::runtime_error("board " + id + ": the score " + score.dump() +
                                         " of entry " + std::to_string(index + 1) +
                                         " is larger than a score can be");
            board.submit(entry["player"].get<std::string>(), score.get<std::int64_t>());
        }
    }
    return boards;
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(Engine& engine, LocalLeaderboardSettings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      file_(engine.application().persistentDataPath() / settings_.file),
      player_(localPlayerName(settings_.player)) {
    load();
}

void LocalLeaderboard::load() {
    if (!FileAccess::holdsAnyFile(file_)) return;
    try {
        const FileAccess::Bytes bytes = FileAccess::readAllBytes(file_, fileLimit);
        boards_ = parseBoards(std::string(bytes.begin(), bytes.end()));
    } catch (const std::exception& e) {
        refuseFile(e.what());
    }
}

void LocalLeaderboard::refuseFile(const std::string& what) {
    boards_.clear();
    std::filesystem::path aside;
    try {
        aside = FileAccess::moveAside(file_);
    } catch (const std::exception& error) {
        canWrite_ = false;
        engine_.log().write("Leaderboard file " + file_.string() + " is broken (" + what +
                            ") and cannot be moved aside (" + error.what() +
                            "): no scores will be written over it");
        return;
    }
    engine_.log().write("Leaderboard file " + file_.string() + " is broken (" + what +
                        "): moved aside to " + aside.string());
}

void LocalLeaderboard::authenticate(Done done) {
    signedIn_ = true;
    if (done) done(true);
}

void LocalLeaderboard::reportScore(std::int64_t score, const std::string& board, Done done) {
    auto answer = [&](bool succeeded) {
        if (done) done(succeeded);
    };
    if (!signedIn_) {
        engine_.log().write("Score not reported to " + board + ": no player is signed in");
        return answer(false);
    }
    if (!boards_[board].submit(player_, score)) return answer(true);
    answer(save());
}

void LocalLeaderboard::setPlayerName(const std::string& name) {
    if (name.empty() || name == player_) return;
    bool moved = false;
    for (auto& entry : boards_) moved = entry.second.rename(player_, name) || moved;
    player_ = name;
    if (moved) save();
}

bool LocalLeaderboard::save() {
    if (!canWrite_) {
        engine_.log().write("Score kept for this run only: " + file_.string() +
                            " could not be moved aside");
        return false;
    }
    nlohmann::json boards = nlohmann::json::object();
    nlohmann::json lowerFirst = nlohmann::json::array();
    nlohmann::json milliseconds = nlohmann::json::array();
    for (const auto& [id, board] : boards_) {
        nlohmann::json list = nlohmann::json::array();
        for (const LeaderboardEntry& e : board.entries())
            list.push_back({{"player", e.player}, {"score", e.score}});
        boards[id] = std::move(list);
        if (board.order() == ScoreOrder::LowerIsBetter) lowerFirst.push_back(id);
        if (board.unit() == ScoreUnit::Milliseconds) milliseconds.push_back(id);
    }
    nlohmann::json document{{"boards", boards}};
    if (!lowerFirst.empty()) document["lowerFirst"] = std::move(lowerFirst);
    if (!milliseconds.empty()) document["milliseconds"] = std::move(milliseconds);
    try {
        FileAccess::writeAllText(file_, document.dump(2) + "\n");
        return true;
    } catch (const std::exception& e) {
        engine_.log().write("Error writing the leaderboard: " + std::string(e.what()));
        return false;
    }
}

std::vector<LeaderboardEntry> LocalLeaderboard::board(const std::string& id) const {
    const auto it = boards_.find(id);
    return it == boards_.end() ? std::vector<LeaderboardEntry>{} : it->second.entries();
}

void LocalLeaderboard::declareBoard(const std::string& board, ScoreOrder order, ScoreUnit unit) {
    Board& declared = boards_[board];
    declared.setOrder(order);
    declared.setUnit(unit);
}

BoardStanding LocalLeaderboard::standing(const std::string& board, std::size_t count) const {
    const auto it = boards_.find(board);
    return it == boards_.end() ? BoardStanding{} : it->second.standing(player_, count);
}

std::string LocalLeaderboard::describeBoards(std::size_t column, std::size_t columns) const {
    std::vector<std::pair<const std::string*, const Board*>> shown;
    for (const auto& [id, board] : boards_)
        if (!board.entries().empty()) shown.emplace_back(&id, &board);
    const std::size_t perColumn = (shown.size() + columns - 1) / std::max<std::size_t>(columns, 1);
    std::string lines;
    for (std::size_t i = column * perColumn; i < std::min(shown.size(), (column + 1) * perColumn);
         ++i) {
        const auto& [id, board] = shown[i];
        if (shown.size() > 1) lines += *id + "\n";
        int rank = 0;
        for (const LeaderboardEntry& e : board->entries())
            lines += std::to_string(++rank) + ".  " + e.player + "   " +
                     showScore(e.score, board->unit()) + "\n";
    }
    if (lines.empty()) return column == 0 ? "No scores yet" : "";
    return lines.substr(0, lines.size() - 1);
}

void LocalLeaderboard::showLeaderboardUI() {
    if (view_) return;
    try {
        GameObject& view = engine_.instantiate(engine_.templates().get(settings_.view), {});
        engine_.keepAcrossLoads(view);
        view_ = view;
        GameObject* rows = findPart(view, "Rows");
        if (!rows) throw std::runtime_error("the view " + settings_.view + " has no Rows");
        GameObject* second = findPart(view, "Rows2");
        rows->requireComponent<Text>().setText(describeBoards(0, second ? 2 : 1));
        if (second) second->requireComponent<Text>().setText(describeBoards(1, 2));
        if (GameObject* close = findPart(view, "Close"))
            close->requireComponent<Button>().addClickListener([this] { closeView(); });
    } catch (const std::exception& e) {
        engine_.log().write("Error showing the leaderboard: " + std::string(e.what()));
        closeView();
    }
}

void LocalLeaderboard::closeView() {
    if (view_) engine_.destroy(*view_);
    view_ = nullptr;
}

LocalLeaderboard& installLocalLeaderboard(Engine& engine) {
    const ServiceSettings file(engine);
    file.checkKnown("leaderboard", {"file", "player", "view"});
    LocalLeaderboardSettings settings;
    file.read("leaderboard", "file", settings.file);
    file.read("leaderboard", "player", settings.player);
    file.read("leaderboard", "view", settings.view);
    if (settings.file.empty() || settings.file.find('/') != std::string::npos)
        throw std::runtime_error(file.file() + ": leaderboard.file must be a plain file name");
    return engine.addSystem(std::make_unique<LocalLeaderboard>(engine, std::move(settings)));
}

}  // namespace engine
