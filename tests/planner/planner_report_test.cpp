// The planner report as fixed-width text for reading and as tab-delimited text for a
// spreadsheet, against small fixtures kept with the tests.
#include "planner/planner/planner_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <algorithm>

#include "support/test_environment.h"

namespace {

TPlannerReportHeader Greenwich() {
    TPlannerReportHeader h;
    h.period = "12/21/2024 12:00:00 to 12/22/2024 12:00:00";
    h.place = "Greenwich Observatory, England";   // longer than the usual column
    h.latitude = "51 28 N";
    h.longitude = "0 0 E";
    h.sunset = "15:51:26";
    h.darkStart = "17:57:02";
    h.darkEnd = "None";
    h.sunrise = "08:06:01";
    h.moonrise = "22:58:40";
    h.moonset = "Never above the horizon";
    h.phase = "Waning gibbous";
    return h;
}

std::vector<TPlannerReportRow> EveryKind() {
    TPlannerReportRow event;
    event.kind = TPlannerReportRow::kEvent;
    event.fields.fill(" ");
    event.fields[0] = "December solstice";
    event.fields[1] = "Interesting event";
    event.fields[3] = "09:20:00";
    TPlannerReportRow vega;
    vega.kind = TPlannerReportRow::kObject;
    // A set time and an altitude longer than their usual columns.
    vega.fields = {"Vega", "Star", "Lyr", "17:57:02", "--", "3:56:47 PM", "12:29:51", "0.0", "18h 37m 32s",
                   "+38 48 07", "302", "-0 03.5", "-18.21"};
    TPlannerReportRow nameless;
    nameless.kind = TPlannerReportRow::kObject;
    nameless.fields = {"An object whose name runs past its column", "Spot", "", "--", "--", "--", "--", "-9999.0",
                       "", "", "", "", ""};
    TPlannerReportRow darkness;   // a plain row
    return {event, vega, nameless, darkness};
}

// The build puts the fixtures (from the source tree's data folder) beside the tests.
std::string Fixture(const char* name) {
    std::ifstream in(caelix_test::ProgramFolder() + "planner/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return lines;
}

TEST(PlannerReport, BothFormsMatchTheirFixturesByteForByte) {
    const std::string plain = FormatPlannerReport(Greenwich(), EveryKind(), false);
    const std::string tabs = FormatPlannerReport(Greenwich(), EveryKind(), true);
    const std::string plainFixture = Fixture("planner-report-plain.txt");
    ASSERT_FALSE(plainFixture.empty());
    EXPECT_EQ(plain, plainFixture);
    EXPECT_EQ(tabs, Fixture("planner-report-tabs.txt"));
    // Every line ends in CR LF, and no bare LF hides anywhere.
    for (const std::string* text : {&plain, &tabs})
        for (size_t i = 0; i < text->size(); ++i)
            if ((*text)[i] == '\n') {
                EXPECT_TRUE(i > 0 && (*text)[i - 1] == '\r') << i;
            }
}

// No text is cut: a column longer than its usual width widens, for every line, so that the
// columns still line up.
TEST(PlannerReport, PlainColumnsWidenToTheirLongestTextAndStillLineUp) {
    const std::vector<std::string> lines = Lines(FormatPlannerReport(Greenwich(), EveryKind(), false));
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0].size(), 80u);
    EXPECT_EQ(lines[1], "");
    // The place (30 characters) sets the width of every header value.
    for (size_t i = 2; i <= 11; ++i) EXPECT_EQ(lines[i].size(), 60u) << lines[i];
    EXPECT_EQ(lines[2].substr(30), "Greenwich Observatory, England");
    EXPECT_EQ(lines[10].substr(30), "       Never above the horizon");
    EXPECT_EQ(lines[12], "");
    // The name column widens from 28 to the nameless object's 41 characters, the set column
    // from 9 to 10, the altitude column from 5 to 7.
    const size_t name = 41, wider = (41 - 28) + (10 - 9) + (7 - 5);
    EXPECT_EQ(std::string("An object whose name runs past its column").size(), name);
    EXPECT_EQ(lines[13].size(), 179u + wider);
    EXPECT_EQ(lines[14].size(), 179u + wider);
    EXPECT_EQ(lines[15], "");
    for (size_t i = 16; i <= 18; ++i) EXPECT_EQ(lines[i].size(), 182u + wider) << lines[i];
    // An event's blank constellation is right-aligned, an object's constellation left.
    const size_t constellation = name + 3 + 30 + 3;
    EXPECT_EQ(lines[16].substr(constellation, 3), "   ");
    EXPECT_EQ(lines[17].substr(constellation, 3), "Lyr");
    EXPECT_EQ(lines[18].substr(0, name), "An object whose name runs past its column");
    const size_t set = constellation + 3 + 3 + 10 + 3 + 10 + 3;
    EXPECT_EQ(lines[17].substr(set, 10), "3:56:47 PM");
    const size_t altitude = set + 10 + 3 + 9 + 3 + 7 + 3 + 12 + 3 + 9 + 3 + 4 + 3;
    EXPECT_EQ(lines[17].substr(altitude, 7), "-0 03.5");
    EXPECT_EQ(lines[16].substr(altitude, 7), "       ");   // the event's blank, right-aligned
    // A magnitude the object does not know fills its seven characters.
    EXPECT_EQ(lines[18].substr(set + 10 + 3 + 9 + 3, 7), "-9999.0");
    // The rule under each title is as wide as its column.
    EXPECT_EQ(lines[14].substr(0, name + 1), std::string(name, '-') + " ");
    EXPECT_EQ(lines[19], "");   // the plain row
}

TEST(PlannerReport, TabDelimitedFieldsAreWholeAndEachEndsInATab) {
    TPlannerReportHeader header = Greenwich();
    // A line well past 255 bytes keeps its tail and its line end.
    std::vector<TPlannerReportRow> rows = EveryKind();
    rows[1].fields[1] = std::string(300, 'x');
    const std::vector<std::string> lines = Lines(FormatPlannerReport(header, rows, true));
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[2], "Place:\tGreenwich Observatory, England\t");
    for (size_t i = 16; i <= 18; ++i) {
        EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 13) << lines[i];
        EXPECT_EQ(lines[i].back(), '\t');
    }
    EXPECT_EQ(lines[17].substr(0, 5 + 300 + 1), "Vega\t" + std::string(300, 'x') + "\t");
    EXPECT_EQ(lines[17].substr(lines[17].size() - 7), "-18.21\t");
    // The rule is whole in each field.
    EXPECT_EQ(lines[14].substr(0, 29), std::string(28, '-') + "\t");
}

TEST(PlannerReport, AnEmptyListGivesTheHeaderTitlesAndRuleOnly) {
    const std::vector<std::string> lines = Lines(FormatPlannerReport(Greenwich(), {}, false));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[15], "");
    EXPECT_EQ(lines[14].find_first_not_of("- "), std::string::npos);
}

TEST(PlannerReport, ColumnsPadCutAndCentre) {
    struct Case {
        std::string text;
        size_t width;
        bool tabs, right;
        std::string expected;
    } cases[] = {
        {"abc", 6, false, false, "abc   "}, {"abc", 6, false, true, "   abc"}, {"abcdefgh", 6, false, true, "abcdef"},
        {"abcdefgh", 6, true, true, "abcdefgh\t"}, {"", 3, true, false, "\t"},
    };
    for (const Case& c : cases) {
        std::string line;
        AppendReportColumn(line, c.text, c.width, c.tabs, c.right);
        EXPECT_EQ(line, c.expected) << c.text << " " << c.width;
    }
    // An odd remainder leaves one blank more on the right once the column pads it.
    std::string line;
    AppendReportColumn(line, CenterReportText("Mag", 10, false), 10, false, false);
    EXPECT_EQ(line, "   Mag    ");
    EXPECT_EQ(CenterReportText("Constellation", 3, false), "Constellation");
    EXPECT_EQ(CenterReportText("Mag", 10, true), "Mag");
}

}  // namespace
