// Event lines, the event files of a folder and the search by date.
#include "planner/events/event_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/core/exceptions.h"
#include "foundation/io/text_lines.h"
#include "foundation/os/program_folder.h"
#include "foundation/time/calendar.h"
#include "planner/planner_services.h"
#include "tests/support/test_environment.h"
#include "toolbox/hook_list.h"
#include "foundation/core/lstring_test_support.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

using caelix_test::Text;

// A refused line throws out of here, so a test that calls this directly fails on it; Refused turns
// the throw into an answer.
TInterestingEvent Read(const std::string& line) {
    TInterestingEvent event;
    event.ReadFromLine(LStr255(line.c_str()));
    return event;
}

// Only an LException counts as a refusal; an exception of another type escapes and fails the test.
bool Refused(const std::string& line) {
    try {
        Read(line);
    } catch (const LException&) {
        return true;
    }
    return false;
}

class EventLines : public testing::Test {
protected:
    void SetUp() override {
        // The stub answers 0 for every name but Mars, which is how a line naming an unknown body
        // ends up with body code 0.
        planner->findBodyCode = [](const LString& name) { return Text(name) == "Mars" ? 5 : 0; };
        planner.Install();
    }
    TScopedServices<TPlannerServices> planner{PlannerServices, InstallPlannerServices};
};

TEST_F(EventLines, DateAndKindAlone) {
    // With no place field the body code stays 0; a place that names no body gives 4 instead, as
    // the next test shows.
    const TInterestingEvent e = Read("2005-04-08 20:36:00\t203");
    EXPECT_DOUBLE_EQ(e.julianDay, CalendarToJulianDay(2005, 4, 8, 20, 36, 0));
    EXPECT_EQ(e.kind, 203);
    EXPECT_EQ(e.bodyCode, 0);
    EXPECT_FALSE(e.title);
    EXPECT_FALSE(e.objectName);
    EXPECT_EQ(e.fieldOfView, 0.0);
}

TEST_F(EventLines, EveryField) {
    // Fields are split at tabs: date, kind, place, title, object, field of view. Blanks around the
    // coordinates are accepted, and a seventh field does not make the line unusable.
    const TInterestingEvent e = Read("2024-04-08 18:17:00\t3\t 40.5, -3.7 \tTotal eclipse\tSun\t2.5\textra");
    // The line gives degrees and the event keeps radians in single precision, so the expected
    // value is narrowed to float too.
    EXPECT_FLOAT_EQ(e.latitude, float(40.5 * kDegree));
    EXPECT_FLOAT_EQ(e.longitude, float(-3.7 * kDegree));
    EXPECT_EQ(e.bodyCode, 4);   // no body named: the Earth
    EXPECT_EQ(Text(*e.title), "Total eclipse");
    EXPECT_EQ(Text(*e.objectName), "Sun");
    EXPECT_DOUBLE_EQ(e.fieldOfView, 2.5);
    LStr255 name;
    e.GetKindName(name);
    EXPECT_EQ(Text(name), "Total eclipse");
}

TEST_F(EventLines, ABodyByNameOrNone) {
    EXPECT_EQ(Read("2005-04-08 20:36:00\t203\t1,2,Mars").bodyCode, 5);
    EXPECT_EQ(Read("2005-04-08 20:36:00\t203\t1,2,Nowhere").bodyCode, 0);
}

TEST_F(EventLines, YearsAndDaysAtTheLimits) {
    // A "b" in place of the first dash marks a year BC, and 0100b becomes year -100. There is no
    // year zero in this count, so 4713b below is the astronomical year -4712.
    EXPECT_EQ(Read("0100b01-01 00:00:00\t1").julianDay, CalendarToJulianDay(-100, 1, 1, 0, 0, 0));
    // Julian day 0 is -4712 January 1 at noon.
    EXPECT_DOUBLE_EQ(Read("4713b01-01 12:00:00\t1").julianDay, 0.0);
    // One hour before day 0 is about -0.04, and a negative Julian day is refused while 0 itself is
    // accepted.
    EXPECT_TRUE(Refused("4713b01-01 11:00:00\t1"));
    EXPECT_FALSE(Refused("9999-12-31 00:00:00\t1"));
}

TEST_F(EventLines, UnusableLinesAreRefused) {
    // Consecutive tabs leave place, title and object empty, which is allowed, so the last two
    // lines fail on the field of view alone. NaN compares false with any bound, so a test for
    // "beyond the limit" would let it through.
    const char* bad[] = {
        "\t203",                                   // no date
        "2005-04-08 20:36:00",                     // no kind
        "2005-04-08 20:36:00\t\tTitle",            // an empty kind
        "2005-04-08 20:36:00\t1\t95,0",            // a latitude beyond the pole
        "2005-04-08 20:36:00\t1\tnan,0",           // not a number
        "2005-04-08 20:36:00\t1\t\t\t\tnan",       // a field of view that is not a number
        "2005-04-08 20:36:00\t1\t\t\t\t-3",        // a negative field of view
    };
    for (const char* line : bad) EXPECT_TRUE(Refused(line)) << line;
}

TEST(EventKinds, NamesAndBodies) {
    struct Case {
        int32_t kind;
        int16_t nameItem;
        bool hasBody;
        int32_t body;
    };
    // Name items run on across the gaps between the groups of kinds: 0 to 5 give 2 to 7, 100 to
    // 105 give 10 to 15, and 200 starts at 16. Kinds 6, 150 and 403 lie in gaps and have item 0.
    const Case cases[] = {{0, 2, true, 1},     {5, 7, true, 1},      {100, 10, true, 5}, {105, 15, true, 5},
                          {200, 16, true, 9},  {203, 19, true, 4},   {207, 23, true, 17}, {214, 30, true, 13},
                          {300, 31, true, 9},  {301, 32, true, 2},   {305, 36, true, 6}, {306, 37, true, 9},
                          {310, 41, true, 37}, {400, 42, true, 1},   {402, 44, true, 1}, {150, 0, false, 1},
                          {6, 0, false, 1},    {403, 0, false, 1}};
    for (const Case& c : cases) {
        TInterestingEvent e;
        e.kind = c.kind;
        // Starting from -1 shows that the body is written even when the answer is false: those
        // rows expect 1.
        int32_t body = -1;
        EXPECT_EQ(TInterestingEvent::KindNameItem(c.kind), c.nameItem) << c.kind;
        EXPECT_EQ(e.GetEventBody(body), c.hasBody) << c.kind;
        EXPECT_EQ(body, c.body) << c.kind;
    }
    TInterestingEvent unnamed;
    unnamed.kind = 150;
    // A kind without a name must leave the caller's string as it was.
    LStr255 name("stale");
    unnamed.GetKindName(name);
    EXPECT_EQ(Text(name), "stale");
}

// A folder of event files in the test's temporary space.
class EventFolder : public testing::Test {
protected:
    void SetUp() override {
        // The subfolder is only named here; Write creates it, so a test that writes nothing starts
        // without it.
        folder = std::filesystem::path(caelix_test::MakeScratchFolder("events")) / "Events";
        previous = SetDataFileWarningProc(&Collect);
        warnings.clear();
    }
    void TearDown() override {
        SetDataFileWarningProc(previous);
    }
    // Binary mode keeps the line ends exactly as given, which matters for the files mixing "\r\n"
    // and "\n".
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    // The warning hook is a plain function pointer, so this must be static, and so must the vector
    // it fills; SetUp empties that for each test.
    static void Collect(const LString& message, const LString& further) {
        warnings.push_back(Text(message) + "|" + Text(further));
    }

    std::filesystem::path folder;
    DataFileWarningProc previous = nullptr;
    static inline std::vector<std::string> warnings;
};

TEST_F(EventFolder, ABadLineEndsItsFileOnlyAndIsReportedOnce) {
    // The third line stops this file: kinds 1 and 2 before it are kept, kind 3 after it is never
    // read.
    Write("b.txt", "2001-01-03 00:00:00\t1\r\n2001-01-01 00:00:00\t2\r\nnot a date\t\r\n2001-01-09 00:00:00\t3\r\n");
    // The extension matches in either case, comment and blank lines are skipped, and the last line
    // counts without a line end.
    Write("a.TXT", "// a comment\n\n2001-01-02 00:00:00\t4\n  \n2001-01-04 00:00:00\t5");
    Write("c.dat", "2001-01-05 00:00:00\t6\n");
    TInterestingEventList list;
    list.LoadEventFolder(folder);
    ASSERT_EQ(list.GetCount(), 4);
    std::vector<int32_t> kinds;
    for (int32_t i = 1; i <= list.GetCount(); ++i) kinds.push_back(list.ItemAt(i)->kind);
    EXPECT_EQ(kinds, (std::vector<int32_t>{2, 4, 1, 5}));   // sorted by date
    ASSERT_EQ(list.GetProblems().size(), 1u);
    EXPECT_EQ(list.GetProblems()[0].file, "b.txt");
    EXPECT_EQ(list.GetProblems()[0].line, 3);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(EventFolder, ALongLineIsCutAndItsRestReadOn) {
    // The fields before the title take 23 characters: 19 for the date, one for the kind and three
    // tabs. The cut at 255 leaves a title of 232 and a rest of 68.
    std::string line = "2001-01-02 00:00:00\t7\t\t" + std::string(300, 'x');
    Write("long.txt", line + "\n2001-01-03 00:00:00\t8\n");
    TInterestingEventList list;
    list.LoadEventFolder(folder);
    // The first 255 characters make an event; the rest is no line of its own that reads.
    ASSERT_GE(list.GetCount(), 1);
    EXPECT_EQ(list.ItemAt(1)->kind, 7);
    EXPECT_EQ(list.ItemAt(1)->title->Length(), 255 - 23);
    ASSERT_GE(list.GetProblems().size(), 1u);
    EXPECT_EQ(list.GetProblems()[0].line, 1);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(EventFolder, AMissingFolderIsMadeAndGivesNoEvents) {
    TInterestingEventList list;
    list.LoadEventFolder(folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(warnings.empty());
}

TEST(EventSearch, FindsTheFirstLaterEvent) {
    TInterestingEventList list;
    for (double day : {10.0, 20.0, 20.0, 30.0, 40.0}) {
        auto e = std::make_unique<TInterestingEvent>();
        e->julianDay = day;
        list.Append(std::move(e));
    }
    struct Case {
        double day;
        int32_t index;
    };
    // The event must be strictly later: day 20 skips both events at 20 and gives 4. Past the last
    // event the answer stays at the last index, 5.
    const Case cases[] = {{5.0, 1}, {10.0, 2}, {15.0, 2}, {25.0, 4}, {30.0, 5}, {35.0, 5}, {45.0, 5}, {20.0, 4}};
    for (const Case& c : cases) EXPECT_EQ(list.FindEventIndexByDate(c.day), c.index) << c.day;
    // An empty list answers 1 as well, so the index alone does not prove that an item exists.
    EXPECT_EQ(TInterestingEventList().FindEventIndexByDate(1.0), 1);
}

// The scene documents of kind 203 beside a stand-in program folder, tried in their order.
TEST(EventScenes, TheKindBeforeItsHundredAndTheHomeDocumentFirstFromHome) {
    char saved[sizeof ApplicationFolderPath];
    std::memcpy(saved, ApplicationFolderPath, sizeof saved);
    const std::string program = caelix_test::MakeScratchFolder("event-scenes") + "/";
    // Strictly less leaves room for the terminating zero, and a failure here returns before the
    // global path is changed.
    ASSERT_LT(program.size(), sizeof ApplicationFolderPath);
    std::strcpy(ApplicationFolderPath, program.c_str());
    const std::filesystem::path scenes = std::filesystem::path(program) / "Event Scenes";
    TInterestingEvent event;
    event.kind = 203;
    // FindSceneFile returns 0 on success; only the file name is compared, since the scratch path
    // varies.
    auto found = [&](bool localFirst) {
        std::string path;
        if (event.FindSceneFile(path, localFirst) != 0) return std::string("none");
        return std::filesystem::path(path).filename().string();
    };
    // This first search also creates the scene folder, which the loop needs because ofstream makes
    // no directories.
    EXPECT_EQ(found(false), "none");
    EXPECT_TRUE(std::filesystem::is_directory(scenes));
    struct Step {
        const char* added;
        const char* fromEventPlace;
        const char* fromHome;
    };
    // The files accumulate from step to step. Once 203.CXF exists it wins over "200 Home.CXF" even
    // from home: the exact kind outranks the home variant.
    const Step steps[] = {
        {"200.CXF", "200.CXF", "200.CXF"},
        {"200 Home.CXF", "200.CXF", "200 Home.CXF"},
        {"203.CXF", "203.CXF", "203.CXF"},
        {"203 Home.CXF", "203.CXF", "203 Home.CXF"},
    };
    for (const Step& step : steps) {
        std::ofstream(scenes / step.added) << "x";
        EXPECT_EQ(found(false), step.fromEventPlace) << step.added;
        EXPECT_EQ(found(true), step.fromHome) << step.added;
    }
    std::memcpy(ApplicationFolderPath, saved, sizeof saved);
}

}  // namespace
