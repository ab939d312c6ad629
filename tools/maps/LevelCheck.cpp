/*
 * Surveys a loaded level without playing it and words each problem it finds as a line of text. The
 * constructor turns colliders, tile columns and moving platforms into boxes with a role; run()
 * then works out the hero's reach, checks what the map refers to, looks for overlaps and searches
 * the floors. That search goes forward from the start over steps and jumps, then backward from the
 * lever or the level's end; ground reached only in the first pass is a pocket. The scene must stay
 * loaded until the findings are taken, because the boxes point at its objects.
 */
#include "LevelCheck.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "core/CheckPointCtrl.h"
#include "core/GameCtrl.h"
#include "enemies/GarbageCtrl.h"
#include "objects/CollapsingPlatform.h"
#include "objects/KeyCtrl.h"
#include "objects/LightngOffOn.h"
#include "objects/Shuttle.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/maps/MapLocation.h"
#include "platform/maps/TiledProperties.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Tilemap.h"
#include "platform/physics/TilemapCollider.h"
#include "player/PlayerCtrl.h"
#include "results/Complete.h"
#include "results/LeverCtrl.h"
#include "results/next.h"

namespace {

using engine::GameObject;
using engine::Vec2;

/// A force of the physics step acts for one step.
constexpr float physicsStep = 0.02f;
// Heights closer than this count as the same, and positions just above or just below a surface are
// placed this far from it.
constexpr float near = 0.01f;

struct Rect {
    float left, bottom, right, top;
    // Half open, so two boxes side by side never both claim the edge they share: of 0 to 1 and 1
    // to 2, only the second spans 1.
    bool spans(float x) const { return left <= x && x < right; }
    // A point on the edge is outside, so an object exactly on top of a floor is not inside it.
    bool contains(Vec2 p) const { return left < p.x && p.x < right && bottom < p.y && p.y < top; }
    /// Overlaps by more than `margin` on both axes.
    bool overlaps(const Rect& o, float margin) const {
        return std::min(right, o.right) - std::max(left, o.left) > margin &&
               std::min(top, o.top) - std::max(bottom, o.bottom) > margin;
    }
    Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

/// What a piece of the level does to a hero who meets it.
enum class Role {
    Ground,     ///< solid, and there for good
    Passing,    ///< solid for a while: it moves, drops, breaks or shows later
    KillZone,   ///< an active GarbageCtrl trigger
    Switch,     ///< water, spikes or a door: the map's kill zone goes off
    Pickup,     ///< taken by the hero
    Elsewhere,  ///< anything else (bodies that move on their own, plain triggers)
};

struct Piece {
    Rect box;
    Role role;
    std::string where;  ///< the map layer and object or column it comes from
    const GameObject* object = nullptr;
    bool spikes = false;
    bool breakable = false;  ///< a crate: what lies inside is hidden there, not stuck
};

/// A place the hero can stand: the top of a solid piece in a column.
struct Floor {
    int column;
    float top;
    const Piece* piece;
};

/// What a fall down a column from a height meets first.
struct FallEnd {
    enum Kind { Lands, Dies, Endless } kind;
    int floor = -1;
};

const GameObject& rootOf(const GameObject& object) {
    const GameObject* at = &object;
    while (at->parent()) at = at->parent();
    return *at;
}

template <class T>
bool rootOrBelowHas(const GameObject& root) {
    return root.getComponent<T>() || root.getComponentInChildren<T>();
}

bool hasBreakablePart(const GameObject& object) {
    if (object.tag() == "Breakable") return true;
    for (const engine::Transform* child : object.transform().children())
        if (hasBreakablePart(child->gameObject())) return true;
    return false;
}

/// A hazard that blinks off half the time (a lightning bolt's flash): a coin in it is a timing
/// to learn, not a fight.
bool blinks(const GameObject& object) {
    // The search starts at the parent: the blinking component sits above the object and must name
    // this very object as its `On`.
    for (const GameObject* at = object.parent(); at; at = at->parent())
        if (const auto* blink = at->getComponent<LightngOffOn>();
            blink && blink->On.get() == &object)
            return true;
    return false;
}

// The upright box around a collider that may be turned: each half side adds up the shares of the
// width and the height. A 2 by 1 box turned by 90 degrees has c 0 and s 1, so halfW is 0.5 and
// halfH is 1. At slanted angles the result is larger than the collider itself.
Rect boundsOf(const GameObject& object, Vec2 offset, Vec2 size) {
    const engine::Vec3 scale = object.transform().lossyScale();
    const engine::Vec3 centre = object.transform().toWorld({offset.x, offset.y, 0});
    const float w = std::fabs(size.x * scale.x), h = std::fabs(size.y * scale.y);
    const float turn = object.transform().rotation() * 3.14159265f / 180;
    const float c = std::fabs(std::cos(turn)), s = std::fabs(std::sin(turn));
    const float halfW = (w * c + h * s) / 2, halfH = (w * s + h * c) / 2;
    return {centre.x - halfW, centre.y - halfH, centre.x + halfW, centre.y + halfH};
}

}  // namespace

/// The map surveyed: its pieces by column, the floors on them and the findings.
class LevelCheck::Survey {
  public:
    Survey(engine::Engine& engine, std::string file, const nlohmann::json& map,
           const nlohmann::json& scene)
        : engine_(engine), file_(std::move(file)), where_(file_) {
        // An object without an origin is skipped here, and originOf() then names it by its root
        // object. If two share a name, the later origin replaces the earlier.
        for (const auto& object : scene.value("objects", nlohmann::json::array()))
            if (object.contains("origin") && object.contains("name"))
                origins_[object["name"].get<std::string>()] = object["origin"].get<std::string>();
        properties_ = engine::TiledProperties::read(map, where_);
        // 16 pixels make one world unit, so 16-pixel tiles are 1 wide and 32-pixel tiles 2.
        const float tile = map.value("tilewidth", 16) / 16.0f;
        columns_ = map.value("width", 0);
        origin_ = {properties_.number("originX", 0, where_),
                   properties_.number("originY", 0, where_)};
        tile_ = tile;
        // The origin is the map's lower left corner: 100 by 20 tiles of size 1 from (0, 0) span 0
        // to 100 and 0 to 20.
        bounds_ = {origin_.x, origin_.y, origin_.x + columns_ * tile,
                   origin_.y + map.value("height", 0) * tile};
        for (const auto& owned : engine.activeScene().objects()) {
            const GameObject& object = *owned;
            if (const auto* map = object.getComponent<engine::Tilemap>();
                map && object.getComponent<engine::TilemapCollider>())
                addTiles(object, *map);
            if (const auto* box = object.getComponent<engine::BoxCollider>())
                addPiece(object, *box, boundsOf(object, box->offset(), box->size()));
            if (const auto* circle = object.getComponent<engine::CircleCollider>()) {
                const float d = 2 * circle->radius();
                addPiece(object, *circle, boundsOf(object, circle->offset(), {d, d}));
            }
        }
        // Comes after the loop because it copies pieces that are already gathered.
        addShuttlePaths();
    }

    // The order matters: readHero() sets the hero, start and reach that later checks read,
    // checkReferences() sets the kill zone that fall() compares with, and checkOverlaps() decides
    // whether checkFalls() may search at all. The findings are moved out at the end, so a caller
    // gets them once.
    std::vector<std::string> run() {
        readHero();
        checkReferences();
        checkOverlaps();
        if (LevelCheck::isLevel(file_)) checkMachinery();
        checkFalls();
        return std::move(findings_);
    }

  private:
    // Gathering the pieces.

    std::string originOf(const GameObject& object) const {
        const auto it = origins_.find(rootOf(object).name());
        return it != origins_.end() ? it->second : "object '" + rootOf(object).name() + "'";
    }

    void addTiles(const GameObject& object, const engine::Tilemap& map) {
        const auto& collider = object.requireComponent<engine::TilemapCollider>();
        const bool solid = !collider.isTrigger();
        const std::string& tag = object.tag();
        if (!solid && tag != "Water" && tag != "Spikes") return;
        const engine::Vec3 corner = object.transform().position();
        const float size = map.tileSize();
        // One piece per run of solid tiles down a column: only its top can be stood on.
        for (int column = 0; column < map.columnCount(); ++column)
            for (int row = 0; row < map.rowCount(); ++row) {
                if (!map.isSolid(column, row)) continue;
                // Rows count downwards from the corner while world y points up. With corner y 10
                // and size 1, solid rows 2 to 4 become one piece from 8 down to 5.
                const int first = row;
                while (row + 1 < map.rowCount() && map.isSolid(column, row + 1)) ++row;
                const float left = corner.x + column * size, top = corner.y - first * size;
                const float bottom = corner.y - (row + 1) * size;
                Piece piece{{left, bottom, left + size, top},
                            solid ? Role::Ground : Role::Switch,
                            originOf(object) + ": column " + std::to_string(column),
                            &object,
                            tag == "Spikes"};
                // A hidden solid layer may show later, so it cannot be counted on as lasting
                // ground.
                if (!object.activeInHierarchy() && solid) piece.role = Role::Passing;
                pieces_.push_back(std::move(piece));
            }
    }

    // The order of the tests decides: a pickup stays a pickup whatever its collider, and a
    // GarbageCtrl is sorted before plain triggers are judged by tag. Only solid colliders that are
    // neither on a dynamic body nor tagged Player or Enemy become ground.
    void addPiece(const GameObject& object, const engine::Collider& collider, Rect box) {
        const GameObject& root = rootOf(object);
        const std::string& tag = object.tag();
        Role role = Role::Elsewhere;
        const auto* body = object.getComponentInParent<engine::PhysicsBody>();
        const bool moving = body && body->type() == engine::BodyType::Dynamic;
        static const std::set<std::string> pickups = {
            "Coin", "BigCoin", "Powerup_Bullet", "Powerup_Bullet2", "Food", "BossKey"};
        if (pickups.contains(tag) || object.getComponent<KeyCtrl>()) {
            role = Role::Pickup;
        } else if (object.getComponent<GarbageCtrl>()) {
            role = object.activeInHierarchy() ? Role::KillZone : Role::Elsewhere;
        } else if (collider.isTrigger()) {
            if (tag == "Water" || tag == "Spikes" || tag == "Door") role = Role::Switch;
        } else if (!moving && tag != "Player" && tag != "Enemy") {
            // Judged by the whole object tree: one Shuttle, CollapsingPlatform or breakable part
            // anywhere under the root makes all its solid pieces passing.
            const bool lasting = object.activeInHierarchy() && !rootOrBelowHas<Shuttle>(root) &&
                                 !rootOrBelowHas<CollapsingPlatform>(root) &&
                                 !hasBreakablePart(root);
            role = lasting ? Role::Ground : Role::Passing;
        }
        if (role == Role::Elsewhere) return;
        pieces_.push_back({box, role, originOf(object), &object, tag == "Spikes" && !blinks(object),
                           hasBreakablePart(root)});
    }

    /// A moving platform or dragon is a floor all along its way: a passing piece at every
    /// column it crosses.
    void addShuttlePaths() {
        // The count is taken first because the loop appends to pieces_; without it the copies
        // would be spread along the path again, without end.
        const size_t count = pieces_.size();
        for (size_t i = 0; i < count; ++i) {
            const Piece piece = pieces_[i];
            const Shuttle* shuttle = rootOf(*piece.object).getComponent<Shuttle>();
            if (piece.role != Role::Passing || !shuttle || !shuttle->pos1 || !shuttle->pos2)
                continue;
            const engine::Vec3 here = rootOf(*piece.object).transform().position();
            const engine::Vec3 a = shuttle->pos1->transform().position();
            const engine::Vec3 b = shuttle->pos2->transform().position();
            // One step more than the path's length keeps each step under one unit, and having at
            // least one step keeps the division below from dividing by zero. From (0, 0) to (6, 2)
            // that is 9 steps and 10 copies.
            const int steps =
                static_cast<int>(std::ceil(std::fabs(b.x - a.x) + std::fabs(b.y - a.y))) + 1;
            for (int s = 0; s <= steps; ++s) {
                const float t = static_cast<float>(s) / static_cast<float>(steps);
                // The shift is measured from where the root stands now, so a part that sits off
                // the root's position keeps that offset all along the way.
                const float dx = a.x + (b.x - a.x) * t - here.x,
                            dy = a.y + (b.y - a.y) * t - here.y;
                Piece moved = piece;
                moved.box = {piece.box.left + dx, piece.box.bottom + dy, piece.box.right + dx,
                             piece.box.top + dy};
                pieces_.push_back(moved);
            }
        }
    }

    // The hero's reach, from its own controller and body.

    void readHero() {
        // Takes the first active object with both a PlayerCtrl and a PhysicsBody and a gravity
        // above 0. If there is none, hero_ stays null and the checks that need a hero are left
        // out.
        for (const auto& owned : engine_.activeScene().objects()) {
            const auto* hero = owned->getComponent<PlayerCtrl>();
            const auto* body = owned->getComponent<engine::PhysicsBody>();
            if (!hero || !body || !owned->activeInHierarchy()) continue;
            const float gravity =
                std::fabs(engine::PhysicsWorld::of(engine_).gravity().y) * body->gravityScale();
            // The jump is a force acting for one step, so the speed it gives is force times step
            // over mass: 500 on mass 1 gives 10 units a second. With gravity 20 that rises 100 /
            // 40 = 2.5, and a double jump climbs 5.
            const float lift = hero->jumpSpeed * physicsStep / body->mass();
            if (!(gravity > 0)) continue;
            const float jump = lift * lift / (2 * gravity);
            climb_ = 2 * jump;  // a jump, and a second one at its top
            // Two rises of lift / gravity each, then a fall from the full climb: with the numbers
            // above 0.5 + 0.5 + 0.71 = 1.71 seconds. At speedBoost 6 and a body 1 wide that is
            // about 11.2 units, so 11 columns of size 1.
            const float airTime = 2 * lift / gravity + std::sqrt(2 * climb_ / gravity);
            start_ = owned->transform().position().xy();
            const auto* box = owned->getComponent<engine::BoxCollider>();
            // Without a box collider the body has no width: it adds nothing to the flight and
            // overlaps nothing in checkOverlaps().
            heroBox_ = box ? boundsOf(*owned, box->offset(), box->size()) : Rect{};
            // Its centre flies this far; its far side lands a body's width beyond.
            const float flight =
                static_cast<float>(hero->speedBoost) * airTime + (heroBox_.right - heroBox_.left);
            reach_ = static_cast<int>(flight / tile_);
            hero_ = owned.get();
            return;
        }
    }

    // Findings.

    void find(const std::string& where, const std::string& what) {
        findings_.push_back(file_ + ": " + (where.empty() ? "" : where + ": ") + what);
    }

    // A number of 0 counts as missing, because Tiled stores 0 for an object property that points
    // at nothing.
    const engine::TiledProperty* mapProperty(const char* name) const {
        const engine::TiledProperty* found = properties_.find(name);
        return found && !(found->value.is_number() && found->value.get<double>() == 0) ? found
                                                                                       : nullptr;
    }

    bool inside(Vec2 p) const { return Rect{bounds_}.contains(p); }

    template <class T>
    std::vector<const T*> all() const {
        std::vector<const T*> found;
        for (const auto& owned : engine_.activeScene().objects())
            if (const T* component = owned->getComponent<T>()) found.push_back(component);
        return found;
    }

    bool anyPiece(auto test) const { return std::any_of(pieces_.begin(), pieces_.end(), test); }

    void checkReferences() {
        const bool switches = anyPiece([](const Piece& p) { return p.role == Role::Switch; });
        // A null pointer means there is no hero to ask; a set pointer to an empty reference means
        // the hero was given no kill zone. Only the second can be a finding.
        const engine::Ref<GameObject>* killZone =
            hero_ ? &hero_->requireComponent<PlayerCtrl>().garbageCtrl : nullptr;
        if (killZone && *killZone && !(*killZone)->getComponent<GarbageCtrl>())
            find(originOf(**killZone), "the map's killZone has no GarbageCtrl: it catches nothing");
        else if (killZone && !*killZone && switches)
            find("", "map property 'killZone' is missing: spikes, water and doors switch it off");
        if (killZone && *killZone) killZone_ = killZone->get();
        const GameCtrl* level = all<GameCtrl>().empty() ? nullptr : all<GameCtrl>().front();
        if (level) {
            // A map that is not a numbered level needs a lever only when it holds a boss key; a
            // numbered level needs one anyway. The sign platform follows the same rule with the
            // keys.
            const bool bossKey =
                anyPiece([](const Piece& p) { return p.object->tag() == "BossKey"; });
            if (level->lever && !level->lever->getComponent<LeverCtrl>())
                find(originOf(*level->lever), "the map's lever has no LeverCtrl");
            else if (!level->lever && (bossKey || isLevel(file_)))
                find("", "map property 'lever' is missing: the boss key shows it");
            if (!level->signPlatform && (!all<KeyCtrl>().empty() || isLevel(file_)))
                find("", "map property 'signPlatform' is missing: the keys show it");
        }
        for (const Shuttle* shuttle : all<Shuttle>()) {
            const std::pair<const char*, const engine::Ref<GameObject>*> ends[] = {
                {"pos1", &shuttle->pos1},
                {"pos2", &shuttle->pos2},
                {"startPos", &shuttle->startPos}};
            for (const auto& [name, end] : ends)
                if (!*end)
                    find(originOf(shuttle->gameObject()),
                         std::string("its end '") + name + "' names no object: it cannot move");
        }
    }

    void checkOverlaps() {
        // At most one finding for each pickup: the `continue` passes over pieces that do no harm
        // and the `break` ends the search after the first that does. Solid ground is tested with
        // the pickup's centre, so one that dips into a floor's edge is accepted, while spikes are
        // tested with the whole box.
        for (const Piece& pickup : pieces_) {
            if (pickup.role != Role::Pickup) continue;
            for (const Piece& other : pieces_) {
                const bool solid = (other.role == Role::Ground || other.role == Role::Passing) &&
                                   other.object->activeInHierarchy() && !other.breakable;
                if (solid && other.box.contains(pickup.box.centre()))
                    find(pickup.where, "lies inside solid ground (" + other.where + ")");
                else if (other.spikes && other.box.overlaps(pickup.box, 0.05f))
                    find(pickup.where, "lies on spikes (" + other.where + ")");
                else
                    continue;
                break;
            }
        }
        if (!hero_) return;
        for (const Piece& other : pieces_)
            if (other.role == Role::Ground && other.box.overlaps(heroBox_, 0.05f)) {
                find(startWhere(),
                     "the start puts the heroes inside solid ground (" + other.where + ")");
                // Tells checkFalls() to search nothing, since a fall that begins inside a piece
                // would pass that piece by.
                startStuck_ = true;
                break;
            }
    }

    std::string startWhere() const {
        // An empty result makes find() leave the place out. The id is matched with the word before
        // it, so object 5 is not taken for object 15.
        const engine::TiledProperty* start = mapProperty("start");
        if (!start || !start->value.is_number_integer()) return "";
        // The start is a map object: its origin is in the scene data under its name.
        for (const auto& [name, origin] : origins_)
            if (origin.ends_with("object " + std::to_string(start->value.get<int>())))
                return origin;
        return "";
    }

    void checkMachinery() {
        if (!mapProperty("start"))
            find("", "map property 'start' is missing: the heroes have nowhere to begin");
        else if (hero_ && !inside(start_))
            find(startWhere(), "the start lies outside the map");
        std::map<int, const KeyCtrl*> keys;
        for (const KeyCtrl* key : all<KeyCtrl>()) {
            if (!keys.emplace(key->keyNumber, key).second)
                find(originOf(key->gameObject()), "a second key " + std::to_string(key->keyNumber));
            requireInside(key->gameObject(), "key " + std::to_string(key->keyNumber));
        }
        for (int number = 0; number < 3; ++number)
            if (!keys.contains(number))
                find("", "the level has no key " + std::to_string(number) + " (key_" +
                             std::to_string(number) + ")");
        const auto checkpoints = all<CheckPointCtrl>();
        if (checkpoints.empty()) find("", "the level has no checkpoint");
        for (const CheckPointCtrl* checkpoint : checkpoints)
            requireInside(checkpoint->gameObject(), "checkpoint");
        if (const auto levels = all<GameCtrl>(); !levels.empty()) {
            if (levels.front()->lever) requireInside(*levels.front()->lever, "lever");
            if (levels.front()->signPlatform)
                requireInside(*levels.front()->signPlatform, "sign platform");
        }
        checkResults();
    }

    void requireInside(const GameObject& object, const std::string& what) {
        if (!inside(object.transform().position().xy()))
            find(originOf(object), "the " + what + " lies outside the map");
    }

    void checkResults() {
        const auto panels = all<next>();
        if (panels.empty()) {
            find("", "the level has no results panel (next)");
            return;
        }
        const next& panel = *panels.front();
        // The name is digits only at this point, because run() comes here only when isLevel()
        // accepts it. Level 3 must carry levelNumber 4.
        const int number = std::stoi(std::filesystem::path(file_).stem().string());
        if (panel.levelNumber != number + 1)
            find("", "map property 'levelNumber' is " + std::to_string(panel.levelNumber) +
                         ": level " + std::to_string(number) + " unlocks level " +
                         std::to_string(number + 1));
        // Equal thresholds are in order. A gap is told only where a whole score falls between:
        // with 100 and 150 the scores 101 to 149 earn nothing, with 100 and 101 there is no gap.
        if (!(panel.ScoreForOneStar <= panel.ScoreForTwoStars &&
              panel.ScoreForTwoStars <= panel.ScoreForThreeStars))
            find("", "the star thresholds are out of order: ScoreForOneStar " +
                         std::to_string(panel.ScoreForOneStar) + ", ScoreForTwoStars " +
                         std::to_string(panel.ScoreForTwoStars) + ", ScoreForThreeStars " +
                         std::to_string(panel.ScoreForThreeStars) + " (one star ≤ two ≤ three)");
        else if (panel.ScoreForOneStar < panel.ScoreForTwoStars - 1)
            // One star goes to scores up to its value, two from theirs: a score between wins
            // nothing and unlocks nothing.
            find("", "scores " + std::to_string(panel.ScoreForOneStar + 1) + " to " +
                         std::to_string(panel.ScoreForTwoStars - 1) +
                         " earn no star: ScoreForOneStar is " +
                         std::to_string(panel.ScoreForOneStar) + ", ScoreForTwoStars − 1 is " +
                         std::to_string(panel.ScoreForTwoStars - 1));
        const auto levels = all<GameCtrl>();
        if (levels.empty()) return;
        int coins = 0, bigCoins = 0;
        for (const Piece& piece : pieces_) {
            if (piece.role != Role::Pickup) continue;
            coins += piece.object->tag() == "Coin";
            bigCoins += piece.object->tag() == "BigCoin";
        }
        const int most =
            coins * levels.front()->coinValue + bigCoins * levels.front()->bigCoinValue;
        if (panel.ScoreForNextLevel > most)
            find("", "ScoreForNextLevel " + std::to_string(panel.ScoreForNextLevel) +
                         " cannot be reached: the coins placed make " + std::to_string(most) +
                         " (" + std::to_string(coins) + " coins, " + std::to_string(bigCoins) +
                         " big coins)");
    }

    // Falls and pockets.

    int columnAt(float x) const { return static_cast<int>(std::floor((x - origin_.x) / tile_)); }
    // The point by which a column is judged: with the origin at 0 and tiles of 1, column 3 is
    // judged at 3.5.
    float columnCentre(int column) const { return origin_.x + (column + 0.5f) * tile_; }

    // Fills byColumn_ and floors_, which the fall and jump methods read; pieces_ must be complete
    // by then. Pickups are left out because they neither carry nor stop the hero.
    void buildColumns() {
        byColumn_.assign(static_cast<size_t>(columns_), {});
        for (const Piece& piece : pieces_) {
            if (piece.role == Role::Pickup) continue;
            // Clamped to the map, so pieces that stick out do not index past the ends. A piece
            // enters a column only if it covers the column's centre: with tiles of 1, one from 2.6
            // to 4.4 enters column 3 alone.
            for (int c = std::max(0, columnAt(piece.box.left));
                 c <= std::min(columns_ - 1, columnAt(piece.box.right)); ++c)
                if (piece.box.spans(columnCentre(c)))
                    byColumn_[static_cast<size_t>(c)].push_back(&piece);
        }
        for (int c = 0; c < columns_; ++c) {
            auto& list = byColumn_[static_cast<size_t>(c)];
            // Highest top first: fall() depends on this to meet pieces in the order a falling hero
            // would.
            std::sort(list.begin(), list.end(),
                      [](const Piece* a, const Piece* b) { return a->box.top > b->box.top; });
            for (const Piece* piece : list) {
                if (piece->role != Role::Ground && piece->role != Role::Passing) continue;
                const bool known = std::any_of(floors_.begin(), floors_.end(), [&](const Floor& f) {
                    return f.column == c && std::fabs(f.top - piece->box.top) < near;
                });
                if (!known) floors_.push_back({c, piece->box.top, piece});
            }
        }
    }

    int floorAt(int column, float top) const {
        for (size_t i = 0; i < floors_.size(); ++i)
            if (floors_[i].column == column && std::fabs(floors_[i].top - top) < near)
                return static_cast<int>(i);
        return -1;
    }

    /// Down a column from a height: the first floor, an active kill zone, or nothing. With
    /// `lasting`, floors that move, drop, break or show later are passed by.
    FallEnd fall(int column, float from, bool lasting) const {
        // One switch anywhere in the level is enough to begin with the map's kill zone off,
        // because the hero may have touched it before this fall.
        bool killZoneOff = anySwitch_;
        for (const Piece* piece : byColumn_[static_cast<size_t>(column)]) {
            // Solid pieces that top out above the start are not under the hero. Switches and kill
            // zones are kept, since a fall can begin inside them. With `near`, a fall from 5 still
            // lands on a top at 5.005.
            if (piece->box.top > from + near && piece->role != Role::Switch &&
                piece->role != Role::KillZone)
                continue;
            if (piece->box.bottom > from) continue;
            switch (piece->role) {
                case Role::Ground:
                    return {FallEnd::Lands, floorAt(column, piece->box.top)};
                case Role::Passing:
                    if (!lasting) return {FallEnd::Lands, floorAt(column, piece->box.top)};
                    break;
                case Role::KillZone:
                    // Only the map's own kill zone can be switched off; any other active
                    // GarbageCtrl still ends the fall.
                    if (!(killZoneOff && piece->object == killZone_)) return {FallEnd::Dies};
                    break;
                case Role::Switch:
                    killZoneOff = true;
                    break;
                default:
                    break;
            }
        }
        return {FallEnd::Endless};
    }

    /// The height the hero's jump from a floor reaches in a column, or none when a solid
    /// piece there stands higher than that.
    std::optional<float> jumpInto(int column, float floorTop, float apex) const {
        for (const Piece* piece : byColumn_[static_cast<size_t>(column)]) {
            // Only ground that the apex height cuts through matters. With the floor at 3 and the
            // apex at 8, a slab from 6 to 9 stops the jump at 5.99, and a wall from 2 to 9 lets
            // nothing in.
            if (piece->role != Role::Ground || !(piece->box.bottom < apex && apex < piece->box.top))
                continue;
            if (piece->box.bottom > floorTop + near) return piece->box.bottom - near;  // under it
            return std::nullopt;  // a wall higher than the jump
        }
        return apex;
    }

    /// The lowest solid piece above a floor in its own column: the jump stops under it.
    float headroom(const Floor& floor) const {
        // Starts from the full double jump and is lowered by ground above the floor: top 3 and
        // climb 5 give 8, or 6 with a ceiling whose underside is at 6.
        float ceiling = floor.top + climb_;
        for (const Piece* piece : byColumn_[static_cast<size_t>(floor.column)])
            if (piece->role == Role::Ground && piece->box.bottom > floor.top + near)
                ceiling = std::min(ceiling, piece->box.bottom);
        return ceiling;
    }

    /// Whether lasting ground in a column stands from a floor's height to above the jump.
    bool blocks(int column, float floorTop, float apex) const {
        // The wall must begin at or below the floor, because a gap under it could let the hero
        // through, and reach the apex, because a lower one can be jumped over.
        for (const Piece* piece : byColumn_[static_cast<size_t>(column)])
            if (piece->role == Role::Ground && piece->box.bottom <= floorTop + near &&
                piece->box.top >= apex)
                return true;
        return false;
    }

    struct Move {
        int to;
        int column;
    };

    /// Where the hero gets from a floor: stepping off, jumping or double jumping into the
    /// columns within its reach. Falls that never end are found on the way.
    std::vector<Move> movesFrom(int index) {
        const Floor floor = floors_[static_cast<size_t>(index)];
        std::vector<Move> moves;
        const float apex = headroom(floor);
        // Both directions begin with the floor's own column, so a jump straight up onto a passing
        // platform is tried too. The reach is generous: each column within it is tried at the full
        // apex, however far away it is.
        for (const int step : {-1, 1})
            for (int c = floor.column, n = 0; n <= reach_ && c >= 0 && c < columns_;
                 c += step, ++n) {
                // The first height is stepping off, the second the top of the jump. Next to a wall
                // from 0 to 5, a hero on a floor at 3 cannot step in, but from an apex of 8 lands
                // on top at 5.
                for (const float height : {floor.top + near, apex}) {
                    const auto from = jumpInto(c, floor.top, height);
                    if (!from) continue;
                    const FallEnd end = fall(c, *from, false);
                    if (end.kind == FallEnd::Lands && end.floor >= 0)
                        moves.push_back({end.floor, c});
                    // The fall is tried again with lasting ground alone: a platform that may be
                    // gone gives a move, but does not rule out an endless fall.
                    if (fall(c, *from, true).kind == FallEnd::Endless) endless_.emplace(c, index);
                }
                // Tested after the column itself has been tried, so the hero can still land on top
                // of ground that only just reaches the apex.
                if (blocks(c, floor.top, apex)) break;  // no jump gets past this wall
            }
        return moves;
    }

    // An object without a box collider is taken as a box 1 by 1 around its position, before its
    // scale is applied.
    static Rect boxOf(const GameObject& object) {
        const auto* box = object.getComponent<engine::BoxCollider>();
        return box ? boundsOf(object, box->offset(), box->size()) : boundsOf(object, {}, {1, 1});
    }

    std::vector<int> goals() const {
        std::vector<Rect> ends;
        const auto levels = all<GameCtrl>();
        if (!levels.empty() && levels.front()->lever) ends.push_back(boxOf(*levels.front()->lever));
        for (const Complete* end : all<Complete>()) ends.push_back(boxOf(end->gameObject()));
        std::vector<int> found;
        for (size_t i = 0; i < floors_.size(); ++i)
            for (const Rect& end : ends) {
                // A floor counts when its column's centre is within one tile of the end's centre,
                // its top is not above the end's, and a double jump from it reaches the end's
                // underside: an end from 4 to 5 with climb 5 accepts a floor at 0 and refuses one
                // at -2.
                const float x = columnCentre(floors_[i].column);
                if (std::fabs(x - end.centre().x) <= tile_ && floors_[i].top <= end.top + near &&
                    floors_[i].top + climb_ >= end.bottom)
                    found.push_back(static_cast<int>(i));
            }
        return found;
    }

    void checkFalls() {
        if (!hero_ || columns_ <= 0 || startStuck_) return;
        anySwitch_ = anyPiece([](const Piece& p) { return p.role == Role::Switch; });
        buildColumns();
        const int column = columnAt(start_.x);
        if (column < 0 || column >= columns_) return;
        const FallEnd first = fall(column, start_.y, false);  // a start a little low stands up
        if (first.kind != FallEnd::Lands || first.floor < 0) {
            find(startWhere(), "the heroes start over no ground");
            return;
        }
        // Forward from the start: every floor the hero gets to, and the moves between them.
        std::vector<std::vector<int>> arrivals(floors_.size());
        std::vector<bool> reached(floors_.size(), false);
        std::deque<int> queue{first.floor};
        reached[static_cast<size_t>(first.floor)] = true;
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            for (const Move& move : movesFrom(at)) {
                // Recorded for every move, even to a floor already reached: the backward search
                // needs all the ways in, not just the first.
                arrivals[static_cast<size_t>(move.to)].push_back(at);
                if (!reached[static_cast<size_t>(move.to)]) {
                    reached[static_cast<size_t>(move.to)] = true;
                    queue.push_back(move.to);
                }
            }
        }
        // Comes before the search for goals, so endless falls are told even in a map without a
        // lever or an end.
        reportEndlessFalls();
        // Backward from the way on: every floor from which the hero still gets there.
        const std::vector<int> ends = goals();
        if (ends.empty()) return;
        std::vector<bool> onTheWay(floors_.size(), false);
        for (const int end : ends) {
            // A goal may lie where the hero never came; it is marked all the same, but has no
            // arrivals and so leads back to nothing.
            onTheWay[static_cast<size_t>(end)] = true;
            queue.push_back(end);
        }
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            for (const int from : arrivals[static_cast<size_t>(at)])
                if (!onTheWay[static_cast<size_t>(from)]) {
                    onTheWay[static_cast<size_t>(from)] = true;
                    queue.push_back(from);
                }
        }
        // Cut off from the start, everything the hero reaches is one pocket: told once.
        if (!onTheWay[static_cast<size_t>(first.floor)])
            find(startWhere(),
                 "the way on (the lever or the level's end) cannot be reached from the start");
        else
            reportPockets(reached, onTheWay);
    }

    /// The layer and object a piece comes from, without its column.
    static std::string layerOf(const Piece& piece) {
        return piece.where.substr(0, piece.where.find(": column"));
    }

    void reportEndlessFalls() {
        std::set<int> told;
        // The set is ordered by column and then floor. floors_ is built from left to right and
        // from the top down, so the floor named in a finding is the leftmost and highest one that
        // leads into this column.
        for (const auto& [column, fromFloor] : endless_) {
            if (!told.insert(column).second) continue;
            const Floor& floor = floors_[static_cast<size_t>(fromFloor)];
            find(layerOf(*floor.piece) + ": column " + std::to_string(column),
                 "a fall down this column never ends: no lasting ground and no active kill "
                 "zone below (the hero gets here from y " +
                     rounded(floor.top) + ")");
        }
    }

    void reportPockets(const std::vector<bool>& reached, const std::vector<bool>& onTheWay) {
        // Told once for each stretch of neighbouring columns of one layer at one height.
        std::map<std::pair<std::string, float>, std::vector<int>> pockets;
        for (size_t i = 0; i < floors_.size(); ++i)
            if (reached[i] && !onTheWay[i] && floors_[i].piece->role == Role::Ground)
                pockets[{layerOf(*floors_[i].piece), floors_[i].top}].push_back(floors_[i].column);
        for (auto& [place, columns] : pockets) {
            std::sort(columns.begin(), columns.end());
            for (size_t from = 0; from < columns.size();) {
                // Neighbouring columns are joined into one stretch: 4, 5, 6 and 9 give columns 4–6
                // and column 9.
                size_t to = from;
                while (to + 1 < columns.size() && columns[to + 1] == columns[to] + 1) ++to;
                const std::string span = from == to ? "column " + std::to_string(columns[from])
                                                    : "columns " + std::to_string(columns[from]) +
                                                          "–" + std::to_string(columns[to]);
                find(place.first + ": " + span,
                     "a pocket: the hero can land here (y " + rounded(place.second) +
                         ") and neither get out towards the way on nor die");
                from = to + 1;
            }
        }
    }

    static std::string rounded(float value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value);
        return text;
    }

    engine::Engine& engine_;
    // Declared before where_, which the constructor builds from it: members are initialised in the
    // order they are declared.
    std::string file_;
    engine::MapLocation where_;
    std::map<std::string, std::string> origins_;
    engine::TiledProperties properties_;
    int columns_ = 0;
    float tile_ = 1;
    Vec2 origin_;
    Rect bounds_{};
    std::deque<Piece> pieces_;  // a deque: pieces keep their place as paths are added
    std::vector<std::vector<const Piece*>> byColumn_;
    // Moves, falls and the searches name a floor by its index here, so the order must not change
    // once the search has begun.
    std::vector<Floor> floors_;
    std::set<std::pair<int, int>> endless_;  // (column, the floor the hero falls from)
    const GameObject* hero_ = nullptr;
    const GameObject* killZone_ = nullptr;
    Vec2 start_;
    Rect heroBox_{};
    bool startStuck_ = false;
    bool anySwitch_ = false;  ///< touched once, spikes or water leave the kill zone off for good
    float climb_ = 0;
    int reach_ = 0;
    std::vector<std::string> findings_;
};

LevelCheck::LevelCheck(engine::Engine& engine, std::string file, const nlohmann::json& map,
                       const nlohmann::json& scene)
    : survey_(std::make_unique<Survey>(engine, std::move(file), map, scene)) {}

// Defined here, where Survey is complete, because unique_ptr needs the whole type to delete it.
LevelCheck::~LevelCheck() = default;

std::vector<std::string> LevelCheck::findings() {
    return survey_->run();
}

bool LevelCheck::isLevel(const std::string& file) {
    const std::string stem = std::filesystem::path(file).stem().string();
    return !stem.empty() &&
           std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; });
}
