// The quick JSON reader gives exactly what nlohmann's parser gives: the same document, with the
// same kind of number at every place, and for broken text the same exception and message.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/JsonReader.h"
#include "support/TestPaths.h"

namespace {

using nlohmann::json;

/// Where two documents first differ, value or kind ("" when they are the same, kinds included:
/// nlohmann's == takes 1 and 1.0 and an unsigned 1 for one another).
std::string difference(const json& a, const json& b, const std::string& at = "$") {
    // The kind is settled before anything else, so the branches below may take both sides as the
    // same kind. nlohmann names signed, unsigned and floating numbers all "number", so a mismatch
    // among them reads "number against number".
    if (a.type() != b.type()) return at + ": " + a.type_name() + " against " + b.type_name();
    if (a.is_object()) {
        if (a.size() != b.size()) return at + ": " + a.dump() + " against " + b.dump();
        // One loop condition serves both iterators because the sizes were found equal. nlohmann's
        // default object keeps its keys sorted, so the order of keys in the text makes no
        // difference here.
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            if (ia.key() != ib.key()) return at + ": key " + ia.key() + " against " + ib.key();
            // The path grows on the way down, so a deep mismatch reads like
            // "$.objects[0].position[1]".
            if (auto d = difference(*ia, *ib, at + "." + ia.key()); !d.empty()) return d;
        }
        return "";
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return at + ": " + a.dump() + " against " + b.dump();
        for (size_t i = 0; i < a.size(); ++i)
            if (auto d = difference(a[i], b[i], at + "[" + std::to_string(i) + "]"); !d.empty())
                return d;
        return "";
    }
    // Strings, numbers, booleans and null end here. Since 0.0 == -0.0 holds, a lost minus sign
    // passes this line; the comparison of dumps in expectSameAsNlohmann catches it.
    return a == b ? "" : at + ": " + a.dump() + " against " + b.dump();
}

/// What reading the text gives: the document's dump with its kinds checked, or the error.
struct Outcome {
    // Empty only when reading failed, since a dump always has at least one character.
    std::string document;
    std::string error;
};

template <class Parse>
Outcome outcomeOf(Parse parse, const std::string& text) {
    try {
        // The dump is made inside the try, so an exception from writing the document is recorded
        // like one from parsing.
        return {parse(text).dump(), ""};
    } catch (const json::exception& e) {
        // The type's name goes in front of the message, so the two readers must throw the same
        // exception class, not just the same words. Its spelling depends on the compiler, but both
        // sides come from one build.
        return {"", std::string(typeid(e).name()) + ": " + e.what()};
    }
}

void expectSameAsNlohmann(const std::string& text, const std::string& name) {
    const auto ours =
        outcomeOf([](const std::string& t) { return engine::JsonReader::parse(t); }, text);
    const auto theirs =
        outcomeOf([](const std::string& t) { return json::parse(t.begin(), t.end()); }, text);
    EXPECT_EQ(ours.error, theirs.error) << name;
    EXPECT_EQ(ours.document, theirs.document) << name;
    // The texts are parsed again because an Outcome keeps only strings. That must wait until both
    // are known to succeed, as a throw here would be outside outcomeOf's catch. The extra pass
    // finds what dumps hide: a signed 1 and an unsigned 1 both print as "1".
    if (ours.error.empty() && theirs.error.empty()) {
        EXPECT_EQ(difference(engine::JsonReader::parse(text), json::parse(text)), "") << name;
    }
}

struct Text {
    const char* name;
    // A std::string rather than a C string, so that a text can hold a zero byte and be built at
    // run time.
    std::string json;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Text. It
// prints the short name in place of the text.
void PrintTo(const Text& text, std::ostream* out) {
    *out << text.name;
}

class JsonReaderText : public ::testing::TestWithParam<Text> {};

TEST_P(JsonReaderText, ReadsAsNlohmannDoes) {
    expectSameAsNlohmann(GetParam().json, GetParam().name);
}

// nested(2) gives "[[1]]": the depth counts brackets, and the number inside adds no level.
std::string nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + "1" +
           std::string(static_cast<size_t>(depth), ']');
}

// The names become test names, so they must be unique and use only letters, digits and
// underscores. Limits are tried from both sides: 18446744073709551615 is the largest 64-bit
// unsigned number, and one more has to become a double. NulByte passes its length, 7, because a
// string built from the bare literal would stop at the zero byte after "[1,".
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReaderText,
    testing::Values(
        Text{"Scene", R"({"objects": [{"name": "A", "position": [1, -2.5, 0],
                          "components": [{"class": "C", "fields": {"on": true, "off": false,
                          "none": null, "text": "x y"}}]}]})"},
        Text{"WhiteSpaceOfEveryKind", " \t\r\n{ \"a\" :\t[ 1 ,\n2 ] } \n"},
        Text{"Empty", R"({"o": {}, "a": [], "s": ""})"},
        Text{"NumberKinds", R"([0, -0, 7, -7, 0.0, -0.0, 1.5, 1e2, 1E+2, -2.5e-3, 10.25E1])"},
        Text{"WholeNumbersAtTheirLimits",
             "[18446744073709551615, 18446744073709551616, 9223372036854775807, "
             "-9223372036854775808, -9223372036854775809, 123456789012345678901234567890]"},
        Text{"DoublesAtTheirLimits",
             "[1.7976931348623157e308, 4.9e-324, 2.2250738585072014e-308, "
             "0.1, 0.30000000000000004, 123456789.123456789]"},
        Text{"UnderflowToZero", "[1e-400, -1e-400]"},
        Text{"Escapes", R"(["a\"b", "\\", "\/", "\b\f\n\r\t", "\u00e9\u20ac", "\ud83d\ude00"])"},
        Text{"Utf8",
             "[\"caf\xc3\xa9\", \"\xe2\x82\xac\", \"\xf0\x9f\x98\x80\", "
             "\"\xed\x9f\xbf\", \"\xf4\x8f\xbf\xbf\"]"},
        Text{"ByteOrderMark", "\xef\xbb\xbf{\"a\": 1}"}, Text{"AtTheDeepestNesting", nested(256)},
        Text{"JustBelowIt", nested(255)}, Text{"ALoneValue", "42"}, Text{"ALoneString", "\"x\""},
        // Broken texts: nlohmann's own exception and message.
        Text{"NothingAtAll", ""}, Text{"OnlySpace", "  \n"}, Text{"Unclosed", "{\"a\": [1, 2"},
        Text{"TrailingComma", "[1, 2,]"}, Text{"MissingColon", "{\"a\" 1}"},
        Text{"KeyNotAString", "{a: 1}"}, Text{"TwoValues", "{} {}"}, Text{"MissingComma", "[1 2]"},
        Text{"LeadingZero", "[01]"}, Text{"BareMinus", "[-]"}, Text{"NoFraction", "[1.]"},
        Text{"NoWhole", "[.5]"}, Text{"NoExponent", "[1e]"}, Text{"Plus", "[+1]"},
        Text{"CutLiteral", "[tru]"}, Text{"LongLiteral", "[nulll]"}, Text{"Capitals", "[True]"},
        Text{"BeyondDouble", "{\"jumpSpeed\": 1e400}"},
        Text{"WholeBeyondDouble", "[" + std::string(400, '9') + "]"},
        Text{"ControlInString", "[\"a\x01z\"]"}, Text{"NewLineInString", "[\"a\nz\"]"},
        Text{"UnknownEscape", R"(["\x"])"}, Text{"CutEscape", "[\"\\"},
        Text{"LoneSurrogate", R"(["\ud83d"])"}, Text{"OverlongUtf8", "[\"\xc0\x80\"]"},
        Text{"SurrogateInUtf8", "[\"\xed\xa0\x80\"]"},
        Text{"BeyondUnicode", "[\"\xf4\x90\x80\x80\"]"}, Text{"CutUtf8", "[\"\xe2\x82\"]"},
        Text{"StrayContinuation", "[\"\x80\"]"}, Text{"NulByte", std::string("[1,\0 2]", 7)},
        Text{"Comment", "[1] // no"}),
    [](const testing::TestParamInfo<Text>& info) { return std::string(info.param.name); });

/// Every JSON file the game ships and makes (scenes, templates, maps, tile sets, sheet
/// descriptions, settings) reads the same both ways.
TEST(JsonReader, ReadsEveryShippedFileAsNlohmannDoes) {
    // Counted so that the test cannot pass by finding few files or none.
    int files = 0;
    for (const auto& root : {std::filesystem::path(testPaths::sourceDir()) / "assets",
                             std::filesystem::path(testPaths::binaryDir()) / "assets"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const auto extension = entry.path().extension();
            if (extension != ".json" && extension != ".tmj" && extension != ".tsj" &&
                extension != ".tj" && extension != ".tiled-project")
                continue;
            // Binary mode keeps line ends as they are on disk, so any byte position in an error
            // refers to the file's real bytes.
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            expectSameAsNlohmann(text.str(), entry.path().string());
            ++files;
        }
    EXPECT_GT(files, 50);
}

struct Refused {
    const char* name;
    std::string json;
    // The whole message, byte position included, since it is compared for equality.
    const char* error;
};

void PrintTo(const Refused& refused, std::ostream* out) {
    *out << refused.name;
}

class JsonReaderRefusal : public ::testing::TestWithParam<Refused> {};

/// JSON that the game never takes: refused with its place, whichever path reads it.
TEST_P(JsonReaderRefusal, NamesWhatAndWhere) {
    // Only parse_error is caught; an exception of another class escapes and fails the test. FAIL
    // covers the case where the text is read without complaint.
    try {
        engine::JsonReader::parse(GetParam().json);
        FAIL() << "read";
    } catch (const json::parse_error& e) {
        EXPECT_STREQ(e.what(), GetParam().error);
    }
}

// Each step opens an object and an array, so the nesting is twice the depth given.
std::string deepLayers(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"type": "group", "layers": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// Bytes count from 1. A repeated key is reported at its closing quote: in the first text the
// second "a" fills bytes 18 to 20. For nested(257) the 257th bracket is the first too many. In
// deepLayers a step is 29 characters and two levels, so 128 steps use up 256 levels in 3712 bytes
// and the next brace is byte 3713.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReaderRefusal,
    testing::Values(
        Refused{"RepeatedKey", R"({"a": 1, "b": 2, "a": [3]})",
                "[json.exception.parse_error.101] parse error at byte 20: the key \"a\" is "
                "given twice in one object"},
        Refused{"RepeatedKeyBesideAnEscape", R"({"t": "\u00e9", "o": {"k": 1, "k": 2}})",
                "[json.exception.parse_error.101] parse error at byte 33: the key \"k\" is "
                "given twice in one object"},
        Refused{"OneLevelTooDeep", nested(257),
                "[json.exception.parse_error.101] parse error at byte 257: nesting deeper than "
                "256 levels"},
        Refused{"GroupLayersAHundredThousandDeep", deepLayers(100000),
                "[json.exception.parse_error.101] parse error at byte 3713: nesting deeper than "
                "256 levels"}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

// Covers the same key in an object inside its own value and in neighbouring objects of an array,
// so the check for repeats has to keep the keys of each object apart.
TEST(JsonReader, AKeyMayRepeatInDifferentObjects) {
    EXPECT_EQ(engine::JsonReader::parse(R"({"a": {"a": 1}, "b": [{"a": 2}, {"a": 3}]})").dump(),
              R"({"a":{"a":1},"b":[{"a":2},{"a":3}]})");
}

}  // namespace
