/*
 * Keeps each challenge's best result and number of tries in a JSON file, keyed by scene. load
 * starts empty when there is no file; one that cannot be read is moved aside, and if even that
 * fails canWrite_ turns saving off so the old file is not overwritten. record changes the map and
 * saves at once, so that a later load from the file finds the new result.
 */
#include "challenges/ChallengeResults.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "challenges/ChallengeBook.h"
#include "platform/core/Engine.h"
#include "platform/core/FileAccess.h"
#include "platform/core/JsonReader.h"
#include "platform/ui/Notices.h"

namespace {

/// Far more than seven results ever take.
constexpr std::uintmax_t fileLimit = 1u << 20;

// All or nothing: a single bad entry throws, and load then sets the whole file aside instead of
// keeping half of it.
std::map<std::string, ChallengeRecord> parseResults(const std::string& text) {
    nlohmann::json document;
    try {
        document = engine::JsonReader::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Rethrown with a short lead, because the text ends up in the log line that setAside
        // writes.
        throw std::runtime_error(std::string("not JSON: ") + e.what());
    }
    if (!document.is_object() || !document.contains("results") || !document["results"].is_object())
        throw std::runtime_error("no \"results\" object");
    std::map<std::string, ChallengeRecord> records;
    for (const auto& item : document["results"].items()) {
        // Named, not bound: a lambda cannot capture structured bindings on every compiler the
        // game builds with (the web's).
        const std::string& scene = item.key();
        const nlohmann::json& entry = item.value();
        // The kind is tested before the value is read. Numbers beyond the signed range are
        // compared unsigned as well, since read as signed they wrap: 2^64 - 1 would come out as
        // -1.
        auto whole = [&](const char* key, std::int64_t most) {
            if (!entry.is_object() || !entry.contains(key) || !entry[key].is_number_integer() ||
                entry[key].get<std::int64_t>() < 0 || entry[key].get<std::int64_t>() > most ||
                (entry[key].is_number_unsigned() &&
                 entry[key].get<std::uint64_t>() > static_cast<std::uint64_t>(most)))
                throw std::runtime_error("the result of " + scene + " has no whole " + key);
            return entry[key].get<std::int64_t>();
        };
        // The limit on tries is the largest int, so the cast cannot lose anything.
        records[scene] = {whole("best", std::numeric_limits<std::int64_t>::max()),
                          static_cast<int>(whole("tries", std::numeric_limits<int>::max()))};
    }
    return records;
}

}  // namespace

ChallengeResults::ChallengeResults(engine::Engine& engine)
    : engine_(&engine), file_(engine.application().persistentDataPath() / fileName) {}

ChallengeResults ChallengeResults::load(engine::Engine& engine) {
    ChallengeResults results(engine);
    // No file is the normal state before the first result, so it brings neither a log line nor a
    // notice.
    if (!engine::FileAccess::holdsAnyFile(results.file_)) return results;
    // Failing to read and failing to parse end the same way: the caller gets an empty but usable
    // object.
    try {
        const auto bytes = engine::FileAccess::readAllBytes(results.file_, fileLimit);
        results.records_ = parseResults(std::string(bytes.begin(), bytes.end()));
    } catch (const std::exception& e) {
        results.setAside(e.what());
    }
    return results;
}

void ChallengeResults::setAside(const std::string& what) {
    records_.clear();
    std::string where;
    try {
        where = "kept as " + engine::FileAccess::moveAside(file_).string();
    } catch (const std::exception& e) {
        // Holds for this object only; the next load tries the file again.
        canWrite_ = false;
        where = std::string("not moved aside (") + e.what() + "), so nothing is written over it";
    }
    engine_->log().write("Challenge results not read: " + file_.string() + " " + what + "; " +
                         where);
    engine::Notices::tell(*engine_, setAsideNotice);
}

std::optional<ChallengeRecord> ChallengeResults::of(const std::string& scene) const {
    const auto it = records_.find(scene);
    if (it == records_.end()) return std::nullopt;
    return it->second;
}

bool ChallengeResults::record(const Challenge& challenge, std::int64_t result) {
    // A new entry starts with 0 tries, and the increment below makes it 1. An existing entry is
    // left untouched by this call.
    auto [it, first] = records_.try_emplace(challenge.scene, ChallengeRecord{result, 0});
    ChallengeRecord& kept = it->second;
    // A first result is the best by definition; comparing it with itself could not show that. If
    // 23 coins are kept and more is better, a result of 20 leaves the best at 23 and only adds a
    // try.
    const bool best = first || challenge.isBetter(result, kept.best);
    if (best) kept.best = result;
    ++kept.tries;
    save();
    return best;
}

// Writes the whole map each time. A failed write is logged and told to the player but not thrown,
// so the end of a try still goes on to its results panel.
void ChallengeResults::save() {
    if (!canWrite_) {
        engine_->log().write("Challenge result kept for this run only: " + file_.string() +
                             " could not be moved aside");
        return;
    }
    nlohmann::json results = nlohmann::json::object();
    for (const auto& [scene, kept] : records_)
        results[scene] = {{"best", kept.best}, {"tries", kept.tries}};
    try {
        engine::FileAccess::writeAllText(file_,
                                         nlohmann::json{{"results", results}}.dump(2) + "\n");
    } catch (const std::exception& e) {
        engine_->log().write(std::string("Challenge result not saved: ") + e.what());
        engine::Notices::tell(*engine_, notSavedNotice);
    }
}
