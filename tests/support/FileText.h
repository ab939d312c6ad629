#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

/// A file's bytes as text; empty when it cannot be read.
inline std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A file's lines (a log), without their line ends.
inline std::vector<std::string> fileLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// A fact of a kept run's first line (`score`, `map`, ...): the word after " NAME=".
inline std::string keptRunFact(const std::string& kept, const std::string& name) {
    const size_t from = kept.find(" " + name + "=") + name.size() + 2;
    return kept.substr(from, kept.find_first_of(" \n", from) - from);
}
