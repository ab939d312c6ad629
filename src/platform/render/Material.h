#pragma once
#include "platform/core/FieldCodec.h"
#include "platform/core/Vec.h"
#include "platform/render/Sprite.h"

namespace engine {

/// How a renderer paints its surface: an optional texture with a tint, and where the texture
/// starts. Offsets and scales are in texture units: one unit is one texture width (x) or height
/// (y). Renderers own their material by value; copy one to give another renderer the same look.
///
/// Scene data: {"texture": "SHEET:FRAME", "color": [r, g, b, a], "textureOffset": [x, y],
/// "textureScale": [x, y]}, every key optional.
struct Material {
    Sprite texture;
    Color color;
    Vec2 textureOffset{0, 0};
    Vec2 textureScale{1, 1};

    void setTextureOffset(Vec2 offset) { textureOffset = offset; }

    static void describe(Fields<Material>& f) {
        f.field("texture", &Material::texture)
            .field("color", &Material::color)
            .field("textureOffset", &Material::textureOffset)
            .field("textureScale", &Material::textureScale);
    }
};

}  // namespace engine
