// Value lists: text access, key handling and comparison, queries, string-list lists.
#include "foundation/foundation_string_lists.h"
#include "foundation/values/value_list.h"
#include "tests/foundation/containers/container_test_support.h"
#include "tests/foundation/values/value_list_test_support.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using caelix_test::Bytes;

// Checks TValueList through its public calls: storing and finding pairs, the byte order of keys,
// loading from a query text and building a list from a string-list resource. The fixture adds
// nothing to MediaLayerRunning, its base. Value and Keys turn the contents of a list into standard
// strings, so a test makes its calls and then compares plain text. The tests build their own lists
// and pairs; what they share is the global character table, which the string-list test loads anew
// and then puts back.
class ValueListTest : public caelix_test::MediaLayerRunning {};

using S = LStr255;

// The preset text shows whether GetString wrote to its output: for a missing key, or a pair whose
// value is empty, the output stays as it was. One comparison can so check either a value or its
// absence.
std::string Value(const TValueList& list, const char* key) {
    LStr255 value("<untouched>");
    list.GetString(S(key), value);
    return Bytes(value);
}

std::vector<std::string> Keys(const TValueList& list) {
    std::vector<std::string> keys;
    // Items count from 1, so the last index is CountPairs itself. The result keeps list order,
    // which lets callers check sorting as well as content.
    for (ArrayIndexT i = 1; i <= list.CountPairs(); ++i) {
        LStr255 key;
        list.Pairs().ItemAt(i)->GetKey(key);
        keys.push_back(Bytes(key));
    }
    return keys;
}

TEST_F(ValueListTest, SetStringReportsPresenceAndReplacesInPlace) {
    TValueList list(nullptr);
    EXPECT_FALSE(list.SetString(S("Beta"), S("1"), false));
    EXPECT_FALSE(list.SetString(S("Alpha"), S("2"), true));
    EXPECT_FALSE(list.SetString(S("Gamma"), S("3"), false));
    EXPECT_TRUE(list.SetString(S("Beta"), S("changed"), false));
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(Value(list, "Beta"), "changed");
    EXPECT_EQ(Value(list, "Delta"), "<untouched>");
    EXPECT_EQ(list.GetComparator(), TFastValuePairComparator::GetShared());
}

TEST_F(ValueListTest, KeysAreLookedUpAsGivenButStoredTrimmed) {
    TValueList list(nullptr);
    list.SetString(S("Alpha"), S("plain"), false);
    // The search uses the key with its blanks, so it does not match the stored Alpha and a new
    // pair is made. That pair's key is then trimmed, which leaves two equal keys.
    EXPECT_FALSE(list.SetString(S(" Alpha "), S("spaced"), false));   // a second pair
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"Alpha", "Alpha"}));
    EXPECT_EQ(Value(list, " Alpha "), "<untouched>");
    const std::string found = Value(list, "Alpha");
    EXPECT_TRUE(found == "plain" || found == "spaced") << found;

    LStr255 caller(" Key  ");
    list.SetString(caller, S("v"), false);
    EXPECT_EQ(Bytes(caller), " Key  ");   // the caller's text is not trimmed
    EXPECT_EQ(Value(list, "Key"), "v");
}

TEST_F(ValueListTest, AnEmptyValueReadsAsAbsent) {
    TValueList list(nullptr);
    EXPECT_FALSE(list.SetString(S("Empty"), S(""), false));
    // The pair exists although lookups report it as absent, so CountPairs and GetString may
    // disagree. Both getters must leave the caller's default in place.
    EXPECT_EQ(list.CountPairs(), 1u);
    LStr255 out("default");
    EXPECT_FALSE(list.GetString(S("Empty"), out));
    EXPECT_EQ(Bytes(out), "default");
    int32_t number = 42;
    EXPECT_FALSE(list.GetLong(S("Empty"), number));
    EXPECT_EQ(number, 42);
}

TEST_F(ValueListTest, KeysCompareAsPlainBytes) {
    TValueList list(nullptr);
    for (const char* key : {"alpha", "Zeta", "Time_Step", "Time", "\xE9t\xE9", "f", "Ab", "A"})
        list.SetString(S(key), S("x"), false);
    // No case folding, no locale: upper case first, a prefix first, high bytes last.
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"A", "Ab", "Time", "Time_Step", "Zeta", "alpha", "f", "\xE9t\xE9"}));
    for (const char* key : {"alpha", "Zeta", "Time_Step", "Time", "\xE9t\xE9", "f", "Ab", "A"})
        EXPECT_EQ(Value(list, key), "x") << key;
    EXPECT_EQ(Value(list, "ALPHA"), "<untouched>");
    EXPECT_EQ(Value(list, "Tim"), "<untouched>");
}

TEST_F(ValueListTest, BothComparatorsGiveTheSameOrder) {
    LStr255 k1("Time"), k2("Time_Step"), k3("Zeta"), k4("alpha"), v("v");
    TValuePair p1(k1, v, false), p2(k2, v, false), p3(k3, v, false), p4(k4, v, false);
    TValuePair* pairs[] = {&p1, &p2, &p3, &p4};
    TValuePairComparator copying;
    TFastValuePairComparator fast;
    for (int i = 0; i < 4; ++i) {
        TValuePair*& a = pairs[i];
        for (int j = 0; j < 4; ++j) {
            TValuePair*& b = pairs[j];
            const int32_t order = fast.Order(&a, &b, sizeof a, sizeof b);
            EXPECT_EQ(copying.Order(&a, &b, sizeof a, sizeof b), order);
            // The result is exactly -1, 0 or 1: for i = 0 (Time) and j = 1 (Time_Step) it is 0 - 1
            // = -1, so a prefix sorts first.
            EXPECT_EQ(order, (i > j) - (i < j));   // the array above is in key order
        }
        EXPECT_EQ(fast.OrderAgainstKey(&a, sizeof a, a->KeyText()), 0);
        EXPECT_EQ(copying.OrderAgainstKey(&a, sizeof a, k2.PStringPtr()), fast.OrderAgainstKey(&a, sizeof a, k2.PStringPtr()));
    }
    LStr255 spaced(" padded "), value("1");
    TValuePair trimmed(spaced, value, true);
    EXPECT_EQ(Bytes(spaced), "padded");   // trimming works on the caller's text
}

TEST_F(ValueListTest, CStringPairsAreCutAndTheMarkIsRestored) {
    TValueList list(nullptr);
    EXPECT_FALSE(list.GetMark());
    const std::string longKey(300, 'k'), longValue(400, 'v');
    list.SetCStringPair(longKey.c_str(), longValue.c_str());
    EXPECT_FALSE(list.GetMark());
    list.SetMark(true);
    list.SetCStringPair("a", "b");
    EXPECT_TRUE(list.GetMark());
    LStr255 value;
    // An LStr255 holds at most 255 bytes, so the key of 300 is found under its first 255 and the
    // value of 400 comes back as 255.
    ASSERT_TRUE(list.GetString(LStr255(std::string(255, 'k').c_str()), value));
    EXPECT_EQ(Bytes(value), std::string(255, 'v'));
}

TEST_F(ValueListTest, SetFromQuery) {
    struct Case {
        std::string query;
        std::vector<std::pair<std::string, std::string>> pairs;
    } cases[] = {
        {"a=1+2&b=%41%42&c", {{"a", "1 2"}, {"b", "AB"}}},
        {"x%41=1", {{"x%41", "1"}}},                       // names are not decoded
        {"a&b=2", {{"a&b", "2"}}},                          // a '&' before '=' is part of the name
        {"k=%C1%zz%4", {{"k", "\xC1%zz%4"}}},               // the whole byte; bad escapes stay
        {"k=a=b&", {{"k", "a=b"}}},
        {"", {}},
        {"k=", {}},                                         // an empty value is stored but absent
        {"+key+=v", {{"key", "v"}}},                        // blanks of the name are trimmed
    };
    for (Case& c : cases) {
        TValueList list(nullptr);
        // SetFromQuery changes the buffer it is given, so it gets a copy and c.query stays whole
        // for the failure messages.
        std::string buffer = c.query;
        list.SetFromQuery(buffer.data());
        size_t present = 0;
        for (auto& [key, value] : c.pairs) {
            EXPECT_EQ(Value(list, key.c_str()), value) << c.query << " / " << key;
            ++present;
        }
        // At least, not exactly: for "k=" a pair is stored whose empty value cannot be seen
        // through Value, so the count may exceed the number of expected pairs.
        EXPECT_GE(list.CountPairs(), present) << c.query;
        EXPECT_EQ(buffer.find('+'), std::string::npos);   // the caller's buffer lost its '+'
    }
}

TEST_F(ValueListTest, QueryNamesAndValuesAreCut) {
    TValueList list(nullptr);
    std::string query = std::string(200, 'n') + "=" + std::string(300, 'v') + "&b=2";
    list.SetFromQuery(query.data());
    // A name is cut at 127 bytes and a value at 255. The count of 2 shows that the cut-off rest is
    // skipped and makes no pair of its own.
    EXPECT_EQ(Value(list, std::string(127, 'n').c_str()), std::string(255, 'v'));
    EXPECT_EQ(Value(list, "b"), "2");
    EXPECT_EQ(list.CountPairs(), 2u);
}

TEST_F(ValueListTest, WordsOfTheTextFormAreLoaded) {
    TValueList list(nullptr);
    // Without this check the comparison below would also pass if the words had not been loaded and
    // both sides were empty.
    EXPECT_GT(list.ElementWord().Length(), 0);
    EXPECT_EQ(Bytes(list.ElementWord()), Bytes(LStr255(kValueListWordsListID, 1)));
    EXPECT_EQ(Bytes(list.KeyWord()), Bytes(LStr255(kValueListWordsListID, 5)));
    EXPECT_EQ(Bytes(list.ValueWord()), Bytes(LStr255(kValueListWordsListID, 6)));
}

TEST_F(ValueListTest, ListFromAStringListStopsAtTheFirstEmptyItemAndTranslatesKeys) {
    constexpr int16_t kList = 31601;
    std::vector<uint8_t> incoming(256);
    for (int i = 0; i < 256; ++i) incoming[size_t(i)] = uint8_t(i);
    const std::vector<uint8_t> saved(IncomingCharTable(), IncomingCharTable() + 256);
    incoming[0x8E] = 0xE9;
    {
        caelix_test::ScratchResourceFile file(
            "value-list-str", {{FourCC("STR#"), kList, caelix_test::StringListData({"Zero", "caf\x8E", "", "Four"})},
                               {FourCC("TrAn"), 129, incoming}});
        LoadCharTranslationTables();
        TValueList list(kList, nullptr);
        // The value of a pair is the item's position, so the translated second item reads as 2
        // below. The empty third item ends the list and Four is not taken.
        EXPECT_EQ(Keys(list), (std::vector<std::string>{"Zero", "caf\xE9"}));
        int32_t number = 0;
        ASSERT_TRUE(list.GetLong(S("caf\xE9"), number));
        EXPECT_EQ(number, 2);
    }
    {
        // The first scratch file was closed at the end of its block, so this one supplies the
        // table for the second load. The table is global; left changed, it would alter key
        // translation in later tests.
        caelix_test::ScratchResourceFile restore("value-list-tran", {{FourCC("TrAn"), 129, saved}});
        LoadCharTranslationTables();
    }
    EXPECT_EQ(std::vector<uint8_t>(IncomingCharTable(), IncomingCharTable() + 256), saved);
}

}  // namespace
