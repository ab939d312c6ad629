/*
 * Tests sound playback on machines that have no sound device. Most tests load a small scene of
 * speakers, advance game time by running frames, and read the result from isPlaying and from the
 * audio system's record, since nothing can be heard. Two stand apart from that fixture: one opens
 * a mixer session through ALSA and inspects standard error, the other drives the silent device
 * directly with times of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "../render/PresentationFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerSession.h"
#include "platform/audio/SilentAudioDevice.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

/// What `work` writes to the process's standard error.
template <class Work>
std::string standardErrorOf(Work work) {
    TempFolder folder;
    const std::string file = (folder / "stderr.txt").string();
    // Empties the buffer first, so that text written before the switch does not end up in the
    // file.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int into = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The redirection is made at the descriptor, because a C library writes there without passing
    // through C++ streams. work has to return normally, since the lines after it put the old
    // descriptor back.
    dup2(into, STDERR_FILENO);
    close(into);
    work();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Without a sound device (as on the machines that run the suite) the ALSA library has its own
// lines to say before SDL fails; the game says the failure in one line of its own instead.
TEST(SoundDevice, OpeningThroughAlsaWritesNoLinesOfTheAlsaLibrary) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "alsa");
    const std::string said = standardErrorOf([] {
        try {
            engine::MixerSession::open(false);
        } catch (const std::runtime_error&) {
            // no device: the audio system goes on without sound
        }
    });
    // Clears the forced driver so that later tests choose theirs as usual.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
    EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
}

// The fixture sound "beep" lasts 0.5 s.
class SilentAudio : public PresentationTest {
  protected:
    engine::AudioSystem& audio() { return *engine().system<engine::AudioSystem>(); }
    engine::AudioSource& source(const char* name) {
        return engine().find(name)->requireComponent<engine::AudioSource>();
    }
    void seconds(float s) {
        // The small slack absorbs rounding in the sum of steps: 0.4 s should be 20 frames, and a
        // sum just short of 0.4 would otherwise add a 21st.
        for (float t = 0; t < s - 1e-4f; t += 0.02f) engine().runFrame(0.02f);
    }
    static json speaker(const char* name, json fields) {
        fields["clip"] = "beep";
        return {{"name", name},
                {"position", {1, 2, 0}},
                {"components", {{{"class", "AudioSource"}, {"fields", std::move(fields)}}}}};
    }
};

TEST_F(SilentAudio, SourcePlaysForItsClipsLengthInGameTime) {
    load({speaker("Jump", json::object())});
    EXPECT_TRUE(audio().silent());
    EXPECT_FLOAT_EQ(source("Jump").clip().length(), 0.5f);
    EXPECT_FALSE(source("Jump").isPlaying());
    source("Jump").play();
    seconds(0.4f);
    EXPECT_TRUE(source("Jump").isPlaying());
    // 0.6 s in all, past the clip's 0.5 s.
    seconds(0.2f);
    EXPECT_FALSE(source("Jump").isPlaying());
}

TEST_F(SilentAudio, PitchLoopStopAndPausedTime) {
    load({speaker("Fast", {{"pitch", 2}}),
          speaker("Music", {{"loop", true}, {"playOnCreate", true}})});
    source("Fast").play();
    seconds(0.3f);
    EXPECT_FALSE(source("Fast").isPlaying());  // 0.5 s at double rate
    // Ten times the clip's length, so only looping can keep it playing.
    seconds(5);
    EXPECT_TRUE(source("Music").isPlaying());
    source("Music").stop();
    EXPECT_FALSE(source("Music").isPlaying());
    source("Fast").play();
    engine().time().timeScale = 0;
    // Far more than the 0.25 s the sound lasts at double pitch, so it would have ended if frames
    // alone counted.
    seconds(1);
    EXPECT_TRUE(source("Fast").isPlaying());  // game time stood still
}

TEST_F(SilentAudio, RecordTellsWhatPlayedWhereAndWhen) {
    load({speaker("Coin", {{"volume", 0.5}})});
    seconds(0.2f);
    source("Coin").play();
    engine::AudioSource::playClipAtPoint(engine(), source("Coin").clip(), {7, 8, 0}, 2.5f);
    ASSERT_EQ(audio().record().size(), 2u);
    const engine::PlayedSound& first = audio().record()[0];
    EXPECT_EQ(first.clip, "beep");
    EXPECT_EQ(first.source, "Coin");
    EXPECT_EQ(first.position, (engine::Vec3{1, 2, 0}));
    EXPECT_NEAR(first.time, 0.2, 1e-4);
    EXPECT_FLOAT_EQ(first.volume, 0.5f);
    const engine::PlayedSound& oneShot = audio().record()[1];
    // A one-shot belongs to no source, so its name is empty and its position is the one passed in.
    EXPECT_EQ(oneShot.source, "");
    EXPECT_EQ(oneShot.position, (engine::Vec3{7, 8, 0}));
    EXPECT_FLOAT_EQ(oneShot.volume, 2.5f);  // recorded as asked; the mixer gets at most 1
    EXPECT_EQ(audio().timesPlayed("beep"), 2);
}

TEST_F(SilentAudio, DisablingASourceStopsIt) {
    load({speaker("Candle", json::object())});
    engine::AudioSource& candle = source("Candle");
    candle.play();
    // Switches off the whole object, not just the component, and runs no frame before the check:
    // the sound must stop at once.
    candle.gameObject().setActive(false);
    EXPECT_FALSE(candle.isPlaying());
}

TEST_F(SilentAudio, MissingSoundIsRefusedWithItsName) {
    try {
        load({{{"name", "Horn"},
               {"components", {{{"class", "AudioSource"}, {"fields", {{"clip", "honk"}}}}}}}});
        FAIL() << "scene was accepted";
    } catch (const engine::SceneError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Horn"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("missing sound 'honk'"));
    }
}

}  // namespace

namespace {

TEST_F(SilentAudio, ALongRunKeepsItsRecordAndVoicesBoundedAndCountsEverySound) {
    load({speaker("Coin", json::object())});
    // Enough to fill the record past its upper bound. Were keptRecord 100, 307 sounds would be
    // played, the record would hold 100 to 200 of them, and the count would still say 307.
    const int sounds = 3 * static_cast<int>(engine::AudioSystem::keptRecord) + 7;
    for (int i = 0; i < sounds; ++i) {
        source("Coin").play();
        engine().runFrame(0.1f);
    }
    EXPECT_LE(audio().record().size(), 2 * engine::AudioSystem::keptRecord);
    EXPECT_GE(audio().record().size(), engine::AudioSystem::keptRecord);
    EXPECT_EQ(audio().timesPlayed("beep"), sounds) << "the count survives what the record forgets";
    // The last sound started just before the final frame of 0.1 s, hence the difference.
    EXPECT_NEAR(audio().record().back().time, engine().time().time - 0.1, 1e-6)
        << "the latest kept";
}

TEST(SilentAudioDevice, ForgetsTheVoicesThatEnded) {
    engine::SilentAudioDevice device;
    const engine::AudioClip clip("beep", 0.5f, nullptr);
    const int looping = device.play(clip, 1, 0, 1, true, 0);
    // One half-second voice starts every 0.1 s, so about five overlap at any time; with the
    // looping one that makes six, and the limit of 7 leaves room for one at the boundary.
    for (int i = 1; i <= 10000; ++i) device.play(clip, 1, 0, 1, false, i * 0.1);
    EXPECT_LE(device.heldVoices(), 7u) << "the looping voice and the last few half-second ones";
    // The last short voice starts at 1000 s, so at 2000 s only a looping voice can still be
    // playing.
    EXPECT_TRUE(device.isPlaying(looping, 2000));
}

}  // namespace
