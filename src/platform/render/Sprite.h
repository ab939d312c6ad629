#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/render/SpriteSheet.h"

namespace engine {

/// A reference to one frame of a sprite sheet: what a sprite renderer or a UI image shows.
/// Cheap to copy; shares the sheet. An empty sprite shows nothing.
class Sprite {
  public:
    Sprite() = default;
    /// Frame `frame` of `sheet`; throws std::out_of_range when the sheet has no such frame.
    Sprite(std::shared_ptr<const SpriteSheet> sheet, int frame);

    explicit operator bool() const { return sheet_ != nullptr; }
    /// The sheet; only for a non-empty sprite.
    const SpriteSheet& sheet() const { return *sheet_; }
    const std::shared_ptr<const SpriteSheet>& sharedSheet() const { return sheet_; }
    int frameIndex() const { return frame_; }
    const SpriteFrame& frame() const { return sheet_->frame(frame_); }
    /// Whether every pixel of the frame is opaque; only for a non-empty sprite.
    bool isOpaque() const { return sheet_->isOpaque(frame_); }
    /// The frame's size in world units (pixels over the sheet's pixels per unit); zero if empty.
    Vec2 worldSize() const;
    /// "SHEET:FRAME", as scene data names it; "" when empty.
    std::string name() const;

    friend bool operator==(const Sprite& a, const Sprite& b) {
        return a.sheet_ == b.sheet_ && a.frame_ == b.frame_;
    }

  private:
    std::shared_ptr<const SpriteSheet> sheet_;
    int frame_ = 0;
};

/// Scene data names a sprite "SHEET:FRAME" or "SHEET" (its frame 0), or null for none. The
/// sheet is loaded through the engine's SpriteLibrary; a missing sheet or frame fails the load.
template <>
struct FieldCodec<Sprite> {
    static void read(const nlohmann::json& j, LoadContext& c, Sprite& out);
};

/// Named by a string in scene data.
template <>
struct FieldTypeOf<Sprite> {
    static constexpr FieldType value{FieldKind::String};
};

}  // namespace engine
