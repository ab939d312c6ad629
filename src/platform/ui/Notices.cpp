#include "platform/ui/Notices.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSystem.h"

namespace engine {

namespace {

// Proportions of the view's height, so a notice looks the same in every window size.
constexpr float lineShare = 0.04f;
constexpr float bandShare = 0.065f;
constexpr float topShare = 0.26f;       // below the HUD along the top
constexpr float bandWidthShare = 0.6f;  // of the view's width
constexpr Color bandColor{0.08f, 0.08f, 0.12f, 0.85f};
constexpr Color textColor{1, 0.95f, 0.8f, 1};

}  // namespace

Notices::Notices(Engine& engine) : engine_(engine) {
    if (auto* render = engine.system<RenderSystem>()) render->add(*this);
}

// The render system goes down with the engine too and draws nothing after that.
Notices::~Notices() = default;

void Notices::show(std::string text, float seconds) {
    auto same =
        std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.text == text; });
    if (same != shown_.end())
        same->secondsLeft = seconds;
    else
        shown_.push_back({std::move(text), seconds});
}

void Notices::hide(std::string_view text) {
    std::erase_if(shown_, [&](const Shown& s) { return s.text == text; });
}

std::vector<std::string> Notices::showing() const {
    std::vector<std::string> texts;
    for (const Shown& s : shown_) texts.push_back(s.text);
    return texts;
}

void Notices::tell(Engine& engine, std::string text, float seconds) {
    engine.log().write("Notice: " + text);
    if (auto* notices = engine.system<Notices>()) notices->show(std::move(text), seconds);
}

void Notices::lateFrame() {
    const float seconds = engine_.time().unscaledDeltaTime;
    for (Shown& s : shown_) s.secondsLeft -= seconds;
    std::erase_if(shown_, [](const Shown& s) { return s.secondsLeft <= 0; });
}

void Notices::draw(Painter& painter) {
    if (shown_.empty()) return;
    const float width = static_cast<float>(painter.target().width());
    const float height = static_cast<float>(painter.target().height());
    painter.setView({{0, height}, 1});  // target pixels, y up
    const float band = height * bandShare, bandWidth = width * bandWidthShare;
    float top = height * (1 - topShare);
    for (const Shown& s : shown_) {
        const Rect box{(width - bandWidth) / 2, top - band, bandWidth, band};
        painter.fillRect(box, bandColor);
        painter.drawText(s.text, "DejaVuSans", height * lineShare, box, {}, textColor);
        top -= band * 1.2f;
    }
}

}  // namespace engine
