#include "platform/core/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::json;

/// The deepest nesting a document may have. Deeper ones are refused before anything is built:
/// copying or comparing a document recurses once per level, and a map or scene nested tens of
/// thousands deep would overflow the stack wherever it is first copied.
constexpr int deepestNesting = 256;

/// Ends the quick path: the text goes to nlohmann's parser instead.
struct LeftToNlohmann {};

/// A recursive reader of plain JSON that builds the document as nlohmann's parser does: whole
/// numbers that fit are unsigned (or signed when
/// negative), all others are doubles read from the same digits.
class QuickReader {
  public:
    explicit QuickReader(std::string_view text)
        : at_(text.data()), end_(text.data() + text.size()) {}

    Json document() {
        if (at_ != end_ && static_cast<unsigned char>(*at_) == 0xEF) throw LeftToNlohmann{};  // BOM
        Json document = value(0);
        skipSpace();
        if (at_ != end_) throw LeftToNlohmann{};
        return document;
    }

  private:
    void skipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }
    /// The next character after white space; there must be one.
    char next() {
        skipSpace();
        if (at_ == end_) throw LeftToNlohmann{};
        return *at_;
    }
    void expect(std::string_view word) {
        if (static_cast<size_t>(end_ - at_) < word.size() ||
            std::memcmp(at_, word.data(), word.size()) != 0)
            throw LeftToNlohmann{};
        at_ += word.size();
    }

    Json value(int depth) {
        switch (next()) {
            case '{':
                return object(depth + 1);
            case '[':
                return array(depth + 1);
            case '"':
                return string();
            case 't':
                expect("true");
                return true;
            case 'f':
                expect("false");
                return false;
            case 'n':
                expect("null");
                return nullptr;
            default:
                return number();
        }
    }

    Json object(int depth) {
        if (depth > deepestNesting) throw LeftToNlohmann{};
        ++at_;
        Json result(Json::value_t::object);
        auto& members = result.get_ref<Json::object_t&>();
        if (next() == '}') {
            ++at_;
            return result;
        }
        while (true) {
            if (next() != '"') throw LeftToNlohmann{};
            std::string key = string();
            if (next() != ':') throw LeftToNlohmann{};
            ++at_;
            if (!members.try_emplace(std::move(key), value(depth)).second)
                throw LeftToNlohmann{};  // a repeated key, refused there with its place
            const char separator = next();
            ++at_;
            if (separator == '}') return result;
            if (separator != ',') throw LeftToNlohmann{};
        }
    }

    Json array(int depth) {
        if (depth > deepestNesting) throw LeftToNlohmann{};
        ++at_;
        Json result(Json::value_t::array);
        auto& elements = result.get_ref<Json::array_t&>();
        if (next() == ']') {
            ++at_;
            return result;
        }
        while (true) {
            elements.push_back(value(depth));
            const char separator = next();
            ++at_;
            if (separator == ']') return result;
            if (separator != ',') throw LeftToNlohmann{};
        }
    }

    std::string string() {
        ++at_;
        std::string text;
        while (true) {
            const char* run = at_;
            while (at_ != end_ && isPlain(static_cast<unsigned char>(*at_))) ++at_;
            text.append(run, at_);
            if (at_ == end_) throw LeftToNlohmann{};
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                ++at_;
                return text;
            }
            if (c == '\\')
                escape(text);
            else if (c >= 0x80)
                character(text);
            else
                throw LeftToNlohmann{};  // a control character
        }
    }
    static bool isPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

    void escape(std::string& text) {
        if (end_ - at_ < 2) throw LeftToNlohmann{};
        const char* const replacements = "\"\"\\\\//b\bf\fn\nr\rt\t";
        for (const char* r = replacements; *r; r += 2)
            if (at_[1] == r[0]) {
                text.push_back(r[1]);
                at_ += 2;
                return;
            }
        throw LeftToNlohmann{};  // \u (and what is no escape at all)
    }

    /// One character of two to four bytes, taken only if it is well-formed UTF-8.
    void character(std::string& text) {
        const auto lead = static_cast<unsigned char>(*at_);
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            throw LeftToNlohmann{};
        }
        if (end_ - at_ < length) throw LeftToNlohmann{};
        for (int i = 1; i < length; ++i) {
            const auto c = static_cast<unsigned char>(at_[i]);
            if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) throw LeftToNlohmann{};
        }
        text.append(at_, static_cast<size_t>(length));
        at_ += length;
    }

    /// Skips digits; false when there are none.
    bool digits() {
        const char* start = at_;
        while (at_ != end_ && *at_ >= '0' && *at_ <= '9') ++at_;
        return at_ != start;
    }

    Json number() {
        const char* start = at_;
        const bool negative = *at_ == '-';
        if (negative) ++at_;
        if (at_ != end_ && *at_ == '0')
            ++at_;
        else if (at_ == end_ || *at_ < '1' || *at_ > '9' || !digits())
            throw LeftToNlohmann{};
        bool whole = true;
        if (at_ != end_ && *at_ == '.') {
            whole = false;
            ++at_;
            if (!digits()) throw LeftToNlohmann{};
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            whole = false;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (!digits()) throw LeftToNlohmann{};
        }
        if (whole && negative) {
            Json::number_integer_t n = 0;
            if (std::from_chars(start, at_, n).ec == std::errc()) return n;
        } else if (whole) {
            Json::number_unsigned_t n = 0;
            if (std::from_chars(start, at_, n).ec == std::errc()) return n;
        }
        // Too large a whole number is read as a double, as nlohmann does.
        Json::number_float_t x = 0;
        if (std::from_chars(start, at_, x).ec != std::errc() || !std::isfinite(x))
            throw LeftToNlohmann{};  // out of double range, over or under
        return x;
    }

    const char* at_;
    const char* const end_;
};

/// A character iterator that tells how far nlohmann's parser has read, so that a refusal names
/// its place as nlohmann's errors do (the byte last read, counted from 1).
class CountingIterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, const char** reached) : at_(at), reached_(reached) {}
    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        *reached_ = ++at_;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

  private:
    const char* at_;
    const char** reached_;
};

/// Walks a text as nlohmann's parser reads it and refuses the two things JSON allows and the
/// game never takes: nesting deeper than deepestNesting, and a key given twice in one object
/// (where the last would silently win). Syntax errors are left to the parser itself.
class StrictnessCheck final : public nlohmann::json_sax<Json> {
  public:
    explicit StrictnessCheck(std::string_view text) : begin_(text.data()), reached_(begin_) {}

    void run(std::string_view text) {
        Json::sax_parse(CountingIterator(text.data(), &reached_),
                        CountingIterator(text.data() + text.size(), &reached_), this);
    }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        enter();
        keys_.emplace_back();
        return true;
    }
    bool key(string_t& key) override {
        if (!keys_.back().insert(key).second)
            refuse("the key \"" + key + "\" is given twice in one object");
        return true;
    }
    bool end_object() override {
        keys_.pop_back();
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        enter();
        return true;
    }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

  private:
    void enter() {
        if (++depth_ > deepestNesting)
            refuse("nesting deeper than " + std::to_string(deepestNesting) + " levels");
    }
    [[noreturn]] void refuse(const std::string& what) const {
        throw Json::parse_error::create(101, static_cast<std::size_t>(reached_ - begin_), what,
                                        nullptr);
    }

    const char* begin_;
    const char* reached_;
    int depth_ = 0;
    std::vector<std::set<std::string>> keys_;
};

}  // namespace

nlohmann::json JsonReader::parse(std::string_view text) {
    try {
        return QuickReader(text).document();
    } catch (const LeftToNlohmann&) {
        StrictnessCheck(text).run(text);
        return nlohmann::json::parse(text.begin(), text.end());
    }
}

}  // namespace engine
