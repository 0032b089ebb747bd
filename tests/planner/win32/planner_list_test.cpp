// The planner list in a sky window: its rows in time order with the planets the night
// offers, objects the user adds and takes out, a second window sharing the program's lists,
// double clicks that set the clock and centre, and the export of its report.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/support/win32/cut_cells.h"
#include "tests/support/test_environment.h"
#include "app/documents/caelix_doc.h"
#include "foundation/os/program_folder.h"
#include "foundation/text/angle_text.h"
#include "location/stationary_location.h"
#include "planner/planner/planner_lists.h"
#include "planner/planner/planner_settings.h"
#include "scene/selection/selection.h"
#include "tests/planner/win32/planner_window_support.h"

namespace {

using namespace program_test;
using namespace planner_test;

constexpr double kOneSecond = 1.0 / 86400.0;

class PlannerListInWindow : public PlannerPanelInWindow {
protected:
    void SetUp() override {
        PlannerPanelInWindow::SetUp();
        if (HasFatalFailure()) return;
        TPlannerSettingsValues::sShowPlanets = true;
        panel->Refresh();
    }
    TPlannerBrowser* Browser() const { return panel->GetBrowser(); }
    TPlannerItem* Row(uint32_t i) const { return dynamic_cast<TPlannerItem*>(Browser()->RowAt(i)); }
    TPlannerSelectionItem* RowNamed(const std::string& name) const {
        for (uint32_t i = 1; i <= Browser()->GetRows().GetCount(); ++i) {
            auto* row = dynamic_cast<TPlannerSelectionItem*>(Browser()->RowAt(i));
            if (row != nullptr && !row->IsEventRow() && Text(row->GetTitle()) == name) return row;
        }
        return nullptr;
    }
    size_t Count(const std::string& name) const {
        const std::vector<std::string> names = Names();
        return size_t(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(PlannerListInWindow, RowsRunInTimeOrderWithTheNightsPlanets) {
    const uint32_t count = Browser()->GetRows().GetCount();
    ASSERT_GT(count, 7u);
    for (uint32_t i = 2; i <= count; ++i) EXPECT_LE(Row(i - 1)->GetOrderTime(), Row(i)->GetOrderTime()) << i;
    // Venus and Saturn stand in the evening sky, each once.
    EXPECT_EQ(Count("Venus"), 1u);
    EXPECT_EQ(Count("Saturn"), 1u);
    EXPECT_EQ(Count("Sun"), 0u);   // the Sun's rows carry their own titles
    // The Sun's rows hold the Sun's times and order a second before them, so that an object
    // at sunset follows the sunset row; equal order times never compare equal.
    const std::vector<std::string> names = Names();
    const uint32_t sunset = uint32_t(std::find(names.begin(), names.end(), "Sunset (Sun's centre)") - names.begin()) + 1;
    EXPECT_EQ(Row(sunset)->GetTime(), panel->mSunset);
    EXPECT_NEAR(Row(sunset)->GetOrderTime(), panel->mSunset - kOneSecond, 1e-9);
    TPlannerItemComparator* order = dynamic_cast<TPlannerItemComparator*>(Browser()->GetComparator());
    ASSERT_NE(order, nullptr);
    TPlannerItem atSunset(scene, panel->mSunset, false, false);
    EXPECT_EQ(order->CompareRows(Row(sunset), &atSunset), -1);
    EXPECT_EQ(order->CompareRows(&atSunset, Row(sunset)), 1);
    TPlannerItem same(scene, Row(sunset)->GetOrderTime(), false, false);
    EXPECT_EQ(order->CompareRows(&same, Row(sunset)), 1);
    EXPECT_EQ(order->CompareRows(Row(sunset), &same), 1);
    EXPECT_EQ(order->CompareRows(Row(sunset), Row(sunset)), 0);
}

// Every row's texts read whole in their columns: no time, name or position is cut short.
TEST_F(PlannerListInWindow, EveryCellReadsWholeInItsColumn) {
    ASSERT_GT(Browser()->GetRows().GetCount(), 0u);
    const std::vector<std::string> cut = caelix_test::CutCells(*Browser());
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut:" << caelix_test::JoinCells(cut);
}

TEST_F(PlannerListInWindow, AnAddedObjectIsMarkedListedOnceAndTakenOutWithItsRow) {
    TPlannerSelectionItem* venus = RowNamed("Venus");
    ASSERT_NE(venus, nullptr);
    const uint32_t rows = Browser()->GetRows().GetCount();
    std::unique_ptr<TSelection> object = venus->GetObject()->Clone();
    EXPECT_FALSE(IsInPlannerList(*object, situation));
    Browser()->AddSelectionToPlanner(*object);
    // The candidate row is marked, not doubled, and its texts turn dark red.
    EXPECT_EQ(Browser()->GetRows().GetCount(), rows);
    EXPECT_TRUE(venus->IsAdded());
    EXPECT_EQ(venus->GetTextColour(), kPlannerAddedColour);
    EXPECT_TRUE(IsInPlannerList(*object, situation));
    // The next list has Venus once, as the user's row.
    panel->Refresh();
    EXPECT_EQ(Count("Venus"), 1u);
    ASSERT_NE(RowNamed("Venus"), nullptr);
    EXPECT_TRUE(RowNamed("Venus")->IsAdded());
    // Taking it out removes one entry and one row; the Sun's and the Moon's rows stay.
    Browser()->RemoveSelectionFromPlanner(*object);
    EXPECT_EQ(GetPlannerLists().planner.size(), 0u);
    EXPECT_EQ(Count("Venus"), 0u);
    EXPECT_EQ(Count("Sunset (Sun's centre)"), 1u);
    panel->Refresh();
    EXPECT_EQ(Count("Venus"), 1u);   // a candidate again
    EXPECT_FALSE(RowNamed("Venus")->IsAdded());
}

TEST_F(PlannerListInWindow, TakingTheMoonOutLeavesItsRiseAndSetRows) {
    ASSERT_TRUE(panel->mMoon);
    Browser()->AddSelectionToPlanner(*panel->mMoon);
    panel->Refresh();
    EXPECT_EQ(Count("Moon"), 2u);   // its own row and the user's
    Browser()->ClearPlannerList();
    EXPECT_EQ(Count("Moon"), 1u);
    EXPECT_EQ(Count("Moonrise (Moon's centre)"), 1u);
    EXPECT_EQ(Count("Moonset (Moon's centre)"), 1u);
    EXPECT_TRUE(GetPlannerLists().planner.empty());
}

TEST_F(PlannerListInWindow, ASecondWindowSharesTheListsAndOutlivesTheFirst) {
    const size_t planets = GetPlannerLists().planets.size();
    ASSERT_GT(planets, 0u);
    TPlannerSelectionItem* venus = RowNamed("Venus");
    ASSERT_NE(venus, nullptr);
    Browser()->AddSelectionToPlanner(*venus->GetObject());
    application->HandleCommand(cmd_New, nullptr);
    ASSERT_EQ(Docs().size(), 2u);
    // The candidates were filled once for the program.
    EXPECT_EQ(GetPlannerLists().planets.size(), planets);
    // Closing the first window leaves the program's lists and the second window's rows whole.
    TCaelixDoc* first = Docs()[0];
    delete first;
    ASSERT_EQ(Docs().size(), 1u);
    EXPECT_EQ(GetPlannerLists().planets.size(), planets);
    EXPECT_EQ(GetPlannerLists().planner.size(), 1u);
    auto* window = dynamic_cast<TSkyWindow*>(Docs()[0]->GetWindow());
    ASSERT_NE(window, nullptr);
    TScene* other = window->GetScene();
    auto* planner = dynamic_cast<TPlannerBrowser*>(TPlannerBrowser::FindForScene(*other));
    ASSERT_NE(planner, nullptr);
    planner->GetPlannerPanel()->Refresh();
    for (uint32_t i = 1; i <= planner->GetRows().GetCount(); ++i) {
        LStr255 text;
        int16_t font = 0, truncation = 0;
        QDRect rect{};
        planner->RowAt(i)->AccessCellData(kPlannerConstellationColumn, text, font, truncation, rect);
        planner->RowAt(i)->AccessCellData(kPlannerNameColumn, text, font, truncation, rect);
    }
    scene = nullptr;   // gone with the first window
}

TEST_F(PlannerListInWindow, ADoubleClickSetsTheTimeAndCentresTheObject) {
    TPlannerSelectionItem* saturn = RowNamed("Saturn");
    ASSERT_NE(saturn, nullptr);
    const double when = saturn->GetTime();
    std::unique_ptr<TSelection> object = saturn->GetObject()->Clone();
    saturn->ReceiveNotification(kRowDoubleClicked);   // the list is made again meanwhile
    EXPECT_DOUBLE_EQ(situation->GetTime()->GetJulianDay(), when);
    EXPECT_TRUE(situation->IsSelected(object.get()));

    // A row without a time leaves the clock alone.
    const double now = situation->GetTime()->GetJulianDay();
    auto* timeless = new TPlannerItem(scene, -1.0, false, false);
    Browser()->AddItem(timeless, nullptr);
    timeless->ReceiveNotification(kRowDoubleClicked);
    EXPECT_DOUBLE_EQ(situation->GetTime()->GetJulianDay(), now);
}

// The export through the save dialog's seam, into a scratch folder of the test's own.
class PlannerListExport : public PlannerListInWindow {
protected:
    void SetUp() override {
        PlannerListInWindow::SetUp();
        folder = std::string(ApplicationFolderPath) + "planner-export\\";
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            SetFileAttributesA(entry.path().string().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::filesystem::remove_all(folder, error);
        PlannerListInWindow::TearDown();
    }
    std::string folder;
};

TEST_F(PlannerListExport, TheChosenFormIsWrittenWhole) {
    const std::string path = folder + "PlannerTabDelimited.txt";
    {
        std::ofstream old(path, std::ios::binary);
        old << std::string(100000, 'x');   // longer than the report
    }
    gSeams.chosenPaths.push_back(path);
    ASSERT_TRUE(panel->ExportReport(kPlannerExportTabs));
    const std::string report = caelix_test::ReadWholeFile(path);
    EXPECT_EQ(report.find('x'), std::string::npos);
    EXPECT_EQ(report.rfind("Period:\t", 0), 0u) << report.substr(0, 200);
    EXPECT_NE(report.find("\nVenus\t"), std::string::npos);
    // Any format but the tab-delimited one gives the plain form.
    gSeams.chosenPaths.push_back(path);
    ASSERT_TRUE(panel->ExportReport(7));
    EXPECT_EQ(caelix_test::ReadWholeFile(path).find('\t'), std::string::npos);
}

// The header's sunset and sunrise are the instants of the list's sunset and sunrise rows,
// written alike: the rows that order a second early still show the event's own time. In a
// day from noon to noon the Sun's first row is its setting, the second its rising.
TEST_F(PlannerListExport, TheHeaderAndTheSunsRowsShowTheSameTimes) {
    const std::string path = folder + "PlannerTabDelimited.txt";
    gSeams.chosenPaths.push_back(path);
    ASSERT_TRUE(panel->ExportReport(kPlannerExportTabs));
    const std::string report = caelix_test::ReadWholeFile(path);
    auto fields = [&](const std::string& start) {
        std::vector<std::vector<std::string>> lines;
        for (size_t at = report.find("\n" + start + "\t"); at != std::string::npos;
             at = report.find("\n" + start + "\t", at + 1)) {
            const size_t end = report.find('\r', at + 1);
            std::vector<std::string> cells;
            for (size_t from = at + 1, tab; (tab = report.find('\t', from)) < end; from = tab + 1)
                cells.push_back(report.substr(from, tab - from));
            lines.push_back(cells);
        }
        return lines;
    };
    const auto sunset = fields("Sunset (Sun's centre)"), sunrise = fields("Sunrise (Sun's centre)");
    const auto sun = fields("Sun");
    ASSERT_EQ(sunset.size(), 1u) << report.substr(0, 600);
    ASSERT_EQ(sunrise.size(), 1u);
    ASSERT_EQ(sun.size(), 2u);
    ASSERT_GE(sunset[0].size(), 2u);
    ASSERT_GE(sunrise[0].size(), 2u);
    ASSERT_GE(sun[0].size(), 4u);
    ASSERT_GE(sun[1].size(), 4u);
    EXPECT_EQ(sun[0][3], sunset[0][1]);
    EXPECT_EQ(sun[1][3], sunrise[0][1]);
}

// The report is in the system code page, as every text file the program writes: the place's
// latitude stands in it byte for byte as the program shows it, its degree sign one byte 0xB0,
// with no byte-order mark and no UTF-8 pair for the sign.
TEST_F(PlannerListExport, TheReportKeepsTheProgramsOwnCharacters) {
    const std::string path = folder + "Planner.txt";
    gSeams.chosenPaths.push_back(path);
    ASSERT_TRUE(panel->ExportReport(kPlannerExportText));
    const std::string report = caelix_test::ReadWholeFile(path);
    LStr255 text;
    FormatLatitude(dynamic_cast<TPlanetLocation*>(situation->GetLocation())->GetLatitude(), text, true, 0);
    const std::string latitude = Text(text);
    ASSERT_NE(latitude.find('\xB0'), std::string::npos) << latitude;
    EXPECT_NE(report.find(latitude), std::string::npos) << report.substr(0, 400);
    EXPECT_EQ(report.find("\xC2\xB0"), std::string::npos);
    EXPECT_NE(report.rfind("\xEF\xBB\xBF", 0), 0u);
}

// A new report is all the user finds in the folder: its name tells its type, so no side
// record of the type is left beside it.
TEST_F(PlannerListExport, ANewReportLeavesNoOtherFileBesideIt) {
    gSeams.chosenPaths.push_back(folder + "Planner.txt");
    ASSERT_TRUE(panel->ExportReport(kPlannerExportText));
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"Planner.txt"}));
}

TEST_F(PlannerListExport, AFileThatCannotBeWrittenKeepsItsContentAndIsReported) {
    const std::string path = folder + "Planner.txt";
    {
        std::ofstream old(path, std::ios::binary);
        old << "an older report";
    }
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    const size_t alerts = gSeams.alerts.size();
    gSeams.chosenPaths.push_back(path);
    EXPECT_FALSE(panel->ExportReport(kPlannerExportText));
    EXPECT_EQ(caelix_test::ReadWholeFile(path), "an older report");
    EXPECT_EQ(gSeams.alerts.size(), alerts + 1);
}

TEST_F(PlannerListExport, AnObserverOffTheSurfaceWritesNothing) {
    const std::string path = folder + "Planner.txt";
    {
        std::ofstream old(path, std::ios::binary);
        old << "an older report";
    }
    situation->SetLocation(std::make_unique<TStationaryLocation>());
    const size_t alerts = gSeams.alerts.size();
    EXPECT_FALSE(panel->WriteReportFile(Spec(path), kPlannerExportText));
    EXPECT_EQ(caelix_test::ReadWholeFile(path), "an older report");
    EXPECT_EQ(gSeams.alerts.size(), alerts + 1);
    EXPECT_TRUE(panel->MakeReport(false).empty());
}

// With no report to make the user is told at once: no file is asked for that could only be
// told so after it was named.
TEST_F(PlannerListExport, AnObserverOffTheSurfaceIsToldBeforeAnyFileIsAsked) {
    situation->SetLocation(std::make_unique<TStationaryLocation>());
    const std::string path = folder + "Planner.txt";
    gSeams.chosenPaths.push_back(path);
    const size_t alerts = gSeams.alerts.size();
    EXPECT_FALSE(panel->ExportReport(kPlannerExportText));
    EXPECT_EQ(gSeams.alerts.size(), alerts + 1);
    EXPECT_EQ(gSeams.chosenPaths.size(), 1u) << "a file was asked for";
    EXPECT_FALSE(std::filesystem::exists(path));
    gSeams.chosenPaths.clear();
}

}  // namespace
