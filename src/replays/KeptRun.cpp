#include "replays/KeptRun.h"

#include <charconv>
#include <map>
#include <sstream>

namespace {

constexpr std::string_view heading = "# Paw Trials run:";

template <class T>
T number(const std::map<std::string, std::string>& facts, const std::string& name,
         const std::string& source) {
    const std::string& text = facts.at(name);
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw KeptRunError(source + ": the run's " + name + " '" + text + "' is not a number");
    return value;
}

}  // namespace

std::string KeptRun::text() const {
    std::ostringstream out;
    out << heading << " level=" << level << " hero=" << hero << " seed=" << seed
        << " version=" << version << " map=" << mapHash << " score=" << score
        << " frames=" << frames << " seconds=" << seconds << '\n'
        << track;
    return out.str();
}

KeptRun KeptRun::parse(std::string_view text, const std::string& source) {
    const std::string_view first = text.substr(0, text.find('\n'));
    if (!first.starts_with(heading))
        throw KeptRunError(source + ": not a kept run (no '" + std::string(heading) +
                           "' line on top)");
    std::map<std::string, std::string> facts;
    std::istringstream words{std::string(first.substr(heading.size()))};
    for (std::string word; words >> word;)
        if (const size_t equals = word.find('='); equals != std::string::npos)
            facts[word.substr(0, equals)] = word.substr(equals + 1);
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
    run.track = first.size() < text.size() ? std::string(text.substr(first.size() + 1)) : "";
    return run;
}

bool KeptRun::beats(const KeptRun& other, engine::ScoreOrder order) const {
    if (score == other.score) return seconds < other.seconds;
    return order == engine::ScoreOrder::HigherIsBetter ? score > other.score : score < other.score;
}
