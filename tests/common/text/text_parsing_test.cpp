/*
 * Checks the converters from text to numbers, lists, key and value pairs, colours and struct
 * members, and several of the ways back. Most tests walk a table of inputs, since the interest
 * lies in what happens to odd text: which calls give zero, which drop a piece and which write a
 * log line. Commonfun and CommonFunction share some function names but differ in messages and in
 * how they treat bad pieces, so the two are checked separately. Log checks depend on a LogCapture
 * that exists before the call and is cleared between groups.
 */
#include "common/text/text_parsing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "tests/support/log_capture.h"

namespace velmora {
namespace {

using Strings = std::vector<std::string>;

TEST(ConvertersTest, ReadIntegersByTheirGrammarAndRange) {
    struct Case {
        std::string text;
        int value;
    };
    // Blanks around the number and a leading sign are accepted; anything else that is not a whole
    // number in range gives 0. 2147483648 is one past the largest int and becomes 0, neither
    // wrapped nor clamped. The smallest int is written as a subtraction because 2147483648 does
    // not fit an int literal.
    for (const Case& c : std::vector<Case>{{"", 0},
                                           {" 42 ", 42},
                                           {"\t-7\n", -7},
                                           {"+3", 3},
                                           {"4.5", 0},
                                           {"99999999999", 0},
                                           {"2147483647", 2147483647},
                                           {"-2147483648", -2147483647 - 1},
                                           {"2147483648", 0},
                                           {"1 2", 0},
                                           {"-", 0},
                                           {"x", 0}}) {
        EXPECT_EQ(Commonfun::ConvertInt(c.text), c.value) << c.text;
    }
    EXPECT_EQ(Commonfun::ConvertLong("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(Commonfun::ConvertLong("9223372036854775808"), 0);
    EXPECT_EQ(Commonfun::ConvertUint("4294967295"), 4294967295u);
    // A result of 0 does not tell a refused "-1" from a real zero such as "-0".
    EXPECT_EQ(Commonfun::ConvertUint("-1"), 0u);
    EXPECT_EQ(Commonfun::ConvertUint("-0"), 0u);
    EXPECT_EQ(CommonFunction::ConvertByte("255"), 255);
    EXPECT_EQ(CommonFunction::ConvertByte("256"), 0);
    EXPECT_EQ(Commonfun::ConvertInt2(std::string("12")), 12);
    EXPECT_EQ(Commonfun::ConvertInt2(7), 7);
    EXPECT_EQ(Commonfun::ConvertInt2(true), 0);  // "True" is no number
}

TEST(ConvertersTest, ReadRealsWithAPointWhateverTheLocale) {
    // The locale must not matter: under a German one the C library would read the comma as the
    // decimal mark. Where it is not installed, setlocale changes nothing and the checks still
    // hold.
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // a comma locale where the machine has one
    struct Case {
        std::string text;
        double value;
    };
    // A comma between digits only groups them, so "1,234.5" is 1234.5. A value too small for a
    // double, such as 1e-400, becomes 0.
    for (const Case& c : std::vector<Case>{{"1.5", 1.5},
                                           {" -2.25 ", -2.25},
                                           {"1,234.5", 1234.5},
                                           {".5", 0.5},
                                           {"3.", 3},
                                           {"1e3", 1000},
                                           {"2.5E-1", 0.25},
                                           {"1e-400", 0}}) {
        EXPECT_FLOAT_EQ(Commonfun::Convertfloat(c.text), float(c.value)) << c.text;
        EXPECT_DOUBLE_EQ(Commonfun::ConvertDouble(c.text), c.value) << c.text;
    }
    // The locale belongs to the whole process, so it is put back before other tests run.
    std::setlocale(LC_ALL, "C");
    LogCapture log;
    // Seven inputs, one log line each. The empty text fails here as well, 1e40 is beyond the float
    // range, and a comma may not come first.
    for (const std::string bad : {"", "abc", "1e", ",5", "1.5.5", "1e40", "nan"}) {
        EXPECT_EQ(Commonfun::Convertfloat(bad), 0) << bad;
    }
    EXPECT_EQ(log.Count("<string>强转<float>失败"), 7);
    // Index 1 belongs to "abc", the second input; the message quotes the text that failed.
    EXPECT_EQ(log.Lines()[1], "尝试将 \"abc\" <string>强转<float>失败   ");
    log.Clear();
    // The twin gives the same 0 but logs another message, without the input.
    EXPECT_EQ(CommonFunction::Convertfloat("abc"), 0);
    EXPECT_EQ(log.Lines(), Strings{"--(⊙︿⊙)--<string>强转<float>失败"});
    log.Clear();
    EXPECT_EQ(Commonfun::ConvertDouble("x"), 0);
    // A Color is no number in any form, so it gives 0 and a message of its own.
    EXPECT_EQ(Commonfun::Convertfloat2(Color{}), 0);
    EXPECT_EQ(log.Lines(), (Strings{"--(⊙︿⊙)--<string>强转<double>失败",
                                    "--(⊙︿⊙)--<obj>强转<float>失败  输入格式不对"}));
    EXPECT_EQ(Commonfun::Convertfloat2(2.5f), 2.5f);
    EXPECT_EQ(Commonfun::Convertfloat2(3), 3.0f);
    EXPECT_EQ(Commonfun::Convertfloat2(std::string("0.5")), 0.5f);
    EXPECT_EQ(Commonfun::String2Vector3("1", "2.5", "-3"), Vec3(1, 2.5f, -3));
}

TEST(ConvertersTest, IntegerFailuresLeaveNoTrace) {
    // Integer converters fail silently, unlike the real ones, so a caller sees nothing but the 0.
    LogCapture log;
    EXPECT_EQ(Commonfun::ConvertInt("bad"), 0);
    EXPECT_EQ(Commonfun::ConvertUint("bad"), 0u);
    EXPECT_EQ(Commonfun::ConvertLong("bad"), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ConvertersTest, TruthIsExactlyOne) {
    EXPECT_TRUE(Commonfun::ConvertBool("1"));
    // There is no trimming here: " 1" is false, although ConvertInt would accept blanks around a
    // number.
    for (const char* text : {"true", "01", " 1", "", "0"}) EXPECT_FALSE(Commonfun::ConvertBool(text)) << text;
}

TEST(ListFormsTest, SplitAndJoin) {
    using V = std::vector<int>;
    // Empty pieces are dropped, while a piece that is no number becomes 0 and keeps its place, as
    // the next check shows.
    EXPECT_EQ(Commonfun::SplitFromList("1__2_", "_"), (V{1, 2}));
    EXPECT_EQ(Commonfun::SplitFromList("1_x_3", "_"), (V{1, 0, 3}));
    EXPECT_EQ(Commonfun::SplitFromList("", "_"), V{});
    EXPECT_EQ(Commonfun::SplitFromFloatList("0.5,,2", ","), (std::vector<float>{0.5f, 2}));
    EXPECT_EQ(Commonfun::SplitFromStringList("", ","), Strings{});
    // String lists keep empty pieces, so a lone separator gives two of them, yet an empty source
    // gives none.
    EXPECT_EQ(Commonfun::SplitFromStringList(",", ","), (Strings{"", ""}));
    EXPECT_EQ(Commonfun::SplitFromStringList("a__b", "_"), (Strings{"a", "", "b"}));
    EXPECT_EQ(Commonfun::SplitFromStringList("版本\n号", "\n"), (Strings{"版本", "号"}));
    const Strings separators{",", "_"};
    // Any of the separators cuts, and two in a row leave an empty piece between them. Without
    // separators the text stays whole.
    EXPECT_EQ(Commonfun::SplitArrayFromStringList("1_2,3", separators), (Strings{"1", "2", "3"}));
    EXPECT_EQ(Commonfun::SplitArrayFromStringList("a,_b", separators), (Strings{"a", "", "b"}));
    EXPECT_EQ(Commonfun::SplitArrayFromStringList("a,b", {}), Strings{"a,b"});
    EXPECT_EQ(Commonfun::SplitArrayFromStringList("", separators), Strings{});
    // Gives one number for each entry, so the empty entry becomes 0 here, where SplitFromList
    // would drop it.
    EXPECT_EQ(Commonfun::ListStringToListInt({"1", "", "x"}), (V{1, 0, 0}));
    EXPECT_EQ(Commonfun::ListStringToListFloat({"1.5", "2"}), (std::vector<float>{1.5f, 2}));
    EXPECT_EQ(Commonfun::ListIntToString({3, -1, 0}), "3_-1_0");
    EXPECT_EQ(Commonfun::ListIntToString({}), "");
    // Floats are written in a short form: 0.1f comes out as "0.1", not with the digits of its
    // binary value.
    EXPECT_EQ(Commonfun::ListFloatToString({0.1f, 2, -1.5f}), "0.1_2_-1.5");
    EXPECT_EQ(Commonfun::BoolListToString({true, false, true}), "101");
    // One flag per character, not per byte, so 中 adds a single false.
    EXPECT_EQ(Commonfun::StringToBoolList("1x1中"), (std::vector<bool>{true, false, true, false}));
    // Round trips
    EXPECT_EQ(Commonfun::SplitFromList(Commonfun::ListIntToString({5, -20, 7}), "_"), (V{5, -20, 7}));
    // The comparison is exact, so the text must carry enough digits to restore each float, very
    // small ones included.
    const std::vector<float> reals{0.1f, 1e-7f, 123456.7f};
    EXPECT_EQ(Commonfun::SplitFromFloatList(Commonfun::ListFloatToString(reals), "_"), reals);
}

TEST(ListFormsTest, TwinIntListSkipsBadPiecesWithALine) {
    LogCapture log;
    // Both the empty piece and "x" are skipped, with one log line each, so the result is shorter
    // than the source suggests.
    EXPECT_EQ(CommonFunction::SplitFromIntList("1,,x,4", ","), (std::vector<int>{1, 4}));
    EXPECT_EQ(log.Count("SplitFromIntList Error :  Source String Not Parse Int : 1,,x,4 splitMatch : ,"), 2);
    EXPECT_TRUE(CommonFunction::SplitFromIntList("", ",").empty());
    // "bad" has no value and is left out, "5:6:7" uses its first two parts, and 1:9 replaces 1:2.
    const auto dic = CommonFunction::SplitFormDict("1:2,3:4,bad,5:6:7,1:9", ",", ":");
    EXPECT_EQ(dic, (OrderedMap<int, int>{{1, 9}, {3, 4}, {5, 6}}));
}

TEST(TaggedTextTest, PiecesBetweenTags) {
    struct Case {
        std::string source, left, right;
        Strings pieces;
        std::string rest;
    };
    // Text before a left tag is lost, and what follows the last right tag is the rest, so
    // "x(a)y(b" leaves "y(b". Without a left tag the piece starts at the beginning, as in "ab)c".
    // A lone right tag gives no piece and stays in the rest.
    for (const Case& c : std::vector<Case>{{"(a)(b)", "(", ")", {"a", "b"}, ""},
                                           {"x(a)y(b", "(", ")", {"a"}, "y(b"},
                                           {"ab)c", "(", ")", {"ab"}, "c"},
                                           {"「甲」「乙」尾", "「", "」", {"甲", "乙"}, "尾"},
                                           {")", "(", ")", {}, ")"}}) {
        // Starts with old text to show that the call overwrites it, even with an empty rest.
        std::string rest = "old";
        EXPECT_EQ(Commonfun::ResolveStringToListRef(c.source, rest, c.left, c.right), c.pieces) << c.source;
        EXPECT_EQ(rest, c.rest) << c.source;
        EXPECT_EQ(Commonfun::ResolveStringToList(c.source, c.left, c.right), c.pieces);
    }
}

TEST(TaggedTextTest, KeyValueLines) {
    struct Case {
        std::string source, key, value;
    };
    // The first "=" splits and the blanks around it go, so "k=v=w" gives "v=w" as the value. An
    // "=" at the very start does not count: "=5" becomes the key as a whole, with an empty value.
    for (const Case& c : std::vector<Case>{{"a = 5", "a", "5"},
                                           {"=5", "=5", ""},
                                           {"x y", "x y", ""},
                                           {"", "", ""},
                                           {"k=v=w", "k", "v=w"}}) {
        std::string key = "old", value = "old";
        Commonfun::ResolveKeyValue(c.source, key, value);
        EXPECT_EQ(key, c.key) << c.source;
        EXPECT_EQ(value, c.value) << c.source;
    }
    // "=2" and "plain" have no usable pair and leave no entry, and the second a replaces the
    // first. The value x is 0 in the int map and stays text in the string map.
    const Strings lines{"a = 1", "=2", "b=x", "a=3", "plain"};
    EXPECT_EQ(Commonfun::ArrayToDictionary(lines), (OrderedMap<std::string, int>{{"a", 3}, {"b", 0}}));
    EXPECT_EQ(Commonfun::ArrayToDictionaryFormstring(lines), (StringDictionary{{"a", "3"}, {"b", "x"}}));
    EXPECT_TRUE(Commonfun::ArrayToDictionary({}).empty());
}

TEST(TaggedTextTest, CommaSeparatedFields) {
    struct Case {
        std::string line;
        Strings fields;
    };
    // Commas inside quotes do not split. A line that is one quoted field gets an empty field after
    // it, while a quoted field behind another ends the line without one. In the last case 中, right
    // after the closing quote, vanishes and leaves an empty field.
    for (const Case& c : std::vector<Case>{{"a,\"b,c\",d", {"a", "b,c", "d"}},
                                           {"x,\"y,z\"", {"x", "y,z"}},
                                           {"\"a,b\"", {"a,b", ""}},
                                           {"a,,b", {"a", "", "b"}},
                                           {"plain", {"plain"}},
                                           {"", {""}},
                                           {"甲,\"乙,丙\"", {"甲", "乙,丙"}},
                                           {"\"a,b\"中,c", {"a,b", "", "c"}}}) {
        EXPECT_EQ(Commonfun::ResolveCSV(c.line), c.fields) << c.line;
    }
}

TEST(ColorTextTest, WritesAndReadsTheTag) {
    // Channels are scaled by 255 and cut, not rounded: 0.5 gives 127.5 and so 7f. Alpha is not
    // written.
    EXPECT_EQ(Commonfun::ConvertColorToString({1, 0.5f, 0, 0.3f}), "[ff7f00]");
    // 1.2 * 255 is 306, or 132 in hex. The tag grows by a digit, and ConvertStringToColor turns
    // such a tag into the default colour.
    EXPECT_EQ(Commonfun::ConvertColorToString({1.2f, 0, 0, 1}), "[1320000]");
    EXPECT_EQ(Commonfun::ConvertStringToColor("[FF7F00]"), (Color{1, 127 / 255.0f, 0, 1}));
    EXPECT_EQ(Commonfun::ConvertStringToColor("ff7f00"), Color{});
    EXPECT_EQ(Commonfun::ConvertStringToColor("[1320000]"), Color{});
    EXPECT_EQ(Commonfun::ConvertStringToColor("[zz0000]"), Color{});
    EXPECT_EQ(Commonfun::IntToString(5), "05");
    EXPECT_EQ(Commonfun::IntToString(255), "ff");
    // A negative number is written as its 32-bit pattern, hence eight digits instead of the usual
    // two.
    EXPECT_EQ(Commonfun::IntToString(-1), "ffffffff");
    // Channels of exactly 0 or 1 with alpha 1 survive the trip; 0.5 would come back as 127 / 255.
    for (const Color c : {Color{0, 0, 0, 1}, Color{1, 1, 1, 1}, Color{1, 0, 1, 1}}) {
        EXPECT_EQ(Commonfun::ConvertStringToColor(Commonfun::ConvertColorToString(c)), c);
    }
    // With true the last two digits are alpha: 80 is 128 of 255.
    EXPECT_EQ(CommonFunction::ConvertHexStringToColor("ff000080", true), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(CommonFunction::ConvertHexStringToColor("00ff00ff", false), (Color{0, 1, 0, 1}));
    EXPECT_EQ(CommonFunction::ConvertHexStringToColor("00ff", false), Color{});
}

TEST(EscapeAndDigitsTest, Cases) {
    EXPECT_EQ(Commonfun::Static_Unicode2String("\\u4e2d\\U6587"), "中文");
    // An escape without four hex digits is copied as it stands.
    EXPECT_EQ(Commonfun::Static_Unicode2String("a\\u12x\\u"), "a\\u12x\\u");
    // The text holds two backslashes: the first is kept as a character and the second opens the
    // escape for A.
    EXPECT_EQ(Commonfun::Static_Unicode2String("\\\\u0041"), "\\A");
    // Two escapes that form a surrogate pair join into one character; half a pair alone becomes
    // the replacement character, and the text after it goes on.
    EXPECT_EQ(Commonfun::Static_Unicode2String("\\ud83d\\ude00"), "\U0001F600");
    EXPECT_EQ(Commonfun::Static_Unicode2String("\\ud83d!"), "\uFFFD!");
    EXPECT_EQ(Commonfun::Static_字段不长度("1a"), "0000001a");
    EXPECT_EQ(Commonfun::Static_字段不长度("123456789"), "123456789");
    // Swaps the order of the two-character groups, 00 00 00 1a to 1a 00 00 00. Text of another
    // length is returned unchanged.
    EXPECT_EQ(Commonfun::Static_格式化长度为8的数字("0000001a"), "1a000000");
    EXPECT_EQ(Commonfun::Static_格式化长度为8的数字("1234567"), "1234567");
    // Eight characters qualify although they take 24 bytes in UTF-8.
    EXPECT_EQ(Commonfun::Static_格式化长度为8的数字("甲乙丙丁戊己庚辛"), "庚辛戊己丙丁甲乙");
    // The explicit length keeps the zero byte inside the string; without it the constructor would
    // stop before that byte.
    EXPECT_EQ(Commonfun::RemoveTerminate(std::string("ab\0", 3)), "ab");
    EXPECT_EQ(Commonfun::RemoveTerminate("ab"), "ab");
    EXPECT_EQ(Commonfun::RemoveTerminate(""), "");
}

struct Clip {
    std::string name;
    float length;
    std::string_view Name() const { return name; }
    float Length() const { return length; }
};

struct Row {
    int m_Id = 0;
    std::string m_Name;
    bool m_On = false;
    float m_Scale = 0;
    Vec3 m_Offset{};

    // Lists the members that can be set by name; the text is converted according to the member's
    // type.
    static constexpr auto Properties() {
        return std::tuple{Property{"m_Id", &Row::m_Id}, Property{"m_Name", &Row::m_Name},
                          Property{"m_On", &Row::m_On}, Property{"m_Scale", &Row::m_Scale},
                          Property{"m_Offset", &Row::m_Offset}};
    }
};

TEST(FillersTest, ClipLengthsAndPropertiesByName) {
    OrderedMap<std::string, float> lengths{{"stale", 1}};
    const Clip open{"open", 0.5f}, close{"close", 1}, again{"open", 2};
    // The map is emptied first, so "stale" goes. The null entry is skipped, and the second clip
    // named open overwrites 0.5 with 2.
    Commonfun::ReSolveAnimationClipsLengthToDic(std::vector<const Clip*>{&open, nullptr, &close, &again},
                                                lengths);
    EXPECT_EQ(lengths, (OrderedMap<std::string, float>{{"open", 2}, {"close", 1}}));
    Commonfun::ReSolveAnimationClipsLengthToDic(std::vector<Clip>{}, lengths);
    EXPECT_TRUE(lengths.empty());

    Row row;
    // m_Offset is listed but a Vec3 is not filled from text, so it stays zero, and the unknown
    // name m_Missing is ignored.
    Commonfun::ReSolveValue(row, {{"m_Id", "7"},
                                  {"m_Name", "甲"},
                                  {"m_On", "1"},
                                  {"m_Scale", "1.5"},
                                  {"m_Offset", "1"},
                                  {"m_Missing", "2"}});
    EXPECT_EQ(row.m_Id, 7);
    EXPECT_EQ(row.m_Name, "甲");
    EXPECT_TRUE(row.m_On);
    EXPECT_EQ(row.m_Scale, 1.5f);
    EXPECT_EQ(row.m_Offset, Vec3(0));
    LogCapture log;
    // A failed conversion still writes: 1.5 becomes 0, and "true" turns m_On off because nothing
    // but "1" counts as true.
    CommonFunction::ReSolveValue<Row>(row, {{"m_Scale", "x"}, {"m_On", "true"}});
    EXPECT_EQ(row.m_Scale, 0);
    EXPECT_FALSE(row.m_On);
    EXPECT_EQ(log.Lines(), Strings{"--(⊙︿⊙)--<string>强转<float>失败"});
}

}  // namespace
}  // namespace velmora
