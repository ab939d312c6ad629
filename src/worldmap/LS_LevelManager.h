#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Ray.h"
#include "platform/core/Templates.h"
#include "platform/physics/RayHit3D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "worldmap/LS_Character.h"
#include "worldmap/LevelManagerRecords.h"

/// The world map: chapters of level markers joined by roads, score badges on completed levels,
/// the character that walks from level to level, and the level panel where a level is completed
/// with a score. It keeps its progress in its own records for the life of the scene (the
/// scene's values, then the completions made on the map); it never reads or writes the saved
/// game or any stored setting.
///
/// Before its first frame it finds the level panel (the object "LevelPanel", with "FrontPanel"
/// and its "LevelScore/StarsType", "LevelScore/NumberType", "LevelScore/TimeType",
/// "AgreeButton" and "DeclineButton"), hides it, draws the map and puts the character on the
/// first level of the first chapter. Every frame it then runs the animation clock, the
/// reveal of new roads, the pointer (a click on the character's own level opens its panel, on
/// a revealed level walks there road by road; clicks over the UI are the UI's) and the
/// direction axes (along the road that points the arrow's way), and moves the walk along.
///
/// The scene object that carries the map also carries a Polyline whose material is that of
/// ordinary roads; LineBTWChapter carries the one of roads between chapters. Map data that does
/// not fit together is refused as the scene loads (see MapDataCheck).
class LS_LevelManager : public engine::Behaviour, public LevelManagerRecords {
  public:
    /// The map data.
    StoryMode vStoryMode;
    /// Carries the polyline whose material roads between chapters take.
    engine::Ref<engine::GameObject> LineBTWChapter;
    /// Copied once per road to carry its polyline.
    engine::ObjectTemplate EmptyGameObject;
    /// Played when a panel opens; when it closes or a level is completed; when roads revealed.
    engine::AudioClip vClickLevel;
    engine::AudioClip vClosedevel;
    engine::AudioClip vUnlockedLevel;
    /// The score badge, with children "StarType" ("Star1" to "Star3"), "NumberType" and
    /// "TimeType" (each "NumberBack/ScoreNumber", a world text).
    engine::ObjectTemplate vScoreObj;
    /// The badge's place relative to its marker.
    engine::Vec3 vOffSet;
    /// Road colours: from a level not completed, from a completed one, from a chapter's last
    /// level to the chapters it opens.
    engine::Color vRoadNotDone{0.2f, 0.2f, 0.2f, 1};
    engine::Color vRoadDone{1, 1, 1, 1};
    engine::Color vRoadBtwChapter{0, 1, 0, 1};
    /// The map's three sound channels, each optional; see PlaySound.
    engine::Ref<engine::AudioSource> vAudioSource1;
    engine::Ref<engine::AudioSource> vAudioSource2;
    engine::Ref<engine::AudioSource> vAudioSource3;
    /// Seconds a reveal of new roads takes.
    float vDrawingTime = 3;
    /// With a following camera: how far below the middle of its chapter's markers the camera
    /// looks (world units), which places the chapter between the map's buttons and its help line.
    float vChapterViewDrop = 0.65f;
    /// The character's settings, and its place on the map while the scene runs.
    LS_Character vPlayer;
    /// Seconds a walk from one level to the next takes, whatever the distance.
    float playertimewalk = 1;
    /// Marker looks: not yet playable, completed, next to play.
    engine::Sprite vLevelToDo;
    engine::Sprite vLevelDone;
    engine::Sprite vLevelNext;

    /// Refuses map data that does not fit together, one log line each (MapDataCheck).
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    // Drawing and looking up (the map's data and roads).
    /// Rebuilds the looks, roads and badges of every chapter. vcpt 1 also reveals the levels
    /// that became reachable: their roads grow over vDrawingTime seconds (the first drawing,
    /// before the first frame, passes 0). Any reveal under way starts again.
    void DrawChapter(int vcpt);
    /// Where the roads leaving a level end: the entry levels of the chapters a completed last
    /// level opens (marking them CanShow), else the chapter's next level, else nothing.
    std::vector<NextPosLevels> GetNextLevelPosition(Levels& CuLevel, const Chapters& CuChapter);
    /// The levels with a road to the given one, once per such road, in map order.
    std::vector<Levels*> GetLastLevel(const Levels& vVLevels);
    /// The level whose marker is the object (its Chapter filled in), or nullptr.
    Levels* GetLevelByObject(const engine::GameObject* vLevelObject);
    /// The level the character starts on; vChoice plays no part.
    Levels* GetCurrentLevel(const std::string& vChoice);
    /// Puts a score badge showing the level's score, in the map's score mode, on its marker.
    void ShowScore(Levels& vLevels);
    /// Plays a clip on the first channel that is free; the third is the last resort and is
    /// interrupted when the first two are busy.
    void PlaySound(const engine::AudioClip& vClip);

    // Walking (the character and its animation).
    /// Whether a pointer walk to the level is allowed: it is revealed and one road joins it to
    /// the character's level.
    bool CanMoveTo(const Levels& vCurLevel) const;
    /// Begins a walk from where the character stands to the level.
    void MovePlayer(Levels& vLevelSelected);
    /// The candidate whose road from the character points the way of the direction ("Left",
    /// "Right", "Up" = down the screen, "Down" = up it), as a player reads the roads on screen:
    /// of those less than 90 degrees off that way, a level ahead (a destination of the
    /// character's level) before one behind, then the one most nearly that way (the last of
    /// equals); nullptr when none.
    Levels* GetLevelByDirection(const std::string& vDirection,
                                const std::vector<Levels*>& vLevelList) const;
    /// The levels a walk to a revealed level passes, one road at a time through revealed
    /// levels, ending with it (the shortest such way); empty when there is none.
    std::vector<Levels*> RouteTo(Levels& target);
    /// Turns the character towards the level; the frame number stays.
    void UpdateWalkDirection(const Levels& vCurLevel);
    /// Shows the next frame of the character's facing.
    void UpdateCharacterAnimation();

    // The level panel and progress (called by the scene's controls).
    /// Completes the selected level with a score: the typed number in Numbers mode, the typed
    /// minutes and seconds in Times mode ("00" for an empty field), vScore in the others. Fires
    /// its end animation, closes the panel and redraws, which reveals the roads ahead. Nothing
    /// without a selected level.
    void CompleteLevel(std::string vScore);
    void CloseLevel();
    /// "Stars", "Numbers" or "Times"; any other word selects Nothing. Every completed level's
    /// score becomes the mode's starting value ("1", "1", "1:00"; kept under Nothing).
    void ModifyScoreType(std::string newscoretype);
    /// Loads the scene with this build index.
    void ChangeDemoScene(int vindex);
    /// Loads the scene of the level whose panel is open (its vScene); a level without one, or
    /// no level open, is logged and the map stays.
    void PlaySelectedLevel();
    /// Shows the level panel again 9 seconds after an opening, if something hid it while its
    /// level was still selected; closing or completing the level cancels it.
    void delayPlay();

    /// Opens the level panel for a level (a click on the character's own level does): its
    /// number, name and description, and the score controls of the map's mode.
    void OpenLevelPanel(Levels& level);

    /// Whether a walk is under way, and the level whose panel is open (nullptr when none); for
    /// the map's controls and for tests.
    bool isWalking() const { return playerismoving; }
    const Levels* selectedLevel() const { return vCurrentSelected; }
    /// Whether the level panel shows (also when delayPlay showed it with no level selected).
    bool isPanelShown() const { return LevelPanel && LevelPanel->activeSelf(); }
    /// The level the character stands on, its Chapter filled in; throws MissingReference before
    /// the first frame has placed the character.
    Levels& characterLevel();

    static void describe(engine::Describer<LS_LevelManager>& d);

  private:
    // Drawing.
    void clearRoadsAndBadges(Levels& level);
    void drawLevelState(Levels& level, bool& prevOpen, bool& firstPending, int vcpt);
    void buildRoads(Levels& level, Chapters& chapter);
    void buildRoad(Levels& level, const NextPosLevels& end, bool lastOfChapter);
    void showStarBadge(engine::GameObject& badge, Levels& level) const;
    void showTextBadge(engine::GameObject& badge, Levels& level, const char* kind,
                       const char* startingScore) const;
    void revealStep();
    bool isLastOfChapter(const Levels& level, const Chapters& chapter) const;
    engine::Vec3 markerPosition(const Levels& level) const;

    // Walking.
    void runAnimationClock();
    void handlePointer();
    void handleDirections();
    void walkOn();
    std::vector<Levels*> directionCandidates();
    /// A click's walk: one road when it leads there, else along RouteTo.
    void walkTowards(Levels& target);
    /// The screen direction of a direction word; (0, 0) for any other word.
    static engine::Vec2 arrowOf(const std::string& vDirection);
    /// The direction word the axes give this frame ("" when they rest).
    std::string directionWord() const;
    engine::Vec3 characterPosition() const;
    /// Moves the following camera: across with the character, `catchUp` of the way to the
    /// height of the character's chapter.
    void followWithCamera(float catchUp);
    float chapterViewHeight(const Chapters& chapter) const;
    const Chapters* chapterOf(const Levels& level) const;
    /// The frames of a facing; nullptr for a value outside the four.
    const std::vector<engine::Sprite>* framesFacing(LS_Direction direction) const;

    // The level panel.
    void showPanelParts(ScoreType mode);
    /// The score a completion stores, by the map's score mode.
    std::string scoreToStore(const std::string& vScore) const;

    /// Where the current walk began.
    engine::Vec3 vOriginalPosition;
    engine::Ref<engine::GameObject> LevelPanel;
    /// The level whose panel is open.
    Levels* vCurrentSelected = nullptr;
    engine::Ref<engine::GameObject> vPanelStar, vPanelNumber, vPanelTime, vPanel, vAgreeButton,
        vDeclineButton;
    /// Levels whose roads are being revealed; none or empty: no reveal under way.
    std::optional<std::vector<Levels*>> DrawingLevels;
    /// Seconds into the current reveal.
    float vPercDrawing = 0;
    /// Set only while a change of score mode redraws the map.
    bool ChangeScoreType = false;
    /// Map positions (chapter, level) of the level the character starts on.
    int vCurrentChapter = 0, vCurrentLevel = 0;
    /// This frame's pointer ray and what it met.
    std::optional<engine::Ray> ray;
    std::optional<engine::RayHit3D> hit;
    /// Walk clock and the countdown to the next animation frame.
    float elaspedtimewalk = 0, elaspedTime = 0;
    int currentPlayerSprite = 0;
    bool playerismoving = false;
    Levels* destlevel = nullptr;
    /// The levels a click's walk still has to pass after destlevel, in order.
    std::vector<Levels*> route_;
    /// The camera that follows the character, and its distance across from it.
    engine::Ref<engine::Camera> followingCamera_;
    float cameraOffsetX_ = 0;
};
