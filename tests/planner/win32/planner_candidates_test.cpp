// The planner list's star, deep-sky and asteroid candidates from the object lists the build writes, in
// a real sky window at Greenwich on the night of 21-22 December 2024: the candidates the night
// offers, the limits and the dark-only rule; then Vega's report line against astronomia 4.3.0
// (tools/vega_rise_peer.mjs) and a hand computation of its altitude and azimuth.
#include <gtest/gtest.h>

#include "foundation/geometry/refraction.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "foundation/geometry/angle_functions.h"
#include "layers/images/image_selection.h"
#include "planner/planner/planner_lists.h"
#include "scene/selection/selection.h"
#include "stars/selections/ht_selection.h"
#include "support/test_environment.h"
#include "tests/planner/win32/planner_report_support.h"
#include "tests/planner/win32/planner_window_support.h"

namespace {

using namespace program_test;
using namespace planner_test;


// Greenwich's night from the peer: Vega transits at 12:35:27 UT on the 21st; at 30° N it sets
// at 20:28:37 and rises at 04:38:21 UT; at Greenwich it never sets. Its place on the true
// equator and equinox of date that evening (precession with its proper motion, and nutation):
// right ascension 279.445827°, declination 38.805868°; with the annual aberration (its
// apparent place, which the program shows) 279.438492°, 38.806412°.
constexpr double kVegaTransit = 12 * 3600 + 35 * 60 + 27.2;
constexpr double kVegaSetAt30 = 20 * 3600 + 28 * 60 + 36.5;
constexpr double kVegaRiseAt30 = 4 * 3600 + 38 * 60 + 20.9;
constexpr double kVegaApparentRA = 279.438492, kVegaApparentDec = 38.806412;

class PlannerCandidatesInWindow : public PlannerPanelInWindow {
protected:
    void PrepareDataFolder() override { planner_test::CopyCandidateCatalogues(DataFolder()); }
    TPlannerBrowser* Browser() const { return panel->GetBrowser(); }
    template <class Kind>
    std::vector<TPlannerSelectionItem*> RowsOf() const {
        std::vector<TPlannerSelectionItem*> rows;
        for (uint32_t i = 1; i <= Browser()->GetRows().GetCount(); ++i) {
            auto* row = dynamic_cast<TPlannerSelectionItem*>(Browser()->RowAt(i));
            if (row != nullptr && !row->IsEventRow() && dynamic_cast<const Kind*>(row->GetObject()) != nullptr)
                rows.push_back(row);
        }
        return rows;
    }
    static std::string Title(const TPlannerSelectionItem* row) { return Text(row->GetTitle()); }
    template <class Kind>
    std::set<std::string> TitlesOf() const {
        std::set<std::string> titles;
        for (auto* row : RowsOf<Kind>()) EXPECT_TRUE(titles.insert(Title(row)).second) << Title(row) << " twice";
        return titles;
    }
    static bool HasPrefix(const std::set<std::string>& titles, const std::string& prefix) {
        for (const std::string& t : titles)
            if (t.compare(0, prefix.size(), prefix) == 0 && (t.size() == prefix.size() || t[prefix.size()] == ' '))
                return true;
        return false;
    }
    std::string NameOf(const TSelection& object) const {
        LStr255 text;
        object.GetName(text, situation);
        return Text(text);
    }
    static size_t LinesIn(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        size_t lines = 0;
        for (std::string line; std::getline(in, line);) lines += line.size() > 1 ? 1 : 0;
        return lines;
    }
};

TEST_F(PlannerCandidatesInWindow, TheNightsStarsAndMessierObjectsComeFromTheShippedLists) {
    TPlannerSettingsValues::sStarLimit = kPlannerCandidateLimit;
    TPlannerSettingsValues::sDeepSkyLimit = kPlannerCandidateLimit;
    TPlannerSettingsValues::sDeepSkyDarkOnly = true;
    panel->Refresh();
    // Every line of the files names an object of its layer.
    const TPlannerLists& lists = GetPlannerLists();
    EXPECT_EQ(lists.deepSky.size(), 110u);
    EXPECT_EQ(lists.stars.size(), LinesIn(DataFolder() + "Object Lists/Stars List.txt"));
    // The planets' list: the planets (the list file's asteroids join them only when the
    // asteroids the program loads include them).
    std::set<std::string> planets;
    for (const auto& entry : lists.planets) planets.insert(NameOf(*entry));
    for (const char* name : {"Mars", "Jupiter", "Saturn"}) EXPECT_EQ(planets.count(name), 1u) << name;
    ASSERT_GT(lists.stars.size(), 80u);
    EXPECT_EQ(NameOf(*lists.stars.front()), "Sirius");

    const std::set<std::string> stars = TitlesOf<THTSelection>();
    for (const char* name : {"Betelgeuse", "Capella", "Rigel", "Aldebaran"}) EXPECT_EQ(stars.count(name), 1u) << name;
    // Stars that never rise over Greenwich have no observing time.
    for (const char* name : {"Canopus", "Acrux", "Achernar"}) EXPECT_EQ(stars.count(name), 0u) << name;
    const std::set<std::string> deepSky = TitlesOf<TImageSelection>();
    EXPECT_TRUE(HasPrefix(deepSky, "M31")) << deepSky.size();
    EXPECT_FALSE(HasPrefix(deepSky, "M7"));   // at −34.8° it stays below Greenwich's horizon
    // Dark-only: each deep-sky row is timed in the dark while the Moon is down.
    for (auto* row : RowsOf<TImageSelection>())
        EXPECT_TRUE(panel->IsInObservingWindow(row->GetTime())) << Title(row);
    // Without that rule the night offers more of them, the star rows unchanged.
    TPlannerSettingsValues::sDeepSkyDarkOnly = false;
    panel->Refresh();
    EXPECT_GT(TitlesOf<TImageSelection>().size(), deepSky.size());
    EXPECT_EQ(TitlesOf<THTSelection>(), stars);
    // The lists are filled once for the program.
    EXPECT_EQ(GetPlannerLists().deepSky.size(), 110u);
}

TEST_F(PlannerCandidatesInWindow, ALimitCountsTheEntriesWalked) {
    TPlannerSettingsValues::sStarLimit = 3;
    panel->Refresh();
    const TPlannerLists& lists = GetPlannerLists();
    ASSERT_GE(lists.stars.size(), 3u);
    std::set<std::string> firstThree;
    for (size_t i = 0; i < 3; ++i) firstThree.insert(NameOf(*lists.stars[i]));
    const std::set<std::string> stars = TitlesOf<THTSelection>();
    EXPECT_FALSE(stars.empty());
    for (const std::string& name : stars) EXPECT_EQ(firstThree.count(name), 1u) << name;
    EXPECT_EQ(stars.count("Canopus"), 0u);   // among the first three, below the horizon
    EXPECT_TRUE(RowsOf<TImageSelection>().empty());   // a limit of 0 skips the list
}

// The report's plain form: one field of a line by its column (widths of the report, three
// blanks apart), blanks trimmed.
// A row's field in the plain form: the columns are where the rule line's runs of dashes
// stand (each column as wide as its longest text).
std::string Field(const std::vector<std::string>& lines, const std::string& line, int column) {
    std::string rule;
    for (const std::string& l : lines)
        if (!l.empty() && l[0] == '-') rule = l;
    size_t at = 0, end = 0;
    for (int i = 0; i <= column; ++i) {
        at = rule.find('-', end);
        if (at == std::string::npos) return {};
        end = rule.find(' ', at);
        if (end == std::string::npos) end = rule.size();
    }
    std::string text = at < line.size() ? line.substr(at, end - at) : std::string();
    const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

double Radians(double degrees) { return degrees * kAnglePi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / kAnglePi; }

class PlannerVegaReport : public PlannerCandidatesInWindow {
protected:
    void AddVega() {
        TPlannerSettingsValues::sStarLimit = kPlannerCandidateLimit;
        panel->Refresh();
        for (const auto& star : GetPlannerLists().stars)
            if (NameOf(*star) == "Vega") Browser()->AddSelectionToPlanner(*star);
        ASSERT_EQ(GetPlannerLists().planner.size(), 1u);
        TPlannerSettingsValues::sStarLimit = 0;
        panel->Refresh();
    }
    TPlannerSelectionItem* VegaRow() const {
        for (auto* row : RowsOf<THTSelection>())
            if (Title(row) == "Vega") return row;
        return nullptr;
    }
    void MoveTo(double latitudeDegrees) {
        auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
        place->SetLatitude(latitudeDegrees * kDegree, false);
        panel->Refresh();
    }
};

TEST_F(PlannerVegaReport, RiseTransitAndSetMatchThePeerAndTheHeaderTheNightsFigures) {
    AddVega();
    std::vector<std::string> lines = ReportLines(panel->MakeReport(false));
    // The planner's own figures for Greenwich: sunset 15:51, sunrise 08:06 UT.
    const std::string sunset = LineStarting(lines, "Sunset (Sun's centre)");
    const std::string sunrise = LineStarting(lines, "Sunrise (Sun's centre)");
    EXPECT_LE(ClockApart(ClockSeconds(HeaderValue(sunset)), 15 * 3600 + 51 * 60 + 30), 60.0) << sunset;
    EXPECT_LE(ClockApart(ClockSeconds(HeaderValue(sunrise)), 8 * 3600 + 6 * 60 + 30), 60.0) << sunrise;
    std::string vega = LineStarting(lines, "Vega ");
    ASSERT_FALSE(vega.empty());
    // Circumpolar here: no rise, no set, and the transit within a minute of the peer's.
    EXPECT_EQ(Field(lines, vega, 2), "Lyra");
    EXPECT_EQ(Field(lines, vega, 4), "--");
    EXPECT_EQ(Field(lines, vega, 5), "--");
    EXPECT_LE(ClockApart(ClockSeconds(Field(lines, vega, 6)), kVegaTransit), 60.0) << vega;

    // At 30° N it rises and sets inside the planner day.
    MoveTo(30.0);
    lines = ReportLines(panel->MakeReport(false));
    vega = LineStarting(lines, "Vega ");
    ASSERT_FALSE(vega.empty());
    EXPECT_LE(ClockApart(ClockSeconds(Field(lines, vega, 4)), kVegaRiseAt30), 60.0) << vega;
    EXPECT_LE(ClockApart(ClockSeconds(Field(lines, vega, 5)), kVegaSetAt30), 60.0) << vega;
    EXPECT_LE(ClockApart(ClockSeconds(Field(lines, vega, 6)), kVegaTransit), 60.0) << vega;
}

TEST_F(PlannerVegaReport, ItsPlaceColumnsAgreeWithAHandComputation) {
    AddVega();
    const TPlannerSelectionItem* row = VegaRow();
    ASSERT_NE(row, nullptr);
    const double t = row->GetTime();
    ASSERT_GT(t, panel->mDayStart);
    // The tab-delimited form keeps every field whole.
    const std::string line = LineStarting(ReportLines(panel->MakeReport(true)), "Vega\t");
    ASSERT_FALSE(line.empty());
    std::vector<std::string> fields;
    for (size_t start = 0, tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    ASSERT_EQ(fields.size(), 13u) << line;
    // Right ascension and declination to their printed precision (a thousandth of a minute of
    // time, a hundredth of an arc minute).
    // The place as seen: aberration in, 20" from the geometric place of date.
    EXPECT_NEAR(Sexagesimal(fields[8]) * 15.0, kVegaApparentRA, 0.0003) << line;
    EXPECT_NEAR(Sexagesimal(fields[9]), kVegaApparentDec, 0.0002) << line;
    // Altitude and azimuth of the apparent place at the row's time, from the sidereal time
    // (IAU 1982) at longitude 0.
    const double days = t - 2451545.0, centuries = days / 36525.0;
    const double sidereal = 280.46061837 + 360.98564736629 * days + 0.000387933 * centuries * centuries;
    const double hourAngle = Radians(std::fmod(sidereal - kVegaApparentRA, 360.0));
    const double lat = Radians(51.4769), dec = Radians(kVegaApparentDec);
    // Seen through the air: Vega stands 1.4' higher.
    const double altitude = Degrees(ApparentAltitude(
        std::asin(std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(hourAngle))));
    double azimuth = Degrees(std::atan2(-std::cos(dec) * std::sin(hourAngle),
                                        std::sin(dec) * std::cos(lat) - std::cos(dec) * std::cos(hourAngle) * std::sin(lat)));
    if (azimuth < 0.0) azimuth += 360.0;
    EXPECT_NEAR(Sexagesimal(fields[11]), altitude, 0.01) << line;
    EXPECT_NEAR(Sexagesimal(fields[10]), azimuth, 0.02) << line;
}

}  // namespace
