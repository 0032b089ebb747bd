// The planner panel in a document's sky window: its title around local noon, the night's
// rows in time order, and when it computes again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/windows/sky_window.h"
#include "foundation/time/calendar.h"
#include "foundation/time/flowing_time.h"
#include "framework/controls/static_text.h"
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
#include "tests/planner/win32/planner_window_support.h"

namespace {

using namespace program_test;
using namespace planner_test;

TEST_F(PlannerPanelInWindow, ListsTheNightsTimesInOrder) {
    ASSERT_NE(panel->GetBrowser(), nullptr);
    // The Moon's own row comes at its best time, wherever that falls.
    std::vector<std::string> names = Names();
    EXPECT_EQ(std::erase(names, "Moon"), 1u);
    EXPECT_EQ(names, (std::vector<std::string>{"Sunset (Sun's centre)", "Darkness begins", "Moonrise (Moon's centre)",
                                               "Darkness ends", "Sunrise (Sun's centre)", "Moonset (Moon's centre)"}));
    // Greenwich's sunset at 15:51 UT, the Moon setting at 11:49 the next morning, each shown
    // as the place's time of day.
    auto* sunset = dynamic_cast<TPlannerItem*>(panel->GetBrowser()->RowAt(1));
    auto* moonset = dynamic_cast<TPlannerItem*>(panel->GetBrowser()->RowAt(panel->GetBrowser()->GetRows().GetCount()));
    ASSERT_NE(sunset, nullptr);
    ASSERT_NE(moonset, nullptr);
    EXPECT_NEAR(sunset->GetTime(), CalendarToJulianDay(2024, 12, 21, 15, 51, 0), 1.0 / 1440.0);
    EXPECT_NEAR(moonset->GetTime(), CalendarToJulianDay(2024, 12, 22, 11, 49, 0), 3.0 / 1440.0);
    LStr255 shown;
    panel->FormatLocalTime(sunset->GetTime(), shown);
    EXPECT_EQ(Cell(1, kPlannerTimeColumn), Text(shown));
    EXPECT_FALSE(Text(shown).empty());
    const std::vector<std::string> all = Names();
    const uint32_t moonrise = uint32_t(std::find(all.begin(), all.end(), "Moonrise (Moon's centre)") - all.begin()) + 1;
    EXPECT_FALSE(Cell(moonrise, kPlannerDescriptionColumn).empty());   // the Moon's phase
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
    EXPECT_EQ(Text(panel->GetNightTitle()), "Not available here");
    place->SetRange(0.0);
    EXPECT_EQ(panel->GetBrowser()->GetRows().GetCount(), 7u);
    EXPECT_EQ(Text(panel->GetNightTitle()), "Night of Dec 21 - Dec 22");
}

// Moved to a body without the Earth's nights the title names no night of the place left,
// in the pane as in the panel; back on the Earth it names the night again.
TEST_F(PlannerPanelInWindow, TheTitleFollowsThePlaceOffTheEarthAndBack) {
    auto* caption = dynamic_cast<LStaticText*>(panel->FindPaneWithId(kNightTitlePaneID));
    ASSERT_NE(caption, nullptr);
    const auto shown = [&] {
        LStr255 text;
        caption->GetCaption(text);
        return Text(text);
    };
    EXPECT_EQ(shown(), "Night of Dec 21 - Dec 22");
    auto* london = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    ASSERT_NE(london, nullptr);
    TDynamicPlanet* io = situation->FindBodyByCode(10);
    ASSERT_NE(io, nullptr);
    // As the place's window sets a place: a new one in the old one's stead.
    std::unique_ptr<TPlanetLocation> onIo = london->Clone();
    std::unique_ptr<TPlanetLocation> back = london->Clone();
    onIo->SetBody(io);
    situation->SetLocation(std::move(onIo));
    EXPECT_EQ(shown(), "Not available here");
    EXPECT_EQ(panel->GetBrowser()->GetRows().GetCount(), 0u);
    situation->SetLocation(std::move(back));
    EXPECT_EQ(shown(), "Night of Dec 21 - Dec 22");
}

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
    // The list made again, now with the planets the dialog's box offers.
    EXPECT_GT(panel->GetBrowser()->GetRows().GetCount(), rows);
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
    EXPECT_EQ(report.rfind("Period:\t", 0), 0u) << report;
    EXPECT_NE(report.find("\r\nSunset (Sun's centre)\t"), std::string::npos) << report;
    Press(dialog, 901);
    std::error_code error;
    std::filesystem::remove(path, error);
}

}  // namespace
