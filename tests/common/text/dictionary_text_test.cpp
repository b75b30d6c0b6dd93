/*
 * Checks three text forms: dictionaries written as "{{key = value},...}", text cut at matching
 * brackets, and JSON-like text split into raw values or built into a tree. The expectations pin
 * the exact output, including braces and commas that stay attached to raw values. The tree tests
 * show the nested result, where lists of groups, plain values and named lists land in different
 * members.
 */
#include "common/text/dictionary_text.h"

#include <gtest/gtest.h>

#include "common/files/built_in_text.h"

namespace velmora {
namespace {

using Strings = std::vector<std::string>;

TEST(PairListTextTest, WritesAndReads) {
    // An empty dictionary and a null one are written differently, though "{}" and "" both read
    // back as empty.
    EXPECT_EQ(Commonfun::DictionaryToString(StringDictionary{}), "{}");
    EXPECT_EQ(Commonfun::DictionaryToString(nullptr), "");
    EXPECT_EQ(Commonfun::DictionaryToString(StringDictionary{{"a", "1"}, {"b", "2"}}), "{{a = 1},{b = 2}}");
    struct Case {
        std::string text;
        StringDictionary dic;
    };
    // A pair splits at its first " = ", so "a = x = y" gives the value "x = y". A later duplicate
    // wins, a piece without the separator is dropped, and a trailing carriage return does no harm.
    for (const Case& c : std::vector<Case>{{"{}", {}},
                                           {"", {}},
                                           {"{{a = 1}}", {{"a", "1"}}},
                                           {"{{a = x = y},{b = }}", {{"a", "x = y"}, {"b", ""}}},
                                           {"{{a = 1},{a = 2}}", {{"a", "2"}}},
                                           {"{{a = 1},{no pair},{b = 2}}\r", {{"a", "1"}, {"b", "2"}}},
                                           {"{{键 = 值},{b = 乙}}", {{"键", "值"}, {"b", "乙"}}}}) {
        EXPECT_EQ(Commonfun::StringToDictionary(c.text), c.dic) << c.text;
    }
}

TEST(PairListTextTest, RoundTripsWhatTheFormCanHold) {
    // The value "x}" survives here because another pair follows it.
    const std::vector<StringDictionary> kept{
        {{"id", "ui_main"}, {"md5", "0cc175b9c0f1b6a831c399e269772661"}, {"size", "1024"}, {"version", "3"}},
        {{"a", "x}"}, {"b", "1"}},
        {{"", "first key may be empty"}, {"k", "v = w"}},
        {{"名", "值"}}};
    for (const auto& dic : kept) {
        EXPECT_EQ(CommonFunction::StringToDictionary(CommonFunction::DictionaryToString(dic)), dic);
    }
    // The last pair loses its closing braces.
    const StringDictionary last{{"b", "1"}, {"a", "x}"}};
    // The text ends in "x}}}", and the whole run of braces at the end is taken off, so the value
    // comes back as "x".
    EXPECT_EQ(Commonfun::StringToDictionary(Commonfun::DictionaryToString(last)),
              (StringDictionary{{"b", "1"}, {"a", "x"}}));
}

TEST(PairListTextTest, ReadsBuiltInLines) {
    BuiltInText::SetReader([](std::string_view path) -> std::optional<std::string> {
        if (path != "Version") return std::nullopt;
        return "{{id = a}}\n\n{{id = b},{md5 = m}}";
    });
    const auto list = Commonfun::LoadTxtFromDictionaryList("Version");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], (StringDictionary{{"id", "a"}}));
    // A blank line stays in the list as an empty dictionary, so list indexes match line numbers.
    EXPECT_TRUE(list[1].empty());
    EXPECT_EQ(list[2], (StringDictionary{{"id", "b"}, {"md5", "m"}}));
    EXPECT_TRUE(Commonfun::LoadTxtFromDictionaryList("Missing").empty());
    // The reader is set through a static call and would outlive this test, so an empty one
    // replaces it.
    BuiltInText::SetReader({});
}

TEST(BracketTextTest, FindsClosingBrackets) {
    struct Case {
        std::string text;
        int mid, big;
    };
    // Mid means square brackets and big means curly ones. Nesting is counted: in "[a[b]c]d" the
    // closer at 4 belongs to the inner pair, so the answer is 6. Positions count characters, not
    // bytes, which puts the closer of "中[文]" at 3.
    for (const Case& c : std::vector<Case>{{"[a[b]c]d", 6, -1},
                                           {"]", -1, -1},
                                           {"a]", 1, -1},
                                           {"[[a]", -1, -1},
                                           {"{x{y}}", -1, 5},
                                           {"中[文]", 3, -1}}) {
        EXPECT_EQ(Commonfun::FindMidRight(c.text), c.mid) << c.text;
        EXPECT_EQ(Commonfun::FindBigRight(c.text), c.big) << c.text;
    }
    EXPECT_EQ(Commonfun::FindMidLeft("中中[a]"), 2);
    EXPECT_EQ(Commonfun::FindBigLeft("ab"), -1);
    EXPECT_EQ(Commonfun::StringApBrackets("{a},{b{c}}"), (Strings{"a", "b{c}"}));
    // An empty group at the front yields an empty list, and the group after it is not returned
    // either.
    EXPECT_EQ(Commonfun::StringApBrackets("{}{a}"), Strings{});
    EXPECT_EQ(Commonfun::StringApBrackets("x{a}yy{b}"), (Strings{"a", "b"}));
    EXPECT_EQ(Commonfun::StringApBrackets2("{{a},{b}}"), (Strings{"a", "b"}));
    EXPECT_EQ(Commonfun::StringApBrackets2("plain"), Strings{});
}

TEST(BracketTextTest, SplitsOneLevelIntoRawValues) {
    // The entry set beforehand shows that the call adds to the map and does not clear it. The flag
    // is true where the value is a list.
    OrderedMap<std::string, bool> lists{{"kept", true}};
    EXPECT_EQ(Commonfun::JsonStringToDictionaryAll("{a:1,b:[2,3],c:4}", lists),
              (StringDictionary{{"a", "1"}, {"b", "[2,3],"}, {"c", "4}"}}));
    EXPECT_EQ(lists,
              (OrderedMap<std::string, bool>{{"kept", true}, {"a", false}, {"b", true}, {"c", false}}));
    lists.clear();
    EXPECT_EQ(Commonfun::JsonStringToDictionaryAll("{k:[1,[2]]}", lists),
              (StringDictionary{{"k", "[1,[2]]}"}}));
    EXPECT_TRUE(lists.at("k"));
    // The key loses its quotes, while in the value each quote becomes a space and the closing
    // brace stays.
    EXPECT_EQ(Commonfun::JsonStringToDictionaryAll("{\"a\":\"1\"}", lists),
              (StringDictionary{{"a", " 1 }"}}));
    EXPECT_EQ(Commonfun::JsonStringToDictionaryAll("{a:1,b:[2],c:3}", lists),
              (StringDictionary{{"a", "1"}, {"b", "[2],"}, {"c", "3}"}}));
    EXPECT_TRUE(Commonfun::JsonStringToDictionaryAll(":x", lists).empty());
    EXPECT_TRUE(Commonfun::JsonStringToDictionaryAll("[a:1", lists).size() ==
                1);  // an unclosed list is no trap

    // Unlike the All form, this one keeps the quotes in the value; the next check shows that it
    // leaves out list fields.
    EXPECT_EQ(Commonfun::JsonStringToDictionary("{\"a\":\"1\",\"b\":2}"),
              (StringDictionary{{"a", "\"1\""}, {"b", "2}"}}));
    EXPECT_EQ(Commonfun::JsonStringToDictionary("{a:1,b:[2],c:3}"),
              (StringDictionary{{"a", "1"}, {"c", "3}"}}));
    EXPECT_EQ(Commonfun::JsonStringToDictionary("{名:值,b:2}"),
              (StringDictionary{{"名", "值"}, {"b", "2}"}}));
}

TEST(JsonValueTest, BuildsTheTree) {
    // Side by side groups become list entries, each with its own values, and the outer m_value
    // stays empty.
    const jsonValue groups = Commonfun::ResolveJson("{a:1},{b:2}");
    ASSERT_EQ(groups.m_listjson.size(), 2u);
    EXPECT_TRUE(groups.m_value.empty());
    EXPECT_EQ(groups.m_listjson[0].m_value, (StringDictionary{{"a", "1"}}));
    EXPECT_EQ(groups.m_listjson[1].m_value, (StringDictionary{{"b", "2"}}));

    // The list named items goes to m_dicJson, the empty list leaves no entry there, and the last
    // plain value keeps its brace as "5}".
    const jsonValue tree = CommonFunction::ResolveJson("{name:x,items:[{id:1},{id:2}],none:[],n:5}");
    EXPECT_EQ(tree.m_value, (StringDictionary{{"name", "x"}, {"n", "5}"}}));
    ASSERT_EQ(tree.m_dicJson.size(), 1u);
    const jsonValue& items = tree.m_dicJson.at("items");
    ASSERT_EQ(items.m_listjson.size(), 2u);
    EXPECT_EQ(items.m_listjson[1].m_value, (StringDictionary{{"id", "2"}}));
    EXPECT_TRUE(jsonValue{}.m_value.empty());
}

}  // namespace
}  // namespace velmora
