/*
 * Resolves sprite references to frames of sheets that are loaded once and then shared by name. A
 * reference is split into sheet and frame, the sheet comes from the cache or from load, and load
 * combines a PNG with an optional JSON description of frames and animations. Loading problems
 * surface as AssetError, and a sheet enters the cache only after it has loaded completely.
 */
#include "platform/render/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/AssetError.h"

namespace engine {

namespace {

/// The picture's pixels, kept where SDL_image decoded them (32-bit rows lie end to end).
std::shared_ptr<const std::uint32_t[]> readPicture(const std::filesystem::path& file, int& width,
                                                   int& height) {
    SDL_Surface* rgba = IMG_Load(file.c_str());
    if (!rgba) throw AssetError("cannot read picture '" + file.string() + "': " + IMG_GetError());
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {  // the art tool writes RGBA already
        SDL_Surface* loaded = rgba;
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba)
            throw AssetError("cannot convert picture '" + file.string() + "': " + SDL_GetError());
    }
    // Ownership is taken before the pitch check, so the throw below still frees the surface.
    const std::shared_ptr<SDL_Surface> picture(rgba, SDL_FreeSurface);
    // The pixels are handed on without a pitch, so row y must begin exactly at y * width.
    if (rgba->pitch != rgba->w * 4)
        throw AssetError("picture '" + file.string() + "' has gaps between its rows");
    width = rgba->w;
    height = rgba->h;
    // This shared pointer points at the pixels but shares ownership of the surface, which is freed
    // when the last holder of the pixels lets go.
    return {picture, static_cast<const std::uint32_t*>(rgba->pixels)};
}

// Name, position and size are required, and at throws when one is missing, which load reports as a
// malformed description. Pivot and border may be absent and then keep the defaults of SpriteFrame;
// a border needs four numbers.
SpriteFrame readFrame(const nlohmann::json& j) {
    SpriteFrame f;
    f.name = j.at("name").get<std::string>();
    f.x = j.at("x").get<int>();
    f.y = j.at("y").get<int>();
    f.width = j.at("w").get<int>();
    f.height = j.at("h").get<int>();
    if (j.contains("pivot"))
        f.pivot = {j["pivot"].at(0).get<float>(), j["pivot"].at(1).get<float>()};
    if (j.contains("border"))
        for (size_t i = 0; i < 4; ++i) f.border[i] = j["border"].at(i).get<int>();
    return f;
}

// Frame names are turned into indices in playing order, so a name listed twice plays twice. An
// unknown name fails the whole sheet.
SpriteAnimation readAnimation(const nlohmann::json& j, const SpriteSheet& sheet) {
    SpriteAnimation a;
    for (const auto& name : j.at("frames")) {
        const int index = sheet.frameIndex(name.get<std::string>());
        if (index < 0) throw AssetError("unknown frame " + name.dump());
        a.frames.push_back(index);
    }
    a.fps = j.value("fps", a.fps);
    a.loop = j.value("loop", a.loop);
    return a;
}

void describeSheet(SpriteSheet& sheet, const nlohmann::json& description) {
    // Frames must be set before the animations are read, because readAnimation looks their names
    // up in the sheet. Without a "frames" entry the sheet keeps the frames it was constructed
    // with.
    if (const auto frames = description.find("frames"); frames != description.end()) {
        std::vector<SpriteFrame> read;
        read.reserve(frames->size());
        for (const auto& frame : *frames) read.push_back(readFrame(frame));
        sheet.setFrames(std::move(read));
    }
    if (const auto animations = description.find("animations"); animations != description.end())
        for (const auto& [name, animation] : animations->items())
            sheet.addAnimation(name, readAnimation(animation, sheet));
}

}  // namespace

std::shared_ptr<const SpriteSheet> SpriteLibrary::sheet(std::string_view name) {
    auto it = sheets_.find(name);
    if (it != sheets_.end()) return it->second;
    // If load throws, nothing is stored, and the next request for the name tries the files again.
    auto loaded = load(std::string(name));
    sheets_.emplace(std::string(name), loaded);
    return loaded;
}

Sprite SpriteLibrary::sprite(std::string_view reference) {
    // The last colon separates the two names, so "a:b:c" means frame "c" of sheet "a:b". Without a
    // colon, substr(0, npos) keeps the whole reference as the sheet name.
    const size_t colon = reference.rfind(':');
    const std::string_view sheetName = reference.substr(0, colon);
    auto found = sheet(sheetName);
    if (colon == std::string_view::npos) return Sprite(found, 0);
    const std::string_view frameName = reference.substr(colon + 1);
    const int index = found->frameIndex(frameName);
    if (index < 0)
        throw AssetError("sprite sheet '" + std::string(sheetName) + "' has no frame '" +
                         std::string(frameName) + "'");
    return Sprite(found, index);
}

void SpriteLibrary::add(std::shared_ptr<const SpriteSheet> sheet) {
    std::string name = sheet->name();
    // Replaces a sheet already cached under this name; sprites made from the earlier one keep it
    // alive through their own pointers.
    sheets_[name] = std::move(sheet);
}

std::shared_ptr<const SpriteSheet> SpriteLibrary::load(const std::string& name) const {
    const std::string picturePath = "sprites/" + name + ".png";
    const auto picture = assets_.find(picturePath);
    if (picture.empty())
        throw AssetError("missing sprite sheet '" + name + "' (" + picturePath + ")");
    int width = 0, height = 0;
    auto pixels = readPicture(picture, width, height);
    const std::string descriptionPath = "sprites/" + name + ".json";
    // An empty object stands in for an absent description, so the lookups below find nothing and
    // the defaults apply, such as 16 pixels per unit.
    nlohmann::json description = nlohmann::json::object();
    if (assets_.exists(descriptionPath)) {
        try {
            description = assets_.readJson(descriptionPath);
        } catch (const std::exception& e) {
            throw AssetError(e.what());
        }
    }
    try {
        auto sheet = std::make_shared<SpriteSheet>(name, width, height, std::move(pixels),
                                                   description.value("pixelsPerUnit", 16.0f));
        describeSheet(*sheet, description);
        return sheet;
    } catch (const AssetError& e) {
        throw AssetError(descriptionPath + ": " + e.what());
    } catch (const std::exception& e) {
        throw AssetError(descriptionPath + ": malformed description: " + e.what());
    }
}

}  // namespace engine
