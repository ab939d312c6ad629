/*
 * Reads the source from top to bottom into instruments, patterns and an order, then lays the
 * patterns end to end as tones and mixes them. Names must be defined before use: an instrument
 * above the patterns that play it, a pattern above the order. Tempo and steps may stand anywhere
 * outside a pattern, since they are applied after reading, and the last value counts. The
 * definitions stay in the members, so an object renders once; a second call would meet them as
 * duplicates and fail.
 */
#include "SongSource.h"

#include <cmath>

#include "Pitch.h"
#include "SourceError.h"
#include "WavFile.h"

namespace {

// The drum kit: a kick that drops in pitch, a snare of noise over a short body, a closed hat.
std::vector<Tone> drumHit(char hit, const Tone& kit) {
    Tone kick{Tone::Wave::Sine, 0, 0.03, 160, 45, 1.0, 0.001, 0, 0.12};
    Tone snareBody{Tone::Wave::Triangle, 0, 0.02, 220, 140, 0.5, 0.001, 0, 0.06};
    Tone snare{Tone::Wave::Noise, 0, 0.02, 9000, 5000, 0.6, 0.001, 0, 0.14};
    Tone hat{Tone::Wave::Noise, 0, 0.005, 16000, 0, 0.3, 0.001, 0, 0.04};
    std::vector<Tone> tones;
    if (hit == 'k') tones = {kick};
    if (hit == 's') tones = {snare, snareBody};
    if (hit == 'h') tones = {hat};
    // Only the kit's volume reaches the drums; its other settings have no effect.
    for (Tone& tone : tones) tone.volume *= kit.volume;
    return tones;
}

// Must accept the same letters as drumHit(), which returns no tones for a letter it does not know,
// so the hit would be silent.
bool isDrumHit(const std::string& token) {
    return token == "k" || token == "s" || token == "h";
}

}  // namespace

std::vector<float> SongSource::render() {
    const auto& lines = file_.lines();
    for (size_t at = 0; at < lines.size();) {
        const SourceLine& line = lines[at];
        const std::string& keyword = line.word(0);
        if (keyword == "pattern") {
            // readPattern() returns the index after 'end', so the shared ++at below must be
            // skipped.
            at = readPattern(at);
            continue;
        }
        if (keyword == "tempo") {
            line.expectWords(2, 2);
            tempo_ = line.number(1);
            if (tempo_ <= 0) line.fail("the tempo must be above 0 beats a minute");
        } else if (keyword == "steps") {
            line.expectWords(2, 2);
            stepsPerBeat_ = line.integer(1);
            if (stepsPerBeat_ <= 0) line.fail("steps a beat must be above 0");
        } else if (keyword == "instrument" || keyword == "drums") {
            readInstrument(line);
        } else if (keyword == "order") {
            readOrder(line);
        } else {
            line.fail("unknown word '" + keyword + "'");
        }
        ++at;
    }
    if (tempo_ <= 0) throw SourceError(file_.name(), 0, "the track has no 'tempo'");
    if (order_.empty()) throw SourceError(file_.name(), 0, "the track has no 'order'");

    // At tempo 120 with 4 steps a beat, a step lasts 60 / 480 = 0.125 seconds.
    double stepSeconds = 60.0 / (tempo_ * stepsPerBeat_);
    int totalSteps = 0;
    std::vector<Tone> tones;
    for (const std::string& name : order_) {
        // Each note is copied, so the offset added here leaves the stored pattern untouched and
        // the order can play it again.
        for (Note note : patterns_[name]) {
            note.step += totalSteps;
            for (const Tone& tone : tonesOf(note, stepSeconds)) tones.push_back(tone);
        }
        totalSteps += patternSteps_[name];
    }
    // Sized by the steps alone, not by how long the notes ring, which keeps the loop in time.
    std::vector<float> mix(
        static_cast<size_t>(std::lround(totalSteps * stepSeconds * WavFile::kRate)));
    for (const Tone& tone : tones) tone.renderInto(mix, WavFile::kRate, true);
    return mix;
}

void SongSource::readInstrument(const SourceLine& line) {
    const std::string& name = line.word(1);
    if (instruments_.count(name)) line.fail("instrument '" + name + "' is defined twice");
    // Kits and instruments share one map, so they cannot share a name; the keyword alone decides
    // which kind this is.
    instruments_[name] = Instrument{Tone::parse(line, 2, Tone{}), line.word(0) == "drums"};
}

void SongSource::readOrder(const SourceLine& line) {
    if (!order_.empty()) line.fail("the track has one 'order'");
    for (size_t i = 1; i < line.size(); ++i) {
        if (!patterns_.count(line.word(i)))
            line.fail("no pattern named '" + line.word(i) + "' above");
        order_.push_back(line.word(i));
    }
    if (order_.empty()) line.fail("'order' names the patterns to play");
}

size_t SongSource::readPattern(size_t at) {
    const auto& lines = file_.lines();
    const SourceLine& header = lines[at];
    header.expectWords(2, 2);
    const std::string& name = header.word(1);
    if (patterns_.count(name)) header.fail("pattern '" + name + "' is defined twice");
    std::vector<Note>& notes = patterns_[name];
    // Stays -1 until the first voice line sets the count that the later lines must match.
    int steps = -1;
    for (++at; at < lines.size(); ++at) {
        if (lines[at].words() == std::vector<std::string>{"end"}) {
            if (steps <= 0) header.fail("pattern '" + name + "' has no steps");
            patternSteps_[name] = steps;
            return at + 1;
        }
        for (const Note& note : readVoiceLine(lines[at], steps)) notes.push_back(note);
    }
    // Reported at the header, since the lines run out without a better place to point to.
    header.fail("pattern '" + name + "' has no 'end'");
}

std::vector<SongSource::Note> SongSource::readVoiceLine(const SourceLine& line, int& steps) const {
    auto instrument = instruments_.find(line.word(0));
    if (instrument == instruments_.end()) line.fail("no instrument named '" + line.word(0) + "'");
    bool drums = instrument->second.drums;
    std::vector<Note> notes;
    // Counts the steps passed so far; '|' is only a visual divider and takes none. In "lead C4 - |
    // . E4" C4 starts at step 0 and lasts 2, '.' rests at step 2, E4 starts at step 3, and the
    // line has 4 steps.
    int step = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const std::string& token = line.word(i);
        if (token == "|") continue;
        if (token == "-") {
            if (notes.empty() || drums)
                line.fail("'-' at step " + std::to_string(step + 1) + " holds no note");
            ++notes.back().steps;
        } else if (token != ".") {
            // Checked here so that tonesOf() can use the result of ofNote() without testing it.
            // Plain frequencies are refused, although Pitch::parse() takes them.
            bool valid = drums ? isDrumHit(token) : Pitch::ofNote(token).has_value();
            if (!valid) {
                line.fail("'" + token + "' at step " + std::to_string(step + 1) + " is not " +
                          (drums ? "a drum hit (k, s, h)" : "a note (such as C4 or F#5)"));
            }
            notes.push_back({line.word(0), token, step, 1});
        }
        ++step;
    }
    if (steps >= 0 && step != steps) {
        line.fail("line has " + std::to_string(step) + " steps, the lines above have " +
                  std::to_string(steps));
    }
    steps = step;
    return notes;
}

std::vector<Tone> SongSource::tonesOf(const Note& note, double stepSeconds) const {
    const Instrument& instrument = instruments_.at(note.instrument);
    std::vector<Tone> tones;
    if (instrument.drums) {
        tones = drumHit(note.token[0], instrument.sound);
    } else {
        Tone tone = instrument.sound;
        tone.pitch = *Pitch::ofNote(note.token);
        tone.slide = 0;
        // Half the release is taken off the held time, so the rest of the fade overlaps what
        // follows. Two steps of 0.125 s with a release of 0.1 s give 0.2 s; a release too long for
        // the note gives 0.
        tone.length = std::max(0.0, note.steps * stepSeconds - tone.release * 0.5);
        tones = {tone};
    }
    // Replaces any start given with the instrument: the step alone places the tone.
    for (Tone& tone : tones) tone.start = note.step * stepSeconds;
    return tones;
}
