// The interesting-events dialog in the running program: the events of the event folder
// listed by date with the one nearest to now selected, 'Loca' enabled only while the event's
// body is up at the default place, and an event shown as one step that undo takes back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "tests/support/win32/cut_cells.h"
#include "app/windows/sky_window.h"
#include "foundation/foundation_commands.h"
#include "foundation/messaging/command_status.h"
#include "foundation/os/program_folder.h"
#include "foundation/time/calendar.h"
#include "foundation/time/flowing_time.h"
#include "framework/commander/commander.h"
#include "location/planet_location.h"
#include "planner/events/event_list.h"
#include "planner/events/win32/events_dialog.h"
#include "planner/planner/planner_browser.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/sky_window_run.h"
#include "support/angle_units.h"

namespace {

using namespace program_test;

using caelix_test::kDegree;

// A date line 'days' from now at the hour (UT).
std::string DateLine(double days, int hour) {
    SystemTimeRecord now{};
    NativeUniversalTime(now);
    DateTimeRecord date;
    CopyDateTimeRecord(&now, &date);
    date.hour = int16_t(hour);
    date.minute = date.second = 0;
    JulianDayToDate(DateToJulianDay(date) + days, &date);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:00:00", int(date.year), date.month, date.day, hour);
    return text;
}

class EventsDialog : public SkyWindowRun {
protected:
    void SetUp() override {
        SkyWindowRun::SetUp();
        StartSkyWindow();
        if (HasFatalFailure()) return;
        const std::filesystem::path folder = std::filesystem::path(ApplicationFolderPath) / "Events";
        std::filesystem::create_directories(folder);
        // The nearest event is tomorrow's; the Sun is up at noon and down at midnight at
        // longitude 0.
        std::ofstream(folder / "Test.txt") << DateLine(-300.0, 0) << "\t1\n"
                                           << DateLine(1.0, 12) << "\t0\t40.5,-3.7\tArrival\tMars\t5\n"
                                           << DateLine(-3.0, 12) << "\t2\n";
        ForgetInterestingEventList();
        situation->GetTime()->SetRunning(kStopped);   // the shown instants stay put
        dialog = OpenInterestingEventsDialog(scene, gApplication);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->GetBrowser(), nullptr);
    }
    void TearDown() override {
        std::error_code error;
        if (!sceneDocument.empty()) std::filesystem::remove(sceneDocument, error);
        if (dialog != nullptr) dialog->PerformClose();
        SkyWindowRun::TearDown();
        ForgetInterestingEventList();
    }
    // The scene document of the events of kind 0 to 99, removed when the test ends.
    const std::filesystem::path& SceneDocumentPath() {
        const std::filesystem::path scenes = std::filesystem::path(ApplicationFolderPath) / "Event Scenes";
        std::filesystem::create_directories(scenes);
        sceneDocument = scenes / "0.CXF";
        return sceneDocument;
    }
    TEventItem* Selected() const { return dynamic_cast<TEventItem*>(dialog->GetBrowser()->GetSelectedItem()); }
    bool LocalEnabled() const { return dialog->FindPaneWithId(kLocalButtonPaneID)->IsEnabled(); }

    TInterestingDialog* dialog = nullptr;
    std::filesystem::path sceneDocument;
};

TEST_F(EventsDialog, ListsTheEventsByDateWithTheNearestSelected) {
    TEventsBrowser* browser = dialog->GetBrowser();
    ASSERT_EQ(browser->GetRows().GetCount(), 3u);
    std::vector<int32_t> kinds;
    for (uint32_t i = 1; i <= 3; ++i) kinds.push_back(static_cast<TEventItem*>(browser->RowAt(i))->GetEvent()->kind);
    EXPECT_EQ(kinds, (std::vector<int32_t>{1, 2, 0}));
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->GetEvent()->kind, 0);
    LStr255 name;
    int16_t font = 0, truncation = 0;
    QDRect rect{};
    browser->RowAt(3)->AccessCellData(kPlannerNameColumn, name, font, truncation, rect);
    EXPECT_EQ(Text(name), "Arrival");
    browser->RowAt(1)->AccessCellData(kPlannerNameColumn, name, font, truncation, rect);
    EXPECT_EQ(Text(name), "June solstice");
}

// The document's moment counts, not the clock: a sky set back three days opens at the event
// of that day, and again at tomorrow's once it is set a day on.
TEST_F(EventsDialog, OpensAtTheEventNearestToTheDocumentsMoment) {
    auto* time = static_cast<TFlowingTime*>(doc->GetSituation()->GetTime());
    const double now = time->GetJulianDay();
    for (const auto& [days, kind] : {std::pair{-3.0, 2}, std::pair{1.0, 0}, std::pair{-300.0, 1}}) {
        dialog->PerformClose();
        time->AdvanceTo(now + days);
        dialog = OpenInterestingEventsDialog(scene, gApplication);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(Selected(), nullptr) << days;
        EXPECT_EQ(Selected()->GetEvent()->kind, kind) << days;
    }
}

// Every event's date, time and description read whole in their columns.
TEST_F(EventsDialog, EveryCellReadsWholeInItsColumn) {
    TEventsBrowser* browser = dialog->GetBrowser();
    ASSERT_NE(browser, nullptr);
    ASSERT_GT(browser->GetRows().GetCount(), 0u);
    const std::vector<std::string> cut = caelix_test::CutCells(*browser);
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut:" << caelix_test::JoinCells(cut);
}

TEST_F(EventsDialog, TheHomeButtonOnlyWhileTheBodyIsUpThere) {
    TEventsBrowser* browser = dialog->GetBrowser();
    EXPECT_TRUE(LocalEnabled());    // the Sun at noon at longitude 0
    browser->SelectItem(browser->RowAt(1));
    EXPECT_FALSE(LocalEnabled());   // at midnight
    browser->SelectItem(browser->RowAt(2));
    EXPECT_TRUE(LocalEnabled());
}

// Showing changes a document: a dialog that has none can show nothing.
TEST_F(EventsDialog, WithoutADocumentNeitherButtonShows) {
    EXPECT_TRUE(dialog->FindPaneWithId(dialog->GetDefaultButtonID())->IsEnabled());
    dialog->SetScene(nullptr);
    EXPECT_FALSE(dialog->FindPaneWithId(dialog->GetDefaultButtonID())->IsEnabled());
    EXPECT_FALSE(LocalEnabled());
}

TEST_F(EventsDialog, ShowingAnEventIsOneStepThatUndoTakesBack) {
    TSituation* situation = doc->GetSituation();
    const double time = situation->GetTime()->GetJulianDay();
    const double latitude = static_cast<TPlanetLocation*>(situation->GetLocation())->GetLatitude();
    const double scale = scene->GetProjector().GetScale();
    situation->SetSelection(nullptr);
    TEventItem* arrival = static_cast<TEventItem*>(dialog->GetBrowser()->RowAt(3));
    arrival->GetEvent()->ShowInScene(scene, true);
    EXPECT_DOUBLE_EQ(situation->GetTime()->GetJulianDay(), arrival->GetEvent()->julianDay);
    EXPECT_NEAR(static_cast<TPlanetLocation*>(situation->GetLocation())->GetLatitude(), 40.5 * kDegree, 1e-6);
    EXPECT_NE(scene->GetProjector().GetScale(), scale);   // framed for 5 degrees
    EXPECT_TRUE(doc->IsModified());
    ASSERT_NE(situation->GetSingleSelection(), nullptr);   // Mars

    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_FALSE(situation->HasSelection());
    EXPECT_NEAR(situation->GetTime()->GetJulianDay(), time, 1e-6);
    EXPECT_NEAR(static_cast<TPlanetLocation*>(situation->GetLocation())->GetLatitude(), latitude, 1e-9);
    EXPECT_NEAR(scene->GetProjector().GetScale(), scale, scale * 1e-9);
}

// The event's time belongs to the step even while the clock runs: undo brings back the time
// the clock had, not the event's time run on (the view would point where the sky no longer is).
TEST_F(EventsDialog, UndoOfAShownEventPutsARunningClockBackToo) {
    TSituation* situation = doc->GetSituation();
    TFlowingTime* clock = situation->GetTime();
    clock->SetRunning(kRunForward);
    const double time = clock->GetJulianDay();
    TEventItem* arrival = static_cast<TEventItem*>(dialog->GetBrowser()->RowAt(3));
    // Tomorrow's noon lies half a day to a day and a half from now, whatever the hour.
    ASSERT_GT(std::abs(arrival->GetEvent()->julianDay - time), 0.4);
    arrival->GetEvent()->ShowInScene(scene, true);
    EXPECT_NEAR(clock->GetJulianDay(), arrival->GetEvent()->julianDay, 1e-3);

    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_NEAR(clock->GetJulianDay(), time, 1e-3);
    situation->DispatchCommand(cmd_Redo, nullptr);
    EXPECT_NEAR(clock->GetJulianDay(), arrival->GetEvent()->julianDay, 1e-3);
}

TEST_F(EventsDialog, TheDefaultButtonShowsTheSelectedEventAndCloses) {
    TSituation* situation = doc->GetSituation();
    const double when = Selected()->GetEvent()->julianDay;
    TMessage show(msg_OK);
    dialog->ReceiveMessage(&show);
    dialog = nullptr;   // closed
    EXPECT_DOUBLE_EQ(situation->GetTime()->GetJulianDay(), when);
}

// A scene document that cannot be read leaves the view as it was, says so once and records
// no step.
TEST_F(EventsDialog, AnUnreadableSceneDocumentLeavesTheViewAndIsShown) {
    std::ofstream(SceneDocumentPath(), std::ios::binary) << "not a document";
    gSeams.alerts.clear();
    TSituation* situation = doc->GetSituation();
    const double time = situation->GetTime()->GetJulianDay();
    const double latitude = static_cast<TPlanetLocation*>(situation->GetLocation())->GetLatitude();
    const bool modified = doc->IsModified();
    TEventItem* arrival = static_cast<TEventItem*>(dialog->GetBrowser()->RowAt(3));
    arrival->GetEvent()->ShowInScene(scene, true);
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(gSeams.alerts[0], "The scene of this event could not be read.");
    EXPECT_DOUBLE_EQ(situation->GetTime()->GetJulianDay(), time);
    EXPECT_DOUBLE_EQ(static_cast<TPlanetLocation*>(situation->GetLocation())->GetLatitude(), latitude);
    EXPECT_EQ(doc->IsModified(), modified);
}

// A scene document that reads brings its place and view; the event's time is set on it, and
// undo takes the whole change back.
TEST_F(EventsDialog, AReadableSceneDocumentBringsItsViewAndUndoTakesItBack) {
    const std::filesystem::path& document = SceneDocumentPath();
    TSituation* situation = doc->GetSituation();
    auto* place = static_cast<TPlanetLocation*>(situation->GetLocation());
    // The document as saved: 40° N, a field of 20°.
    place->SetLatitude(40.0 * kDegree, false);
    scene->SetFieldOfView(20.0 * kDegree, true);
    const double savedScale = scene->GetProjector().GetScale();
    doc->SaveACopy(Spec(document.string()), FourCC("****"));
    // The view before the event: 10° N, a field of 60°.
    place->SetLatitude(10.0 * kDegree, false);
    scene->SetFieldOfView(60.0 * kDegree, true);
    const double scale = scene->GetProjector().GetScale();
    const double time = situation->GetTime()->GetJulianDay();
    ASSERT_GT(std::fabs(scale - savedScale), savedScale * 1e-3);
    gSeams.alerts.clear();
    // The September equinox has no place, view or object of its own (kind 2: the document "0").
    TEventItem* equinox = static_cast<TEventItem*>(dialog->GetBrowser()->RowAt(2));
    ASSERT_EQ(equinox->GetEvent()->kind, 2);
    equinox->GetEvent()->ShowInScene(scene, true);
    EXPECT_TRUE(gSeams.alerts.empty());
    place = static_cast<TPlanetLocation*>(situation->GetLocation());
    EXPECT_NEAR(place->GetLatitude(), 40.0 * kDegree, 1e-6);
    EXPECT_NEAR(scene->GetProjector().GetScale(), savedScale, savedScale * 1e-6);
    EXPECT_DOUBLE_EQ(situation->GetTime()->GetJulianDay(), equinox->GetEvent()->julianDay);

    situation->DispatchCommand(cmd_Undo, nullptr);
    place = static_cast<TPlanetLocation*>(situation->GetLocation());
    EXPECT_NEAR(place->GetLatitude(), 10.0 * kDegree, 1e-9);
    EXPECT_NEAR(scene->GetProjector().GetScale(), scale, scale * 1e-9);
    EXPECT_NEAR(situation->GetTime()->GetJulianDay(), time, 1e-6);
}

}  // namespace
