/*
 * Runs the world map from the level data in vStoryMode: it draws markers, roads and badges, walks
 * the character along the roads and opens the panel of the level it stands on. DrawChapter
 * rebuilds the roads, and their records are the graph that walking, route finding and the reveal
 * then read. Completing a level stores its score and draws again, which queues in DrawingLevels
 * the levels whose roads revealStep grows. A walk under way (playerismoving) or an open panel
 * (vCurrentSelected) holds back clicks on markers.
 */
#include "worldmap/LS_LevelManager.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Resources.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "worldmap/MapDataCheck.h"

using engine::GameObject;
using engine::Vec3;

namespace {

/// The width of every road, at both ends (world units).
constexpr float roadWidth = 0.45f;
/// Seconds after a panel opens until delayPlay shows it again.
constexpr float panelReshowDelay = 9;
/// How quickly the camera glides to another chapter's height: the share of the way per second.
constexpr float cameraCatchUpRate = 3;
/// The sorting order of a badge's score text, above everything else on the map.
constexpr int badgeTextOrder = 1500;

engine::Text& textAt(const GameObject& root, const std::string& path) {
    return root.requireChild(path).requireComponent<engine::Text>();
}

// Compares addresses, so it relies on the levels staying where they are in vStoryMode and on the
// roads of the latest drawing. A null `to` matches no road, since buildRoad records a real level
// for each.
bool leadsTo(const LevelManagerRecords::Levels& from, const LevelManagerRecords::Levels* to) {
    return std::any_of(from.vNextLevel.begin(), from.vNextLevel.end(),
                       [&](const auto& road) { return road.vNextLevel == to; });
}

}  // namespace

void LS_LevelManager::onCreate() {
    // The check comes before the first drawing, which uses the chapter numbers and level orders as
    // indexes. What it reports is only logged here.
    for (const std::string& refused : MapDataCheck::refuseInconsistencies(vStoryMode))
        log("World map: " + refused);
}

void LS_LevelManager::onFirstFrame() {
    LevelPanel = &requireNamed("LevelPanel");
    vPanel = &LevelPanel->requireChild("FrontPanel");
    vPanelStar = &vPanel->requireChild("LevelScore/StarsType");
    vPanelNumber = &vPanel->requireChild("LevelScore/NumberType");
    vPanelTime = &vPanel->requireChild("LevelScore/TimeType");
    vAgreeButton = &vPanel->requireChild("AgreeButton");
    vDeclineButton = &vPanel->requireChild("DeclineButton");
    LevelPanel->setActive(false);
    // With 0 the next level gets its picture at once. The redraws after progress or a change of
    // score type pass 1, which lets roads grow to a level not yet shown.
    DrawChapter(0);
    vPlayer.vPlayerLevel = GetCurrentLevel("");
    vPlayer.vPlayerObj->transform().setPosition(markerPosition(*vPlayer.vPlayerLevel));
    if (vPlayer.CameraFollowCharacter) {
        engine::Camera* camera = engine::Camera::main(engine());
        if (!camera) throw engine::MissingReference("no main camera to follow the character");
        followingCamera_ = camera;
        // Measured after the character was put on its level, so the distance belongs to that
        // place: a camera at x 5 and a character at x 2 give 3, which followWithCamera adds from
        // then on.
        cameraOffsetX_ = camera->transform().position().x - characterPosition().x;
        // A share of 1 puts the camera at the chapter's height at once, without a glide as the
        // scene opens.
        followWithCamera(1);
    }
    if (vPlayer.Use2DAnimation)
        vPlayer.vPlayerSpriteRenderer =
            &vPlayer.vPlayerObj->requireComponent<engine::SpriteRenderer>();
}

void LS_LevelManager::onFrame() {
    // The order matters within a frame: input comes before walkOn, so a walk moves in the frame
    // that starts it, and the camera comes last, so it follows the position just set.
    runAnimationClock();
    revealStep();
    handlePointer();
    handleDirections();
    walkOn();
    // The cap keeps a frame longer than a third of a second from carrying the camera past its
    // goal. At 0.02 s the share is 0.06, so a gap of 10 units shrinks to 9.4.
    followWithCamera(std::min(1.0f, time().deltaTime * cameraCatchUpRate));
}

void LS_LevelManager::followWithCamera(float catchUp) {
    if (!followingCamera_) return;
    // Across with the character; up and down only to the chapter it is on or walking to, so
    // that a chapter holds still on screen between the score buttons and the help line.
    const Levels* level = destlevel ? destlevel : vPlayer.vPlayerLevel;
    engine::Transform& camera = followingCamera_->transform();
    Vec3 at = camera.position();
    at.x = characterPosition().x + cameraOffsetX_;
    // A level that belongs to no chapter leaves the camera's height alone; only x is then updated.
    if (const Chapters* chapter = level ? chapterOf(*level) : nullptr)
        at.y += (chapterViewHeight(*chapter) - at.y) * catchUp;
    camera.setPosition(at);
}

float LS_LevelManager::chapterViewHeight(const Chapters& chapter) const {
    // Needs a chapter with at least one level. followWithCamera gets its chapter from chapterOf,
    // which found a level in it.
    float lowest = markerPosition(chapter.vLevels.front()).y, highest = lowest;
    for (const Levels& level : chapter.vLevels) {
        lowest = std::min(lowest, markerPosition(level).y);
        highest = std::max(highest, markerPosition(level).y);
    }
    // The middle between the lowest and highest marker, not the average of all: heights 2, 3 and 6
    // with a drop of 1 give 4 - 1 = 3.
    return (lowest + highest) / 2 - vChapterViewDrop;
}

const LS_LevelManager::Chapters* LS_LevelManager::chapterOf(const Levels& level) const {
    // Searches by address, so a copy of a level would not be found; the level must be the one
    // stored in vStoryMode.
    for (const Chapters& chapter : vStoryMode.vChapter)
        for (const Levels& each : chapter.vLevels)
            if (&each == &level) return &chapter;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Drawing and looking up

void LS_LevelManager::DrawChapter(int vcpt) {
    // A new drawing drops a reveal still under way, because its roads are about to be destroyed.
    // Levels it had not finished still have Shown unset, so a drawing with 1 queues them again
    // from the start.
    DrawingLevels.emplace();
    vPercDrawing = 0;
    // The whole map is cleared before anything is drawn: GetLastLevel looks through the roads of
    // all levels and would otherwise return roads of the previous drawing.
    for (Chapters& chapter : vStoryMode.vChapter)
        for (Levels& level : chapter.vLevels) clearRoadsAndBadges(level);
    // In map order: a later level asking which roads lead to it finds those of earlier levels,
    // and a chapter's last level has opened the chapters it unlocks before they are drawn.
    for (Chapters& chapter : vStoryMode.vChapter) {
        // Both start afresh for each chapter. An open chapter therefore does not open the one
        // after it, and each chapter can have its own next level.
        bool prevOpen = false, firstPending = true;
        for (Levels& level : chapter.vLevels) {
            drawLevelState(level, prevOpen, firstPending, vcpt);
            buildRoads(level, chapter);
        }
    }
}

void LS_LevelManager::clearRoadsAndBadges(Levels& level) {
    // The children are gathered first, so that the loop that destroys them does not run over the
    // transform's own list while it changes.
    std::vector<engine::Ref<GameObject>> children;
    for (engine::Transform* child : level.vObject->transform().children())
        children.emplace_back(child->gameObject());
    // Every child goes: old roads and badges, and anything else placed under the marker. A
    // road's polyline lives on its object and goes with it.
    for (const auto& child : children) {
        // The first pass also destroys the recorded roads and empties the list, so later passes
        // only have their own child to remove. The checks pass over objects that are already gone.
        if (child) destroy(*child);
        for (const LevelsDest& road : level.vNextLevel)
            if (road.vCurObj) destroy(*road.vCurObj);
        level.vNextLevel.clear();
    }
}

void LS_LevelManager::drawLevelState(Levels& level, bool& prevOpen, bool& firstPending, int vcpt) {
    GameObject& marker = *level.vObject;
    marker.setActive(true);
    auto& sr = marker.requireComponent<engine::SpriteRenderer>();
    // Completed levels open what follows them in the chapter. With level 1 done and 2 and 3 not, 2
    // gets vLevelNext, 3 gets vLevelToDo, and both are visible because prevOpen stays true.
    if (level.Completed) {
        ShowScore(level);
        sr.setSprite(vLevelDone);
        prevOpen = true;
    } else {
        const bool open = prevOpen || level.CanShow;
        if (firstPending) {
            sr.setSprite(vLevelNext);
            if (vcpt == 1 && !level.Shown) {
                // Its roads grow first; the reveal shows it as next once they arrive.
                sr.setSprite(vLevelToDo);
                // The levels whose roads lead here are queued, not this level, since revealStep
                // grows roads from their starting end. In a chapter not yet unlocked no road leads
                // here and nothing is queued.
                for (Levels* from : GetLastLevel(level)) DrawingLevels->push_back(from);
            }
        } else {
            sr.setSprite(vLevelToDo);
        }
        // Cleared even when the marker is hidden below, so at most one level of a chapter is
        // treated as the next one.
        firstPending = false;
        if (open) {
            prevOpen = true;
        } else {
            // Neither a level before it nor CanShow opens this one. The marker is hidden, and the
            // levels after it stay hidden too until one is completed or has CanShow.
            marker.setActive(false);
            prevOpen = false;
        }
    }
    // Kept for revealStep, which changes the picture of a road's destination once the road
    // arrives.
    level.vLevelSprite = &sr;
}

void LS_LevelManager::buildRoads(Levels& level, Chapters& chapter) {
    const bool lastOfChapter = isLastOfChapter(level, chapter);
    // Asking for the ends also opens the first level of each chapter this level unlocks. An end at
    // exactly (0, 0, 0) counts as no destination and gets no road.
    for (const NextPosLevels& end : GetNextLevelPosition(level, chapter))
        if (end.vNextPosition != Vec3{}) buildRoad(level, end, lastOfChapter);
}

void LS_LevelManager::buildRoad(Levels& level, const NextPosLevels& end, bool lastOfChapter) {
    // Only the material is taken from an existing line: from LineBTWChapter for a chapter's last
    // level, otherwise from the line on this component's own object.
    const GameObject& styleSource = lastOfChapter ? *LineBTWChapter : gameObject();
    const auto& style = styleSource.requireComponent<engine::Polyline>();
    const Vec3 from = markerPosition(level);
    GameObject& road = instantiate(EmptyGameObject, from);
    auto& line = road.addComponent<engine::Polyline>();
    line.material() = style.material();
    line.setWidths(roadWidth, roadWidth);
    // The place in the chapter is asked first, so a road to another chapter keeps its own colour
    // although the level it leaves is completed.
    const engine::Color colour = lastOfChapter     ? vRoadBtwChapter
                                 : level.Completed ? vRoadDone
                                                   : vRoadNotDone;
    line.setColors(colour, colour);
    line.setPoint(0, from);
    line.setPoint(1, end.vNextPosition);
    // As a child of the marker, the road is among the objects that clearRoadsAndBadges removes
    // before the next drawing.
    road.transform().setParent(&level.vObject->transform(), true);
    // This record is the graph's edge: leadsTo, GetLastLevel and revealStep know of the road only
    // through it.
    level.vNextLevel.push_back({&line, &road, end.vNextPosition, end.vNextLevel});
}

// Finds where a level's roads end. In a chapter of five, level 3 leads to level 4; level 5 leads
// nowhere until it is completed, and then to the first level of each chapter named in
// UnlockNextChapter.
std::vector<LS_LevelManager::NextPosLevels> LS_LevelManager::GetNextLevelPosition(
    Levels& CuLevel, const Chapters& CuChapter) {
    std::vector<NextPosLevels> ends;
    // Chapter orders count from 1 and must match the chapter's place in the list, as order 2 is
    // read from index 1.
    const Chapters& entry = engine::at(vStoryMode.vChapter, CuChapter.order - 1);
    if (isLastOfChapter(CuLevel, entry) && CuLevel.Completed) {
        for (const std::string& unlock : entry.UnlockNextChapter) {
            if (MapDataCheck::isBlank(unlock)) continue;
            // Entries were checked as the scene loaded; one that is still no number reads as
            // chapter 0, which the checked index refuses.
            const int number = MapDataCheck::wholeNumber(unlock).value_or(0);
            Levels& first = engine::at(engine::at(vStoryMode.vChapter, number - 1).vLevels, 0);
            ends.push_back({markerPosition(first), &first});
            // This is what makes drawLevelState show a new chapter's first level, which has no
            // open level before it. Nothing in these methods clears it again.
            first.CanShow = true;
        }
        return ends;
    }
    Levels* next = nullptr;
    for (Chapters& chapter : vStoryMode.vChapter)
        if (chapter.order == CuChapter.order)
            for (Levels& level : chapter.vLevels)
                if (level.order == CuLevel.order + 1) next = &level;
    // Stays null for a last level that is not completed, as no level has the following order; no
    // road is then drawn.
    if (next) ends.push_back({markerPosition(*next), next});
    return ends;
}

// Works backwards from the recorded roads, so it finds only what has been built so far in the
// current drawing. A level appears once for each of its roads that ends here.
std::vector<LS_LevelManager::Levels*> LS_LevelManager::GetLastLevel(const Levels& vVLevels) {
    std::vector<Levels*> from;
    for (Chapters& chapter : vStoryMode.vChapter)
        for (Levels& level : chapter.vLevels)
            for (const LevelsDest& road : level.vNextLevel)
                if (road.vNextLevel == &vVLevels) from.push_back(&level);
    return from;
}

// Besides finding the level, this writes the chapter's number into it. OpenLevelPanel prints that
// number, so a level must come through here before its panel opens.
LS_LevelManager::Levels* LS_LevelManager::GetLevelByObject(const GameObject* vLevelObject) {
    Levels* found = nullptr;
    if (!vLevelObject) return found;
    for (Chapters& chapter : vStoryMode.vChapter)
        for (Levels& level : chapter.vLevels)
            if (level.vObject.get() == vLevelObject) {
                level.Chapter = chapter.order;
                found = &level;
            }
    return found;
}

LS_LevelManager::Levels* LS_LevelManager::GetCurrentLevel(const std::string& /*vChoice*/) {
    // The argument is ignored. Both values are indexes that count from 0, unlike the orders, which
    // count from 1.
    return &engine::at(engine::at(vStoryMode.vChapter, vCurrentChapter).vLevels, vCurrentLevel);
}

void LS_LevelManager::ShowScore(Levels& vLevels) {
    GameObject& badge = instantiate(vScoreObj, markerPosition(vLevels));
    badge.transform().setParent(&vLevels.vObject->transform(), true);
    // Set after the parent, so that vOffSet is measured from the marker and replaces the position
    // given at creation.
    badge.transform().setLocalPosition(vOffSet);
    switch (vStoryMode.vScoreType) {
        case ScoreType::Stars:
            showStarBadge(badge, vLevels);
            break;
        case ScoreType::Numbers:
            showTextBadge(badge, vLevels, "NumberType", "1");
            break;
        case ScoreType::Times:
            showTextBadge(badge, vLevels, "TimeType", "1:00");
            break;
        case ScoreType::Nothing:
            badge.setActive(false);
            break;
    }
}

void LS_LevelManager::showStarBadge(GameObject& badge, Levels& level) const {
    badge.requireChild("NumberType").setActive(false);
    badge.requireChild("TimeType").setActive(false);
    const engine::Resources resources(engine());
    const engine::Sprite full = resources.sprite("GUI/Star");
    const engine::Sprite empty = resources.sprite("GUI/StarEmpty");
    engine::SpriteRenderer* stars[] = {
        &badge.requireChild("StarType/Star1").requireComponent<engine::SpriteRenderer>(),
        &badge.requireChild("StarType/Star2").requireComponent<engine::SpriteRenderer>(),
        &badge.requireChild("StarType/Star3").requireComponent<engine::SpriteRenderer>()};
    for (auto* star : stars) star->setSprite(empty);
    if (level.score.empty()) level.score = "0";
    // Must come before the score is read below: during a change of score type the old text may be
    // a time such as "1:00", which is no count of stars.
    if (ChangeScoreType) level.score = "1";
    const auto count = MapDataCheck::wholeNumber(level.score);
    if (!count) {
        log("World map: the score \"" + level.score + "\" of level '" + level.name +
            "' is not a whole number of stars; read as \"0\"");
        // Storing the replacement means that the next drawing reads a proper number and does not
        // log the same complaint again.
        level.score = "0";
    }
    // A score of "2" passes for 1 and 2 but not for 3, so two stars are lit; any count above 3
    // lights all three.
    for (int i = 0; i < 3; ++i)
        if (count.value_or(0) >= i + 1) stars[i]->setSprite(full);
}

// The kind is both the name of the badge's child to keep and the start of the path to its text, so
// it must be spelled as in the badge's template.
void LS_LevelManager::showTextBadge(GameObject& badge, Levels& level, const char* kind,
                                    const char* startingScore) const {
    // Wrapped in a string_view because comparing the two pointers directly would compare
    // addresses, not letters.
    for (const char* other : {"StarType", "NumberType", "TimeType"})
        if (std::string_view(other) != kind) badge.requireChild(other).setActive(false);
    // Replaces the score of the former mode in the level itself, not just on the badge: three
    // stars, "3", become "1:00" when times are chosen.
    if (ChangeScoreType) level.score = startingScore;
    auto& text = badge.requireChild(std::string(kind) + "/NumberBack/ScoreNumber")
                     .requireComponent<engine::WorldText>();
    text.setText(level.score);
    text.setSortingOrder(badgeTextOrder);
}

// Takes the first of two channels that is set and idle. When neither is, the third one is used and
// whatever it was playing is cut off; without a third channel the clip is not heard.
void LS_LevelManager::PlaySound(const engine::AudioClip& vClip) {
    auto playOn = [&](engine::AudioSource& channel) {
        channel.stop();
        channel.setClip(vClip);
        channel.play();
    };
    for (auto* channel : {&vAudioSource1, &vAudioSource2})
        if (*channel && !(*channel)->isPlaying()) return playOn(**channel);
    if (vAudioSource3) playOn(*vAudioSource3);
}

void LS_LevelManager::revealStep() {
    // Without queued levels neither the time nor the sound below runs, so a drawing that reveals
    // nothing stays silent.
    if (!DrawingLevels || DrawingLevels->empty()) return;
    vPercDrawing += time().deltaTime;
    // The time counter holds seconds despite its name: 0.5 s into a drawing time of 2 s, the roads
    // reach a quarter of their way.
    const float t = vPercDrawing / vDrawingTime;
    for (Levels* level : *DrawingLevels) {
        const Vec3 from = markerPosition(*level);
        for (LevelsDest& road : level->vNextLevel) {
            road.vLineRenderer->setPoint(0, from);
            road.vLineRenderer->setPoint(1, engine::lerp(from, road.vNextPosition, t));
        }
    }
    // Up to here only the lines change. The destinations keep the picture for levels to do until
    // the roads have arrived.
    if (t < 1) return;
    const engine::ObjectTemplate& particle =
        engine::Resources(engine()).objectTemplate("NewLevelParticle");
    for (Levels* level : *DrawingLevels)
        for (LevelsDest& road : level->vNextLevel) {
            instantiate(particle, road.vNextPosition);
            road.vNextLevel->vLevelSprite->setSprite(vLevelNext);
            // Opens the level to CanMoveTo, RouteTo and directionCandidates, and keeps later
            // drawings from revealing it again.
            road.vNextLevel->Shown = true;
        }
    // Played once for the whole reveal, however many levels it opened.
    PlaySound(vUnlockedLevel);
    DrawingLevels.reset();
}

bool LS_LevelManager::isLastOfChapter(const Levels& level, const Chapters& chapter) const {
    // Holds only if the orders in a chapter run from 1 without gaps: in a chapter of four, the
    // level with order 4 is the last.
    return static_cast<int>(chapter.vLevels.size()) == level.order;
}

Vec3 LS_LevelManager::markerPosition(const Levels& level) const {
    return level.vObject->transform().position();
}

// ---------------------------------------------------------------------------------------------
// Walking

void LS_LevelManager::runAnimationClock() {
    // A standing character is animated only if playeralwayswalking is set; otherwise the countdown
    // rests until the next walk.
    if (!vPlayer.Use2DAnimation || !(vPlayer.playeralwayswalking || playerismoving)) return;
    elaspedTime -= time().deltaTime;
    if (elaspedTime > 0) return;
    UpdateCharacterAnimation();
    // Restarts at the full interval and drops any overshoot, so a slow frame advances the picture
    // by one step, not several.
    elaspedTime = vPlayer.AnimationSpeed;
}

void LS_LevelManager::handlePointer() {
    const auto& input = engine::Input::of(engine());
    const engine::Vec2 pointer = input.pointerPosition();
    const auto* render = engine().system<engine::RenderSystem>();
    ray = render ? render->pointerRay(pointer) : std::nullopt;
    // Casts against all layers and includes triggers, so a marker can be hit even if its collider
    // is only a trigger.
    hit = ray ? engine::PhysicsWorld::of(engine()).castRay(*ray, engine::LayerMask{~0u},
                                                           engine::QueryTriggers::Include)
              : std::nullopt;
    // An open panel or a walk under way blocks the click. That keeps the selected level from
    // changing behind the panel and a new route from replacing one still being walked.
    if (!hit || !input.pointerDown() || vCurrentSelected || playerismoving) return;
    // A click on a button of the map's UI is the button's, not the marker's beneath it.
    const auto* ui = engine().system<engine::UiSystem>();
    if (ui && ui->isOverUi(pointer)) return;
    Levels* level = GetLevelByObject(&hit->collider->gameObject());
    if (!level) return;
    // Clicking the level the character stands on opens it in both control modes; walking by click
    // needs UseMousetoMove. A distant level is thus reached with one click and opened with
    // another.
    if (level == vPlayer.vPlayerLevel)
        OpenLevelPanel(*level);
    else if (vPlayer.UseMousetoMove)
        walkTowards(*level);
}

void LS_LevelManager::walkTowards(Levels& target) {
    // One road away needs no search. Otherwise the first leg starts now and walkOn takes the
    // remaining ones from route_ at each arrival.
    if (CanMoveTo(target)) return MovePlayer(target);
    route_ = RouteTo(target);
    if (route_.empty()) return;
    Levels& first = *route_.front();
    // The list holds pointers, so erasing the entry leaves the level that `first` refers to
    // untouched.
    route_.erase(route_.begin());
    MovePlayer(first);
}

// Gives the levels to walk through, without the start and with the target last: from 2 to 5 along
// one chapter the result is 3, 4, 5. It is empty if the target is not shown, cannot be reached or
// is the start itself.
std::vector<LS_LevelManager::Levels*> LS_LevelManager::RouteTo(Levels& target) {
    // Breadth first over the roads, both ways, through revealed levels only.
    Levels* start = vPlayer.vPlayerLevel;
    if (!start || !target.Shown) return {};
    std::map<Levels*, Levels*> cameFrom{{start, nullptr}};
    std::deque<Levels*> open{start};
    while (!open.empty()) {
        Levels* here = open.front();
        open.pop_front();
        if (here == &target) break;
        std::vector<Levels*> neighbours = GetLastLevel(*here);
        for (const LevelsDest& road : here->vNextLevel) neighbours.push_back(road.vNextLevel);
        for (Levels* next : neighbours)
            if (next->Shown && cameFrom.emplace(next, here).second) open.push_back(next);
    }
    std::vector<Levels*> route;
    if (!cameFrom.contains(&target)) return route;
    // Follows the predecessors back from the target; inserting at the front turns them into
    // walking order.
    for (Levels* step = &target; step != start; step = cameFrom.at(step))
        route.insert(route.begin(), step);
    return route;
}

void LS_LevelManager::handleDirections() {
    const auto& input = engine::Input::of(engine());
    const bool pushed = input.axisRaw("Vertical") != 0 || input.axisRaw("Horizontal") != 0;
    // The axes are read as held, not as pressed, so holding one starts the next leg once the
    // character has arrived.
    if (!pushed || vPlayer.UseMousetoMove || playerismoving) return;
    const std::vector<Levels*> candidates = directionCandidates();
    const std::string word = directionWord();
    if (word.empty()) return;
    if (Levels* target = GetLevelByDirection(word, candidates)) MovePlayer(*target);
}

LS_LevelManager::Levels& LS_LevelManager::characterLevel() {
    if (!vPlayer.vPlayerLevel) throw engine::MissingReference("the character stands on no level");
    // Called for its side effect of refreshing the level's chapter number; the result is not
    // needed.
    GetLevelByObject(vPlayer.vPlayerLevel->vObject.get());
    return *vPlayer.vPlayerLevel;
}

std::vector<LS_LevelManager::Levels*> LS_LevelManager::directionCandidates() {
    const Levels& here = characterLevel();
    // Back along the roads first; forward destinations come last and so win a tie.
    std::vector<Levels*> candidates = GetLastLevel(here);
    for (const LevelsDest& road : here.vNextLevel)
        if (road.vNextLevel->Shown) candidates.push_back(road.vNextLevel);
    return candidates;
}

std::string LS_LevelManager::directionWord() const {
    const auto& input = engine::Input::of(engine());
    const float vertical = input.axisRaw("Vertical"), horizontal = input.axisRaw("Horizontal");
    // The vertical axis is asked first: with -1 vertical and 1 horizontal the word is "Up", and
    // the sideways push is ignored.
    if (vertical < 0) return "Up";
    if (vertical > 0) return "Down";
    if (horizontal < 0) return "Left";
    if (horizontal > 0) return "Right";
    return "";
}

void LS_LevelManager::walkOn() {
    if (!destlevel || !playerismoving) return;
    elaspedtimewalk += time().deltaTime;
    // The place is worked out from the start and the time passed, so a leg takes playertimewalk
    // seconds whatever its length; a longer road is walked faster.
    vPlayer.vPlayerObj->transform().setPosition(engine::lerp(
        vOriginalPosition, markerPosition(*destlevel), elaspedtimewalk / playertimewalk));
    if (elaspedtimewalk < playertimewalk) return;
    // Changes only on arrival. During the walk it still names the level left behind, which is why
    // followWithCamera looks at destlevel first.
    vPlayer.vPlayerLevel = destlevel;
    elaspedtimewalk = 0;
    vOriginalPosition = {};
    destlevel = nullptr;
    playerismoving = false;
    vPlayer.vDirection = LS_Direction::Down;
    // The update below adds one before it draws, so the character comes to rest on frame 1, or on
    // frame 0 if the list holds just one.
    currentPlayerSprite = 0;
    UpdateCharacterAnimation();
    if (route_.empty()) return;
    // The next leg starts only after the old one's state has been cleared, as MovePlayer sets the
    // same fields again.
    Levels& next = *route_.front();
    route_.erase(route_.begin());
    MovePlayer(next);
}

// True for a shown level exactly one road away in either direction. Without a current level both
// tests fail.
bool LS_LevelManager::CanMoveTo(const Levels& vCurLevel) const {
    const Levels* here = vPlayer.vPlayerLevel;
    if (leadsTo(vCurLevel, here)) return vCurLevel.Shown;            // a step back
    if (here && leadsTo(*here, &vCurLevel)) return vCurLevel.Shown;  // a step forward
    return false;
}

// Starts one leg and checks nothing itself: the callers choose a target that a road connects to
// the current level.
void LS_LevelManager::MovePlayer(Levels& vLevelSelected) {
    if (vPlayer.canchangedirection) UpdateWalkDirection(vLevelSelected);
    elaspedtimewalk = 0;
    vOriginalPosition = characterPosition();
    destlevel = &vLevelSelected;
    playerismoving = true;
}

void LS_LevelManager::UpdateWalkDirection(const Levels& vCurLevel) {
    // Points from the target back to the character, so the signs look reversed. From (0, 0) to (3,
    // 1) it is (-3, -1): sideways is larger and x is negative, hence Right. Equal amounts count as
    // vertical.
    const engine::Vec2 d = characterPosition().xy() - markerPosition(vCurLevel).xy();
    if (std::abs(d.x) > std::abs(d.y))
        vPlayer.vDirection = d.x < 0 ? LS_Direction::Right : LS_Direction::Left;
    else
        vPlayer.vDirection = d.y < 0 ? LS_Direction::Up : LS_Direction::Down;
}

// Picks the level whose road fits the arrow best. Levels ahead beat levels behind whatever their
// angle; among the same kind the smaller angle wins, and on a tie the later entry.
LS_LevelManager::Levels* LS_LevelManager::GetLevelByDirection(
    const std::string& vDirection, const std::vector<Levels*>& vLevelList) const {
    const engine::Vec2 arrow = arrowOf(vDirection);
    if (arrow == engine::Vec2{}) return nullptr;
    const Levels* here = vPlayer.vPlayerLevel;
    Levels* found = nullptr;
    bool foundAhead = false;
    float foundAlignment = 0;
    for (Levels* candidate : vLevelList) {
        const engine::Vec2 road = markerPosition(*candidate).xy() - characterPosition().xy();
        const float length = std::hypot(road.x, road.y);
        // A marker exactly where the character stands has no direction, and dividing by its length
        // would be a division by zero.
        if (length == 0) continue;
        // The cosine of the angle between road and arrow: for a road of (3, 4) and the arrow to
        // the right it is 3 / 5 = 0.6.
        const float alignment = (road.x * arrow.x + road.y * arrow.y) / length;
        if (alignment <= 0) continue;  // 90 degrees or more off the arrow
        const bool ahead = here && leadsTo(*here, candidate);
        // Once a level ahead is found, one behind can no longer replace it, even if it lies
        // straight along the arrow.
        if (found && foundAhead && !ahead) continue;
        if (found && ahead == foundAhead && alignment < foundAlignment) continue;
        found = candidate, foundAhead = ahead, foundAlignment = alignment;
    }
    return found;
}

engine::Vec2 LS_LevelManager::arrowOf(const std::string& vDirection) {
    // "Up" is the axis pressed downwards, so it walks down the screen; "Down" walks up it.
    if (vDirection == "Right") return {1, 0};
    if (vDirection == "Left") return {-1, 0};
    if (vDirection == "Up") return {0, -1};
    if (vDirection == "Down") return {0, 1};
    // An unknown word gives the zero arrow, which GetLevelByDirection answers with no level.
    return {};
}

void LS_LevelManager::UpdateCharacterAnimation() {
    // Without frame animation the character keeps its own picture (and needs no renderer).
    if (!vPlayer.Use2DAnimation) return;
    const std::vector<engine::Sprite>* frames = framesFacing(vPlayer.vDirection);
    if (!frames) return;
    currentPlayerSprite += 1;
    // Tests for "at least", not "equal", because the number may come from a longer list: 5 carried
    // into a list of three becomes 6 and goes back to 0.
    if (currentPlayerSprite >= static_cast<int>(frames->size())) currentPlayerSprite = 0;
    if (frames->empty()) return;
    vPlayer.vPlayerSpriteRenderer->setSprite((*frames)[static_cast<size_t>(currentPlayerSprite)]);
}

const std::vector<engine::Sprite>* LS_LevelManager::framesFacing(LS_Direction direction) const {
    switch (direction) {
        case LS_Direction::Left:
            return &vPlayer.vLeftSprite;
        case LS_Direction::Right:
            return &vPlayer.vRightSprite;
        case LS_Direction::Up:
            return &vPlayer.vUpSprite;
        case LS_Direction::Down:
            return &vPlayer.vDownSprite;
    }
    return nullptr;
}

Vec3 LS_LevelManager::characterPosition() const {
    return vPlayer.vPlayerObj->transform().position();
}

// ---------------------------------------------------------------------------------------------
// The level panel and progress

void LS_LevelManager::OpenLevelPanel(Levels& level) {
    PlaySound(vClickLevel);
    // Marks the panel as open: it is the level that CompleteLevel and PlaySelectedLevel act on,
    // and handlePointer takes no click while it is set.
    vCurrentSelected = &level;
    LevelPanel->setActive(true);
    textAt(*vPanel, "LevelNbr/Text")
        .setText(std::to_string(level.Chapter) + " - " + std::to_string(level.order));
    textAt(*vPanel, "LevelInfo/Name").setText(level.name);
    textAt(*vPanel, "LevelInfo/Descr").setText(level.description);
    // CompleteLevel and CloseLevel must cancel this call, or the panel would come back after
    // closing with no level selected.
    invoke("delayPlay", panelReshowDelay);
    showPanelParts(vStoryMode.vScoreType);
}

void LS_LevelManager::showPanelParts(ScoreType mode) {
    const bool stars = mode == ScoreType::Stars, numbers = mode == ScoreType::Numbers,
               times = mode == ScoreType::Times;
    vPanelStar->setActive(stars);
    vPanelNumber->setActive(numbers);
    vPanelTime->setActive(times);
    // In star mode the stars complete the level; the panel's own buttons are hidden.
    vAgreeButton->setActive(!stars);
    vDeclineButton->setActive(!stars);
    // The fields are emptied at each opening because scoreToStore reads them; text typed for an
    // earlier level would otherwise be stored for this one.
    if (numbers) textAt(*vPanelNumber, "InputField/Text").setText("");
    if (times || mode == ScoreType::Nothing) {
        textAt(*vPanelTime, "MinField/Text").setText("");
        textAt(*vPanelTime, "SecField/Text").setText("");
    }
}

std::string LS_LevelManager::scoreToStore(const std::string& vScore) const {
    switch (vStoryMode.vScoreType) {
        case ScoreType::Times: {
            const std::string minutes = textAt(*vPanelTime, "MinField/Text").text();
            const std::string seconds = textAt(*vPanelTime, "SecField/Text").text();
            // An empty field counts as "00": minutes "3" without seconds give "3:00". Digits are
            // not padded or checked.
            return (minutes.empty() ? "00" : minutes) + ":" + (seconds.empty() ? "00" : seconds);
        }
        case ScoreType::Numbers:
            return textAt(*vPanelNumber, "InputField/Text").text();
        // Only with stars, or with no score type, does the caller's own value count; the other
        // modes ignore it and read the panel.
        default:
            return vScore;
    }
}

void LS_LevelManager::CompleteLevel(std::string vScore) {
    // A second call after the panel has closed ends here, so a level is not completed twice by one
    // opening.
    if (!vCurrentSelected) return;
    const std::string score = scoreToStore(vScore);
    // Held separately because vCurrentSelected is cleared before the drawing, while the level is
    // still being changed.
    Levels& level = *vCurrentSelected;
    if (level.vAnimator) level.vAnimator->setTrigger(level.vEndStageAnim);
    cancelInvoke("delayPlay");
    LevelPanel->setActive(false);
    level.Completed = true;
    level.score = score;
    vCurrentSelected = nullptr;
    // Completion and score must be stored by now: this drawing reads them to set the finished
    // picture and the badge, to open further chapters and to queue the roads to grow.
    DrawChapter(1);
    PlaySound(vClosedevel);
}

void LS_LevelManager::CloseLevel() {
    // Leaves by the same way as CompleteLevel but stores nothing and draws nothing, so the map
    // stays as it was.
    cancelInvoke("delayPlay");
    LevelPanel->setActive(false);
    vCurrentSelected = nullptr;
    PlaySound(vClosedevel);
}

void LS_LevelManager::ModifyScoreType(std::string newscoretype) {
    // Any other word, including a misspelled one, selects the mode without scores.
    vStoryMode.vScoreType = newscoretype == "Stars"     ? ScoreType::Stars
                            : newscoretype == "Numbers" ? ScoreType::Numbers
                            : newscoretype == "Times"   ? ScoreType::Times
                                                        : ScoreType::Nothing;
    // Set for this one drawing, which gives every badge the new mode's starting score.
    struct ResetAfterDrawing {
        bool& flag;
        ~ResetAfterDrawing() { flag = false; }
    };
    ChangeScoreType = true;
    // The destructor lowers the flag even if the drawing throws. Left raised, it would overwrite
    // scores at each later drawing. Only completed levels are affected, as the others get no
    // badge, and the mode without scores changes none.
    const ResetAfterDrawing reset{ChangeScoreType};
    DrawChapter(1);
}

void LS_LevelManager::ChangeDemoScene(int vindex) {
    engine().loadScene(vindex);
}

void LS_LevelManager::PlaySelectedLevel() {
    if (!vCurrentSelected) {
        log("World map: no level is open to play");
        return;
    }
    const Levels& level = *vCurrentSelected;
    // Without a scene the panel stays open and the player can still close it or choose to complete
    // the level.
    if (level.vScene.empty()) {
        log("World map: level " + std::to_string(level.Chapter) + " - " +
            std::to_string(level.order) + " has no scene to play");
        return;
    }
    engine().loadScene(level.vScene);
}

void LS_LevelManager::delayPlay() {
    LevelPanel->setActive(true);
}

void LS_LevelManager::describe(engine::Describer<LS_LevelManager>& d) {
    // The name "delayPlay" registered at the end is also used by invoke and cancelInvoke above, so
    // all of these must change together.
    d.field("vStoryMode", &LS_LevelManager::vStoryMode)
        .field("LineBTWChapter", &LS_LevelManager::LineBTWChapter)
        .field("EmptyGameObject", &LS_LevelManager::EmptyGameObject)
        .field("vClickLevel", &LS_LevelManager::vClickLevel)
        .field("vClosedevel", &LS_LevelManager::vClosedevel)
        .field("vUnlockedLevel", &LS_LevelManager::vUnlockedLevel)
        .field("vScoreObj", &LS_LevelManager::vScoreObj)
        .field("vOffSet", &LS_LevelManager::vOffSet)
        .field("vRoadNotDone", &LS_LevelManager::vRoadNotDone)
        .field("vRoadDone", &LS_LevelManager::vRoadDone)
        .field("vRoadBtwChapter", &LS_LevelManager::vRoadBtwChapter)
        .field("vAudioSource1", &LS_LevelManager::vAudioSource1)
        .field("vAudioSource2", &LS_LevelManager::vAudioSource2)
        .field("vAudioSource3", &LS_LevelManager::vAudioSource3)
        .field("vDrawingTime", &LS_LevelManager::vDrawingTime)
        .field("vChapterViewDrop", &LS_LevelManager::vChapterViewDrop)
        .field("vPlayer", &LS_LevelManager::vPlayer)
        .field("playertimewalk", &LS_LevelManager::playertimewalk)
        .field("vLevelToDo", &LS_LevelManager::vLevelToDo)
        .field("vLevelDone", &LS_LevelManager::vLevelDone)
        .field("vLevelNext", &LS_LevelManager::vLevelNext)
        .operation("DrawChapter", &LS_LevelManager::DrawChapter)
        .operation("CompleteLevel", &LS_LevelManager::CompleteLevel)
        .operation("CloseLevel", &LS_LevelManager::CloseLevel)
        .operation("ModifyScoreType", &LS_LevelManager::ModifyScoreType)
        .operation("ChangeDemoScene", &LS_LevelManager::ChangeDemoScene)
        .operation("PlaySelectedLevel", &LS_LevelManager::PlaySelectedLevel)
        .operation("delayPlay", &LS_LevelManager::delayPlay);
}
