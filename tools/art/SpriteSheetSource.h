#pragma once

#include <map>
#include <string>

#include "Palette.h"
#include "SourceFile.h"
#include "SpriteSheet.h"

// Compiles a sprite source (the text format described in assets/sprites/README.md) into a sheet:
// frames drawn as key grids and drawing commands, parts stamped into them, animations. Every
// fault throws a SourceError naming the file and line.
class SpriteSheetSource {
  public:
    SpriteSheetSource(const SourceFile& file, const Palette& palette);

    SpriteSheet compile();
    // The files the source imported, directly or through other imports, as read; known after
    // compile(), for the build to rebuild the sheet when one of them changes.
    const std::vector<std::string>& imports() const { return imports_; }

  private:
    // A part or frame under construction: its header line and the lines of its body.
    struct Block {
        const SourceLine* header = nullptr;
        std::vector<const SourceLine*> body;
    };

    static constexpr int kMaxImportDepth = 8;

    const SourceFile& file_;
    const Palette& palette_;
    int depth_ = 0;
    std::vector<std::string> imports_;
    SpriteSheet sheet_;
    std::map<std::string, PixelGrid> drawings_;  // parts and frames by name, before outlining
    std::vector<std::string> parts_;             // the names of the parts, which imports share
    char outline_ = 0;
    std::array<double, 2> pivot_{0.5, 0.5};
    std::array<int, 2> frameSize_{0, 0};  // of parts and frames drawn without a size or grid

    void read();
    void import(const SourceLine& line);
    size_t readBlock(size_t at, Block& block) const;
    void compileSetting(const SourceLine& line);
    void compilePart(const Block& block);
    void compileFrame(const Block& block);
    void compileAnimation(const SourceLine& line);
    PixelGrid canvasFor(const Block& block, size_t sizeAt, bool wraps) const;
    void draw(PixelGrid& grid, const Block& block, SpriteSheet::Frame* frame);
    void drawRow(PixelGrid& grid, const SourceLine& line, int row) const;
    void drawCommand(PixelGrid& grid, const SourceLine& line, SpriteSheet::Frame* frame);
    void applyFrameSetting(const SourceLine& line, SpriteSheet::Frame& frame) const;
    void transform(PixelGrid& grid, const SourceLine& line) const;
    void drawShape(PixelGrid& grid, const SourceLine& line) const;
    void claimName(const SourceLine& line, const std::string& name) const;
};
