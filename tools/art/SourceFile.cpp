/*
 * Reads the text whole, splits it into lines and words, and keeps the lines that have words left.
 * Files and in-memory text share parse(), so both follow the same rules.
 */
#include "SourceFile.h"

#include <fstream>
#include <sstream>

#include "SourceError.h"

namespace {

bool startsComment(const std::string& word) {
    return word == "#";
}

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    // Extraction splits on any white space, including the carriage return of a Windows line
    // ending.
    for (std::string word; stream >> word;) {
        if (startsComment(word)) break;
        words.push_back(word);
    }
    return words;
}

}  // namespace

SourceFile SourceFile::read(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw SourceError(path.string(), 0, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(path.string(), text.str());
}

SourceFile SourceFile::parse(const std::string& name, const std::string& text) {
    SourceFile file;
    file.name_ = name;
    std::istringstream stream(text);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Counts dropped lines too, so error messages give the line's place in the real file.
        ++number;
        std::vector<std::string> words = splitWords(line);
        // Guarantees at least one word in each line, so word(0) cannot fail on them.
        if (!words.empty()) file.lines_.emplace_back(name, number, std::move(words));
    }
    return file;
}
