// The common-name index the build made from the pinned name lists: proper names lead to the
// star layer's Hipparcos identifiers and deep-sky names to their designations; the sources'
// names are turned into the single-byte set or left out and counted.
#include <gtest/gtest.h>

#include <string>

#include "panels/find/common_names.h"
#include "tests/support/test_environment.h"
#include "tools/names/name_index_sources.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

std::string Find(const char* key, bool exact) {
    LStr255 identifier, name;
    const std::string path = caelix_test::ProgramFolder() + "Names/Common Names EN.txt";
    if (!LookupCommonNameInFile(path, LStr255(key), identifier, exact, name)) return "-";
    return Text(name) + "=" + Text(identifier);
}

TEST(NamesIndex, TheBuiltIndexLeadsFromNamesToIdentifiers) {
    EXPECT_EQ(Find("SIR", false), "Sirius=HIP 32349");
    EXPECT_EQ(Find("Polaris", true), "Polaris=HIP 11767");
    EXPECT_EQ(Find("betelgeuse", true), "Betelgeuse=HIP 27989");
    EXPECT_EQ(Find("No Such Name At All", false), "-");
}

TEST(NamesIndex, NamesBecomeSingleByteTextOrAreLeftOut) {
    std::string out;
    EXPECT_TRUE(names::ToCodePage1252("Al Na\xE2\x80\x99" "ir", out));   // a right quotation mark
    EXPECT_EQ(out, "Al Na\x92ir");
    EXPECT_TRUE(names::ToCodePage1252("Ac\xC3\xA9rux", out));
    EXPECT_EQ(out, "Ac\xE9rux");
    EXPECT_FALSE(names::ToCodePage1252("\xE8\x91\xAB\xE8\x8A\xA6", out));   // Chinese
    EXPECT_FALSE(names::ToCodePage1252("\xC3", out));                        // cut short

    names::Collected collected = names::CollectNames(
        "{\"32349\":{\"name\":\"Sirius\"},\"1\":{\"name\":\"\"},\"2\":{\"name\":\"\xE8\x91\xAB\"}}",
        R"({"M 45":{"name":"Pleiades"},"NGC 1":{"name":"Bad|Name"}})", "HIP ");
    const std::vector<std::string> lines = names::IndexLines(collected, '|');
    EXPECT_EQ(lines, (std::vector<std::string>{"Sirius|HIP 32349", "Pleiades|M 45"}));
    EXPECT_EQ(collected.leftOut, 2);
    EXPECT_THROW(names::CollectNames("[1,2", "{}", "HIP "), names::SourceError);
}

}  // namespace
