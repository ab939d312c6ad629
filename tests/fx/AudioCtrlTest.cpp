/*
 * Checks which sounds the AudioCtrl cues start and how the sound and music switches behave. Each
 * test begins with start(), which loads a level with chosen switches and empties the record of
 * played sounds, then acts and reads that record, the button pictures or the stored progress. A
 * table drives one parametrised test over the cues with sound on and off. The single tests cover
 * toggling, missing references, temporary copies and a change of track.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/TestLevel.h"
#include "fx/AudioManager.h"

namespace {

using Cue = std::function<void(AudioCtrl&, engine::Vec3)>;

// One row of the cue table: what to call and what should be heard.
struct CueCase {
    const char* name;
    // A std::function can hold a pointer to a member function; the AudioCtrl is then passed as its
    // first argument.
    Cue cue;
    // True for a cue that stays silent while sound is off. The others are heard whatever the
    // switch says.
    bool gated;
    // Names both the source and the clip it carries, since the test expects the same name for the
    // two.
    const char* source;  // "" for none
    const char* clip;    // "" for none
};

struct CueRun {
    CueCase cue;
    bool soundOn;
};

/// A level whose stored sound switch is on or off.
class AudioCtrlTest : public testing::Test {
  protected:
    // The pictures are assigned after the load and before the first frame, so the buttons can show
    // the switches with them in that frame. Clearing the record afterwards removes sounds of the
    // start itself.
    void start(bool soundOn, bool musicOn = true) {
        GameData record = TestLevel::placedRecord();
        record.playSound = soundOn;
        record.playMusic = musicOn;
        level.load(record);
        audio().imgSoundOn = level.fullHeart, audio().imgSoundOff = level.emptyHeart;
        audio().imgMusicOn = level.keyFull, audio().imgMusicOff = level.placedPicture;
        level.frames(1);
        level.audio().clearRecord();
    }
    // Looks the component up at each call, so no reference is held from before a level is loaded.
    AudioCtrl& audio() { return level.object("Audio").requireComponent<AudioCtrl>(); }

    TestLevel level;
};

class AudioCues : public AudioCtrlTest, public testing::WithParamInterface<CueRun> {};

TEST_P(AudioCues, StartTheSourceThenPlayTheClipAtTheEvent) {
    const CueCase& cue = GetParam().cue;
    start(GetParam().soundOn);
    const engine::Vec3 at{3, 4, 5};
    cue.cue(*AudioCtrl::instance, at);

    std::vector<engine::PlayedSound> expected;
    // With sound off PlayerJump expects an empty record, while WaterSplash still expects music9
    // followed by waterSplash.
    if (GetParam().soundOn || !cue.gated) {
        if (*cue.source) expected.push_back({cue.source, cue.source, {}, 0, 1});
        // A clip played at a point is recorded without a source name and with the place of the
        // event.
        if (*cue.clip) expected.push_back({cue.clip, "", at, 0, 1});
    }
    const auto& played = level.audio().record();
    // Fatal, because the loop indexes both lists by the length of the first.
    ASSERT_EQ(played.size(), expected.size());
    for (size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(played[i].clip, expected[i].clip);
        EXPECT_EQ(played[i].source, expected[i].source);
        // The position is compared only for clips played at a point; for a source it is left
        // unchecked.
        if (expected[i].source.empty()) {
            EXPECT_EQ(played[i].position, at);
        }
        EXPECT_FLOAT_EQ(played[i].volume, 1);
    }
}

// The first five rows are gated, the other eight are not. PowerUp and PowerUp2 share a clip but
// start different sources, as do KeyFound and KeyFound2, so the source tells them apart.
const CueCase cues[] = {
    {"PlayerJump", &AudioCtrl::PlayerJump, true, "music5", "playerJump"},
    {"CoinPickup", &AudioCtrl::CoinPickup, true, "music6", "coinPickup"},
    {"FireBullets", &AudioCtrl::FireBullets, true, "music2", "fireBullets"},
    {"EnemyExplosion", &AudioCtrl::EnemyExplosion, true, "music3", "enemyExplosion"},
    {"BreakableCrates", &AudioCtrl::BreakableCrates, true, "", "breakCrates"},
    {"WaterSplash", &AudioCtrl::WaterSplash, false, "music9", "waterSplash"},
    {"PowerUp", &AudioCtrl::PowerUp, false, "music1", "powerUp"},
    {"PowerUp2", &AudioCtrl::PowerUp2, false, "music8", "powerUp"},
    {"CheckPointSOund", &AudioCtrl::CheckPointSOund, false, "music10", ""},
    {"KeyFound", &AudioCtrl::KeyFound, false, "music4", "keyFound"},
    {"KeyFound2", &AudioCtrl::KeyFound2, false, "music11", "keyFound"},
    {"EnemyHit", &AudioCtrl::EnemyHit, false, "", "enemyHit"},
    {"PlayerDied", &AudioCtrl::PlayerDied, false, "music7", "playerDied"},
};

// Pairs each of the 13 rows with both switch positions, which makes 26 runs.
std::vector<CueRun> everyCueWithSoundOnAndOff() {
    std::vector<CueRun> runs;
    for (const CueCase& cue : cues)
        for (bool on : {true, false}) runs.push_back({cue, on});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Table, AudioCues, testing::ValuesIn(everyCueWithSoundOnAndOff()),
                         [](const auto& info) {
                             // Test names must be unique and free of punctuation, so the switch
                             // position is joined on, as in PlayerJumpSoundOn.
                             return std::string(info.param.cue.name) +
                                    (info.param.soundOn ? "SoundOn" : "SoundOff");
                         });

TEST_F(AudioCtrlTest, FiringByAnotherThanTheHeroPlaysOnlyTheClip) {
    start(true);
    // With another tag on the cat the source music2 is not started, which leaves the clip as the
    // only entry.
    level.object("Cat").setTag("Enemy");
    AudioCtrl::instance->FireBullets({});
    ASSERT_EQ(level.audio().record().size(), 1u);
    EXPECT_EQ(level.audio().record()[0].clip, "fireBullets");
}

TEST_F(AudioCtrlTest, TheButtonsShowTheStoredSwitchesAtTheStart) {
    start(false, false);
    EXPECT_EQ(level.picture("Canvas/BtnSound"), level.emptyHeart);
    EXPECT_EQ(level.picture("Canvas/BtnMusic"), level.placedPicture);
    EXPECT_FALSE(audio().soundOn);
}

TEST_F(AudioCtrlTest, TogglingSoundTwiceReturnsToTheStartAndSavesNothing) {
    start(true);
    audio().ToggleSound();
    EXPECT_FALSE(audio().soundOn);
    EXPECT_FALSE(level.progress().playSound);
    EXPECT_EQ(level.picture("Canvas/BtnSound"), level.emptyHeart);
    audio().ToggleSound();
    EXPECT_TRUE(audio().soundOn);
    EXPECT_TRUE(level.progress().playSound);
    EXPECT_EQ(level.picture("Canvas/BtnSound"), level.fullHeart);
    // The toggles change the progress in memory, and no save file appears.
    EXPECT_FALSE(std::filesystem::exists(level.savePath()));
}

TEST_F(AudioCtrlTest, TogglingSoundReadsTheStoredSwitchNotItsOwn) {
    start(true);
    // The control's own flag is still true here. Inverting the stored false gives true, whereas
    // inverting its own flag would have given false.
    level.progress().playSound = false;  // changed elsewhere since the first frame
    audio().ToggleSound();
    EXPECT_TRUE(audio().soundOn);
    EXPECT_TRUE(level.progress().playSound);
    EXPECT_EQ(level.picture("Canvas/BtnSound"), level.fullHeart);
}

TEST_F(AudioCtrlTest, ATogglesMissingButtonEndsItBeforeTheStoredSwitchChanges) {
    start(true);
    audio().btnSound = {};
    audio().btnMusic = {};
    EXPECT_THROW(audio().ToggleSound(), engine::MissingReference);
    EXPECT_THROW(audio().ToggleMusic(), engine::MissingReference);
    // The control's own flag changes before the button is needed and the stored switch only after
    // it, so the exception falls between the two.
    EXPECT_FALSE(audio().soundOn);
    EXPECT_TRUE(level.progress().playSound);
    EXPECT_TRUE(level.progress().playMusic);
}

TEST_F(AudioCtrlTest, ACueWithoutItsClipEndsAfterItsSource) {
    start(true);
    audio().playerAudio.playerJump = {};
    EXPECT_THROW(audio().PlayerJump({}), engine::MissingReference);
    // The source is started before the clip is looked up, so its entry is already recorded when
    // the exception ends the cue.
    ASSERT_EQ(level.audio().record().size(), 1u);
    EXPECT_EQ(level.audio().record()[0].source, "music5");
}

TEST_F(AudioCtrlTest, TogglingMusicChangesOnlyTheSwitchAndThePicture) {
    start(true);
    // The source is started by hand, so that its playing after the toggle shows the switch does
    // not stop music already running.
    level.object("Audio/music1").requireComponent<engine::AudioSource>().play();
    audio().ToggleMusic();
    EXPECT_FALSE(level.progress().playMusic);
    EXPECT_EQ(level.picture("Canvas/BtnMusic"), level.placedPicture);
    EXPECT_TRUE(level.object("Audio/music1").requireComponent<engine::AudioSource>().isPlaying());
    EXPECT_TRUE(audio().soundOn);
}

TEST_F(AudioCtrlTest, AClipAtAPointPlaysOnATemporaryCopyOfTheSource) {
    start(true);
    auto& original = level.object("Audio/music4").requireComponent<engine::AudioSource>();
    // A volume unlike the usual 1 shows that the copy takes its settings from the original.
    original.setVolume(0.3f);
    engine::AudioSource& copy = AudioCtrl::PlayClipAtPoint(original, {7, 8, 0});
    EXPECT_EQ(copy.gameObject().name(), "TempAudio");
    EXPECT_EQ(copy.gameObject().transform().position(), (engine::Vec3{7, 8, 0}));
    EXPECT_FLOAT_EQ(copy.volume(), 0.3f);
    EXPECT_FLOAT_EQ(copy.pitch(), -3);
    EXPECT_FLOAT_EQ(original.pitch(), -3);
    EXPECT_EQ(level.audio().timesPlayed("music4"), 1);
    // The copy has to be gone after 0.2 s of game time, so its reference must not be used past
    // this line.
    level.run(0.2f);
    EXPECT_TRUE(level.copies("TempAudio").empty());
}

TEST_F(AudioCtrlTest, ChangingTheTrackRestartsTheSourceWithTheNewClip) {
    start(true);
    auto& manager = level.object("Audio").addComponent<AudioManager>();
    manager.BGM = &level.object("Audio/music1").requireComponent<engine::AudioSource>();
    manager.ChangeBgm(level.audio().clip("music2"));
    EXPECT_EQ(manager.BGM->clip().name(), "music2");
    EXPECT_TRUE(manager.BGM->isPlaying());
    // The source is recorded under its object's name, music1, although it now plays music2. In the
    // cue table the two names coincide.
    EXPECT_EQ(level.audio().record().back().source, "music1");
}

}  // namespace
