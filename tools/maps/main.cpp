// pawtrials-maps: the level designer's tool.
//   pawtrials-maps project DIR     writes the Tiled project, object types and objects tileset
//                                  into DIR
//   pawtrials-maps art DIR         draws the editor's pictures into DIR/art
//   pawtrials-maps convert FILE... brings maps and tilesets (files) up to today's layout
//   pawtrials-maps check MAP...    loads each map (an asset path, "maps/1.tmj") as the game does
//                                  and runs the level check on it (LevelCheck.h)
// Exit codes: 0 fine, 1 a map is refused or has findings, 2 bad usage.
#include <cstdio>
#include <string>
#include <vector>

#include "EditorArt.h"
#include "LevelCheck.h"
#include "MapConverter.h"
#include "TiledProjectWriter.h"
#include "app/GameClasses.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/ScratchFolder.h"
#include "platform/input/Input.h"
#include "platform/maps/TiledMapReader.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Presentation.h"

namespace {

int usage() {
    std::fputs("usage: pawtrials-maps project DIR | art DIR | convert FILE... | check MAP...\n",
               stderr);
    return 2;
}

int check(const std::vector<std::string>& maps) {
    // A folder of its own: the player's stored checkpoint would start every map's hero there.
    const engine::ScratchFolder scratch;
    engine::EngineConfig config;
    config.registry = &gameClassRegistry();
    config.dataDir = scratch.path().string();
    engine::Engine engine(std::move(config));
    engine.log().silence();
    engine.loadProjectSettings();
    engine::installPresentation(engine, engine::PresentationMode::Headless);
    engine::installPhysics(engine);
    engine::installInput(engine);
    int status = 0;
    for (const std::string& map : maps) {
        try {
            const nlohmann::json scene = engine::TiledMapReader(engine).read(map);
            engine.loadSceneData(scene, map);
            const auto findings =
                LevelCheck(engine, map, engine.assets().readJson(map), scene).findings();
            for (const std::string& finding : findings)
                std::fprintf(stderr, "%s\n", finding.c_str());
            if (!findings.empty()) status = 1;
            std::printf(
                "%s: loads (%zu objects), %zu finding(s)%s\n", map.c_str(),
                engine.activeScene().objects().size(), findings.size(),
                LevelCheck::isLevel(map) ? "" : " (not a level: its machinery is not checked)");
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            status = 1;
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string command = args.empty() ? "" : args[0];
    try {
        if (args.size() == 2 && (command == "project" || command == "art")) {
            const EditorArt art(PAWTRIALS_SOURCE_DIR "/assets/sprites");
            const TiledProjectWriter writer(gameClassRegistry(),
                                            PAWTRIALS_SOURCE_DIR "/assets/templates", art);
            command == "project" ? writer.write(args[1]) : writer.drawArt(args[1]);
            return 0;
        }
        if (args.size() >= 2 && command == "convert") {
            MapConverter converter(gameClassRegistry(), PAWTRIALS_SOURCE_DIR "/assets/templates");
            for (size_t i = 1; i < args.size(); ++i) converter.convertFile(args[i]);
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pawtrials-maps %s: %s\n", command.c_str(), e.what());
        return 1;
    }
    if (args.size() >= 2 && args[0] == "check") return check({args.begin() + 1, args.end()});
    return usage();
}
