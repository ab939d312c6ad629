/*
 * Compiles every sprite source into a sheet once, then answers from those sheets what a template
 * looks like in the map editor. pictureOf() walks the template's object tree with collect(), which
 * asks firstFrameOf() for each object's frame and notes where it lies, and then stamps the frames
 * onto one grid centred on the object. The noted frames are pointers into sheets_, which the
 * constructor fills and the other methods leave unchanged.
 */
#include "EditorArt.h"

#include <algorithm>
#include <cmath>

#include "SheetWriter.h"
#include "SourceFile.h"
#include "SpriteSheetSource.h"

namespace {

constexpr double pixelsPerUnit = SheetWriter::kPixelsPerUnit;

// The first component of that class decides: if it has no fields the answer is null, the same as
// for a missing one. The pointer leads into the caller's JSON.
const nlohmann::json* componentFields(const nlohmann::json& components, std::string_view name) {
    for (const auto& component : components)
        if (component.is_object() && component.value("class", std::string()) == name)
            return component.contains("fields") ? &component["fields"] : nullptr;
    return nullptr;
}

/// A ring with a dot: the mark of a thing that has no picture of its own (a start, a trigger).
PixelGrid marker(char colour) {
    PixelGrid grid(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The centre 7.5 lies between pixels 7 and 8. The ring spans pixels 2 to 13, which
            // leaves room in the grid for the outline added below.
            const double d = std::hypot(x - 7.5, y - 7.5);
            if ((d > 4.5 && d < 6.5) || d < 2) grid.set(x, y, colour);
        }
    grid.addOutline('K');
    return grid;
}

}  // namespace

EditorArt::EditorArt(const std::filesystem::path& sprites)
    : palette_(Palette::read(sprites / "palette.txt")) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sprites)) {
        if (entry.path().extension() != ".sprite") continue;
        // The name is the path below `sprites` without its extension, so ui/heart.sprite becomes
        // the sheet 'ui/heart'.
        std::string name = std::filesystem::relative(entry.path(), sprites).string();
        name.resize(name.size() - std::string_view(".sprite").size());
        const SourceFile source = SourceFile::read(entry.path());
        sheets_[name] = SpriteSheetSource(source, palette_).compile();
    }
}

// Reads SHEET:NAME, split at the first colon. A frame wins over an animation of the same name; an
// animation leads to its first frame, looked up again in the same sheet.
const SpriteSheet::Frame* EditorArt::frameOf(std::string_view sprite) const {
    const auto colon = sprite.find(':');
    if (colon == std::string_view::npos) return nullptr;
    const auto sheet = sheets_.find(sprite.substr(0, colon));
    if (sheet == sheets_.end()) return nullptr;
    const std::string_view name = sprite.substr(colon + 1);
    for (const auto& frame : sheet->second.frames)
        if (frame.name == name) return &frame;
    for (const auto& animation : sheet->second.animations)
        if (animation.name == name && !animation.frames.empty())
            return frameOf(std::string(sprite.substr(0, colon + 1)) + animation.frames.front());
    return nullptr;
}

/// The sprite's frame, else the first frame of the animator's first state.
const SpriteSheet::Frame* EditorArt::firstFrameOf(const nlohmann::json& components) const {
    if (const auto* sprite = componentFields(components, "SpriteRenderer")) {
        if (const auto it = sprite->find("sprite"); it != sprite->end() && it->is_string())
            if (const auto* frame = frameOf(it->get<std::string>())) return frame;
    }
    const auto* animator = componentFields(components, "Animator");
    if (!animator || !componentFields(components, "SpriteRenderer")) return nullptr;
    const auto controller = animator->value("controller", nlohmann::json::object());
    const auto states = controller.value("states", nlohmann::json::array());
    if (!states.is_array() || states.empty() || !states[0].is_object()) return nullptr;
    return frameOf(states[0].value("animation", std::string()));
}

void EditorArt::collect(const nlohmann::json& object, double x, double y,
                        std::vector<Placed>& placed) const {
    const auto components = object.value("components", nlohmann::json::array());
    if (const auto* frame = firstFrameOf(components)) {
        const auto* sprite = componentFields(components, "SpriteRenderer");
        const double w = frame->pixels.width(), h = frame->pixels.height();
        // Scene y points up and picture y down, hence the minus; the pivot is a fraction from the
        // lower left. A frame 16 high at y 0 with pivot 0.5 gets top -8, with pivot 0 top -16.
        placed.push_back({frame, x - frame->pivot[0] * w, -y - (1 - frame->pivot[1]) * h,
                          sprite && sprite->value("flipX", false)});
    }
    for (const auto& child : object.value("children", nlohmann::json::array())) {
        // An inactive child is left out together with everything below it.
        if (!child.is_object() || !child.value("active", true)) continue;
        const auto position = child.value("position", nlohmann::json::array());
        const double cx =
            position.size() > 0 && position[0].is_number() ? position[0].get<double>() : 0;
        const double cy =
            position.size() > 1 && position[1].is_number() ? position[1].get<double>() : 0;
        collect(child, x + cx * pixelsPerUnit, y + cy * pixelsPerUnit, placed);
    }
}

PixelGrid EditorArt::pictureOf(const nlohmann::json& templateData, ThingKind kind) const {
    std::vector<Placed> placed;
    collect(templateData, 0, 0, placed);
    if (placed.empty()) return marker(kindPaletteKey(kind));
    double halfW = 0, halfH = 0;
    for (const Placed& p : placed) {
        // The picture must reach equally far on both sides to keep the object in the middle: a
        // frame from 2 to 18 gives halfW 18 and width 36, and is stamped at column 20.
        halfW = std::max({halfW, -p.left, p.left + p.frame->pixels.width()});
        halfH = std::max({halfH, -p.top, p.top + p.frame->pixels.height()});
    }
    // The small subtraction keeps rounding noise from adding a pixel: 16.0000000001 gives 16, not
    // 17.
    const int width = static_cast<int>(std::ceil(2 * halfW - 1e-9));
    const int height = static_cast<int>(std::ceil(2 * halfH - 1e-9));
    PixelGrid picture(width, height);
    for (const Placed& p : placed)
        picture.stamp(p.frame->pixels, static_cast<int>(std::lround(width / 2.0 + p.left)),
                      static_cast<int>(std::lround(height / 2.0 + p.top)), p.flipX);
    return picture;
}

void EditorArt::writeSheets(const std::filesystem::path& folder) const {
    for (const auto& [name, sheet] : sheets_) SheetWriter(sheet, palette_).write(folder / name);
}

void EditorArt::writePicture(const PixelGrid& picture, const std::filesystem::path& png) const {
    SpriteSheet sheet;
    sheet.frames.push_back({"picture", picture, {0.5, 0.5}, std::nullopt});
    std::filesystem::create_directories(png.parent_path());
    SheetWriter(sheet, palette_).writePng(png);
}
