#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {

// A tileset cuts its sheet as a grid: the art tool packs 16-pixel frames 15 to a row, one clear
// pixel apart, so tile N is frame N only while the set says exactly that.
TEST(ShippedTilesets, CutTheirSheetFrameForFrame) {
    const std::filesystem::path folder = PAWTRIALS_SOURCE_DIR "/assets/maps/tilesets";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto set = nlohmann::json::parse(std::ifstream(entry.path()));
        const std::string image = set["image"];
        const std::string sheet =
            image.substr(image.rfind('/') + 1, image.size() - image.rfind('/') - 5);
        const auto frames = nlohmann::json::parse(
            std::ifstream(PAWTRIALS_BINARY_DIR "/assets/sprites/" + sheet + ".json"))["frames"];
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(set["tilecount"], frames.size());
        EXPECT_EQ(set["columns"], 15);
        EXPECT_EQ(set["spacing"], 1);
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i]["w"], 16);
            EXPECT_EQ(frames[i]["x"], static_cast<int>(i % 15) * 17) << frames[i]["name"];
            EXPECT_EQ(frames[i]["y"], static_cast<int>(i / 15) * 17) << frames[i]["name"];
        }
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

}  // namespace
