/*
 * Gathers the frames of many sheets and paints them, enlarged and labelled, on one PNG page. add()
 * cuts a sheet into separate pictures and appends them as cells behind a title cell, which is a
 * cell without a picture. write() goes over the cells twice, first to place them in rows and find
 * the height of the page, then to draw them. The sizes from cellWidth and cellHeight have to cover
 * what drawCell paints, or neighbouring cells would overlap.
 */
#include "ContactSheet.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

// The page has a fixed width in pixels; its height grows with the number of rows.
constexpr int kSheetWidth = 1600;
constexpr int kMargin = 8;
constexpr int kLabelHeight = 16;
constexpr int kTitleHeight = 26;
// Side of a checker square in page pixels; it does not grow with the scale of the frame.
constexpr int kChecker = 4;

// Hands the surface back so that a call can be wrapped in place. SDL_image and SDL_ttf report
// through SDL's own error text, so SDL_GetError covers their surfaces too.
SDL_Surface* checked(SDL_Surface* surface, const std::string& what) {
    if (!surface) throw std::runtime_error(what + ": " + SDL_GetError());
    return surface;
}

// Frames are shown three times their size, large pictures (backgrounds) twice.
int scaleFor(int width) {
    // A frame 96 wide is shown 288 wide, one of 97 only 194.
    return width > 96 ? 2 : 3;
}

void fill(SDL_Surface* target, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Rect rect{x, y, w, h};
    SDL_FillRect(target, &rect, SDL_MapRGB(target->format, r, g, b));
}

}  // namespace

ContactSheet::ContactSheet(const std::filesystem::path& fontPath) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    font_ = TTF_OpenFont(fontPath.c_str(), 11);
    titleFont_ = TTF_OpenFont(fontPath.c_str(), 16);
    if (!font_ || !titleFont_) {
        throw std::runtime_error("cannot open font " + fontPath.string() + ": " + TTF_GetError());
    }
    TTF_SetFontStyle(titleFont_, TTF_STYLE_BOLD);
}

ContactSheet::~ContactSheet() {
    // Title cells hold null here, which SDL_FreeSurface ignores.
    for (const Cell& cell : cells_) SDL_FreeSurface(cell.picture);
    // The fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last.
    TTF_CloseFont(font_);
    TTF_CloseFont(titleFont_);
    TTF_Quit();
}

void ContactSheet::add(const std::string& name, const std::filesystem::path& base) {
    std::ifstream in(base.string() + ".json");
    if (!in) throw std::runtime_error("cannot read " + base.string() + ".json");
    nlohmann::json json = nlohmann::json::parse(in);
    SDL_Surface* loaded = checked(IMG_Load((base.string() + ".png").c_str()), base.string());
    // Whatever format the PNG has, the frames end up with 32 bits a pixel, which drawCell relies
    // on when it copies them as Uint32.
    SDL_Surface* sheet = checked(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), name);
    SDL_FreeSurface(loaded);
    cells_.push_back({name, nullptr, 1});
    for (const auto& frame : json["frames"]) {
        SDL_Rect rect{frame["x"], frame["y"], frame["w"], frame["h"]};
        SDL_Surface* picture = checked(
            SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGBA32), name);
        // Copies colour and alpha unchanged. With blending on, a half-clear white pixel would mix
        // with the empty black of the new picture and turn grey.
        SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(sheet, &rect, picture, nullptr);
        cells_.push_back({frame["name"], picture, scaleFor(rect.w)});
    }
    SDL_FreeSurface(sheet);
}

int ContactSheet::cellWidth(const Cell& cell) const {
    // A title claims the full 1600 - 16 = 1584 pixels, so no frame fits beside it. A frame takes
    // the wider of its picture and its name, which keeps long names off the next cell.
    if (!cell.picture) return kSheetWidth - 2 * kMargin;
    int textWidth = 0;
    TTF_SizeUTF8(font_, cell.label.c_str(), &textWidth, nullptr);
    return std::max(cell.picture->w * cell.scale, textWidth);
}

int ContactSheet::cellHeight(const Cell& cell) const {
    return cell.picture ? cell.picture->h * cell.scale + kLabelHeight : kTitleHeight;
}

void ContactSheet::write(const std::filesystem::path& path) const {
    struct Spot {
        int x, y;
    };
    std::vector<Spot> spots;
    int x = kMargin, y = kMargin, rowHeight = 0;
    for (const Cell& cell : cells_) {
        int width = cellWidth(cell);
        // A cell 96 wide at x = 1500 would end at 1596, past the limit of 1592, and moves to the
        // next row. The test on x keeps a cell that already starts a row from adding an empty one
        // above itself.
        if (x > kMargin && (x + width > kSheetWidth - kMargin || !cell.picture)) {
            x = kMargin;
            y += rowHeight + kMargin;
            rowHeight = 0;
        }
        spots.push_back({x, y});
        x += width + kMargin;
        rowHeight = std::max(rowHeight, cellHeight(cell));
    }
    // y is the top of the last row here, so the page ends one margin below that row's tallest
    // cell. With no cells it is 8 + 0 + 8 = 16 high.
    SDL_Surface* target =
        checked(SDL_CreateRGBSurfaceWithFormat(0, kSheetWidth, y + rowHeight + kMargin, 32,
                                               SDL_PIXELFORMAT_RGBA32),
                "contact sheet");
    fill(target, 0, 0, target->w, target->h, 236, 232, 222);
    for (size_t i = 0; i < cells_.size(); ++i) drawCell(target, cells_[i], spots[i].x, spots[i].y);
    int result = IMG_SavePNG(target, path.c_str());
    // Freed before the result is looked at, so the page is released on the failing path as well.
    SDL_FreeSurface(target);
    if (result != 0)
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
}

void ContactSheet::drawCell(SDL_Surface* target, const Cell& cell, int x, int y) const {
    if (!cell.picture) {
        drawText(target, titleFont_, cell.label, x, y + 4);
        return;
    }
    int w = cell.picture->w * cell.scale, h = cell.picture->h * cell.scale;
    for (int cy = 0; cy < h; cy += kChecker) {
        for (int cx = 0; cx < w; cx += kChecker) {
            // Squares alternate both ways: (4, 0) gives 1 and is dark, (4, 4) gives 2 and is
            // light.
            bool dark = ((cx + cy) / kChecker) % 2 != 0;
            Uint8 shade = dark ? 200 : 216;
            // Squares at the right and bottom edges are cut to fit: in a picture 90 wide the last
            // one starts at 88 and is 2 wide.
            fill(target, x + cx, y + cy, std::min(kChecker, w - cx), std::min(kChecker, h - cy),
                 shade, shade, shade);
        }
    }
    SDL_Surface* scaled =
        checked(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), cell.label);
    const auto* from = static_cast<const Uint32*>(cell.picture->pixels);
    auto* to = static_cast<Uint32*>(scaled->pixels);
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            // The pitch is in bytes, so dividing by 4 turns a row offset into pixels. Integer
            // division picks the source pixel: at scale 3, columns 0 to 2 read source column 0 and
            // columns 3 to 5 read column 1.
            to[py * scaled->pitch / 4 + px] =
                from[(py / cell.scale) * cell.picture->pitch / 4 + px / cell.scale];
        }
    }
    // Blending lets the checkerboard painted above show through the clear pixels.
    SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_BLEND);
    SDL_Rect place{x, y, w, h};
    SDL_BlitSurface(scaled, nullptr, target, &place);
    SDL_FreeSurface(scaled);
    drawText(target, font_, cell.label, x, y + h + 1);
}

void ContactSheet::drawText(SDL_Surface* target, TTF_Font* font, const std::string& text, int x,
                            int y) const {
    SDL_Surface* rendered =
        checked(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{40, 30, 45, 255}), text);
    // A blit takes only the position from this rectangle, so the text is not stretched, and what
    // falls outside the page is cut off.
    SDL_Rect place{x, y, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, target, &place);
    SDL_FreeSurface(rendered);
}
