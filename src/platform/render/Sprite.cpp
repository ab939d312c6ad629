/*
 * Checks a frame index once, when the sprite is built, so that size and name can later use the
 * frame unchecked. Scene strings become sprites through the engine's sprite library.
 */
#include "platform/render/Sprite.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/render/AssetError.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<const SpriteSheet> sheet, int frame)
    : sheet_(std::move(sheet)), frame_(frame) {
    // Without a sheet the index is not checked.
    if (sheet_ && (frame_ < 0 || frame_ >= sheet_->frameCount()))
        throw std::out_of_range("sprite sheet '" + sheet_->name() + "' has no frame " +
                                std::to_string(frame_));
}

Vec2 Sprite::worldSize() const {
    if (!sheet_) return {};
    const SpriteFrame& f = frame();
    // A frame 32 pixels wide at 16 pixels per unit is 2 world units wide.
    return {f.width / sheet_->pixelsPerUnit(), f.height / sheet_->pixelsPerUnit()};
}

std::string Sprite::name() const {
    return sheet_ ? sheet_->name() + ":" + frame().name : std::string();
}

void FieldCodec<Sprite>::read(const nlohmann::json& j, LoadContext& c, Sprite& out) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) c.fail("expected a sprite name \"SHEET:FRAME\" or null");
    auto* library = c.engine().system<SpriteLibrary>();
    if (!library) c.fail("sprites need the sprite library (installPresentation)");
    try {
        out = library->sprite(j.get<std::string>());
    } catch (const AssetError& e) {
        // Passing the message to the load context reports a missing sheet or frame as a failure of
        // the load.
        c.fail(e.what());
    }
}

}  // namespace engine
