/*
 * Gives checked access to one line's words, as text, numbers or key=value pairs, and turns each
 * failed check into an error through fail(). The messages quote the first word, so a line must
 * have at least one.
 */
#include "SourceLine.h"

#include <cmath>

#include "SourceError.h"

SourceLine::SourceLine(std::string file, int number, std::vector<std::string> words)
    : file_(std::move(file)), number_(number), words_(std::move(words)) {}

const std::string& SourceLine::word(size_t index) const {
    if (index >= words_.size()) {
        fail("expected " + std::to_string(index + 1) + " words after '" + words_.front() + "'");
    }
    return words_[index];
}

double parseNumber(const SourceLine& line, const std::string& text) {
    size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stod() accepts a leading number and ignores the rest, so "12x" is caught by used being 2 of
    // 3 characters. It also accepts "inf" and "nan", which the finite check refuses.
    if (used != text.size() || text.empty() || !std::isfinite(value)) {
        line.fail("'" + text + "' is not a number");
    }
    return value;
}

double SourceLine::number(size_t index) const {
    return parseNumber(*this, word(index));
}

int SourceLine::integer(size_t index) const {
    double value = number(index);
    // Judged by value and not by spelling, so "4.0" passes as 4.
    if (value != std::floor(value)) fail("'" + word(index) + "' is not a whole number");
    return static_cast<int>(value);
}

void SourceLine::expectWords(size_t least, size_t most) const {
    // The keyword counts as a word: "tempo 120" has two.
    if (words_.size() < least || words_.size() > most) {
        std::string wanted = least == most ? std::to_string(least)
                                           : std::to_string(least) + " to " + std::to_string(most);
        fail("'" + words_.front() + "' takes " + wanted + " words, found " +
             std::to_string(words_.size()));
    }
}

std::map<std::string, std::string> SourceLine::keyValues(size_t index) const {
    std::map<std::string, std::string> values;
    for (size_t i = index; i < words_.size(); ++i) {
        // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". An empty value is
        // allowed, an empty key is not.
        size_t equals = words_[i].find('=');
        if (equals == std::string::npos || equals == 0) {
            fail("expected key=value, found '" + words_[i] + "'");
        }
        std::string key = words_[i].substr(0, equals);
        // emplace() keeps the existing entry and reports false, which is how a repeated key is
        // noticed.
        if (!values.emplace(key, words_[i].substr(equals + 1)).second) {
            fail("'" + key + "' is given twice");
        }
    }
    return values;
}

void SourceLine::fail(const std::string& message) const {
    throw SourceError(file_, number_, message);
}
