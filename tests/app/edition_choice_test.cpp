// The edition a run makes: the switch taken out of the command line (what is left is a
// document's path), names and letters, and the switch's precedence over the setting.
#include "app/product/edition_choice.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

TEST(EditionChoice, TheSwitchLeavesTheRestOfTheLine) {
    struct Case {
        const char* line;
        std::optional<std::string> value;
        const char* rest;
    } cases[] = {
        {"", std::nullopt, ""},
        {"\"C:\\a b\\Sky.cxf\"", std::nullopt, "\"C:\\a b\\Sky.cxf\""},
        {"/edition:zentor", "zentor", ""},
        {"/EDITION:Nembra \"C:\\Sky.cxf\"", "Nembra", "\"C:\\Sky.cxf\""},
        {"\"C:\\Sky.cxf\" /edition:t", "t", "\"C:\\Sky.cxf\""},
        {"\"C:\\Sky.cxf\" /edition:d /p", "d", "\"C:\\Sky.cxf\" /p"},
        {"/edition:", "", ""},
        // Only a word of its own is the switch.
        {"C:\\x/edition:p.cxf", std::nullopt, "C:\\x/edition:p.cxf"},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        EXPECT_EQ(TakeEditionSwitch(line), c.value) << c.line;
        EXPECT_EQ(line, c.rest) << c.line;
    }
}

TEST(EditionChoice, NamesAndLettersInAnyCase) {
    struct Case {
        const char* name;
        char letter;
    } cases[] = {{"ferrow", 'y'}, {"Tavisk", 'j'}, {"ORLIN", 'd'}, {"zentor", 'p'}, {"nembra", 't'},
                 {"y", 'y'},      {"J", 'j'},      {"d", 'd'},     {"p", 'p'},      {"T", 't'},
                 {"", 0},         {"x", 0},        {"zent", 0},    {"zentors", 0},  {"yy", 0}};
    for (const Case& c : cases) EXPECT_EQ(EditionLetterOf(c.name), c.letter) << c.name;
}

TEST(EditionChoice, TheSwitchOverridesTheSetting) {
    using Source = EditionChoice::Source;
    struct Case {
        std::optional<std::string> switchValue, settingValue;
        char letter;
        Source source;
        const char* unknown;
    } cases[] = {
        {std::nullopt, std::nullopt, 'y', Source::kDefault, ""},
        {std::nullopt, "orlin", 'd', Source::kSetting, ""},
        {"zentor", "orlin", 'p', Source::kSwitch, ""},
        {"t", std::nullopt, 't', Source::kSwitch, ""},
        // A switch that names none is not passed over for the setting.
        {"zentr", "orlin", 0, Source::kSwitch, "zentr"},
        // A bad setting does not matter while the switch names an edition.
        {"tavisk", "bogus", 'j', Source::kSwitch, ""},
        {std::nullopt, "bogus", 0, Source::kSetting, "bogus"},
    };
    for (const Case& c : cases) {
        const EditionChoice choice = ChooseEdition(c.switchValue, c.settingValue);
        EXPECT_EQ(choice.letter, c.letter);
        EXPECT_EQ(choice.source, c.source);
        EXPECT_EQ(choice.unknown, c.unknown);
    }
}

}  // namespace
