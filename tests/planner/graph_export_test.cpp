// The graph's text export: a title line, then 101 lines across the span, fields each closed by a tab, lines by
// CR LF, object 1's direction as the reference, names that cannot break a line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/planner/graph_test_support.h"

using namespace graph_test;

namespace {

constexpr double kCentre = 2460482.0;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

// The fields of a line, each of which must end in a tab.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    EXPECT_TRUE(!line.empty() && line.back() == '\t');
    size_t start = 0;
    for (size_t end; (end = line.find('\t', start)) != std::string::npos; start = end + 1)
        fields.push_back(line.substr(start, end - start));
    return fields;
}

class TNamedObject : public TPlainObject {
public:
    using TPlainObject::TPlainObject;
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TNamedObject>(*this); }
    void GetName(LString& out, TSituation*) const override { out.AssignRaw("Tab\there\r\nend", 13); }
};

// The lines after the title line.
std::vector<std::string> Rows(const std::string& text) {
    std::vector<std::string> lines = Lines(text);
    EXPECT_FALSE(lines.empty());
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

// The first line names every column, in the rows' own form: a spreadsheet takes it as the
// titles of the columns that follow.
TEST_F(GraphSky, TheExportBeginsWithATitleForEveryColumn) {
    engine().AddSelection(TPlainObject(1, 1.0, 0.5));
    const std::vector<std::string> lines = Lines(engine().MakeExportText(kCentre, kGraphAltitude));
    ASSERT_EQ(lines.size(), 102u);
    const std::vector<std::string> titles = Fields(lines[0]);
    ASSERT_EQ(titles.size(), Fields(lines[1]).size());
    EXPECT_EQ(titles[0], "Julian day");
    EXPECT_EQ(titles[6], "Object");
    EXPECT_EQ(titles[7], "Value");
    EXPECT_EQ(titles[26], "Altitude");
    for (const std::string& title : titles) EXPECT_FALSE(title.empty());
    // Without an object the titles end with the reference's.
    engine().RemoveAllSelections();
    EXPECT_EQ(Fields(Lines(engine().MakeExportText(kCentre, kGraphAltitude))[0]).size(), 6u);
}

TEST_F(GraphSky, TheExportHas101LinesAcrossTheSpan) {
    engine().SetTimeSpan(2.0);
    engine().AddSelection(TPlainObject(1, 1.0, 0.5));
    const std::vector<std::string> lines = Rows(engine().MakeExportText(kCentre, kGraphAltitude));
    ASSERT_EQ(lines.size(), 101u);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> f = Fields(lines[i]);
        ASSERT_EQ(f.size(), 27u) << i;   // 6 + 3 objects x 7
        EXPECT_NEAR(std::stod(f[0]), kCentre - 1.0 + 0.02 * double(i), 1e-6) << i;
        // Object 1 is the reference: its separation is nothing.
        EXPECT_EQ(f[8], "0.000000");
        // Field 4 is the highest altitude of the three, in degrees, and each object's own
        // value column holds its altitude.
        EXPECT_GE(std::stod(f[3]), std::stod(f[26]) - 1e-4);
        EXPECT_NEAR(std::stod(f[21]), std::stod(f[26]), 1e-3) << i;
        EXPECT_LE(std::stod(f[3]), 90.0);
    }
    EXPECT_EQ(Fields(lines[50])[0], "2460482.000000");
    // The export leaves no stale samples behind.
    EXPECT_TRUE(engine().IsDirty());
}

TEST_F(GraphSky, AnExportWithoutObjectsLeavesTheReferenceEmpty) {
    engine().RemoveAllSelections();
    const std::vector<std::string> lines = Rows(engine().MakeExportText(kCentre, kGraphAltitude));
    ASSERT_EQ(lines.size(), 101u);
    const std::vector<std::string> f = Fields(lines[0]);
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(f[3], "");
    EXPECT_EQ(f[4], "");
    EXPECT_EQ(f[5], "");
}

TEST_F(GraphSky, ANameHoldingTabsOrLineEndsStaysInItsField) {
    engine().RemoveAllSelections();
    engine().AddSelection(TNamedObject(7, 1.0, 0.2, 3.0));
    const std::vector<std::string> lines = Rows(engine().MakeExportText(kCentre, kGraphMagnitude));
    ASSERT_EQ(lines.size(), 101u);
    const std::vector<std::string> f = Fields(lines[0]);
    ASSERT_EQ(f.size(), 13u);
    EXPECT_EQ(f[6], "Tab here  end");
    EXPECT_EQ(f[3], "3.000000");   // the magnitude itself
    EXPECT_EQ(f[7], "3.000000");
}

// The value column is the highest object's own value: an object that never rises gives its
// true altitude (not the plot's floor at the horizon), and a value no object has is empty.
TEST_F(GraphSky, TheValueColumnWritesWhatTheObjectsHaveNotTheFloorOfThePlot) {
    engine().RemoveAllSelections();
    engine().AddSelection(TPlainObject(1, 1.0, -1.5));   // 86 degrees south: below Greenwich's horizon
    for (const std::string& line : Rows(engine().MakeExportText(kCentre, kGraphAltitude))) {
        const std::vector<std::string> f = Fields(line);
        ASSERT_EQ(f.size(), 13u);
        EXPECT_LT(std::stod(f[3]), -30.0) << line;
        EXPECT_NEAR(std::stod(f[3]), std::stod(f[12]), 1e-3) << line;
        EXPECT_EQ(f[7], f[3]) << line;
    }
    struct Case {
        int32_t quantity;
        const char* value;
    };
    // The plain object reports neither a magnitude, a distance nor a size.
    for (const Case& c : {Case{kGraphMagnitude, ""}, Case{kGraphDistance, ""}, Case{kGraphApparentSize, ""},
                          Case{kGraphSeparation, "0.000000"}}) {
        const std::vector<std::string> f = Fields(Rows(engine().MakeExportText(kCentre, c.quantity))[0]);
        ASSERT_EQ(f.size(), 13u);
        EXPECT_EQ(f[3], c.value) << "quantity " << c.quantity;
        EXPECT_EQ(f[7], c.value) << "quantity " << c.quantity;
    }
}

// With the Sun and the Moon graphed each has its own value column: the Sun's never stands in
// for the Moon's. The highest value is the Sun's for magnitude and distance alike.
TEST_F(GraphSky, EveryGraphedObjectHasItsOwnValueColumn) {
    engine().RemoveAllSelections();
    engine().AddSelection(TPlainObject(1, 1.0, 0.2, -26.7, 1.496e11));
    engine().AddSelection(TPlainObject(2, 1.5, 0.3, -12.5, 3.84e8));
    struct Case {
        int32_t quantity;
        double first, second;
    };
    for (const Case& c : {Case{kGraphMagnitude, -26.7, -12.5}, Case{kGraphDistance, 1.0000, 0.0025668}}) {
        for (const std::string& line : Rows(engine().MakeExportText(kCentre, c.quantity))) {
            const std::vector<std::string> f = Fields(line);
            ASSERT_EQ(f.size(), 20u) << line;
            EXPECT_NEAR(std::stod(f[7]), c.first, 1e-3) << line;
            EXPECT_NEAR(std::stod(f[14]), c.second, 1e-3) << line;
            EXPECT_EQ(f[3], f[7]) << line;
        }
    }
}

}  // namespace
