// pawtrials-art: turns the game's picture and sound sources into the files it loads.
//
//   pawtrials-art sprite PALETTE SOURCE OUTPUT_BASE   writes OUTPUT_BASE.png and .json
//   pawtrials-art sound SOURCE OUTPUT.wav              a sound effect
//   pawtrials-art music SOURCE OUTPUT.wav              a looping music track
//   pawtrials-art contact FONT OUTPUT.png SPRITES_DIR NAME...
//                                                      the review sheet of the named sheets
//
// A malformed source stops the tool with "file:line: what is wrong" and exit status 1.

#include <SDL.h>
#include <SDL_image.h>

#include <iostream>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "SheetWriter.h"
#include "SongSource.h"
#include "SoundEffectSource.h"
#include "SourceError.h"
#include "SpriteSheetSource.h"
#include "WavFile.h"

namespace {

int usage() {
    std::cerr << "usage: pawtrials-art sprite PALETTE SOURCE OUTPUT_BASE\n"
                 "       pawtrials-art sound SOURCE OUTPUT.wav\n"
                 "       pawtrials-art music SOURCE OUTPUT.wav\n"
                 "       pawtrials-art contact FONT OUTPUT.png SPRITES_DIR NAME...\n";
    return 2;
}

void compileSprite(const std::vector<std::string>& args) {
    Palette palette = Palette::read(args[0]);
    SourceFile source = SourceFile::read(args[1]);
    SpriteSheet sheet = SpriteSheetSource(source, palette).compile();
    SheetWriter(sheet, palette).write(args[2]);
}

void writeContactSheet(const std::vector<std::string>& args) {
    ContactSheet contact(args[0]);
    for (size_t i = 3; i < args.size(); ++i) {
        contact.add(args[i], std::filesystem::path(args[2]) / args[i]);
    }
    contact.write(args[1]);
}

int run(const std::string& command, const std::vector<std::string>& args) {
    if (command == "sprite" && args.size() == 3) {
        compileSprite(args);
    } else if (command == "sound" && args.size() == 2) {
        SourceFile source = SourceFile::read(args[0]);
        WavFile::write(args[1], SoundEffectSource(source).render());
    } else if (command == "music" && args.size() == 2) {
        SourceFile source = SourceFile::read(args[0]);
        WavFile::write(args[1], SongSource(source).render());
    } else if (command == "contact" && args.size() >= 4) {
        writeContactSheet(args);
    } else {
        return usage();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::vector<std::string> args(argv + 2, argv + argc);
    try {
        return run(argv[1], args);
    } catch (const SourceError& error) {
        std::cerr << error.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "pawtrials-art: " << error.what() << '\n';
    }
    return 1;
}
