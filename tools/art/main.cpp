// pawtrials-art: turns the game's picture and sound sources into the files it loads.
//
//   pawtrials-art sprite PALETTE SOURCE OUTPUT_BASE [DEPFILE]
//                                                      writes OUTPUT_BASE.png and .json, and
//                                                      the files it imported to DEPFILE
//   pawtrials-art sound SOURCE OUTPUT.wav              a sound effect
//   pawtrials-art music SOURCE OUTPUT.wav              a looping music track
//   pawtrials-art contact FONT OUTPUT.png SPRITES_DIR NAME...
//                                                      the review sheet of the named sheets
//   pawtrials-art icon PALETTE SOURCE FRAME SIZE OUTPUT.png
//                                                      one frame as a SIZE × SIZE icon
//
// A malformed source stops the tool with "file:line: what is wrong" and exit status 1.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "IconWriter.h"
#include "SheetWriter.h"
#include "SongSource.h"
#include "SoundEffectSource.h"
#include "SourceError.h"
#include "SpriteSheetSource.h"
#include "WavFile.h"

namespace {

int usage() {
    std::cerr << "usage: pawtrials-art sprite PALETTE SOURCE OUTPUT_BASE [DEPFILE]\n"
                 "       pawtrials-art sound SOURCE OUTPUT.wav\n"
                 "       pawtrials-art music SOURCE OUTPUT.wav\n"
                 "       pawtrials-art contact FONT OUTPUT.png SPRITES_DIR NAME...\n"
                 "       pawtrials-art icon PALETTE SOURCE FRAME SIZE OUTPUT.png\n";
    return 2;
}

// A make-style dependency list of the source and the files it imports, so the build redraws a
// sheet when one of them changes. (The source is listed too: Ninja takes an empty list for a
// missing one and would redraw the sheet on every build.)
void writeDepfile(const std::string& path, const std::string& target, const std::string& source,
                  const std::vector<std::string>& imports) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path);
    out << target << ": " << std::filesystem::absolute(source).string();
    for (const std::string& file : imports) out << " " << std::filesystem::absolute(file).string();
    out << "\n";
    if (!out) throw std::runtime_error("cannot write " + path);
}

void compileSprite(const std::vector<std::string>& args) {
    Palette palette = Palette::read(args[0]);
    SourceFile source = SourceFile::read(args[1]);
    SpriteSheetSource compiler(source, palette);
    SpriteSheet sheet = compiler.compile();
    SheetWriter(sheet, palette).write(args[2]);
    if (args.size() == 4) writeDepfile(args[3], args[2] + ".png", args[1], compiler.imports());
}

void writeIcon(const std::vector<std::string>& args) {
    Palette palette = Palette::read(args[0]);
    SourceFile source = SourceFile::read(args[1]);
    SpriteSheet sheet = SpriteSheetSource(source, palette).compile();
    const auto frame = std::find_if(sheet.frames.begin(), sheet.frames.end(),
                                    [&](const SpriteSheet::Frame& f) { return f.name == args[2]; });
    if (frame == sheet.frames.end())
        throw std::runtime_error(args[1] + " has no frame '" + args[2] + "'");
    const int size = std::atoi(args[3].c_str());
    IconWriter(frame->pixels, palette).write(size, args[4]);
}

void writeContactSheet(const std::vector<std::string>& args) {
    ContactSheet contact(args[0]);
    for (size_t i = 3; i < args.size(); ++i) {
        contact.add(args[i], std::filesystem::path(args[2]) / args[i]);
    }
    contact.write(args[1]);
}

int run(const std::string& command, const std::vector<std::string>& args) {
    if (command == "sprite" && (args.size() == 3 || args.size() == 4)) {
        compileSprite(args);
    } else if (command == "sound" && args.size() == 2) {
        SourceFile source = SourceFile::read(args[0]);
        WavFile::write(args[1], SoundEffectSource(source).render());
    } else if (command == "music" && args.size() == 2) {
        SourceFile source = SourceFile::read(args[0]);
        WavFile::write(args[1], SongSource(source).render());
    } else if (command == "icon" && args.size() == 5) {
        writeIcon(args);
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
