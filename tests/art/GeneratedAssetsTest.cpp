// Every picture and sound the build generated loads, and each sheet's frame data agrees with its
// picture: what the game reads at run time is checked here, file by file.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Palette.h"

namespace fs = std::filesystem;

namespace {

// The names to test come from the sources and the files to load from the outputs, so a source
// whose output was not built fails its test instead of dropping out of the list.
const fs::path kSources = PAWTRIALS_ART_SOURCE_DIR;
const fs::path kOutputs = PAWTRIALS_ART_OUTPUT_DIR;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The output names of every source with the extension, relative to folder, without extension.
std::vector<std::string> namesOf(const fs::path& folder, const std::string& extension) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != extension) continue;
        // The folder part is kept, so GUI/Star.sprite under the sprites folder becomes "GUI/Star",
        // which is also how the output's path is put together.
        names.push_back(fs::relative(entry.path(), folder).replace_extension().string());
    }
    // A directory is walked in no specified order; sorting gives the tests the same order on every
    // machine.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> effectNames() {
    return namesOf(kSources / "sounds", ".sfx");
}
std::vector<std::string> musicNames() {
    return namesOf(kSources / "sounds", ".song");
}

Surface loadSheetPicture(const std::string& name) {
    SDL_Surface* loaded = IMG_Load((kOutputs / "sprites" / (name + ".png")).c_str());
    if (!loaded) return Surface(nullptr, SDL_FreeSurface);
    // RGBA32 means the bytes R, G, B, A in memory whatever the machine's byte order, so the tests
    // can read four bytes a pixel with alpha at offset 3, however the PNG was stored.
    Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    // The conversion made a copy, so the decoded surface is freed here and the caller owns the
    // copy alone.
    SDL_FreeSurface(loaded);
    return rgba;
}

nlohmann::json loadSheetData(const std::string& name) {
    // A file that cannot be opened leaves nothing to parse; parse then throws, which googletest
    // reports as a failure of the running test.
    std::ifstream in(kOutputs / "sprites" / (name + ".json"));
    return nlohmann::json::parse(in);
}

// Any alpha above 0 counts, even a faint one. The frame's far edges are excluded: x 16 with w 16
// covers columns 16 to 31.
bool hasOpaquePixel(const SDL_Surface& picture, const nlohmann::json& frame) {
    for (int y = frame["y"]; y < frame["y"].get<int>() + frame["h"].get<int>(); ++y) {
        // Rows are pitch bytes apart, which may be more than width times 4 because SDL can pad
        // them.
        const auto* row = static_cast<const Uint8*>(picture.pixels) + y * picture.pitch;
        for (int x = frame["x"]; x < frame["x"].get<int>() + frame["w"].get<int>(); ++x) {
            if (row[x * 4 + 3] != 0) return true;
        }
    }
    return false;
}

// Two frames overlap only if they do so on both axes. Frames that merely touch pass: with a at x
// 0, w 16 and b at x 16, the second test asks 16 < 16 and fails, so neighbours may be packed
// without a gap.
bool overlap(const nlohmann::json& a, const nlohmann::json& b) {
    return a["x"] < b["x"].get<int>() + b["w"].get<int>() &&
           b["x"] < a["x"].get<int>() + a["w"].get<int>() &&
           a["y"] < b["y"].get<int>() + b["h"].get<int>() &&
           b["y"] < a["y"].get<int>() + a["h"].get<int>();
}

class SheetTest : public testing::TestWithParam<std::string> {};

TEST_P(SheetTest, PictureDecodesAndFrameDataFitsIt) {
    Surface picture = loadSheetPicture(GetParam());
    // An ASSERT, because the checks below read the picture's size and pixels and cannot go on
    // without it.
    ASSERT_TRUE(picture) << IMG_GetError();
    nlohmann::json sheet = loadSheetData(GetParam());
    EXPECT_EQ(sheet["pixelsPerUnit"], 16);
    // Also catches a sheet with no "frames" at all: indexing a missing key of a non-const json
    // object yields null, and null counts as empty.
    ASSERT_FALSE(sheet["frames"].empty());

    std::set<std::string> names;
    for (const auto& frame : sheet["frames"]) {
        std::string name = frame["name"];
        SCOPED_TRACE(name);
        // insert reports false for a name already in the set. The filled set serves again below,
        // where animations refer to frames by name.
        EXPECT_TRUE(names.insert(name).second) << "frame name used twice";
        EXPECT_GE(frame["x"], 0);
        EXPECT_GE(frame["y"], 0);
        EXPECT_GT(frame["w"], 0);
        EXPECT_GT(frame["h"], 0);
        EXPECT_LE(frame["x"].get<int>() + frame["w"].get<int>(), picture->w);
        EXPECT_LE(frame["y"].get<int>() + frame["h"].get<int>(), picture->h);
        for (double pivot : frame["pivot"]) {
            // Both ends are allowed, so a pivot may lie exactly on the frame's edge.
            EXPECT_GE(pivot, 0.0);
            EXPECT_LE(pivot, 1.0);
        }
        // The border is optional. Entries 0 and 2 are the horizontal pair, 1 and 3 the vertical
        // one. The strict comparison leaves at least one pixel of middle: in a frame 16 wide, 7
        // and 8 pass while 8 and 8 do not.
        if (frame.contains("border")) {
            auto border = frame["border"].get<std::vector<int>>();
            ASSERT_EQ(border.size(), 4u);
            EXPECT_LT(border[0] + border[2], frame["w"].get<int>()) << "left and right borders";
            EXPECT_LT(border[1] + border[3], frame["h"].get<int>()) << "bottom and top borders";
        }
        EXPECT_TRUE(hasOpaquePixel(*picture, frame)) << "frame is empty";
    }
    const auto& frames = sheet["frames"];
    for (size_t i = 0; i < frames.size(); ++i) {
        // Starting after i compares each pair once and no frame with itself; four frames give six
        // comparisons.
        for (size_t j = i + 1; j < frames.size(); ++j) {
            EXPECT_FALSE(overlap(frames[i], frames[j]))
                << frames[i]["name"] << " and " << frames[j]["name"];
        }
    }
    // A sheet without animations passes, since the loop then has nothing to go through.
    for (const auto& [name, animation] : sheet["animations"].items()) {
        SCOPED_TRACE(name);
        EXPECT_GT(animation["fps"], 0);
        EXPECT_FALSE(animation["frames"].empty());
        // An animation's frames are names, not rectangles; each must be one collected from this
        // sheet, so an animation cannot borrow a frame from another sheet.
        for (const auto& frame : animation["frames"]) EXPECT_TRUE(names.count(frame)) << frame;
    }
}

// One look across the game: every pixel of every sheet is a colour of the shared palette.
TEST_P(SheetTest, UsesOnlyPaletteColours) {
    Surface picture = loadSheetPicture(GetParam());
    ASSERT_TRUE(picture);
    Palette palette = Palette::read(kSources / "sprites" / "palette.txt");
    std::set<Uint32> allowed;
    // Palette keys are single characters, so trying the 128 ASCII codes and skipping those not in
    // use collects the colours without a list of keys.
    for (int key = 0; key < 128; ++key) {
        if (!palette.has(char(key))) continue;
        Colour colour = palette.colour(char(key));
        // Packs the four channels into one number for the set: r 1, g 2, b 3, a 4 become
        // 0x01020304. Alpha is part of it, so a palette colour at another opacity is a different
        // colour, and transparent pixels need an entry too.
        allowed.insert(Uint32(colour.r) << 24 | colour.g << 16 | colour.b << 8 | colour.a);
    }
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w; ++x) {
            const Uint8* p = row + x * 4;
            // Must pack in the same order as the palette loop above, or no pixel would match.
            Uint32 colour = Uint32(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
            // Stops at the first stray pixel; an EXPECT could print a failure for every pixel of a
            // wrong sheet.
            ASSERT_TRUE(allowed.count(colour)) << "pixel " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySheet, SheetTest,
                         testing::ValuesIn(namesOf(kSources / "sprites", ".sprite")),
                         [](const auto& info) {
                             // Googletest accepts only letters, digits and underscores in a
                             // parameter's name, so "GUI/Star" becomes "GUI_Star". Two sheets must
                             // not differ in just that character, as test names have to be unique.
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

// Holds its own copy of the samples, so nothing of SDL's buffer has to be freed by the tests.
struct Wav {
    SDL_AudioSpec spec{};
    std::vector<int16_t> samples;
};

bool loadWav(const std::string& name, Wav& wav) {
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    std::string path = (kOutputs / "sounds" / (name + ".wav")).string();
    if (!SDL_LoadWAV(path.c_str(), &wav.spec, &buffer, &length)) return false;
    const auto* samples = reinterpret_cast<const int16_t*>(buffer);
    // length counts bytes and a sample takes two, so 44100 bytes give 22050 samples. The format is
    // not checked here but in expectPlayablePcm, which the effect and music tests call next.
    wav.samples.assign(samples, samples + length / 2);
    SDL_FreeWAV(buffer);
    return true;
}

void expectPlayablePcm(const Wav& wav) {
    EXPECT_EQ(wav.spec.format, AUDIO_S16LSB);
    EXPECT_EQ(wav.spec.channels, 1);
    EXPECT_TRUE(wav.spec.freq == 22050 || wav.spec.freq == 44100);
    // Samples reach 32768 at most, so the limit of 3000 is about 9 % of full scale. A file without
    // samples keeps the peak at 0 and fails as well.
    int peak = 0;
    for (int16_t sample : wav.samples) peak = std::max(peak, std::abs(int(sample)));
    EXPECT_GT(peak, 3000) << "too quiet to hear";
}

double secondsOf(const Wav& wav) {
    // Right for mono only, where one sample is one moment: 22050 samples at 22050 Hz are 1 s.
    // Stereo would come out twice as long.
    return double(wav.samples.size()) / wav.spec.freq;
}

class EffectTest : public testing::TestWithParam<std::string> {};

TEST_P(EffectTest, DecodesAsAShortMonoSound) {
    Wav wav;
    ASSERT_TRUE(loadWav(GetParam(), wav)) << SDL_GetError();
    expectPlayablePcm(wav);
    EXPECT_GT(secondsOf(wav), 0.01);
    EXPECT_LT(secondsOf(wav), 2.0);
}

// The names are used as they are, so an effect's file name may hold only letters, digits and
// underscores, and it cannot lie in a subfolder.
INSTANTIATE_TEST_SUITE_P(EveryEffect, EffectTest, testing::ValuesIn(effectNames()),
                         [](const auto& info) { return info.param; });

class MusicTest : public testing::TestWithParam<std::string> {};

// A track loops without a click: the step from its last sample back to its first is no bigger
// than the biggest step between neighbouring samples inside the track.
TEST_P(MusicTest, DecodesAndEndsWhereItBegins) {
    Wav wav;
    ASSERT_TRUE(loadWav(GetParam(), wav)) << SDL_GetError();
    expectPlayablePcm(wav);
    EXPECT_GT(secondsOf(wav), 4.0);
    int largestStep = 0;
    for (size_t i = 1; i < wav.samples.size(); ++i) {
        // The subtraction is done in int, so even the widest step, from -32768 to 32767, gives
        // 65535 without overflow.
        largestStep = std::max(largestStep, std::abs(wav.samples[i] - wav.samples[i - 1]));
    }
    // If the biggest step inside is 400, a track ending at 350 and starting at -100 jumps by 450
    // and fails.
    EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), largestStep);
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, MusicTest, testing::ValuesIn(musicNames()),
                         [](const auto& info) { return info.param; });

// A land's own music, and the last boss's arena music, plays for a minute before it comes round
// again.
TEST(LandMusic, PlaysAMinuteBeforeItLoops) {
    for (const char* track : {"music_canyon", "music_frost", "music_warden"}) {
        Wav wav;
        // The ASSERT ends the whole test, so the tracks after one that fails to load are not
        // measured in that run.
        ASSERT_TRUE(loadWav(track, wav)) << track << ": " << SDL_GetError();
        EXPECT_GE(secondsOf(wav), 60.0) << track;
    }
}

// The sheets, frames, animations and sounds that scenes and game code name.
struct Needed {
    std::string sheet;
    std::string what;  // "frame NAME" or "animation NAME"
};

TEST(BaseSet, HasEverySpriteTheFirstLevelsName) {
    const std::vector<Needed> needed = {
        {"hero_cat", "animation stand"},
        {"hero_cat", "animation run"},
        {"hero_cat", "animation jump"},
        {"hero_cat", "animation fall"},
        {"hero_cat", "animation death"},
        {"hero_dog", "animation stand"},
        {"hero_dog", "animation run"},
        {"hero_dog", "animation rise"},
        {"hero_dog", "animation fall"},
        {"hero_dog", "animation death"},
        {"tiles", "frame ground_top"},
        {"tiles", "frame ground_inner"},
        {"tiles", "frame wall_inner"},
        {"tiles", "frame platform_middle"},
        {"tiles", "animation water_top"},
        {"objects", "frame crate"},
        {"objects", "frame spikes"},
        {"objects", "frame lava_rock"},
        {"objects", "frame lever_off"},
        {"objects", "frame lever_on"},
        {"objects", "frame door_closed"},
        {"objects", "animation checkpoint_on"},
        {"pickups", "animation coin"},
        {"pickups", "animation big_coin"},
        {"hud", "frame key_slot_1_empty"},
        {"hud", "frame key_slot_3_full"},
        {"pickups", "frame key_purple"},
        {"pickups", "frame food"},
        {"hud", "frame heart_full"},
        {"hud", "frame heart_empty"},
        {"hud", "frame touch_pause"},
        {"hud", "frame level_button_locked"},
        {"GUI/Star", "frame star"},
        {"GUI/StarEmpty", "frame star"},
        {"effects", "animation explosion"},
        {"effects", "animation coin_sparkle"},
        {"enemy_beetle", "animation walk"},
        {"enemy_bee", "animation fly"},
        {"enemy_beetle", "animation idle"},
        {"enemy_bee", "animation dive"},
        {"enemy_hedgehog", "animation walk"},
        {"enemy_hedgehog", "animation idle"},
        {"enemy_fish", "animation leap"},
        {"boss_toad", "animation idle"},
        {"boss_toad", "animation glob"},
        {"boss_rock", "animation glow"},
        {"objects", "frame sign_boss"},
        {"objects", "frame help_board"},
        {"objects", "frame gate"},
        {"scenery", "animation lightning"},
        {"scenery", "animation waterfall"},
        {"scenery", "animation candle"},
        {"dragon", "animation doze"},
        {"dragon", "animation ride"},
        {"objects", "frame gate_closed"},
        {"objects", "frame gate_open"},
        {"objects", "frame gate_bridge"},
        {"objects", "animation grab"},
        {"pickups", "frame boss_key"},
        {"tiles", "frame platform_moving"},
        {"tiles", "frame platform_crumbling"},
        {"tiles_canyon", "frame thorns"},
        {"canyon_objects", "frame slab_moving"},
        {"canyon_objects", "frame slab_crumbling"},
        {"canyon_objects", "frame floating"},
        {"canyon_objects", "frame lift_post"},
        {"canyon_objects", "frame lightning_rod_glow"},
        {"tiles_frost", "frame shards"},
        {"frost_objects", "frame slab_moving"},
        {"frost_objects", "frame slab_crumbling"},
        {"frost_objects", "frame floating"},
        {"frost_objects", "frame icicles"},
        {"boss_golem", "animation idle"},
        {"boss_golem", "animation boulder"},
        {"boss_warden", "animation calm"},
        {"boss_warden", "animation angry"},
        {"boss_warden", "animation fury"},
        {"boss_warden", "animation shard"},
        {"boss_warden", "animation icicle"},
        {"boss_warden", "animation snowball"},
    };
    for (const Needed& need : needed) {
        SCOPED_TRACE(need.sheet + " " + need.what);
        // Read anew for each entry, which keeps the entries independent. A sheet that does not
        // exist makes the parse throw and ends the test at that entry.
        nlohmann::json sheet = loadSheetData(need.sheet);
        std::string kind = need.what.substr(0, need.what.find(' '));
        // Skips the kind and the one space after it: in "frame key_purple" the kind has 5 letters,
        // so the name starts at position 6.
        std::string name = need.what.substr(kind.size() + 1);
        if (kind == "animation") {
            EXPECT_TRUE(sheet["animations"].contains(name));
        } else {
            // Animations are an object keyed by name, but frames are an array whose entries carry
            // their name, so they have to be searched. Any kind other than "animation" is taken
            // for a frame.
            bool found = std::any_of(sheet["frames"].begin(), sheet["frames"].end(),
                                     [&](const auto& frame) { return frame["name"] == name; });
            EXPECT_TRUE(found);
        }
    }
}

TEST(BaseSet, HasEverySoundCue) {
    // These names come from the source folder, so this test shows that a cue has a source; whether
    // its built file decodes is left to the effect and music tests.
    std::vector<std::string> names = effectNames();
    for (const auto& name : musicNames()) names.push_back(name);
    for (const char* cue :
         {"jump",        "coin",        "powerup",      "powerup2",      "hurt",
          "explosion",   "splash",      "crate",        "key",           "enemy_hit",
          "enemy_death", "boss_spit",   "lever",        "boss_laugh",    "click",
          "checkpoint",  "music_menu",  "music_level",  "music_boss",    "music_map",
          "music_story", "star",        "unlock",       "music_canyon",  "golem_roar",
          "golem_hurl",  "warden_roar", "warden_shard", "warden_icicle", "warden_snowball",
          "music_warden"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), cue), names.end()) << cue;
    }
}

}  // namespace
