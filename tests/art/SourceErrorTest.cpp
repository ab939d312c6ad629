// A malformed picture or sound source stops the build with the file and the line at fault.

#include <gtest/gtest.h>

#include <string>

#include "Palette.h"
#include "SongSource.h"
#include "SoundEffectSource.h"
#include "SourceError.h"
#include "SpriteSheetSource.h"

namespace {

enum class Kind { Palette, Sprite, Effect, Song };

// One malformed source and the error it must cause. Lines count from 1, and 0 stands for a fault
// that belongs to the file as a whole, such as a sheet without frames. The message is compared as
// a fragment, so the rest of its wording may change freely.
struct BadSource {
    const char* what;
    Kind kind;
    std::string text;
    int line;
    std::string message;  // a part of the message
};

// Defines just the colours K and Y, and the table relies on that: the key Z and the colour name
// mauve have to be unknown.
const Palette& testPalette() {
    static const Palette palette =
        Palette::parse(SourceFile::parse("palette.txt", "K outline #101010\nY gold #ffd020\n"));
    return palette;
}

// Runs the reader that belongs to the kind through to its result and drops that result, since the
// thrown error is all that matters here. Sources are compiled or rendered as well as constructed,
// so an error from either step reaches the test.
void compile(Kind kind, const SourceFile& file) {
    switch (kind) {
        case Kind::Palette:
            Palette::parse(file);
            break;
        case Kind::Sprite:
            SpriteSheetSource(file, testPalette()).compile();
            break;
        case Kind::Effect:
            SoundEffectSource(file).render();
            break;
        case Kind::Song:
            SongSource(file).render();
            break;
    }
}

const std::string kSong = "tempo 120\ninstrument lead wave=square\n";

const BadSource kBadSources[] = {
    {"colour not hex", Kind::Palette, "K outline #10101g\n", 1, "not a hex digit"},
    {"two-character key", Kind::Palette, "KK outline #101010\n", 1, "one character"},
    {"key defined twice", Kind::Palette, "K a #101010\nK b #202020\n", 2, "defined twice"},
    {"clear key redefined", Kind::Palette, ". clear #000000\n", 1, "defined twice"},
    {"unknown key in a row", Kind::Sprite, "frame a\nKY\nKZ\nend\n", 3, "'Z' at column 2"},
    {"ragged rows", Kind::Sprite, "# a comment\nframe a\nKYK\nKY\nend\n", 4, "2 pixels wide"},
    {"frame without end", Kind::Sprite, "frame a\nKY\n", 1, "no 'end'"},
    {"frame without size", Kind::Sprite, "frame a\nmirror\nend\n", 1, "needs a size"},
    {"unknown command", Kind::Sprite, "frame a 4 4\nrect 0 0 2 2 K\nblur 2\nend\n", 3,
     "unknown command 'blur'"},
    {"stamp of nothing", Kind::Sprite, "frame a 4 4\nstamp b 0 0\nend\n", 2, "no part or frame"},
    {"unknown colour name", Kind::Sprite, "frame a 4 4\nrect 0 0 2 2 mauve\nend\n", 2,
     "no colour 'mauve'"},
    {"number expected", Kind::Sprite, "frame a 4 4\nrect 0 zero 2 2 K\nend\n", 2,
     "'zero' is not a number"},
    {"too few words", Kind::Sprite, "frame a 4 4\ndisc 2 2 K\nend\n", 2, "takes 5 words"},
    {"name defined twice", Kind::Sprite, "frame a\nK\nend\nframe a\nY\nend\n", 4, "defined twice"},
    {"wave that would not tile", Kind::Sprite, "frame a 16 4 wrap\nwave 2 1 5 0 K\nend\n", 2,
     "would not tile"},
    {"animation of a missing frame", Kind::Sprite, "frame a\nK\nend\nanimation run 8 loop a b\n", 4,
     "no frame named 'b'"},
    {"animation neither loop nor once", Kind::Sprite, "frame a\nK\nend\nanimation run 8 twice a\n",
     4, "'loop' or 'once'"},
    {"pivot out of the frame", Kind::Sprite, "frame a\nK\npivot 0.5 2\nend\n", 3,
     "between 0 and 1"},
    {"sheet without frames", Kind::Sprite, "part a\nK\nend\n", 0, "no frames"},
    {"not a voice", Kind::Effect, "voice wave=sine pitch=A4 length=0.1\nnoise\n", 2,
     "expected 'voice'"},
    {"unknown wave", Kind::Effect, "voice wave=organ pitch=A4 length=0.1\n", 1, "unknown wave"},
    {"voice without pitch", Kind::Effect, "voice wave=sine length=0.1\n", 1, "needs pitch="},
    {"bad note name", Kind::Effect, "voice wave=sine pitch=H4 length=0.1\n", 1, "not a number"},
    {"unknown setting", Kind::Effect, "voice wave=sine pitch=A4 length=0.1 reverb=1\n", 1,
     "unknown setting 'reverb'"},
    {"setting without value", Kind::Effect, "voice wave=sine pitch=A4 length\n", 1,
     "expected key=value"},
    {"negative time", Kind::Effect, "voice wave=sine pitch=A4 length=-1\n", 1, "below 0"},
    {"unknown instrument", Kind::Song, kSong + "pattern a\nbass C3 .\nend\norder a\n", 4,
     "no instrument named 'bass'"},
    {"bad note", Kind::Song, kSong + "pattern a\nlead C3 X9\nend\norder a\n", 4, "'X9' at step 2"},
    {"hold without note", Kind::Song, kSong + "pattern a\nlead - C3\nend\norder a\n", 4,
     "holds no note"},
    {"lines of different lengths", Kind::Song,
     kSong + "instrument bass wave=sine\npattern a\nlead C3 . | E3 .\nbass C2 .\nend\norder a\n", 6,
     "2 steps, the lines above have 4"},
    {"order of a missing pattern", Kind::Song, kSong + "pattern a\nlead C3\nend\norder a b\n", 6,
     "no pattern named 'b'"},
    {"drum hit not in the kit", Kind::Song,
     kSong + "drums kit volume=0.5\npattern a\nkit k x\nend\norder a\n", 5, "not a drum hit"},
    {"track without tempo", Kind::Song,
     "instrument lead wave=square\npattern a\nlead C3\nend\norder a\n", 0, "no 'tempo'"},
};

class SourceErrorTest : public testing::TestWithParam<BadSource> {};

TEST_P(SourceErrorTest, NamesTheFileAndLine) {
    const BadSource& bad = GetParam();
    // The path is just a label for the text given here, and the error has to carry it back
    // unchanged.
    SourceFile file = SourceFile::parse("assets/bad.src", bad.text);
    try {
        compile(bad.kind, file);
        // Reached only if the source compiled without an error. An exception of another type is
        // not caught below, and GoogleTest reports it as a failure.
        FAIL() << "accepted: " << bad.text;
    } catch (const SourceError& error) {
        EXPECT_EQ(error.file(), "assets/bad.src");
        EXPECT_EQ(error.line(), bad.line);
        EXPECT_NE(
            std::string(error.what()).find("assets/bad.src:" + std::to_string(bad.line) + ": "),
            std::string::npos);
        EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(BadSources, SourceErrorTest, testing::ValuesIn(kBadSources),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& c : name) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // values, which a plain char may hold. GoogleTest refuses spaces
                                 // and hyphens in names, so "two-character key" runs as
                                 // "two_character_key".
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

// Shares its suite name with the parameterised test above without a clash, because that one runs
// under the prefix BadSources.
TEST(SourceErrorTest, MissingFileIsNamed) {
    try {
        SourceFile::read("/nonexistent/hero.sprite");
        FAIL();
    } catch (const SourceError& error) {
        // Compared in full, unlike the table's fragments. The file never opened, so there is no
        // line to blame and the number is 0.
        EXPECT_STREQ(error.what(), "/nonexistent/hero.sprite:0: cannot be read");
    }
}

}  // namespace
