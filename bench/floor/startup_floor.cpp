// The floor of the startup benchmarks: the least a program does to start a scene of this game.
// It loads the libraries a level cannot start without (SDL2 and SDL2_image for the pictures and
// sounds, Box2D for the physics of every level) and the asset files named on its command line:
// pictures decoded, sounds read, and JSON documents (scenes, maps, tilesets, templates,
// settings) parsed whole with the parser the game uses, and exits. Nothing of the engine is
// linked in.
#include <SDL.h>
#include <SDL_image.h>
#include <box2d/b2_common.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool load(const char* file) {
    if (endsWith(file, ".png")) {
        SDL_Surface* picture = IMG_Load(file);
        SDL_FreeSurface(picture);
        return picture != nullptr;
    }
    if (endsWith(file, ".wav")) {
        SDL_AudioSpec spec;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(file, &spec, &samples, &length)) return false;
        SDL_FreeWAV(samples);
        return true;
    }
    SDL_RWops* in = SDL_RWFromFile(file, "rb");
    if (!in) return false;
    std::vector<char> bytes(static_cast<size_t>(SDL_RWsize(in)));
    const bool read = SDL_RWread(in, bytes.data(), 1, bytes.size()) == bytes.size();
    SDL_RWclose(in);
    if (!read || !(endsWith(file, ".json") || endsWith(file, ".tmj") || endsWith(file, ".tsj")))
        return read;
    return !nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false).is_discarded();
}

}  // namespace

/// With --loads-only first, callgrind's counting (started off) is switched on for the loads
/// alone: the floor of loading a level in a game that is running already.
int main(int argc, char** argv) {
    // The linker leaves out a library that nothing refers to; the game's start loads Box2D.
    if (b2_version.major < 2) return 1;
    const bool loadsOnly = argc > 1 && std::string_view(argv[1]) == "--loads-only";
    if (loadsOnly) CALLGRIND_TOGGLE_COLLECT;
    for (int i = loadsOnly ? 2 : 1; i < argc; ++i)
        if (!load(argv[i])) {
            std::fprintf(stderr, "startup_floor: cannot load '%s': %s\n", argv[i], SDL_GetError());
            return 1;
        }
    if (loadsOnly) CALLGRIND_TOGGLE_COLLECT;
    return 0;
}
