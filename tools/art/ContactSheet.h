#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A review picture of every sheet the build made: each sheet's name, then each frame enlarged
// with nearest-neighbour scaling on a checkerboard (so clear pixels show), its name underneath.
// It reads the written PNG and JSON files back, so it shows exactly what the game will load.
class ContactSheet {
  public:
    // Opens the font the names are written in; throws std::runtime_error when it cannot.
    explicit ContactSheet(const std::filesystem::path& fontPath);
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    // Adds the sheet written at base (base.png and base.json), shown under name.
    void add(const std::string& name, const std::filesystem::path& base);
    // Lays everything out and writes the PNG; throws std::runtime_error on failure.
    void write(const std::filesystem::path& path) const;

  private:
    struct Cell {
        std::string label;
        SDL_Surface* picture = nullptr;  // owned; null for a sheet title
        int scale = 1;
    };

    TTF_Font* font_ = nullptr;
    TTF_Font* titleFont_ = nullptr;
    std::vector<Cell> cells_;

    void drawCell(SDL_Surface* target, const Cell& cell, int x, int y) const;
    void drawText(SDL_Surface* target, TTF_Font* font, const std::string& text, int x, int y) const;
    int cellWidth(const Cell& cell) const;
    int cellHeight(const Cell& cell) const;
};
