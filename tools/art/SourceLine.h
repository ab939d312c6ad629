#pragma once

#include <map>
#include <string>
#include <vector>

// One meaningful line of a source file: its words (split on white space, comments removed) and
// where it came from. Every accessor that cannot give what is asked throws a SourceError that
// names the file and the line.
class SourceLine {
  public:
    SourceLine(std::string file, int number, std::vector<std::string> words);

    const std::vector<std::string>& words() const { return words_; }
    size_t size() const { return words_.size(); }

    // The word at index; fails when the line is shorter.
    const std::string& word(size_t index) const;
    double number(size_t index) const;
    int integer(size_t index) const;
    // Fails unless the line has between least and most words.
    void expectWords(size_t least, size_t most) const;
    // Reads the words from index on as key=value pairs; fails on a word without '=' or a repeat.
    std::map<std::string, std::string> keyValues(size_t index) const;

    [[noreturn]] void fail(const std::string& message) const;

  private:
    std::string file_;
    int number_;
    std::vector<std::string> words_;
};

// Parses text as a number in full ("0.25", "-3"); fails on the line otherwise.
double parseNumber(const SourceLine& line, const std::string& text);
