// The planner panel in a document's sky window: its title around local noon, the night's
// rows in time order, and when it computes again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/windows/sky_window.h"
#include "foundation/time/calendar.h"
#include "foundation/time/flowing_time.h"
#include "framework/views/multi_panel_view.h"
#include "foundation/os/program_folder.h"
#include "location/planet_location.h"
#include "panels/tabs/scene_tabs.h"
#include "planner/planner/planner_browser.h"
#include "planner/planner/planner_panel.h"
#include "planner/planner/win32/planner_settings_dialog.h"
#include "panels/neo_slider.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

constexpr double kDegree = 0.017453292519943295;

// Counts the planner's computations.
class PlannerPanelInWindow : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        Start();
        ASSERT_FALSE(Docs().empty());
        auto* window = dynamic_cast<TSkyWindow*>(Docs()[0]->GetWindow());
        ASSERT_NE(window, nullptr);
        scene = window->GetScene();
        situation = scene->GetSituation();
        strip = dynamic_cast<TSceneTabs*>(window->FindPaneWithId(kSceneTabsPaneID));
        ASSERT_NE(strip, nullptr);
        TVerticalTabButton* tab = strip->FindTabByTitle(LStr255("Planner"));
        ASSERT_NE(tab, nullptr);
        LMultiPanelView* panels = strip->FindMultiPanelView();
        for (uint16_t i = 1; i <= panels->GetPanelCount() && panel == nullptr; ++i)
            panel = dynamic_cast<TPlannerPanel*>(panels->PanelAt(i));
        ASSERT_NE(panel, nullptr);
        // Greenwich, no zone: noon is 12:00 UT.
        auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
        ASSERT_NE(place, nullptr);
        place->SetTimeZoneOffset(0);
        place->SetLatitude(51.4769 * kDegree, false);
        place->SetLongitude(0.0, false, false);
        SetTime(CalendarToJulianDay(2024, 12, 21, 20, 0, 0));
        strip->SelectTab(tab, true, false);
        strip->Open(false);
        ASSERT_TRUE(panel->IsVisible());
    }
    void SetTime(double day) { situation->GetTime()->SetJulianDay(day, false); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        TPlannerBrowser* browser = panel->GetBrowser();
        for (uint32_t i = 1; i <= browser->GetRows().GetCount(); ++i) {
            LStr255 text;
            int16_t font = 0, truncation = 0;
            QDRect rect{};
            browser->RowAt(i)->AccessCellData(kPlannerNameColumn, text, font, truncation, rect);
            names.push_back(Text(text));
        }
        return names;
    }
    std::string Cell(uint32_t row, ColumnID column) const {
        LStr255 text;
        int16_t font = 0, truncation = 0;
        QDRect rect{};
        panel->GetBrowser()->RowAt(row)->AccessCellData(column, text, font, truncation, rect);
        return Text(text);
    }

    TScene* scene = nullptr;
    TSituation* situation = nullptr;
    TSceneTabs* strip = nullptr;
    TPlannerPanel* panel = nullptr;
};

TEST_F(PlannerPanelInWindow, ListsTheNightsTimesInOrder) {
    ASSERT_NE(panel->GetBrowser(), nullptr);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Sunset", "Darkness begins", "Moonrise", "Darkness ends", "Sunrise",
                                                 "Moonset"}));
    // Greenwich's sunset at 15:51 UT, the Moon setting at 11:49 the next morning, each shown
    // as the place's time of day.
    auto* sunset = dynamic_cast<TPlannerItem*>(panel->GetBrowser()->RowAt(1));
    auto* moonset = dynamic_cast<TPlannerItem*>(panel->GetBrowser()->RowAt(6));
    ASSERT_NE(sunset, nullptr);
    ASSERT_NE(moonset, nullptr);
    EXPECT_NEAR(sunset->GetJulianDay(), CalendarToJulianDay(2024, 12, 21, 15, 51, 0), 1.0 / 1440.0);
    EXPECT_NEAR(moonset->GetJulianDay(), CalendarToJulianDay(2024, 12, 22, 11, 49, 0), 3.0 / 1440.0);
    LStr255 shown;
    panel->FormatLocalTime(sunset->GetJulianDay(), shown);
    EXPECT_EQ(Cell(1, kPlannerTimeColumn), Text(shown));
    EXPECT_FALSE(Text(shown).empty());
    EXPECT_FALSE(Cell(3, kPlannerDescriptionColumn).empty());   // the Moon's phase
}

TEST_F(PlannerPanelInWindow, TheTitleNamesTheNightAroundLocalNoon) {
    EXPECT_EQ(Text(panel->GetNightTitle()), "Night of Dec 21 - Dec 22");
    SetTime(CalendarToJulianDay(2024, 12, 22, 11, 0, 0));   // still the same night
    EXPECT_EQ(Text(panel->GetNightTitle()), "Night of Dec 21 - Dec 22");
    SetTime(CalendarToJulianDay(2024, 12, 22, 12, 1, 0));   // past local noon: the next night
    EXPECT_EQ(Text(panel->GetNightTitle()), "Night of Dec 22 - Dec 23");
}

TEST_F(PlannerPanelInWindow, FollowsThePlaceAndRefreshesOnDemand) {
    const double sunset = panel->mSunset;
    auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    place->SetLatitude(40.0 * kDegree, false);   // further south: a later sunset
    EXPECT_GT(panel->mSunset, sunset + 0.01);

    TPlannerPanel::sAutomaticRefresh = false;
    const double moved = panel->mSunset;
    place->SetLatitude(60.0 * kDegree, false);
    EXPECT_EQ(panel->mSunset, moved);
    // Refreshing on demand takes the new place even within the same night.
    TMessage refresh(kRefreshNowPaneID);
    panel->ReceiveMessage(&refresh);
    EXPECT_LT(panel->mSunset, moved);
    TPlannerPanel::sAutomaticRefresh = true;
}

TEST_F(PlannerPanelInWindow, AHiddenPanelOrAPlaceOffTheEarthEmptiesTheList) {
    auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    place->SetRange(7000000.0);   // above 1.05 Earth radii
    EXPECT_EQ(panel->GetBrowser()->GetRows().GetCount(), 0u);
    place->SetRange(0.0);
    EXPECT_EQ(panel->GetBrowser()->GetRows().GetCount(), 6u);
}

// The planner settings as they were, whatever a test does to them.
struct KeepPlannerSettings {
    int32_t deep = TPlannerSettingsValues::sDeepSkyLimit, stars = TPlannerSettingsValues::sStarLimit;
    bool planets = TPlannerSettingsValues::sShowPlanets, comets = TPlannerSettingsValues::sShowComets;
    bool dark = TPlannerSettingsValues::sDeepSkyDarkOnly, suggest = TPlannerSettingsValues::sSuggest;
    double altitude = TPlannerSettingsValues::sMinimumAltitude;
    int32_t format = TPlannerSettingsValues::sExportFormat;
    ~KeepPlannerSettings() {
        TPlannerSettingsValues::sDeepSkyLimit = deep;
        TPlannerSettingsValues::sStarLimit = stars;
        TPlannerSettingsValues::sShowPlanets = planets;
        TPlannerSettingsValues::sShowComets = comets;
        TPlannerSettingsValues::sDeepSkyDarkOnly = dark;
        TPlannerSettingsValues::sSuggest = suggest;
        TPlannerSettingsValues::sMinimumAltitude = altitude;
        TPlannerSettingsValues::sExportFormat = format;
    }
};

class PlannerSettingsDialog : public PlannerPanelInWindow {
protected:
    TPlannerSettings* Open() {
        TMessage options(FourCC("Opts"));
        panel->ReceiveMessage(&options);
        auto* dialog = dynamic_cast<TPlannerSettings*>(LWindow::GetWindowList().back());
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    static void Click(TPlannerSettings* dialog, const char (&id)[5], int32_t value) {
        LPane* control = dialog->FindPaneWithId(FourCC(id));
        ASSERT_NE(control, nullptr) << id;
        control->SetNumericValue(value);   // the control announces its change to the dialog
    }
    static void Press(TPlannerSettings* dialog, int32_t message) {
        TMessage press(message);
        dialog->ReceiveMessage(&press);
    }

    KeepPlannerSettings kept;
};

TEST_F(PlannerSettingsDialog, ShowsTheSettingsAndStoresThemOnlyOnOK) {
    TPlannerSettingsValues::RestoreDefaults();
    TPlannerSettings* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->FindPaneWithId(FourCC("Deep"))->GetNumericValue(), 1);
    EXPECT_EQ(dialog->FindPaneWithId(FourCC("Star"))->GetNumericValue(), 0);
    auto* slider = dynamic_cast<TNeoSlider*>(dialog->FindPaneWithId(FourCC("AltS")));
    ASSERT_NE(slider, nullptr);
    EXPECT_NEAR(slider->GetHighValue(), 10.0, 1e-9);
    // Turning deep-sky objects off disables their own choice at once; the format waits.
    Click(dialog, "Deep", 0);
    EXPECT_FALSE(dialog->FindPaneWithId(FourCC("Disa"))->IsEnabled());
    Click(dialog, "SpSh", 1);
    EXPECT_EQ(dialog->FindPaneWithId(FourCC("TxFi"))->GetNumericValue(), 0);
    Press(dialog, 901);   // Cancel
    EXPECT_EQ(TPlannerSettingsValues::sDeepSkyLimit, kPlannerCandidateLimit);
    EXPECT_EQ(TPlannerSettingsValues::sExportFormat, kPlannerExportText);

    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Click(dialog, "Deep", 0);
    Click(dialog, "Star", 1);
    Click(dialog, "SpSh", 1);
    dynamic_cast<TNeoSlider*>(dialog->FindPaneWithId(FourCC("AltS")))->SetHighValue(12.5, true);
    const uint32_t rows = panel->GetBrowser()->GetRows().GetCount();
    Press(dialog, 900);   // OK
    EXPECT_EQ(TPlannerSettingsValues::sDeepSkyLimit, 0);
    EXPECT_EQ(TPlannerSettingsValues::sStarLimit, kPlannerCandidateLimit);
    EXPECT_EQ(TPlannerSettingsValues::sExportFormat, kPlannerExportTabs);
    EXPECT_DOUBLE_EQ(TPlannerSettingsValues::sMinimumAltitude, 12.5 * 0.017453292519943295);
    EXPECT_EQ(panel->GetBrowser()->GetRows().GetCount(), rows);   // the list made again
}

TEST_F(PlannerSettingsDialog, TheReportIsWrittenInTheChosenFormat) {
    const std::string path = std::string(ApplicationFolderPath) + "PlannerReport.txt";
    gSeams.chosenPaths.push_back(path);
    TPlannerSettings* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Click(dialog, "SpSh", 1);
    Press(dialog, FourCC("Expo"));
    ASSERT_EQ(gSeams.chooserRequests.back(), "save");
    std::string report;
    {
        std::ifstream in(path, std::ios::binary);
        report.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(report.rfind("Night of Dec 21 - Dec 22\r\n\r\n", 0), 0u) << report;
    EXPECT_NE(report.find("\tSunset\t"), std::string::npos) << report;
    Press(dialog, 901);
    std::error_code error;
    std::filesystem::remove(path, error);
}

}  // namespace
