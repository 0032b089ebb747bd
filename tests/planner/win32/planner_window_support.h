#pragma once
// A document's sky window with its planner panel shown, at Greenwich on the evening of
// 21 December 2024, for the planner's window tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/windows/sky_window.h"
#include "foundation/time/calendar.h"
#include "foundation/time/flowing_time.h"
#include "framework/views/multi_panel_view.h"
#include "location/planet_location.h"
#include "panels/tabs/scene_tabs.h"
#include "planner/planner/planner_browser.h"
#include "planner/planner/planner_panel.h"
#include "planner/planner/planner_settings.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "support/test_environment.h"
#include "tests/app/win32/sky_window_run.h"
#include "support/angle_units.h"

namespace planner_test {

using namespace program_test;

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

using caelix_test::kDegree;

// Puts the catalogues that offer the planner's candidates into a program's data folder: the
// star catalogue, the Messier list, the object lists the build writes and the element files.
inline void CopyCandidateCatalogues(const std::string& dataFolder) {
    namespace fs = std::filesystem;
    const std::string from = caelix_test::ProgramFolder();
    for (const char* name : {"Stars.dat", "Star Regions.tbl", "Hipparcos Index.tbl"})
        fs::copy_file(from + name, dataFolder + name);
    fs::copy_file(from + "messier/Messier.dat", dataFolder + "Messier.dat");
    fs::copy(from + "objectlists/Object Lists", dataFolder + "Object Lists");
    for (const char* name : {"Asteroids.txt", "Comets.txt"}) fs::copy_file(from + "elements/" + name, dataFolder + name);
}

// Counts the planner's computations.
class PlannerPanelInWindow : public SkyWindowRun {
protected:
    void SetUp() override {
        SkyWindowRun::SetUp();
        PrepareDataFolder();
        StartSkyWindow();
        if (HasFatalFailure()) return;
        // Greenwich, no zone: noon is 12:00 UT.
        auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
        ASSERT_NE(place, nullptr);
        place->SetTimeZoneOffset(0);
        place->SetLatitude(51.4769 * kDegree, false);
        place->SetLongitude(0.0, false, false);
        SetTime(CalendarToJulianDay(2024, 12, 21, 20, 0, 0));
        situation->GetTime()->SetRunning(kStopped);
        // No candidates unless a test asks for them.
        TPlannerSettingsValues::sDeepSkyLimit = TPlannerSettingsValues::sStarLimit = 0;
        TPlannerSettingsValues::sShowPlanets = TPlannerSettingsValues::sShowComets = false;
        panel = OpenSidePanel<TPlannerPanel>(*window, "Planner");
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->IsVisible());
    }
    // What a test puts into the program's data folder before the start.
    virtual void PrepareDataFolder() {}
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

    TPlannerPanel* panel = nullptr;
    KeepPlannerSettings kept;
};

}  // namespace planner_test
