/*
 * Collects one pose at the end of each frame once a scene has loaded, and converts the list to
 * lines of text and back. Later loads leave the list running, so a line's place in the text is its
 * frame.
 */
#include "replays/PoseTrace.h"

#include <sstream>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

void PoseTrace::sceneLoaded(const engine::Scene&) {
    // A kept run is of one load of its level: the first.
    if (levelLoaded_) return;
    levelLoaded_ = true;
    poses_.clear();
}

void PoseTrace::endFrame() {
    if (!levelLoaded_) return;
    // Starting from the last pose fills the gaps: without a hero all of it repeats, and a hero
    // without a SpriteRenderer moves but keeps its last look. Before any hero the pose is the
    // default one.
    Pose pose = poses_.empty() ? Pose{} : poses_.back();
    if (const engine::GameObject* hero = engine_.findWithTag("Player")) {
        const engine::Vec3 at = hero->transform().position();
        pose.position = {at.x, at.y};
        if (const auto* look = hero->getComponent<engine::SpriteRenderer>()) {
            pose.flipX = look->flipX();
            pose.sprite = look->sprite().name();
        }
    }
    poses_.push_back(std::move(pose));
}

std::string PoseTrace::text() const {
    std::ostringstream out;
    // An empty sprite name is written as "-", since parse needs four words on a line and turns the
    // dash back into an empty name.
    for (const Pose& pose : poses_)
        out << pose.position.x << ' ' << pose.position.y << ' ' << (pose.flipX ? 1 : 0) << ' '
            << (pose.sprite.empty() ? "-" : pose.sprite) << '\n';
    return out.str();
}

std::vector<Pose> PoseTrace::parse(std::string_view text, const std::string& source) {
    std::vector<Pose> poses;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line);
        Pose pose;
        int flip = 0;
        // The flip is read as an int so that a 2 can be refused. A blank line is an error too.
        if (!(words >> pose.position.x >> pose.position.y >> flip >> pose.sprite) ||
            (flip != 0 && flip != 1))
            throw std::runtime_error(source + ":" + std::to_string(number) +
                                     ": not a pose (X Y FLIP SPRITE)");
        pose.flipX = flip == 1;
        if (pose.sprite == "-") pose.sprite.clear();
        poses.push_back(std::move(pose));
    }
    return poses;
}
