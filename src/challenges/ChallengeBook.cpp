/*
 * Reads the challenge list from a JSON asset, checks it strictly and answers questions about
 * scores, medals and boards. read locates the asset and parse turns each array element into a
 * Challenge through an EntryReader, throwing an error that names the source and the entry at the
 * first mistake. Score comparisons go back to Challenge::order, so medals and leaderboards agree
 * on whether a low or a high result is better.
 */
#include "challenges/ChallengeBook.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/services/LeaderboardService.h"

namespace {

constexpr const char* fileName = "settings/challenges.json";

Measure measureNamed(const std::string& name, const std::string& where) {
    if (name == "coins") return Measure::Coins;
    if (name == "time") return Measure::Time;
    if (name == "survival") return Measure::Survival;
    throw std::runtime_error(where + ": measure \"" + name +
                             "\" is none of \"coins\", \"time\", \"survival\"");
}

/// Reads one challenge's entries, each checked for its type.
class EntryReader {
  public:
    // Unknown keys are refused at once, so a misspelt optional entry is reported instead of
    // silently falling back to its default. A new key has to be added to known as well as to
    // readChallenge.
    EntryReader(const nlohmann::json& entry, std::string where)
        : entry_(entry), where_(std::move(where)) {
        if (!entry_.is_object()) throw std::runtime_error(where_ + " is not an object");
        for (const auto& item : entry_.items())
            if (!known(item.key()))
                throw std::runtime_error(where_ + ": unknown entry \"" + item.key() + "\"");
    }

    std::string text(const char* key) const {
        const auto& value = required(key);
        if (!value.is_string() || value.get<std::string>().empty())
            throw std::runtime_error(where_ + ": " + key + " should be a text");
        return value.get<std::string>();
    }
    std::int64_t whole(const nlohmann::json& value, const std::string& key) const {
        // A number written with a decimal point, such as 3.0, is not an integer to the JSON
        // library and is refused. So is null, which is how a missing medal arrives here.
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0)
            throw std::runtime_error(where_ + ": " + key + " should be a whole number, 0 or more");
        return value.get<std::int64_t>();
    }
    std::int64_t whole(const char* key) const {
        // A missing entry counts as 0. The contains test is needed because reading an absent key
        // from a const JSON object is undefined.
        return entry_.contains(key) ? whole(entry_[key], key) : 0;
    }
    float seconds(const char* key) const {
        if (!entry_.contains(key)) return 0;
        const auto& value = entry_[key];
        // The negated comparison also turns away NaN, which a plain "less than 0" would let
        // through.
        if (!value.is_number() || !(value.get<double>() >= 0) || value.get<double>() > 3600)
            throw std::runtime_error(where_ + ": " + key + " should be 0 to 3600 seconds");
        return value.get<float>();
    }
    bool flag(const char* key) const {
        if (!entry_.contains(key)) return false;
        if (!entry_[key].is_boolean())
            throw std::runtime_error(where_ + ": " + key + " should be true or false");
        return entry_[key].get<bool>();
    }
    const nlohmann::json& required(const char* key) const {
        if (!entry_.contains(key)) throw std::runtime_error(where_ + " has no " + key);
        return entry_[key];
    }
    const std::string& where() const { return where_; }

  private:
    static bool known(const std::string& key) {
        for (const char* k :
             {"scene", "name", "rule", "measure", "timeLimit", "oneHit", "medals", "unlockedBy"})
            if (key == k) return true;
        return false;
    }
    // Only a reference is kept, so the JSON element must outlive the reader; parse uses each
    // reader within a single statement.
    const nlohmann::json& entry_;
    std::string where_;
};

Challenge readChallenge(const EntryReader& read) {
    Challenge c;
    c.scene = read.text("scene");
    c.name = read.text("name");
    c.rule = read.text("rule");
    c.measure = measureNamed(read.text("measure"), read.where());
    c.timeLimit = read.seconds("timeLimit");
    c.oneHit = read.flag("oneHit");
    c.unlockedBy = static_cast<int>(read.whole("unlockedBy"));
    const auto& medals = read.required("medals");
    // Exactly three members, together with the three reads below, means that no other name fits:
    // with "sliver" in place of "silver" the count is right, but medals.silver is read as null and
    // reported.
    if (!medals.is_object() || medals.size() != 3)
        throw std::runtime_error(read.where() + ": medals should be {bronze, silver, gold}");
    c.bronze = read.whole(medals.value("bronze", nlohmann::json()), "medals.bronze");
    c.silver = read.whole(medals.value("silver", nlohmann::json()), "medals.silver");
    c.gold = read.whole(medals.value("gold", nlohmann::json()), "medals.gold");
    // Better depends on the measure, so c.measure must be set before this. For a time, 60000,
    // 45000 and 30000 climb, because lower is better; for coins the numbers must not fall. Equal
    // thresholds are accepted.
    if (c.isBetter(c.bronze, c.silver) || c.isBetter(c.silver, c.gold))
        throw std::runtime_error(read.where() + ": the medals should climb from bronze to gold");
    // seconds gives 0 for a missing timeLimit, so this catches an absent limit as well as a zero
    // one.
    if (c.measure == Measure::Survival && c.timeLimit <= 0)
        throw std::runtime_error(read.where() + ": a survival needs a timeLimit");
    return c;
}

}  // namespace

std::string_view medalName(Medal medal) {
    switch (medal) {
        case Medal::Bronze:
            return "Bronze";
        case Medal::Silver:
            return "Silver";
        case Medal::Gold:
            return "Gold";
        case Medal::None:
            break;
    }
    return "";
}

engine::ScoreOrder Challenge::order() const {
    return measure == Measure::Time ? engine::ScoreOrder::LowerIsBetter
                                    : engine::ScoreOrder::HigherIsBetter;
}

// Strict: equal results are not better than each other, which medalFor relies on.
bool Challenge::isBetter(std::int64_t a, std::int64_t b) const {
    return order() == engine::ScoreOrder::LowerIsBetter ? a < b : a > b;
}

Medal Challenge::medalFor(std::int64_t result) const {
    // A threshold is reached unless it beats the result, so an exact hit earns the medal. With
    // gold at 30000 ms, a time of 30000 gets gold and 30001 falls through to silver. Gold is tried
    // first because a result that reaches it reaches the lower medals too.
    auto reaches = [&](std::int64_t threshold) { return !isBetter(threshold, result); };
    if (reaches(gold)) return Medal::Gold;
    if (reaches(silver)) return Medal::Silver;
    if (reaches(bronze)) return Medal::Bronze;
    return Medal::None;
}

std::string Challenge::describe(std::int64_t result) const {
    if (measure == Measure::Coins)
        return std::to_string(result) + (result == 1 ? " coin" : " coins");
    // Time and survival results are both kept in milliseconds, while timeLimit is in seconds.
    return engine::showScore(result, engine::ScoreUnit::Milliseconds);
}

std::string Challenge::unlockText() const {
    return "Finish level " + std::to_string(unlockedBy) + " to open";
}

ChallengeBook ChallengeBook::read(const engine::Engine& engine) {
    const auto path = engine.assets().find(fileName);
    if (path.empty()) throw std::runtime_error(std::string("no ") + fileName + " in the assets");
    return parse(path.string(), engine.assets().readJson(fileName));
}

ChallengeBook ChallengeBook::parse(const std::string& source, const nlohmann::json& document) {
    if (!document.is_object() || !document.contains("challenges") ||
        !document["challenges"].is_array())
        throw std::runtime_error(source + ": expected {\"challenges\": [...]}");
    ChallengeBook book;
    for (const auto& entry : document["challenges"]) {
        // Taken before the push, so entries are numbered from 1 in messages.
        const std::string where =
            source + ": challenge " + std::to_string(book.challenges_.size() + 1);
        book.challenges_.push_back(readChallenge(EntryReader(entry, where)));
        // Compares the new entry with those before it, leaving out itself at the back. Scenes must
        // be unique because of finds a challenge by its scene alone.
        for (std::size_t i = 0; i + 1 < book.challenges_.size(); ++i)
            if (book.challenges_[i].scene == book.challenges_.back().scene)
                throw std::runtime_error(where + ": scene " + book.challenges_.back().scene +
                                         " is named twice");
    }
    return book;
}

// The reference points into this book and is valid only as long as the book lives.
const Challenge& ChallengeBook::of(const std::string& scene) const {
    for (const Challenge& c : challenges_)
        if (c.scene == scene) return c;
    throw engine::MissingReference("no challenge plays in scene " + scene);
}

void ChallengeBook::declareBoards(engine::Engine& engine) const {
    auto& service = engine::LeaderboardService::of(engine);
    // Each board gets the same order that isBetter uses. Coins are declared as points, and both
    // timed measures as milliseconds, in line with describe.
    for (const Challenge& c : challenges_)
        service.declareBoard(c.board(), c.order(),
                             c.measure == Measure::Coins ? engine::ScoreUnit::Points
                                                         : engine::ScoreUnit::Milliseconds);
}
