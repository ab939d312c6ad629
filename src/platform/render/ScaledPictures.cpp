/*
 * Caches sheet regions already mirrored and stretched to their drawn size, so that a repeated draw
 * is a 1:1 texture copy. On a miss, draw has make build the picture: regionOf copies the pixels,
 * SDL stretches them, and the result is split into parts and uploaded. The tint is applied at each
 * copy and is not part of the picture. The caller must end each frame with endFrame, whose counter
 * is what ages pictures out.
 */
#include "platform/render/ScaledPictures.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/SpriteSheet.h"

namespace engine {

namespace {

/// Frames a picture is kept without being drawn: a few seconds at 60 frames a second.
constexpr long keptFrames = 180;

// Rectangles that merely touch do not overlap: with a covering x 0 to 9 and b starting at x 10, 10
// < 0 + 10 is false.
bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// The region's pixels, mirrored as asked, as a surface of its own.
SDL_Surface* regionOf(const SpriteSheet& sheet, const SDL_Rect& region, bool flipX, bool flipY) {
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, region.w, region.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
    for (int y = 0; y < region.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(out->pixels) +
                                                     static_cast<size_t>(y) * out->pitch);
        // Mirroring happens while reading: for region.y 16 and region.h 4, flipY makes row 0 read
        // sheet row 19 and row 3 read row 16.
        const int fromY = region.y + (flipY ? region.h - 1 - y : y);
        for (int x = 0; x < region.w; ++x) {
            const int fromX = region.x + (flipX ? region.w - 1 - x : x);
            row[x] = sheet.pixels()[static_cast<size_t>(fromY) * sheet.width() + fromX];
        }
    }
    return out;
}

}  // namespace

ScaledPictures::ScaledPictures(SDL_Renderer* renderer, std::uint32_t format)
    : renderer_(renderer), format_(format) {}

ScaledPictures::~ScaledPictures() {
    for (auto& [key, picture] : pictures_) SDL_DestroyTexture(picture.texture);
}

ScaledPictures::Picture ScaledPictures::make(const SpriteSheet& sheet, const SDL_Rect& region,
                                             bool flipX, bool flipY, int width, int height) const {
    SDL_Surface* source = regionOf(sheet, region, flipX, flipY);
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect whole{0, 0, width, height};
    // Testing scaled first keeps a failed allocation away from the stretch; source is then freed
    // whatever the outcome.
    const bool stretched = scaled && SDL_SoftStretch(source, nullptr, scaled, &whole) == 0;
    SDL_FreeSurface(source);
    if (!stretched) {
        SDL_FreeSurface(scaled);
        throw std::runtime_error(std::string("cannot scale a picture: ") + SDL_GetError());
    }
    Picture picture;
    picture.parts =
        PictureParts::of(static_cast<const std::uint32_t*>(scaled->pixels), width, height);
    picture.byParts = picture.parts.cheaperByParts();
    // True for one opaque part as large as the picture with nothing translucent, which lets draw
    // copy it whole without blending.
    picture.opaque = picture.parts.translucent.empty() && picture.parts.opaque.size() == 1 &&
                     picture.parts.opaque[0].width == width &&
                     picture.parts.opaque[0].height == height;
    // SDL's software blitter copies the rows of an unblended copy with 8-byte MMX moves whenever
    // both pitches are multiples of 8 (and the rows do not start 16-byte aligned): several
    // times slower than the C library's memcpy, which it takes otherwise. An odd texture width
    // keeps every copy off that path; the extra column is never drawn.
    const int textureWidth = width | 1;
    // A width of 64 becomes 65, a pitch of 260 bytes, which is not a multiple of 8; a width of 65
    // stays as it is.
    std::vector<std::uint32_t> converted(static_cast<size_t>(textureWidth) * height);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, scaled->pixels, scaled->pitch, format_,
                      converted.data(), textureWidth * 4);
    SDL_FreeSurface(scaled);
    picture.texture =
        SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, textureWidth, height);
    if (!picture.texture)
        throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    SDL_UpdateTexture(picture.texture, nullptr, converted.data(), textureWidth * 4);
    return picture;
}

void ScaledPictures::draw(const std::shared_ptr<const SpriteSheet>& sheet, const SDL_Rect& region,
                          bool flipX, bool flipY, const SDL_Rect& target,
                          const std::uint8_t tint[4], const SDL_Rect& visible) {
    // Leaving before the lookup means an unseen picture is neither made nor marked as drawn, so
    // one that stays out of view ages out.
    if (target.w <= 0 || target.h <= 0 || tint[3] == 0 || !overlaps(target, visible)) return;
    // Target position and tint are left out of the key, so moved or recoloured draws share one
    // texture. Flips pack into 0 to 3, with 3 for both.
    const Key key{sheet.get(), region.x, region.y,
                  region.w,    region.h, (flipX ? 1 : 0) + (flipY ? 2 : 0),
                  target.w,    target.h};
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
        Picture made = make(*sheet, region, flipX, flipY, target.w, target.h);
        // Without this reference a freed sheet's address could be reused by another sheet and
        // match the old key.
        made.sheet = sheet;
        it = pictures_.emplace(key, std::move(made)).first;
    }
    Picture& picture = it->second;
    picture.lastDrawn = frame_;
    // The texture is shared between draws, so the tint of the previous one must be overwritten
    // each time.
    SDL_SetTextureColorMod(picture.texture, tint[0], tint[1], tint[2]);
    SDL_SetTextureAlphaMod(picture.texture, tint[3]);
    const bool seeThrough = tint[3] < 255;
    if (!picture.byParts) {
        SDL_SetTextureBlendMode(picture.texture, picture.opaque && !seeThrough
                                                     ? SDL_BLENDMODE_NONE
                                                     : SDL_BLENDMODE_BLEND);
        const SDL_Rect whole{0, 0, target.w, target.h};
        SDL_RenderCopy(renderer_, picture.texture, &whole, &target);
        return;
    }
    auto copyParts = [&](const std::vector<PictureParts::Rect>& parts, SDL_BlendMode mode) {
        if (parts.empty()) return;
        SDL_SetTextureBlendMode(picture.texture, mode);
        for (const PictureParts::Rect& part : parts) {
            const SDL_Rect from{part.x, part.y, part.width, part.height};
            const SDL_Rect to{target.x + part.x, target.y + part.y, part.width, part.height};
            if (overlaps(to, visible)) SDL_RenderCopy(renderer_, picture.texture, &from, &to);
        }
    };
    copyParts(picture.parts.opaque, seeThrough ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    copyParts(picture.parts.translucent, SDL_BLENDMODE_BLEND);
}

void ScaledPictures::endFrame() {
    ++frame_;
    std::erase_if(pictures_, [&](auto& entry) {
        // A picture drawn while frame_ is 0 survives until frame_ reaches 181, since 181 - 0 is
        // the first difference above keptFrames.
        if (frame_ - entry.second.lastDrawn <= keptFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace engine
