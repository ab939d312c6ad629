/*
 * Turns positions in view units into target pixels and issues SDL draw calls there, caching what
 * is costly to make. Upright sprites, slices and tiles meet in drawRegion, which hands them to
 * ScaledPictures or copies from a sheet texture; turned sprites and textured bands use the sheet
 * texture directly. Text passes through a cache of opened fonts and another of finished lines. All
 * drawing shares one view, one clip and one counter, so setView affects only what is drawn after
 * it. SDL keeps tint and blend mode on a texture between calls, so sprite draws set both anew.
 * endFrame belongs after a frame's drawing, since it frees the lines that frame did not use.
 */
#include "platform/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/AssetLocator.h"
#include "platform/render/AssetError.h"
#include "platform/render/ColorMath.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/ScaledPictures.h"

namespace engine {

namespace {

Uint8 channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

/// Pixel-exact placement: edges rounded, so neighbouring tiles meet without seams.
SDL_Rect snap(float left, float top, float right, float bottom) {
    // The width comes from the two rounded edges, not from rounding the width itself. Edges 10.4
    // and 20.6 give x 10 and width 11, ending at 21, exactly where a neighbour starting at 20.6
    // begins.
    const int x0 = static_cast<int>(std::lround(left));
    const int y0 = static_cast<int>(std::lround(top));
    return {x0, y0, static_cast<int>(std::lround(right)) - x0,
            static_cast<int>(std::lround(bottom)) - y0};
}

// Each output pixel is fetched from the opposite column, row or both: in a sheet 3 pixels wide
// mirrored in x, column 0 takes column 2. The whole sheet is mirrored, so frames change place as
// well, which mirrored() accounts for.
std::vector<std::uint32_t> mirroredPixels(const SpriteSheet& sheet, bool x, bool y) {
    const int w = sheet.width(), h = sheet.height();
    std::vector<std::uint32_t> out(sheet.pixels().size());
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            out[static_cast<size_t>(row) * w + col] =
                sheet.pixels()[static_cast<size_t>(y ? h - 1 - row : row) * w +
                               (x ? w - 1 - col : col)];
    return out;
}

// The pieces are views into the caller's text, which must outlive them. Empty text gives one empty
// line, and "a\n" gives "a" and an empty line, so blank lines still take up height in drawText.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

/// The four mirror images of one sheet, made when first drawn.
struct SheetTextures {
    // Without this share a sheet could be freed and another allocated at the same address, which
    // would then find the old sheet's textures.
    std::shared_ptr<const SpriteSheet> sheet;  // keeps the key alive
    // Indexed by 1 for flipX plus 2 for flipY, so 3 is mirrored both ways; null until that image
    // is needed.
    SDL_Texture* byFlip[4] = {};
};

// One finished line of text, with its size in pixels. It starts as used, so the endFrame of the
// frame that made it keeps it.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool used = true;
};

// A failed query counts as not software, which leaves the painter scaling when drawn.
bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

struct Painter::Impl {
    RenderTarget& target;
    const AssetLocator& assets;
    View view;
    int drawCount = 0;
    Scaling scaling;
    // Kept beside SDL's own state so that drawTiled can restore it and visible() can report it;
    // change it only through setClip.
    std::optional<SDL_Rect> clip;  // as SDL's clip rectangle has it
    std::map<const SpriteSheet*, SheetTextures> sheets;
    std::unique_ptr<ScaledPictures> scaled;
    // This initialiser runs before the constructor's body, so creating a painter is what loads the
    // font library, and a failure to load it surfaces there.
    const FontLibrary& fontLibrary = FontLibrary::get();
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::map<std::string, TextTexture> texts;

    Impl(RenderTarget& t, const AssetLocator& a)
        : target(t),
          assets(a),
          scaling(isSoftware(t.renderer()) ? Scaling::Prescaled : Scaling::WhenDrawn) {
        // The library is started only if nothing has started it yet, so a second painter does not
        // start it again.
        if (!fontLibrary.wasInit() && fontLibrary.init() != 0)
            throw std::runtime_error(std::string("cannot start the font library: ") +
                                     SDL_GetError());
    }

    // Textures belong to the target's renderer, so this must run while the target is still alive.
    // Sheet slots may be null because mirror images are made on demand. Sheets and fonts are
    // released only here, whereas lines of text may go earlier in endFrame.
    ~Impl() {
        for (auto& [key, textures] : sheets)
            for (SDL_Texture* t : textures.byFlip)
                if (t) SDL_DestroyTexture(t);
        for (auto& [key, text] : texts) SDL_DestroyTexture(text.texture);
        for (auto& [key, font] : fonts) fontLibrary.closeFont(font);
    }

    SDL_Renderer* renderer() const { return target.renderer(); }

    /// The sheet's pixels as a texture in the target's own pixel format, so that copies need no
    /// conversion.
    SDL_Texture* upload(const SpriteSheet& sheet, std::vector<std::uint32_t> pixels) {
        const int w = sheet.width(), h = sheet.height();
        // Converts in place, which is why the pixels arrive as a copy. Source and result share a
        // pitch of four bytes per pixel, so the target's format must have that size too.
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4, target.pixelFormat(),
                          pixels.data(), w * 4);
        SDL_Texture* t = makeTexture(w, h, pixels.data(), w * 4);
        // Nearest sampling takes single source pixels, so an enlarged frame keeps hard edges and
        // does not mix in its neighbours on the sheet.
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        return t;
    }

    /// A texture over pixels already in the target's pixel format.
    SDL_Texture* makeTexture(int width, int height, const void* pixels, int pitch) {
        SDL_Texture* t = SDL_CreateTexture(renderer(), target.pixelFormat(),
                                           SDL_TEXTUREACCESS_STATIC, width, height);
        if (!t) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
        SDL_UpdateTexture(t, nullptr, pixels, pitch);
        return t;
    }

    // Finds or makes the sheet's texture for this flip. The slot is filled only after upload
    // succeeds, so if that throws, the next draw tries again.
    SDL_Texture* texture(const Sprite& sprite, bool flipX, bool flipY) {
        SheetTextures& entry = sheets[&sprite.sheet()];
        if (!entry.sheet) entry.sheet = sprite.sharedSheet();
        SDL_Texture*& t = entry.byFlip[(flipX ? 1 : 0) + (flipY ? 2 : 0)];
        if (!t) {
            const SpriteSheet& sheet = sprite.sheet();
            t = upload(sheet, flipX || flipY ? mirroredPixels(sheet, flipX, flipY)
                                             : std::vector<std::uint32_t>(sheet.pixels().begin(),
                                                                          sheet.pixels().end()));
        }
        return t;
    }

    /// The frame's rectangle in the sheet's own picture.
    static SDL_Rect frameRect(const Sprite& sprite) {
        const SpriteFrame& f = sprite.frame();
        return {f.x, f.y, f.width, f.height};
    }

    /// Where a region of the sheet's picture lies in its mirrored picture.
    static SDL_Rect mirrored(const SpriteSheet& s, const SDL_Rect& r, bool flipX, bool flipY) {
        // In a sheet 64 pixels wide, a region at x 0 of width 16 lies at 64 - 0 - 16 = 48 once
        // mirrored.
        return {flipX ? s.width() - r.x - r.w : r.x, flipY ? s.height() - r.y - r.h : r.y, r.w,
                r.h};
    }

    /// Where drawing can land now: the clip rectangle, else the whole target.
    SDL_Rect visible() const {
        return clip.value_or(SDL_Rect{0, 0, target.width(), target.height()});
    }

    // A null rectangle switches SDL's clipping off. The new clip replaces the previous one.
    void setClip(std::optional<SDL_Rect> rect) {
        clip = rect;
        SDL_RenderSetClipRect(renderer(), clip ? &*clip : nullptr);
    }

    // Made on the first prescaled draw, so a painter that only scales when drawing never creates
    // it.
    ScaledPictures& scaledPictures() {
        if (!scaled) scaled = std::make_unique<ScaledPictures>(renderer(), target.pixelFormat());
        return *scaled;
    }

    /// One copy of a region of a sprite's sheet (its own pixels, mirrored as asked) over dst:
    /// from a picture scaled once, or scaled by the renderer as it copies; without blending
    /// when the frame is opaque and the tint does not make it see-through.
    void drawRegion(const Sprite& sprite, const SDL_Rect& region, bool flipX, bool flipY,
                    const SDL_Rect& dst, Color tint) {
        // Empty destinations are dropped before counting, so they do not show up in takeDrawCount.
        if (dst.w <= 0 || dst.h <= 0) return;
        ++drawCount;
        const SDL_Color c = toSdl(tint);
        if (scaling == Scaling::Prescaled) {
            const std::uint8_t channels[4] = {c.r, c.g, c.b, c.a};
            // The region is passed unmirrored together with the flips, whereas the path below
            // converts it to mirrored coordinates itself.
            scaledPictures().draw(sprite.sharedSheet(), region, flipX, flipY, dst, channels,
                                  visible());
            return;
        }
        SDL_Texture* t = texture(sprite, flipX, flipY);
        this->tint(t, tint);
        // Decided on the rounded alpha: 0.999 becomes 255 and still counts as opaque. It must be
        // set for each copy, because sprites from one sheet share the texture and the last one may
        // have needed the other mode.
        SDL_SetTextureBlendMode(
            t, sprite.isOpaque() && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_Rect src = mirrored(sprite.sheet(), region, flipX, flipY);
        SDL_RenderCopy(renderer(), t, &src, &dst);
    }

    void tint(SDL_Texture* t, Color c) {
        const SDL_Color sdl = toSdl(c);
        SDL_SetTextureColorMod(t, sdl.r, sdl.g, sdl.b);
        SDL_SetTextureAlphaMod(t, sdl.a);
    }

    // The view has y up and pixels have y down, so the rectangle's top gives the smaller pixel y.
    // With topLeft (0, 10) and 32 pixels per unit, a 2 by 3 rectangle at (1, 2) becomes x 32, y
    // 160, width 64, height 96.
    SDL_Rect toPixels(const Rect& r) const {
        const Vec2 topLeft = view.toPixels({r.x, r.top()});
        const Vec2 bottomRight = view.toPixels({r.right(), r.y});
        return snap(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }

    // A font among the assets wins over a system font of the same name; only when both are missing
    // does it throw.
    std::filesystem::path fontFile(std::string_view name) const {
        const std::string file = std::string(name) + ".ttf";
        if (auto found = assets.find("fonts/" + file); !found.empty()) return found;
        const std::filesystem::path system = "/usr/share/fonts/truetype/dejavu/" + file;
        if (std::filesystem::exists(system)) return system;
        throw AssetError("missing font '" + std::string(name) + "' (fonts/" + file + " or " +
                         system.string() + ")");
    }

    // A font is opened at a fixed pixel size, so each pair of name and size has its own entry,
    // kept until the painter goes. Failures are not stored, so a missing font is looked for again
    // on the next use.
    TTF_Font* font(std::string_view name, int pixels) {
        auto key = std::make_pair(std::string(name), pixels);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        const auto file = fontFile(name);
        TTF_Font* f = fontLibrary.openFont(file.c_str(), pixels);
        if (!f) throw AssetError("cannot read font '" + file.string() + "': " + SDL_GetError());
        fonts.emplace(std::move(key), f);
        return f;
    }

    /// The texture of one line in its colour, made once. The colour is drawn in, not tinted
    /// in when copied: a software renderer blends an untinted copy several times faster.
    TextTexture* line(std::string_view text, std::string_view fontName, int pixels, Color color) {
        // Empty text has no picture; drawText skips the copy for a null result but still moves
        // down a line.
        if (text.empty()) return nullptr;
        const SDL_Color c = toSdl(color);
        // The key holds everything that changes the picture, so text whose colour fades gets a new
        // texture for each distinct colour.
        std::string key = std::string(fontName) + "|" + std::to_string(pixels) + "|" +
                          std::to_string(c.r << 24 | c.g << 16 | c.b << 8 | c.a) + "|";
        key += text;
        if (auto it = texts.find(key); it != texts.end()) {
            // Marks the line as drawn this frame, or endFrame would destroy it.
            it->second.used = true;
            return &it->second;
        }
        SDL_Surface* drawn =
            fontLibrary.renderUtf8Blended(font(fontName, pixels), std::string(text).c_str(), c);
        if (!drawn) throw AssetError(std::string("cannot draw text: ") + SDL_GetError());
        SDL_Surface* s = SDL_ConvertSurfaceFormat(drawn, target.pixelFormat(), 0);
        SDL_FreeSurface(drawn);
        if (!s) throw AssetError(std::string("cannot draw text: ") + SDL_GetError());
        TextTexture made{nullptr, s->w, s->h};
        // SDL surfaces are not freed by unwinding, so the converted one is released by hand before
        // the exception goes on.
        try {
            made.texture = makeTexture(s->w, s->h, s->pixels, s->pitch);
        } catch (...) {
            SDL_FreeSurface(s);
            throw;
        }
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        // Map entries do not move when others are added, so the pointer stays valid until endFrame
        // erases the line.
        return &texts.emplace(std::move(key), made).first->second;
    }

    int fontPixels(float lineHeight) const {
        // Half a unit at 48 pixels per unit gives size 24. Tiny text is held at 1 pixel, as a size
        // of 0 would not be a usable font size.
        return std::max(1, static_cast<int>(std::lround(lineHeight * view.pixelsPerUnit)));
    }
};

Painter::Painter(RenderTarget& target, const AssetLocator& assets)
    : impl_(std::make_unique<Impl>(target, assets)) {}

Painter::~Painter() = default;

RenderTarget& Painter::target() const {
    return impl_->target;
}
void Painter::setView(const View& view) {
    impl_->view = view;
}
const View& Painter::view() const {
    return impl_->view;
}

void Painter::clear(Color color) {
    // A fill, not SDL_RenderClear: that would paint a window's bars beside the view too.
    const SDL_Color c = toSdl(color);
    // SDL fills obey the clip rectangle, so this reaches the whole target only while no clip is
    // set.
    const SDL_Rect all{0, 0, impl_->target.width(), impl_->target.height()};
    // Without blending, a see-through colour replaces the last frame's pixels instead of mixing
    // with them.
    SDL_SetRenderDrawBlendMode(impl_->renderer(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(impl_->renderer(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(impl_->renderer(), &all);
}

// The rectangle is converted with the view of this moment; a later setView does not move the clip.
void Painter::setClip(const Rect& rect) {
    impl_->setClip(impl_->toPixels(rect));
}

void Painter::clearClip() {
    impl_->setClip(std::nullopt);
}

void Painter::setScaling(Scaling scaling) {
    impl_->scaling = scaling;
}

Painter::Scaling Painter::scaling() const {
    return impl_->scaling;
}

void Painter::drawSprite(const Sprite& sprite, Vec2 pivot, Vec2 scale, float degrees, bool flipX,
                         bool flipY, Color tint) {
    if (!sprite) return;
    // A negative scale becomes a flip with a positive size, since drawRegion drops negative sizes.
    // Scale -2 on a sprite already flipped gives an unflipped one at scale 2.
    if (scale.x < 0) flipX = !flipX, scale.x = -scale.x;
    if (scale.y < 0) flipY = !flipY, scale.y = -scale.y;
    const SpriteFrame& f = sprite.frame();
    const float ppu = impl_->view.pixelsPerUnit;
    const Vec2 size = sprite.worldSize();
    const float w = size.x * scale.x * ppu, h = size.y * scale.y * ppu;
    // The pivot is mirrored with the picture so that the same spot of the artwork stays in place:
    // 0.25 becomes 0.75 when flipped.
    const float px = flipX ? 1 - f.pivot.x : f.pivot.x;
    const float py = flipY ? 1 - f.pivot.y : f.pivot.y;
    const Vec2 at = impl_->view.toPixels(pivot);
    // The pivot is measured from the frame's bottom but pixels count down from the top: with h 40
    // and py 0.25 the top edge lies 30 pixels above the pivot.
    const float left = at.x - px * w, top = at.y - (1 - py) * h;
    const SDL_Rect dst = snap(left, top, left + w, top + h);
    if (degrees == 0) {
        impl_->drawRegion(sprite, Impl::frameRect(sprite), flipX, flipY, dst, tint);
        return;
    }
    // Turned copies are left to the renderer: no picture scaled beforehand would fit them.
    SDL_Texture* t = impl_->texture(sprite, flipX, flipY);
    impl_->tint(t, tint);
    // An earlier upright copy may have left this shared texture without blending.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const SDL_Rect src = Impl::mirrored(sprite.sheet(), Impl::frameRect(sprite), flipX, flipY);
    // SDL wants the turning point relative to dst's corner: a pivot at pixel 100.4 with dst.x 84
    // gives 16.
    const SDL_Point center{static_cast<int>(std::lround(at.x)) - dst.x,
                           static_cast<int>(std::lround(at.y)) - dst.y};
    // SDL turns clockwise for positive angles, so the sign is reversed. No flip is asked for
    // because the texture is already mirrored.
    SDL_RenderCopyEx(impl_->renderer(), t, &src, &dst, -degrees, &center, SDL_FLIP_NONE);
    ++impl_->drawCount;
}

void Painter::drawSpriteInRect(const Sprite& sprite, const Rect& rect, Color tint, bool sliced) {
    if (!sprite) return;
    const SDL_Rect src = Impl::frameRect(sprite);
    const SDL_Rect dst = impl_->toPixels(rect);
    if (!sliced || !sprite.frame().hasBorder()) {
        impl_->drawRegion(sprite, src, false, false, dst, tint);
        return;
    }
    // Nine slices: borders keep their size (one canvas unit per picture pixel), shrunk together
    // when the rectangle is smaller than the two borders.
    const auto& b = sprite.frame().border;  // left, bottom, right, top
    const float ppu = impl_->view.pixelsPerUnit;
    // Borders of 8 and 8 pixels in a rectangle 12 wide give 12 / 16 = 0.75, so each shrinks to 6
    // and the middle column vanishes. The inner maximum avoids dividing by zero when an axis has
    // no borders.
    const float fitX = std::min(1.0f, dst.w / std::max(1.0f, (b[0] + b[2]) * ppu));
    const float fitY = std::min(1.0f, dst.h / std::max(1.0f, (b[1] + b[3]) * ppu));
    const int srcX[4] = {src.x, src.x + b[0], src.x + src.w - b[2], src.x + src.w};
    // Rows run from the top down, so the top border b[3] comes first and the bottom border b[1]
    // last.
    const int srcY[4] = {src.y, src.y + b[3], src.y + src.h - b[1], src.y + src.h};
    const int dstX[4] = {dst.x, dst.x + static_cast<int>(std::lround(b[0] * ppu * fitX)),
                         dst.x + dst.w - static_cast<int>(std::lround(b[2] * ppu * fitX)),
                         dst.x + dst.w};
    const int dstY[4] = {dst.y, dst.y + static_cast<int>(std::lround(b[3] * ppu * fitY)),
                         dst.y + dst.h - static_cast<int>(std::lround(b[1] * ppu * fitY)),
                         dst.y + dst.h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect s{srcX[col], srcY[row], srcX[col + 1] - srcX[col],
                             srcY[row + 1] - srcY[row]};
            const SDL_Rect d{dstX[col], dstY[row], dstX[col + 1] - dstX[col],
                             dstY[row + 1] - dstY[row]};
            // A missing border leaves an empty source strip, skipped here; an empty destination is
            // skipped in drawRegion.
            if (s.w > 0 && s.h > 0) impl_->drawRegion(sprite, s, false, false, d, tint);
        }
}

void Painter::drawTiled(const Sprite& sprite, const Rect& area, Vec2 offset, Vec2 textureScale,
                        Color tint) {
    // Zero or negative scales would break the division below and the loops' progress.
    if (!sprite || textureScale.x <= 0 || textureScale.y <= 0) return;
    const Vec2 size = sprite.worldSize();
    // A sprite 2 units wide with textureScale.x 2 gives tiles 1 unit wide, so a larger scale means
    // more copies.
    const float tileW = size.x / textureScale.x, tileH = size.y / textureScale.y;
    const float ppu = impl_->view.pixelsPerUnit;
    // Tiles narrower or lower than a pixel are not drawn, which also bounds the number of loop
    // steps.
    if (tileW * ppu < 1 || tileH * ppu < 1) return;
    const SDL_Rect src = Impl::frameRect(sprite);
    const std::optional<SDL_Rect> outerClip = impl_->clip;
    // Cuts off the tiles that overhang the area's edges; the caller's clip is put back after the
    // loops.
    impl_->setClip(impl_->toPixels(area));
    // Only the fraction of the offset counts, so a steadily scrolling offset may grow freely. Both
    // 1.25 and 0.25 start a quarter tile to the left, and -0.25 starts three quarters to the left,
    // so the area's edge is always covered.
    const float startX = area.x - (offset.x - std::floor(offset.x)) * tileW;
    const float startY = area.y - (offset.y - std::floor(offset.y)) * tileH;
    for (float y = startY; y < area.top(); y += tileH)
        for (float x = startX; x < area.right(); x += tileW)
            impl_->drawRegion(sprite, src, false, false, impl_->toPixels({x, y, tileW, tileH}),
                              tint);
    impl_->setClip(outerClip);
}

void Painter::fillRect(const Rect& rect, Color color) {
    const SDL_Rect dst = impl_->toPixels(rect);
    // Nothing visible means no SDL call and no count.
    if (dst.w <= 0 || dst.h <= 0 || color.a <= 0) return;
    const SDL_Color c = toSdl(color);
    SDL_SetRenderDrawBlendMode(impl_->renderer(),
                               c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(impl_->renderer(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(impl_->renderer(), &dst);
    ++impl_->drawCount;
}

void Painter::drawBand(Vec2 a, Vec2 b, float widthA, float widthB, Color colorA, Color colorB,
                       const Sprite& texture) {
    const Vec2 along = b - a;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // Two equal ends have no direction, and the normal below would divide by zero.
    if (length <= 0) return;
    // The unit vector to the left of the direction: a band going right, (1, 0), gets (0, 1), which
    // is up.
    const Vec2 normal{-along.y / length, along.x / length};
    const Vec2 corners[4] = {a + normal * (widthA / 2), a - normal * (widthA / 2),
                             b + normal * (widthB / 2), b - normal * (widthB / 2)};
    SDL_Texture* t = texture ? impl_->texture(texture, false, false) : nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (t) {
        const SDL_Rect src = Impl::frameRect(texture);
        const float w = static_cast<float>(texture.sheet().width());
        const float h = static_cast<float>(texture.sheet().height());
        // Texture coordinates are fractions of the whole sheet: a frame at x 16 of width 16 on a
        // sheet 64 wide spans 0.25 to 0.5.
        u0 = src.x / w, u1 = (src.x + src.w) / w, v0 = src.y / h, v1 = (src.y + src.h) / h;
        // Clears the tint left by an earlier sprite, as the band's colours come from its vertices.
        impl_->tint(t, {1, 1, 1, 1});
    }
    const float us[4] = {u0, u0, u1, u1};
    const float vs[4] = {v0, v1, v0, v1};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = impl_->view.toPixels(corners[i]);
        // Corners 0 and 1 belong to end a, 2 and 3 to end b; the renderer blends colours between
        // them. Positions are not rounded, so bands may lie between pixels.
        vertices[i] = {{p.x, p.y}, toSdl(i < 2 ? colorA : colorB), {us[i], vs[i]}};
    }
    // Two triangles that share the edge from corner 1 to corner 2.
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(impl_->renderer(), t, vertices, 4, indices, 6);
    ++impl_->drawCount;
}

// Measures with the font size drawText would pick under the current view, so the result fits only
// while pixelsPerUnit stays the same. The text is taken as one line and is not split.
float Painter::textWidth(std::string_view line, std::string_view font, float lineHeight) {
    if (line.empty()) return 0;
    int width = 0, height = 0;
    if (impl_->fontLibrary.sizeUtf8(impl_->font(font, impl_->fontPixels(lineHeight)),
                                    std::string(line).c_str(), &width, &height) != 0)
        throw AssetError(std::string("cannot measure text: ") + SDL_GetError());
    return static_cast<float>(width) / impl_->view.pixelsPerUnit;
}

void Painter::drawText(std::string_view text, std::string_view font, float lineHeight,
                       const Rect& box, TextAlignment alignment, Color color) {
    const int pixels = impl_->fontPixels(lineHeight);
    const auto lines = splitLines(text);
    const float ppu = impl_->view.pixelsPerUnit;
    const float blockHeight = lines.size() * lineHeight;
    float top = box.top();
    if (alignment.vertical == TextAlignment::Vertical::Middle)
        top = box.y + (box.height + blockHeight) / 2;
    else if (alignment.vertical == TextAlignment::Vertical::Bottom)
        top = box.y + blockHeight;
    for (std::string_view content : lines) {
        TextTexture* line = impl_->line(content, font, pixels, color);
        if (line) {
            const float width = line->width / ppu;
            float left = box.x;
            if (alignment.horizontal == TextAlignment::Horizontal::Center)
                left = box.x + (box.width - width) / 2;
            else if (alignment.horizontal == TextAlignment::Horizontal::Right)
                left = box.right() - width;
            const Vec2 at = impl_->view.toPixels({left, top});
            // The line's picture may be taller or shorter than lineHeight, so it is centred in its
            // slot. It is copied at its own pixel size, without scaling, and is not cut to the
            // box.
            const float lineTop = at.y + (lineHeight * ppu - line->height) / 2;
            const SDL_Rect dst = snap(at.x, lineTop, at.x + line->width, lineTop + line->height);
            SDL_RenderCopy(impl_->renderer(), line->texture, nullptr, &dst);
            ++impl_->drawCount;
        }
        top -= lineHeight;
    }
}

// Reads and resets the counter in one step. Filled rectangles and non-empty lines of text count
// too; clear does not.
int Painter::takeDrawCount() {
    return std::exchange(impl_->drawCount, 0);
}

// A line drawn this frame loses its mark and stays; one without a mark since the previous call is
// destroyed. Calling this twice with no drawing between would therefore drop all text.
void Painter::endFrame() {
    for (auto it = impl_->texts.begin(); it != impl_->texts.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            SDL_DestroyTexture(it->second.texture);
            it = impl_->texts.erase(it);
        }
    }
    if (impl_->scaled) impl_->scaled->endFrame();
}

}  // namespace engine
