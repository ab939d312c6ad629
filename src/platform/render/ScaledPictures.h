#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "platform/render/PictureParts.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class SpriteSheet;

/// Regions of sprite sheets scaled once to the size they are drawn at, for SDL's software
/// renderer: it scales and blends pixel by pixel in generic code, some ten times slower than it
/// copies. A picture drawn from here is copied 1:1, its opaque parts without blending and its
/// clear parts not at all, whenever that costs less than one blended copy (PictureParts). The
/// pixels are exactly those SDL would paint scaling as it draws: the same nearest-pixel
/// stretch, done once.
///
/// A picture not drawn for a few seconds of frames is let go, so a new window size or zoom,
/// whose pictures have other sizes, leaves nothing behind. Owned by the painter; the renderer
/// must outlive it.
class ScaledPictures {
  public:
    /// Pictures become textures of `renderer` in the SDL pixel format `format`.
    ScaledPictures(SDL_Renderer* renderer, std::uint32_t format);
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    /// Draws `region` (pixels of the sheet's own picture), mirrored as asked, scaled to fill
    /// `target`, its colours multiplied by the tint (0..255 a channel). Only pixels inside
    /// `visible` can change, as SDL's clip rectangle must already say.
    void draw(const std::shared_ptr<const SpriteSheet>& sheet, const SDL_Rect& region, bool flipX,
              bool flipY, const SDL_Rect& target, const std::uint8_t tint[4],
              const SDL_Rect& visible);
    /// Ends a frame: lets go of the pictures that were not drawn for a while.
    void endFrame();

  private:
    struct Key {
        const SpriteSheet* sheet;
        int x, y, width, height;  // the region
        int flips;
        int targetWidth, targetHeight;
        auto operator<=>(const Key&) const = default;
    };
    struct Picture {
        std::shared_ptr<const SpriteSheet> sheet;  // keeps the key's sheet alive
        SDL_Texture* texture = nullptr;
        PictureParts parts;
        bool byParts = false;
        bool opaque = false;
        long lastDrawn = 0;
    };

    Picture make(const SpriteSheet& sheet, const SDL_Rect& region, bool flipX, bool flipY,
                 int width, int height) const;

    SDL_Renderer* renderer_;
    std::uint32_t format_;
    std::map<Key, Picture> pictures_;
    long frame_ = 0;
};

}  // namespace engine
