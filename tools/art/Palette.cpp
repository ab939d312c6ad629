/*
 * Builds two maps from the palette's lines, key to colour and name to key, and answers lookups
 * from them. Keys and names must each be unique, so a word in a source resolves to one key. Faults
 * are reported through the line that holds them.
 */
#include "Palette.h"

#include "SourceError.h"

namespace {

int hexDigit(const SourceLine& line, char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    line.fail(std::string("'") + digit + "' is not a hex digit");
}

Colour parseColour(const SourceLine& line, const std::string& text) {
    if (text.size() != 7 || text[0] != '#') line.fail("colour '" + text + "' is not #rrggbb");
    // Joins two hex digits into a byte: in "#2a1f2d", channel(1) reads '2' and 'a' and gives 2 *
    // 16 + 10 = 42.
    auto channel = [&](int at) {
        return static_cast<uint8_t>(hexDigit(line, text[at]) * 16 + hexDigit(line, text[at + 1]));
    };
    return Colour{channel(1), channel(3), channel(5), 255};
}

}  // namespace

Palette Palette::read(const std::filesystem::path& path) {
    return parse(SourceFile::read(path));
}

Palette Palette::parse(const SourceFile& file) {
    Palette palette;
    // Entered before any line is read, so a line that tries to define '.' fails as a duplicate.
    palette.colours_[kClear] = Colour{};
    for (const SourceLine& line : file.lines()) {
        line.expectWords(3, 3);
        const std::string& key = line.word(0);
        if (key.size() != 1) line.fail("a palette key is one character, found '" + key + "'");
        if (palette.has(key[0])) line.fail("key '" + key + "' is defined twice");
        if (palette.keysByName_.count(line.word(1))) {
            line.fail("colour name '" + line.word(1) + "' is used twice");
        }
        palette.colours_[key[0]] = parseColour(line, line.word(2));
        palette.keysByName_[line.word(1)] = key[0];
    }
    return palette;
}

Colour Palette::colour(char key) const {
    return colours_.at(key);
}

char Palette::resolve(const SourceLine& line, const std::string& word) const {
    // A single character that is not a key still falls through to the names, so one-character
    // colour names work too.
    if (word.size() == 1 && has(word[0])) return word[0];
    auto found = keysByName_.find(word);
    if (found == keysByName_.end()) line.fail("the palette has no colour '" + word + "'");
    return found->second;
}
