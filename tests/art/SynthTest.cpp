// The synthesiser: pitches, tones, effects and looping tracks.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "Pitch.h"
#include "SongSource.h"
#include "SoundEffectSource.h"
#include "Tone.h"
#include "WavFile.h"

namespace {

struct NamedPitch {
    const char* name;
    double hertz;
};

class PitchTest : public testing::TestWithParam<NamedPitch> {};

TEST_P(PitchTest, NoteNamesAreEqualTempered) {
    auto hertz = Pitch::ofNote(GetParam().name);
    // Stops before the value is read, since dereferencing an empty optional is undefined.
    ASSERT_TRUE(hertz.has_value());
    // The table gives frequencies rounded to two decimals, so the tolerance has to cover that
    // rounding: C4 is nearer 261.626 than 261.63.
    EXPECT_NEAR(*hertz, GetParam().hertz, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Notes, PitchTest,
                         testing::Values(NamedPitch{"A4", 440.0}, NamedPitch{"C4", 261.63},
                                         NamedPitch{"C#5", 554.37}, NamedPitch{"Eb3", 155.56},
                                         NamedPitch{"B0", 30.87}, NamedPitch{"G9", 12543.85}));

TEST(PitchTest, OtherWordsAreNotNotes) {
    // Covers an unknown letter, a missing octave, a lower-case letter, an extra digit, a wrong
    // accidental and a bare frequency.
    for (const char* text : {"H4", "A", "A#", "a4", "C44", "Cx4", "440"}) {
        EXPECT_FALSE(Pitch::ofNote(text).has_value()) << text;
    }
}

// Sums the squares of the samples from the first index up to but not including the second. Zero
// samples add exactly 0, so silence can be tested for equality without a tolerance.
double energy(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += samples[i] * samples[i];
    return sum;
}

TEST(SoundEffectSourceTest, VoicesSoundAtTheirTimesAndTheSoundEndsWithTheLast) {
    SourceFile file =
        SourceFile::parse("test.sfx",
                          "voice wave=sine pitch=A4 length=0.1 release=0\n"
                          "voice wave=square pitch=A5 start=0.3 length=0.1 release=0.1\n");
    std::vector<float> samples = SoundEffectSource(file).render();
    const size_t rate = WavFile::kRate;
    // The second voice ends last: start 0.3 plus length 0.1 plus release 0.1 makes 0.5 seconds.
    // The size is rounded up to a whole sample.
    EXPECT_EQ(samples.size(), size_t(std::ceil(0.5 * rate)));
    EXPECT_GT(energy(samples, 0, rate / 10), 0.0);
    // The first voice has no release and stops at 0.1 seconds. The ten samples skipped leave room
    // for rounding at its end.
    EXPECT_EQ(energy(samples, rate / 10 + 10, 3 * rate / 10), 0.0) << "silence between voices";
    EXPECT_GT(energy(samples, 3 * rate / 10, 4 * rate / 10), 0.0);
}

TEST(ToneTest, GlideEndsAtTheSlidePitch) {
    // A square wave's rising edges counted over the last tenth of a one-second glide.
    Tone tone{Tone::Wave::Square, 0, 1.0, 200, 800, 0.5, 0, 0, 0};
    std::vector<float> samples(WavFile::kRate);
    tone.renderInto(samples, WavFile::kRate, false);
    int rises = 0;
    // Starts well inside the buffer, so the sample before the first one examined exists.
    for (size_t i = samples.size() * 9 / 10; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] > 0) ++rises;
    }
    // The count covers a tenth of a second, so ten times it is the pitch in hertz: 76 rises make
    // 760. The tolerance accepts 700 to 820.
    EXPECT_NEAR(rises * 10, 760, 60);  // about 720..800 Hz over that tenth
}

// The pattern opens with three rests and puts its one note on the last step. Played twice, it ends
// on a note whose release runs past the end, while the opening steps have no note of their own.
const char* const kLoopingSong =
    "tempo 120\n"
    "steps 2\n"
    "instrument lead wave=triangle release=0.5\n"
    "pattern a\n"
    "lead . . . C5\n"
    "end\n"
    "order a a\n";

// The release of the last note would reach 2.25 seconds or later, so this also shows that a
// ringing note does not lengthen the track.
TEST(SongSourceTest, TrackIsExactlyAsLongAsItsSteps) {
    SourceFile file = SourceFile::parse("test.song", kLoopingSong);
    std::vector<float> samples = SongSource(file).render();
    // 8 steps at 4 steps a second.
    EXPECT_EQ(samples.size(), size_t(2 * WavFile::kRate));
}

TEST(SongSourceTest, NotesRingingPastTheEndAreHeardAtTheStart) {
    SourceFile file = SourceFile::parse("test.song", kLoopingSong);
    std::vector<float> samples = SongSource(file).render();
    // The last note starts at 1.75 s and releases for 0.5 s, so its tail fills the first steps.
    EXPECT_GT(energy(samples, 0, WavFile::kRate / 8), 0.0);
}

TEST(SongSourceTest, HeldNotesLastTheirSteps) {
    // At tempo 60 with one step a beat, a step lasts one second. The dash holds C5 through the
    // second step, so the note sounds from 0 to 2 seconds, and two rests follow.
    SourceFile held = SourceFile::parse("held.song",
                                        "tempo 60\nsteps 1\ninstrument a wave=sine release=0\n"
                                        "pattern p\na C5 - . .\nend\norder p\n");
    std::vector<float> samples = SongSource(held).render();
    const size_t rate = WavFile::kRate;
    // Looks at the second half of the held step, where a note cut off after its own step would be
    // silent. The ten samples left out here and below keep rounding at the 2 second mark from
    // deciding the result.
    EXPECT_GT(energy(samples, rate + rate / 2, 2 * rate - 10), 0.0) << "sounds through step 2";
    EXPECT_EQ(energy(samples, 2 * rate + 10, 4 * rate), 0.0) << "silent after its steps";
}

}  // namespace
