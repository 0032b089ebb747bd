// The overlay's line templates (defaults, preferences) as the clock and the location fill
// them, and the compass inset's geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/angle_text.h"
#include "foundation/time/info_lines.h"
#include "foundation/time/time_instant.h"
#include "foundation/values/value_list.h"
#include "layers/info/compass_geometry.h"
#include "layers/info/info_layer.h"
#include "layers/layer_string_lists.h"
#include "plugins/online/background_downloads.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

// The handler's templates, the lines written kept as text.
class Lines : public TInfoLineDrawer {
public:
    explicit Lines(const TInfoLH& handler) : mHandler(handler) {}
    void GetDateLineTemplate(LString& out) const override { GetLineTemplate(TInfoTemplate::kUniversalTime, out); }
    void GetJulianDayTemplate(LString& out) const override { GetLineTemplate(TInfoTemplate::kJulianDay, out); }
    void GetLineTemplate(TInfoTemplate which, LString& out) const override { out.Assign(mHandler.GetTemplate(which)); }
    void DrawTextLine(const LString& text) override { lines.push_back(Text(text)); }
    std::vector<std::string> lines;

private:
    const TInfoLH& mHandler;
};

TEST(InfoTemplates, JulianDayLineAtJ2000) {
    TInfoLH handler;
    TTime time;
    time.SetJulianDay(2451545.0, false);   // 2000-01-01 12:00 UT
    Lines lines(handler);
    time.ExpandPlaceholders(lines, true, false);
    ASSERT_EQ(lines.lines.size(), 1u);
    const std::string& line = lines.lines[0];
    EXPECT_NE(line.find("2451545.00000"), std::string::npos) << line;
    // Delta T in seconds with one decimal, within 0.1 s of the published 63.83 s.
    const size_t at = line.find("Delta T ");
    ASSERT_NE(at, std::string::npos) << line;
    EXPECT_NEAR(std::stod(line.substr(at + 8)), 63.83, 0.1) << line;
}

// A template without its markers is written as it stands, one line each.
TEST(InfoTemplates, TemplatesWithoutMarkersAreWrittenUnchanged) {
    TInfoLH handler;
    handler.SetTemplate(TInfoTemplate::kJulianDay, LStr255("Julian day"));
    handler.SetTemplate(TInfoTemplate::kUniversalTime, LStr255("Universal time"));
    TTime time;
    time.SetJulianDay(2451545.0, false);
    Lines lines(handler);
    time.ExpandPlaceholders(lines, true, true);
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"Universal time", "Julian day"}));
}

TEST(InfoTemplates, PreferencesReplaceOnlyWithAValue) {
    TInfoLH handler;
    const std::string fieldDefault = Text(handler.GetTemplate(TInfoTemplate::kFieldOfView));
    ASSERT_FALSE(fieldDefault.empty());
    TValueList preferences(nullptr);
    LStr255 key;
    key.AssignStringListItem(kInformationOptionKeysListID, 26);   // the magnitude-limit template
    preferences.SetString(key, LStr255("Limit @1"), false);
    key.AssignStringListItem(kInformationOptionKeysListID, 25);   // the field-of-view template, empty
    preferences.SetString(key, LStr255(""), false);
    handler.ReadPreferences(preferences);
    EXPECT_EQ(Text(handler.GetTemplate(TInfoTemplate::kMagnitudeLimit)), "Limit @1");
    EXPECT_EQ(Text(handler.GetTemplate(TInfoTemplate::kFieldOfView)), fieldDefault);

    TValueList written(nullptr);
    handler.WritePreferences(written);
    EXPECT_EQ(written.CountPairs(), 13u);
    TInfoLH other;
    other.ReadPreferences(written);
    for (int t = 0; t < int(TInfoTemplate::kCount); ++t)
        EXPECT_EQ(Text(other.GetTemplate(TInfoTemplate(t))), Text(handler.GetTemplate(TInfoTemplate(t)))) << t;
}

TEST(InfoTemplates, OnlyTheFirstMarkerIsReplaced) {
    LStr255 text("@1 and @1, @2");
    ReplaceFirstMarker(text, "@1", LStr255("east"));
    ReplaceFirstMarker(text, "@3", LStr255("never"));
    EXPECT_EQ(Text(text), "east and @1, @2");
    EXPECT_FALSE(HasMarker(text, "@3"));
}

TEST(InfoTemplates, AzimuthNinetyNamesEast) {
    LStr255 name;
    DescribeDirection(3.141592653589793 / 2.0, name, true);
    EXPECT_EQ(Text(name), "east");
}

// The queue's line counts every request, the running one too, and shows only after a
// finished download until the next failure.
TEST(InfoTemplates, DownloadQueueLine) {
    struct HeldWorker : TDownloadWorker {
        bool Post(TBackgroundDownloadItem* request) override {
            posted = request;
            return true;
        }
        TBackgroundDownloadItem* posted = nullptr;
    };
    auto owned = std::make_unique<HeldWorker>();
    HeldWorker* worker = owned.get();
    TBackgroundDownloads downloads(std::move(owned));
    TInfoLH handler;
    auto lineNow = [&] {
        Lines lines(handler);
        DrawQueueStatusLine(downloads, lines);
        return lines.lines;
    };
    auto finish = [&](int32_t result) {
        worker->posted->result = result;
        downloads.OnDownloadDone(worker->posted);
    };
    for (const char* url : {"a", "b", "c", "d"}) downloads.QueueBackgroundDownload(url, "", nullptr, nullptr);
    EXPECT_TRUE(lineNow().empty()) << "nothing has arrived yet";
    finish(kDownloadDone);
    EXPECT_EQ(lineNow(), std::vector<std::string>{"Downloads waiting: 3"});
    finish(kDownloadFailed);
    EXPECT_TRUE(lineNow().empty()) << "a failure hides the line";
    finish(kDownloadDone);
    EXPECT_EQ(lineNow(), std::vector<std::string>{"Downloads waiting: 1"});
    finish(kDownloadDone);
    EXPECT_TRUE(lineNow().empty()) << "an empty queue";
}

// ---- compass inset ----

const FRect kInset{35.0f, 100.0f, 155.0f, 220.0f};   // 120 pixels square, centre (95, 160)

TEST(CompassGeometry, ZenithAndHorizonNeedles) {
    FPoint tip;
    const double zenithDepth = ProjectToCompass(TCartesian(0, 0, 1), kInset, tip);
    EXPECT_NEAR(tip.v, 95.0 - 60.0 * std::cos(20.0 * 3.141592653589793 / 180.0), 1e-3);
    EXPECT_NEAR(tip.h, 160.0, 1e-4);
    EXPECT_LT(zenithDepth, 0.0);
    // Longitude 0 on the horizon: straight up, on the far side of the disc.
    const double depth = ProjectToCompass(TCartesian(1, 0, 0), kInset, tip);
    EXPECT_NEAR(depth, 0.9396926207859084, 1e-12);
    EXPECT_NEAR(tip.h, 160.0, 1e-4);
    EXPECT_LT(tip.v, 95.0);
    EXPECT_NEAR(95.0 - tip.v, 60.0 * 0.3420201433256687, 1e-3);
    // A level direction ignores its height.
    FPoint level;
    ProjectLevelToCompass(TCartesian(3, 0, 5), kInset, level);
    EXPECT_NEAR(level.v, tip.v, 1e-4);
}

TEST(CompassGeometry, WedgeAndDiscSteps) {
    const std::vector<FPoint> wedge = CompassWedgeOutline(kInset, 0.0, 1.0);
    ASSERT_EQ(wedge.size(), 1u + 41u + 1u);   // the centre, then 41 steps from -0.5 to +0.5
    EXPECT_NEAR(wedge[1].v, wedge.back().v, 1e-4);   // symmetric about the view direction
    EXPECT_NEAR(wedge[1].h - 160.0, 160.0 - wedge.back().h, 1e-4);
    EXPECT_EQ(CompassWedgeOutline(kInset, 0.0, 1e-6).size(), 3u);   // n = 1: two arc points
    const std::vector<FPoint> disc = CompassDiscOutline(kInset);
    ASSERT_EQ(disc.size(), 1u + 82u);   // 81 steps of the whole circle
    // It starts and ends at longitude +-pi, the point nearest the viewer, below the centre.
    EXPECT_NEAR(disc[1].v, disc.back().v, 1e-3);
    EXPECT_GT(disc[1].v, 95.0f);
}

}  // namespace
