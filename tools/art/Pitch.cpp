/*
 * Turns note names into equal-tempered frequencies, and lets parse() fall back to a plain number
 * when the text is not a note.
 */
#include "Pitch.h"

#include <cctype>
#include <cmath>

std::optional<double> Pitch::ofNote(const std::string& text) {
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int semitone = kSemitoneOfLetter[text[0] - 'A'];
    size_t at = 1;
    if (text[at] == '#' || text[at] == 'b') semitone += text[at++] == '#' ? 1 : -1;
    if (at + 1 != text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) {
        return std::nullopt;
    }
    int octave = text[at] - '0';
    // Semitones are counted from C, where A is 9. "Eb3" gives 4 - 1 = 3, then 3 - 9 - 12 = -18,
    // about 155.6 Hz.
    int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

double Pitch::parse(const SourceLine& line, const std::string& text) {
    if (auto note = ofNote(text)) return *note;
    double hertz = parseNumber(line, text);
    if (hertz <= 0) line.fail("a pitch must be above 0 Hz");
    return hertz;
}
