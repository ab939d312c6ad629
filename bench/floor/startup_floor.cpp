// The floor of the startup benchmark: the least a program does to start a level of this game. It
// loads the libraries a level cannot start without (SDL2 and SDL2_image for the pictures and
// sounds, Box2D for the physics of every level) and the asset files named on its command line
// (pictures decoded, sounds read, data files read whole), and exits. Nothing of the engine is
// linked in.
#include <SDL.h>
#include <SDL_image.h>
#include <box2d/b2_common.h>

#include <cstdio>
#include <string_view>
#include <vector>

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
    return read;
}

}  // namespace

int main(int argc, char** argv) {
    // The linker leaves out a library that nothing refers to; the game's start loads Box2D.
    if (b2_version.major < 2) return 1;
    for (int i = 1; i < argc; ++i)
        if (!load(argv[i])) {
            std::fprintf(stderr, "startup_floor: cannot load '%s': %s\n", argv[i], SDL_GetError());
            return 1;
        }
    return 0;
}
