/*
 * Turns track text into a checked list of timed actions, and single actions back into text. load
 * reads the file's bytes and hands them to parse, which drops comments, splits each line into
 * words and lets parseLine check them. Step lines are also filed by frame number, where stepOf
 * looks them up. One table of action words serves both reading and writing, so the two directions
 * agree on spelling and arguments. Bad input ends the reading with an InputScriptError at the
 * first bad line.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "platform/core/FileAccess.h"
#include "platform/input/TrackWriter.h"

namespace engine {

namespace {

/// A recorded hour of play takes a few megabytes.
constexpr std::uintmax_t fileLimit = 64u << 20;

struct ActionWord {
    std::string_view word;
    InputScript::Action action;
    int numbers;  // numeric arguments after the name (or without one for pointer actions)
    bool named;
};

// Scene has no row, since parseLine and textOf deal with it before they search here. Any other
// action needs one: textOf uses the row it finds without a check. A row may ask for at most two
// numbers, the size of parseLine's array.
constexpr ActionWord actionWords[] = {
    {"press", InputScript::Action::Press, 0, true},
    {"release", InputScript::Action::Release, 0, true},
    {"tap", InputScript::Action::Tap, 0, true},
    {"axis", InputScript::Action::Axis, 1, true},
    {"pointer", InputScript::Action::Pointer, 2, false},
    {"click", InputScript::Action::Click, 2, false},
    {"hold", InputScript::Action::Hold, 2, false},
    {"lift", InputScript::Action::Lift, 0, false},
    {"touch", InputScript::Action::Touch, 2, false},
    {"step", InputScript::Action::Step, 1, false},
};

template <class T>
bool parseNumber(std::string_view text, T& out) {
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12x"; an empty text fails through ec.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

/// Reads one non-empty line; `fail` throws.
template <class Fail>
InputScript::Line parseLine(const std::vector<std::string>& words, int number, Fail fail) {
    InputScript::Line line{number, false, 0, 0, InputScript::Action::Press, {}, 0, {}};
    if (words[0] == "scene") {
        if (words.size() != 2) fail("'scene' takes the name of a scene");
        line.action = InputScript::Action::Scene;
        line.name = words[1];
        return line;
    }
    const std::string& when = words[0];
    if (!when.empty() && when.back() == 's') {
        line.byTime = true;
        // "1.5s" is read as 1.5, while "s" alone leaves an empty number and fails. from_chars also
        // accepts "inf" and "nan", hence the isfinite test.
        if (!parseNumber(std::string_view(when).substr(0, when.size() - 1), line.seconds) ||
            !std::isfinite(line.seconds) || line.seconds < 0)
            fail(InputScript::quoted(when) + " is not a time in seconds (like 1.5s)");
        if (line.seconds > InputScript::latestSeconds)
            fail(InputScript::quoted(when) + " lies beyond the latest time, " +
                 std::to_string(static_cast<long>(InputScript::latestSeconds)) + "s");
    } else if (!parseNumber(std::string_view(when), line.frame) || line.frame < 1) {
        fail(InputScript::quoted(when) +
             " is not a frame number (1 or more) or a time (like 1.5s)");
    } else if (line.frame > InputScript::latestFrame) {
        fail(InputScript::quoted(when) + " lies beyond the latest frame, " +
             std::to_string(InputScript::latestFrame));
    }
    if (words.size() < 2) fail("a time needs an action");
    const ActionWord* action = nullptr;
    for (const ActionWord& a : actionWords)
        if (a.word == words[1]) action = &a;
    // fail has to throw: the code below uses action without another check.
    if (!action) fail("unknown action " + InputScript::quoted(words[1]));
    line.action = action->action;
    // Counts the time and the action word too: "12 axis Horizontal 0.5" needs 2 + 1 + 1 = 4 words,
    // and the message speaks of 2 arguments.
    const size_t expected = 2 + (action->named ? 1 : 0) + static_cast<size_t>(action->numbers);
    if (words.size() != expected)
        fail(InputScript::quoted(words[1]) + " takes " + std::to_string(expected - 2) +
             " argument(s)");
    size_t next = 2;
    if (action->named) line.name = words[next++];
    // Actions without numbers keep these zeros, so press or lift pass the coordinate check below
    // and get the point 0, 0.
    float numbers[2] = {0, 0};
    for (int i = 0; i < action->numbers; ++i, ++next)
        if (!parseNumber(std::string_view(words[next]), numbers[i]) || !std::isfinite(numbers[i]))
            fail(InputScript::quoted(words[next]) + " is not a finite number");
    if (line.action == InputScript::Action::Axis) {
        if (!(numbers[0] >= -1 && numbers[0] <= 1)) fail("an axis value lies between -1 and 1");
        line.value = numbers[0];
    } else if (line.action == InputScript::Action::Step) {
        // Steps are stored by frame number, and a line given in seconds has none.
        if (line.byTime) fail("a step belongs to a frame number, not a time");
        if (!(numbers[0] > 0 && numbers[0] <= 1)) fail("a step lasts more than 0 and at most 1 s");
        line.value = numbers[0];
    } else {
        for (const float coordinate : numbers)
            if (std::fabs(coordinate) > InputScript::farthestPoint)
                fail("a screen point lies within " +
                     std::to_string(static_cast<long>(InputScript::farthestPoint)) +
                     " pixels of the origin");
        line.point = {numbers[0], numbers[1]};
    }
    return line;
}

}  // namespace

InputScript InputScript::parse(std::string_view text, const std::string& source) {
    InputScript script;
    script.source_ = source;
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        // Tested before the comment is cut off, so a NUL inside a comment is refused too.
        if (raw.find('\0') != std::string::npos)
            throw InputScriptError(source + ":" + std::to_string(number) + ": holds a NUL byte");
        const std::string content = raw.substr(0, raw.find('#'));
        const auto words = wordsOf(content);
        if (words.empty()) continue;
        script.lines_.push_back(parseLine(words, number, [&](const std::string& what) {
            throw InputScriptError(source + ":" + std::to_string(number) + ": " + what);
        }));
        const Line& line = script.lines_.back();
        if (line.action == Action::Scene) script.followsScenes_ = true;
        if (line.action == Action::Step && script.followsScenes_)
            throw InputScriptError(source + ":" + std::to_string(number) +
                                   ": a step names a frame of the run: put it before any 'scene'");
        // A later step for the same frame replaces the earlier one here; both stay in lines_.
        if (line.action == Action::Step) script.steps_[line.frame] = line.value;
    }
    return script;
}

float InputScript::stepOf(long frame, float otherwise) const {
    const auto it = steps_.find(frame);
    return it == steps_.end() ? otherwise : it->second;
}

// Writes the frame it is given, not the line's own time: a line "1.5s tap Jump" taking effect in
// frame 90 becomes "90 tap Jump".
std::string InputScript::textOf(const Line& line, long frame) {
    if (line.action == Action::Scene || line.action == Action::Step) return "";
    const auto word = std::find_if(std::begin(actionWords), std::end(actionWords),
                                   [&](const ActionWord& w) { return w.action == line.action; });
    std::string text = std::to_string(frame) + " " + std::string(word->word);
    if (word->named) text += " " + line.name;
    if (line.action == Action::Axis) text += " " + TrackWriter::exact(line.value);
    if (!word->named && word->numbers == 2)
        text += " " + TrackWriter::exact(line.point.x) + " " + TrackWriter::exact(line.point.y);
    return text;
}

std::string InputScript::quoted(std::string_view word) {
    constexpr std::size_t longest = 40;
    std::size_t cut = word.size();
    if (cut > longest) {
        // word[cut] is the first byte left out. If it continues a UTF-8 character, the cut moves
        // back to that character's start: with a two-byte character at bytes 39 and 40 it ends at
        // 39.
        cut = longest;
        while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;  // UTF-8
    }
    std::string shown(word.substr(0, cut));
    std::replace_if(  // a message stays one readable line
        shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; },
        '?');
    return "'" + shown + (cut < word.size() ? "\u2026'" : "'");
}

InputScript InputScript::load(const std::string& path) {
    if (path.find('\0') != std::string::npos)
        throw InputScriptError(quoted(path) + ": the name of an input track holds a NUL byte");
    std::error_code error;
    // With the error code a missing path just yields false and is reported by the read below.
    if (std::filesystem::is_directory(path, error))
        throw InputScriptError(path + ": is a folder, not an input track");
    FileAccess::Bytes bytes;
    try {
        bytes = FileAccess::readAllBytes(path, fileLimit);
    } catch (const std::runtime_error& e) {  // missing, no regular file, or over the limit
        // Rethrown so that callers have one type to catch. parse stays outside the try, since its
        // errors are runtime_errors too and would gain this suffix.
        throw InputScriptError(std::string(e.what()) + " (an input track)");
    }
    return parse(std::string(bytes.begin(), bytes.end()), path);
}

}  // namespace engine
