#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "SourceFile.h"

struct Colour {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

// The shared colours of every picture. Each line of the palette file gives a one-character key,
// a name and a colour: "K outline #2a1f2d". The key '.' is always transparent and may not be
// redefined. Pictures are drawn with the keys, so a palette change recolours the whole game.
class Palette {
  public:
    static constexpr char kClear = '.';

    static Palette read(const std::filesystem::path& path);
    static Palette parse(const SourceFile& file);

    bool has(char key) const { return colours_.count(key) != 0; }
    // The colour of a key; the caller checks has() first (transparent for '.').
    Colour colour(char key) const;
    // The key that a word of a source names: a one-character word is a key, a longer one a
    // colour name ("outline"). Fails on the line when the palette has no such colour.
    char resolve(const SourceLine& line, const std::string& word) const;

  private:
    std::map<char, Colour> colours_;
    std::map<std::string, char> keysByName_;
};
