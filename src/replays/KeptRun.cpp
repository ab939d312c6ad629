/*
 * Turns a kept run into text and back, and ranks two runs. The first line carries the facts as
 * name=value words, and what follows its line break is the track, taken over unread. Parsing
 * splits that line into a map twice, once for the run's own facts and once for the optional Start,
 * so both share one set of names. Numbers pass through one strict reader that throws KeptRunError.
 */
#include "replays/KeptRun.h"

#include <charconv>
#include <map>
#include <sstream>

#include "platform/input/TrackWriter.h"

namespace {

constexpr std::string_view heading = "# Paw Trials run:";

using Facts = std::map<std::string, std::string>;

/// The name=value words of a header line.
Facts factsOf(std::string_view words) {
    // Words part at white space and then at their first '=', so a value cannot hold a space. A
    // word without '=' is dropped, and a repeated name keeps its last value.
    Facts facts;
    std::istringstream in{std::string(words)};
    for (std::string word; in >> word;)
        if (const size_t equals = word.find('='); equals != std::string::npos)
            facts[word.substr(0, equals)] = word.substr(equals + 1);
    return facts;
}

template <class T>
T number(const std::string& text, const std::string& name, const std::string& source) {
    T value{};
    // The whole text must be one number in the range of T: "12x" stops short of the end and is
    // refused, and so is "-1" for the unsigned seed.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw KeptRunError(source + ": the run's " + name + " '" + text + "' is not a number");
    return value;
}

template <class T>
T number(const Facts& facts, const std::string& name, const std::string& source) {
    if (!facts.contains(name) || facts.at(name).empty())
        throw KeptRunError(source + ": the run does not say its " + name);
    return number<T>(facts.at(name), name, source);
}

}  // namespace

std::string KeptRun::text() const {
    std::ostringstream out;
    out << heading << " level=" << level << " hero=" << hero << " seed=" << seed
        << " version=" << version << " map=" << mapHash << " score=" << score
        << " frames=" << frames << " seconds=" << seconds;
    // The start's words must stay on the heading line, ahead of the line break, because parse
    // gives Start::read that line alone.
    if (start) out << ' ' << start->words();
    out << '\n' << track;
    return out.str();
}

KeptRun KeptRun::parse(std::string_view text, const std::string& source) {
    const std::string_view first = text.substr(0, text.find('\n'));
    if (!first.starts_with(heading))
        throw KeptRunError(source + ": not a kept run (no '" + std::string(heading) +
                           "' line on top)");
    const std::string_view words = first.substr(heading.size());
    Facts facts = factsOf(words);
    // Missing and empty facts are refused before any is used, so the lookups below find a value
    // for each.
    for (const char* name :
         {"level", "hero", "seed", "version", "map", "score", "frames", "seconds"})
        if (!facts.contains(name) || facts[name].empty())
            throw KeptRunError(source + ": the run does not say its " + name);
    KeptRun run;
    run.level = facts["level"];
    run.hero = facts["hero"];
    run.seed = number<std::uint32_t>(facts, "seed", source);
    run.version = facts["version"];
    run.mapHash = facts["map"];
    run.score = number<std::int64_t>(facts, "score", source);
    run.frames = number<long>(facts, "frames", source);
    run.seconds = number<double>(facts, "seconds", source);
    run.start = Start::read(words, source);
    // The 1 skips the line break. A text of just the heading line has nothing after it, and
    // without the size test substr would throw.
    run.track = first.size() < text.size() ? std::string(text.substr(first.size() + 1)) : "";
    return run;
}

bool KeptRun::beats(const KeptRun& other, engine::ScoreOrder order) const {
    // On equal scores the shorter time wins in either order: 1200 in 70 s beats 1200 in 77.5 s.
    // Equal in both, neither beats the other.
    if (score == other.score) return seconds < other.seconds;
    return order == engine::ScoreOrder::HigherIsBetter ? score > other.score : score < other.score;
}

std::string KeptRun::Start::words() const {
    // The carried amounts have names of their own because the run's `score` is on the same line
    // and a repeated name would overwrite it in the map.
    std::string text = "keys=" + keys + " lives=" + std::to_string(lives) +
                       " carriedScore=" + std::to_string(score) +
                       " carriedCoins=" + std::to_string(coins);
    if (checkpoint)
        text += " checkpoint=" + engine::TrackWriter::exact(checkpoint->x) + "," +
                engine::TrackWriter::exact(checkpoint->y);
    return text;
}

std::optional<KeptRun::Start> KeptRun::Start::read(std::string_view words,
                                                   const std::string& source) {
    const Facts facts = factsOf(words);
    if (!facts.contains("keys")) return std::nullopt;
    Start start;
    start.keys = facts.at("keys");
    if (start.keys.find_first_not_of("01") != std::string::npos)
        throw KeptRunError(source + ": the run's keys '" + start.keys + "' are not 0s and 1s");
    start.lives = number<int>(facts, "lives", source);
    start.score = number<int>(facts, "carriedScore", source);
    start.coins = number<int>(facts, "carriedCoins", source);
    if (facts.contains("checkpoint")) {
        const std::string& point = facts.at("checkpoint");
        const size_t comma = point.find(',');
        if (comma == std::string::npos)
            throw KeptRunError(source + ": the run's checkpoint '" + point + "' is not X,Y");
        // "31.5,-2.25" splits at its comma into x 31.5 and y -2.25; a second comma would stay in
        // the y part and be refused as no number.
        start.checkpoint = Point{number<float>(point.substr(0, comma), "checkpoint", source),
                                 number<float>(point.substr(comma + 1), "checkpoint", source)};
    }
    return start;
}
