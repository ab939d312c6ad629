#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/System.h"
#include "platform/render/DrawPass.h"

namespace engine {

class Engine;

/// Short notices shown over the game for a few seconds: how the engine or the game tells the
/// player of something that went wrong without stopping play ("Progress could not be saved").
/// Notices stack downwards from a quarter of the way down the view (below a HUD), the oldest
/// first; showing a text that is already up only restarts its time. Their time is real time, so
/// they also go while the game is paused. Drawn after the UI. Installed by installPresentation;
/// see tell() for code that may run without it.
class Notices : public System, public DrawPass {
  public:
    static constexpr float defaultSeconds = 4;

    explicit Notices(Engine& engine);
    ~Notices() override;

    /// Shows text for `seconds` of real time.
    void show(std::string text, float seconds = defaultSeconds);
    /// Takes a notice down before its time.
    void hide(std::string_view text);
    /// The texts showing now, oldest first.
    std::vector<std::string> showing() const;

    /// Logs "Notice: TEXT" and shows it when the engine has the facility.
    static void tell(Engine& engine, std::string text, float seconds = defaultSeconds);

    void lateFrame() override;
    void draw(Painter& painter) override;

  private:
    struct Shown {
        std::string text;
        float secondsLeft;
    };
    Engine& engine_;
    std::vector<Shown> shown_;
};

}  // namespace engine
