/*
 * Turns the lines of a sprite source into frames and animations in one pass from top to bottom, so
 * a name must be defined above the line that uses it and a setting affects only what follows.
 * Parts and frames are cut out as blocks, given a canvas, then drawn line by line. Each finished
 * drawing is kept by name for later stamps, and frames also go to the sheet. An import runs a
 * nested compiler over another file and takes over just its parts. The source file and palette are
 * held by reference and must outlive the compiler.
 */
#include "SpriteSheetSource.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "Painter.h"
#include "SourceError.h"

namespace {

// These sets also decide what counts as a grid row, so a new command must be listed in one of them
// before it can run. A row spelled like a listed word is taken as the command, not as pixels.
const std::set<std::string> kShapes = {"rect", "disc",  "oval", "ring",
                                       "line", "pixel", "wave", "gradient"};
const std::set<std::string> kTransforms = {"stamp",    "mirror", "squash",
                                           "recolour", "shift",  "outline"};
const std::set<std::string> kFrameSettings = {"pivot", "border"};

bool isCommand(const std::string& word) {
    return kShapes.count(word) || kTransforms.count(word) || kFrameSettings.count(word);
}

// A row is told from a command by shape alone. "mirror" on its own is a command, while a mistyped
// "miror" is taken as a row five pixels wide.
bool isGridRow(const SourceLine& line) {
    return line.size() == 1 && !isCommand(line.word(0));
}

// Looks at the first character only, to tell a size from a flag in a block header; converting the
// word is left to SourceLine.
bool isNumber(const std::string& word) {
    return !word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) != 0);
}

// The empty test is needed because all_of is true for an empty range. The cast keeps isalnum
// defined for bytes above 127, which may be negative as char.
bool isName(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    });
}

double unitInterval(const SourceLine& line, size_t index) {
    double value = line.number(index);
    if (value < 0 || value > 1) line.fail("'" + line.word(index) + "' is not between 0 and 1");
    return value;
}

}  // namespace

SpriteSheetSource::SpriteSheetSource(const SourceFile& file, const Palette& palette)
    : file_(file), palette_(palette) {}

// Call this once: the names stay claimed, so a second run would find them defined twice. The test
// for frames sits here and not in read(), because an imported file may hold parts alone.
SpriteSheet SpriteSheetSource::compile() {
    read();
    if (sheet_.frames.empty()) throw SourceError(file_.name(), 0, "the sheet has no frames");
    return sheet_;
}

void SpriteSheetSource::read() {
    const auto& lines = file_.lines();
    for (size_t at = 0; at < lines.size();) {
        const SourceLine& line = lines[at];
        const std::string& keyword = line.word(0);
        if (keyword == "part" || keyword == "frame") {
            Block block;
            // readBlock returns the index after the block's "end", so this branch skips the ++at
            // below, which serves the one-line statements.
            at = readBlock(at, block);
            keyword == "part" ? compilePart(block) : compileFrame(block);
            continue;
        }
        if (keyword == "animation") {
            compileAnimation(line);
        } else if (keyword == "import") {
            import(line);
        } else {
            compileSetting(line);
        }
        ++at;
    }
}

void SpriteSheetSource::import(const SourceLine& line) {
    line.expectWords(2, 2);
    // The top file has depth 0, so a chain of eight imports passes and a ninth fails. Without the
    // limit, two files importing each other would recurse until the stack ran out.
    if (depth_ == kMaxImportDepth)
        line.fail("imports nest too deep (do two files import each other?)");
    auto path = std::filesystem::path(file_.name()).parent_path() / line.word(1);
    SourceFile file = [&] {
        try {
            return SourceFile::read(path);
        } catch (const SourceError&) {
            line.fail("cannot read '" + path.string() + "'");
        }
    }();
    // The nested compiler starts from default settings, and neither its settings nor its frames
    // and animations come back. Its part list includes parts it imported itself, so they pass up
    // through a chain of imports.
    SpriteSheetSource imported(file, palette_);
    imported.depth_ = depth_ + 1;
    imported.read();
    imports_.push_back(path.string());
    imports_.insert(imports_.end(), imported.imports_.begin(), imported.imports_.end());
    for (const std::string& name : imported.parts_) {
        // Imported parts share one set of names with local drawings. The same part arriving twice,
        // say through two imports of one file, fails here.
        claimName(line, name);
        drawings_[name] = imported.drawings_.at(name);
        parts_.push_back(name);
    }
}

size_t SpriteSheetSource::readBlock(size_t at, Block& block) const {
    const auto& lines = file_.lines();
    block.header = &lines[at];
    for (++at; at < lines.size(); ++at) {
        if (lines[at].words() == std::vector<std::string>{"end"}) return at + 1;
        const std::string& first = lines[at].word(0);
        // A keyword that opens something new means the "end" is missing. Stopping here reports
        // that at the block's own header instead of swallowing the next block.
        if (first == "part" || first == "frame" || first == "animation") break;
        block.body.push_back(&lines[at]);
    }
    block.header->fail("'" + block.header->word(1) + "' has no 'end'");
}

void SpriteSheetSource::compileSetting(const SourceLine& line) {
    if (line.word(0) == "outline") {
        line.expectWords(2, 2);
        outline_ = palette_.resolve(line, line.word(1));
    } else if (line.word(0) == "size") {
        line.expectWords(3, 3);
        frameSize_ = {line.integer(1), line.integer(2)};
        if (frameSize_[0] <= 0 || frameSize_[1] <= 0) line.fail("a picture needs a size above 0");
    } else if (line.word(0) == "pivot") {
        line.expectWords(3, 3);
        pivot_ = {unitInterval(line, 1), unitInterval(line, 2)};
    } else {
        line.fail("unknown word '" + line.word(0) + "'");
    }
}

// Parts and frames are both looked up in drawings_, so a part and a frame cannot share a name
// either.
void SpriteSheetSource::claimName(const SourceLine& line, const std::string& name) const {
    if (!isName(name)) line.fail("'" + name + "' is not a name (letters, digits and _)");
    if (drawings_.count(name)) line.fail("'" + name + "' is defined twice");
}

void SpriteSheetSource::compilePart(const Block& block) {
    const SourceLine& header = *block.header;
    header.expectWords(2, 4);
    claimName(header, header.word(1));
    PixelGrid grid = canvasFor(block, 2, false);
    // The null frame makes drawCommand refuse pivot and border lines, which have nowhere to go in
    // a part.
    draw(grid, block, nullptr);
    drawings_[header.word(1)] = grid;
    parts_.push_back(header.word(1));
}

void SpriteSheetSource::compileFrame(const Block& block) {
    const SourceLine& header = *block.header;
    claimName(header, header.word(1));
    // In "frame walk 16 24 wrap" the size fills words 2 and 3 and flags start at 4; in "frame walk
    // wrap" they start at 2.
    size_t flagsAt = header.size() > 2 && isNumber(header.word(2)) ? 4 : 2;
    bool wraps = false, plain = false;
    for (size_t i = flagsAt; i < header.size(); ++i) {
        if (header.word(i) == "wrap") {
            wraps = true;
        } else if (header.word(i) == "plain") {
            plain = true;
        } else {
            header.fail("unknown frame flag '" + header.word(i) + "' (wrap, plain)");
        }
    }
    // The sheet's current pivot is filled in first, so a pivot line in the body can override it
    // for this frame alone.
    SpriteSheet::Frame frame{header.word(1), canvasFor(block, 2, wraps), pivot_, std::nullopt};
    draw(frame.pixels, block, &frame);
    // Stored before the sheet's outline is added, so stamping this frame does not carry that
    // outline into another picture. Storing it only after draw also means a frame cannot stamp
    // itself.
    drawings_[frame.name] = frame.pixels;
    if (outline_ && !plain) frame.pixels.addOutline(outline_);
    sheet_.frames.push_back(std::move(frame));
}

// Names are checked against the sheet's frames, not drawings_, so a part cannot be played. A frame
// may be listed more than once.
void SpriteSheetSource::compileAnimation(const SourceLine& line) {
    if (line.size() < 5) line.fail("an animation reads 'animation NAME FPS loop|once FRAME...'");
    SpriteSheet::Animation animation{line.word(1), {}, line.number(2), line.word(3) == "loop"};
    if (!isName(animation.name)) line.fail("'" + animation.name + "' is not a name");
    if (animation.fps <= 0) line.fail("the frame rate must be above 0");
    // The loop flag above is merely a comparison with "loop", so without this check a misspelt
    // mode would quietly play once.
    if (line.word(3) != "loop" && line.word(3) != "once") {
        line.fail("expected 'loop' or 'once', found '" + line.word(3) + "'");
    }
    for (const auto& existing : sheet_.animations) {
        if (existing.name == animation.name) line.fail("'" + animation.name + "' is defined twice");
    }
    for (size_t i = 4; i < line.size(); ++i) {
        bool known = std::any_of(sheet_.frames.begin(), sheet_.frames.end(),
                                 [&](const auto& frame) { return frame.name == line.word(i); });
        if (!known) line.fail("no frame named '" + line.word(i) + "' above this line");
        animation.frames.push_back(line.word(i));
    }
    sheet_.animations.push_back(std::move(animation));
}

// The size comes from the first of three sources that applies: numbers in the header, the grid
// rows, then the size setting. Three rows of 8 keys give 8x3 even when the setting says 16 16.
PixelGrid SpriteSheetSource::canvasFor(const Block& block, size_t sizeAt, bool wraps) const {
    const SourceLine& header = *block.header;
    if (header.size() > sizeAt && isNumber(header.word(sizeAt))) {
        int width = header.integer(sizeAt), height = header.integer(sizeAt + 1);
        if (width <= 0 || height <= 0) header.fail("a picture needs a size above 0");
        return PixelGrid(width, height, wraps);
    }
    int width = 0, height = 0;
    for (const SourceLine* line : block.body) {
        if (!isGridRow(*line)) continue;
        int rowWidth = static_cast<int>(line->word(0).size());
        // The first row sets the width, and the height test keeps it from being compared with the
        // initial 0.
        if (height > 0 && rowWidth != width) {
            line->fail("row is " + std::to_string(rowWidth) + " pixels wide, the rows above are " +
                       std::to_string(width));
        }
        width = rowWidth;
        ++height;
    }
    if (height == 0 && frameSize_[0] > 0) return PixelGrid(frameSize_[0], frameSize_[1], wraps);
    if (height == 0) header.fail("'" + header.word(1) + "' needs a size or a grid of rows");
    return PixelGrid(width, height, wraps);
}

void SpriteSheetSource::draw(PixelGrid& grid, const Block& block, SpriteSheet::Frame* frame) {
    // Rows are counted apart from commands, so a command between two rows leaves no gap. Order
    // still matters: a mirror acts on what is drawn so far, not on rows below it.
    int row = 0;
    for (const SourceLine* line : block.body) {
        if (isGridRow(*line)) {
            drawRow(grid, *line, row++);
        } else {
            drawCommand(grid, *line, frame);
        }
    }
}

void SpriteSheetSource::drawRow(PixelGrid& grid, const SourceLine& line, int row) const {
    const std::string& keys = line.word(0);
    // A row may be narrower or the rows fewer than the canvas when the header gives a size; the
    // remainder keeps what it held.
    if (row >= grid.height() || static_cast<int>(keys.size()) > grid.width()) {
        line.fail("row does not fit the " + std::to_string(grid.width()) + "x" +
                  std::to_string(grid.height()) + " picture");
    }
    for (size_t x = 0; x < keys.size(); ++x) {
        if (!palette_.has(keys[x])) {
            line.fail(std::string("'") + keys[x] + "' at column " + std::to_string(x + 1) +
                      " is not a palette key");
        }
        // Clear keys are skipped, not written, so a row lets earlier drawing show through.
        if (keys[x] != Palette::kClear) grid.set(static_cast<int>(x), row, keys[x]);
    }
}

void SpriteSheetSource::drawCommand(PixelGrid& grid, const SourceLine& line,
                                    SpriteSheet::Frame* frame) {
    const std::string& command = line.word(0);
    // Lines of several words that start with no known command end up here, such as a grid row
    // split by a space.
    if (!isCommand(command)) line.fail("unknown command '" + command + "'");
    if (kFrameSettings.count(command)) {
        if (!frame) line.fail("'" + command + "' belongs to a frame, not a part");
        applyFrameSetting(line, *frame);
    } else if (kShapes.count(command)) {
        drawShape(grid, line);
    } else {
        transform(grid, line);
    }
}

void SpriteSheetSource::applyFrameSetting(const SourceLine& line, SpriteSheet::Frame& frame) const {
    if (line.word(0) == "pivot") {
        line.expectWords(3, 3);
        frame.pivot = {unitInterval(line, 1), unitInterval(line, 2)};
    } else {
        line.expectWords(5, 5);
        frame.border = {line.integer(1), line.integer(2), line.integer(3), line.integer(4)};
    }
}

// The last branch stands for "outline", so a word added to kTransforms without its own branch
// would be run as an outline. Unlike the sheet's outline setting, this one becomes part of the
// stored drawing and is stamped with it.
void SpriteSheetSource::transform(PixelGrid& grid, const SourceLine& line) const {
    const std::string& command = line.word(0);
    if (command == "stamp") {
        line.expectWords(4, 5);
        auto found = drawings_.find(line.word(1));
        if (found == drawings_.end()) line.fail("no part or frame named '" + line.word(1) + "'");
        if (line.size() == 5 && line.word(4) != "mirror") line.fail("expected 'mirror'");
        grid.stamp(found->second, line.integer(2), line.integer(3), line.size() == 5);
    } else if (command == "mirror") {
        line.expectWords(1, 2);
        if (line.size() == 2 && line.word(1) != "vertical") line.fail("expected 'vertical'");
        line.size() == 2 ? grid.mirrorY() : grid.mirrorX();
    } else if (command == "squash") {
        line.expectWords(2, 2);
        int percent = line.integer(1);
        if (percent < 1 || percent > 100) line.fail("squash takes 1 to 100 percent");
        grid.squashX(percent);
    } else if (command == "recolour") {
        line.expectWords(3, 3);
        grid.recolour(palette_.resolve(line, line.word(1)), palette_.resolve(line, line.word(2)));
    } else if (command == "shift") {
        line.expectWords(3, 3);
        grid.shift(line.integer(1), line.integer(2));
    } else {
        line.expectWords(2, 2);
        grid.addOutline(palette_.resolve(line, line.word(1)));
    }
}

// As in transform, the last branch takes whatever is left of kShapes, here "gradient".
void SpriteSheetSource::drawShape(PixelGrid& grid, const SourceLine& line) const {
    const std::string& command = line.word(0);
    Painter painter(grid);
    auto key = [&](size_t index) { return palette_.resolve(line, line.word(index)); };
    if (command == "rect") {
        line.expectWords(6, 6);
        painter.rect(line.integer(1), line.integer(2), line.integer(3), line.integer(4), key(5));
    } else if (command == "disc") {
        line.expectWords(5, 5);
        // A disc is an oval with the same radius both ways, hence word 3 twice.
        painter.oval(line.number(1), line.number(2), line.number(3), line.number(3), key(4));
    } else if (command == "oval") {
        line.expectWords(6, 6);
        painter.oval(line.number(1), line.number(2), line.number(3), line.number(4), key(5));
    } else if (command == "ring") {
        line.expectWords(5, 5);
        painter.ring(line.number(1), line.number(2), line.number(3), key(4));
    } else if (command == "line") {
        line.expectWords(6, 6);
        painter.line(line.integer(1), line.integer(2), line.integer(3), line.integer(4), key(5));
    } else if (command == "pixel") {
        line.expectWords(4, 4);
        grid.set(line.integer(1), line.integer(2), key(3));
    } else if (command == "wave") {
        line.expectWords(6, 6);
        double period = line.number(3);
        if (period <= 0) line.fail("a wave period must be above 0");
        // A wrapping picture needs a whole number of waves to meet itself at the edge. Width 32
        // with period 16 gives 2 turns and passes; period 12 gives about 2.67 and fails. The
        // tolerance absorbs rounding in the division.
        double turns = grid.width() / period;
        if (grid.wrapsX() && std::abs(turns - std::round(turns)) > 1e-9) {
            line.fail("period " + line.word(3) + " does not divide the width " +
                      std::to_string(grid.width()) + ", so the picture would not tile");
        }
        painter.wave(line.number(1), line.number(2), period, line.number(4), key(5));
    } else {
        line.expectWords(5, 5);
        painter.gradient(line.integer(1), line.integer(2), key(3), key(4));
    }
}
