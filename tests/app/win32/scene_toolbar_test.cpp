// The sky window's scene toolbar in the running program: its status word in and out of
// real-time sync, typed elevations (hostile texts refused), the Moon-phase date popup keeping
// the time of day, the phases read back from the popup's pixels, and hiding and showing; in
// every edition, its Calendar button, the popup's Close and Escape, and the labelled
// elevation field worked as a person works them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/documents/caelix_doc.h"
#include "app/product/product.h"
#include "app/windows/sky_window.h"
#include "foundation/text/number_text.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/long_date.h"
#include "framework/commander/commander.h"
#include "framework/menus/menu_bar.h"
#include "framework/menus/menu_refresh.h"
#include "framework/menus/menu_text.h"
#include "framework/app/dialog_keys.h"
#include "framework/controls/edit_text.h"
#include "framework/windows/dialog_box.h"
#include "location/location.h"
#include "panels/calendar/win32/moon_calendar.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/time/edit_time_view.h"
#include "panels/time/time_step_control.h"
#include "panels/toolbar/win32/scene_toolbar.h"
#include "panels/widgets/validated_fields.h"
#include "render/opengl/texture.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/support/win32/window_pixels.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using namespace program_test;

using caelix_test::Text;

// The Moon-phase pictures beside the program, in this run's data folder.
void CopyMoonPhases(const std::string& dataFolder) {
    std::filesystem::copy(caelix_test::ProgramFolder() + "MoonPhases", dataFolder + "MoonPhases",
                          std::filesystem::copy_options::recursive);
}

class SceneToolbarRun : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        CopyMoonPhases(DataFolder());
        StartSkyWindow(window);
        if (HasFatalFailure()) return;
        scene = window->GetScene();
        situation = scene->GetSituation();
        toolbar = dynamic_cast<TTimeToolbar*>(window->FindPaneWithId(kToolbarPaneID));
        ASSERT_NE(toolbar, nullptr);
        ASSERT_EQ(toolbar->GetScene(), scene);
    }
    TLocation* Place() const { return situation->GetLocation(); }
    std::string StatusWord() const {
        LStr255 text;
        toolbar->FindPaneWithId(FourCC("Stat"))->GetCaption(text);
        return Text(text);
    }
    void Send(int32_t number) {
        TMessage message(number, 0, 0);
        toolbar->ReceiveMessage(&message);
    }
    void SetLocal(int year, int month, int day, int hour, int minute) {
        DateTimeRecord local;
        Place()->GetLocalDate(local);
        local.year = year;
        local.month = int16_t(month);
        local.day = int16_t(day);
        local.hour = int16_t(hour);
        local.minute = int16_t(minute);
        local.second = 0;
        Place()->SetLocalDate(local, false);
    }
    // Whether the pixel at the centre of the day's cell in the popup is bright.
    int CellCentreBrightness(TCalendar& calendar, const SLongDateRec& date) {
        QDRect cell;
        calendar.GetDateCellRect(date, cell);
        calendar.LocalRectToWindow(cell);
        const HWND popup = toolbar->GetCalendarPopup()->GetWindowHandle();
        const COLORREF c = caelix_test::WindowPixel(popup, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        return int(GetRValue(c)) + GetGValue(c) + GetBValue(c);
    }

    TSkyWindow* window = nullptr;
    TScene* scene = nullptr;
    TSituation* situation = nullptr;
    TTimeToolbar* toolbar = nullptr;
};

TEST_F(SceneToolbarRun, TheStatusWordShowsOnlyWhileTheTimeRunsWithTheClock) {
    TFlowingTime* clock = situation->GetCurrentClock();
    clock->SetToNow(true);
    clock->BroadcastSimple(msg_TimeChanged);
    EXPECT_EQ(StatusWord(), Text(LStr255(10160, 1)));
    clock->DisableDeferredJumps();
    clock->SetJulianDay(clock->GetJulianDay() + 3.0, false);
    EXPECT_EQ(StatusWord(), "");
    clock->SetJulianDay(clock->GetJulianDay() - 2.0, false);
    EXPECT_NE(StatusWord(), "");
    EXPECT_NE(StatusWord(), Text(LStr255(10160, 1)));
}

TEST_F(SceneToolbarRun, ATypedElevationIsTakenOnlyWhenItIsAUsableDistance) {
    LPane* field = toolbar->FindPaneWithId(FourCC("Elev"));
    ASSERT_NE(field, nullptr);
    field->SetCaption(LStr255("1500"));
    Send(FourCC("Elev"));
    EXPECT_DOUBLE_EQ(Place()->GetRange(), 1500.0);
    for (const char* hostile : {"", "abc", "-1", "nan", "1000000000000000000000000000000000000000 km", "--"}) {
        field->SetCaption(LStr255(hostile));
        Send(FourCC("Elev"));
        EXPECT_DOUBLE_EQ(Place()->GetRange(), 1500.0) << hostile;
    }
}

TEST_F(SceneToolbarRun, AChosenDayKeepsTheTimeOfDayAndHidesThePopup) {
    SetLocal(2024, 3, 10, 21, 30);
    Send(FourCC("DatP"));
    TCalendar* calendar = toolbar->GetCalendarControl();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(toolbar->GetCalendarPopup()->IsVisible());
    SLongDateRec shown;
    calendar->GetDate(shown);
    EXPECT_EQ(shown.year, 2024);
    EXPECT_EQ(shown.month, 3);
    EXPECT_EQ(shown.day, 10);
    calendar->SetDate(SLongDateRec(2025, 1, 15, 0, 0, 0), true);
    calendar->AnnounceValue();
    DateTimeRecord local;
    Place()->GetLocalDate(local);
    EXPECT_EQ(local.year, 2025);
    EXPECT_EQ(local.month, 1);
    EXPECT_EQ(local.day, 15);
    EXPECT_EQ(local.hour, 21);
    EXPECT_EQ(local.minute, 30);
    EXPECT_FALSE(toolbar->GetCalendarPopup()->IsVisible());
}

TEST_F(SceneToolbarRun, ThePopupShowsTheFullMoonBrightAndTheNewMoonDark) {
    SetLocal(2024, 1, 15, 21, 30);
    Send(FourCC("DatP"));
    TCalendar* calendar = toolbar->GetCalendarControl();
    ASSERT_NE(calendar, nullptr);
    const SLongDateRec full(2024, 1, 25, 0, 0, 0), fresh(2024, 1, 11, 0, 0, 0);
    double age = 0;
    ASSERT_TRUE(calendar->MoonAgeOn(full, age));
    EXPECT_NEAR(age, 14.3, 0.8);
    ASSERT_NE(GetMoonPhaseTexture(14), nullptr);
    ASSERT_TRUE(GetMoonPhaseTexture(14)->IsLoaded());
    calendar->PaintNow();
    UpdateWindow(toolbar->GetCalendarPopup()->GetWindowHandle());
    EXPECT_GT(CellCentreBrightness(*calendar, full), 150);
    EXPECT_LT(CellCentreBrightness(*calendar, fresh), 60);
}

TEST_F(SceneToolbarRun, TheToolbarHidesAndShowsByItsCommand) {
    bool enabled = false, usesMark = true;
    uint16_t mark = 0;
    unsigned char text[256] = {0};
    window->GetCommandStatus(cmd_HideShowToolbar, enabled, usesMark, mark, text);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(mark, 0x12);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), Text(LStr255(10175, 5)));
    int32_t left = 0, top = 0;
    toolbar->CopyFrameLocation(left, top);
    EXPECT_TRUE(window->HandleCommand(cmd_HideShowToolbar, nullptr));
    EXPECT_FALSE(toolbar->IsVisible());
    int32_t hiddenLeft = 0, hiddenTop = 0;
    toolbar->CopyFrameLocation(hiddenLeft, hiddenTop);
    EXPECT_EQ(hiddenTop, top - 30);
    window->GetCommandStatus(cmd_HideShowToolbar, enabled, usesMark, mark, text);
    EXPECT_EQ(mark, 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), Text(LStr255(10175, 6)));
    EXPECT_TRUE(window->HandleCommand(cmd_HideShowToolbar, nullptr));
    EXPECT_TRUE(toolbar->IsVisible());
    toolbar->CopyFrameLocation(left, top);
    EXPECT_EQ(top, hiddenTop + 30);
}

// The calendar announces a chosen day even when it is the day already shown: the toolbar
// takes it and the popup goes; without the announcement nothing happens.
TEST_F(SceneToolbarRun, TheCalendarAnnouncesTheSameDayAndThePopupGoes) {
    SetLocal(2024, 3, 10, 21, 30);
    Send(FourCC("DatP"));
    auto* calendar = dynamic_cast<TCalendar*>(toolbar->GetCalendarControl());
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(toolbar->GetCalendarPopup()->IsVisible());
    // The local Julian day the popup was opened with.
    double sameDay = situation->GetCurrentClock()->GetJulianDay();
    Place()->AddUTCOffset(sameDay);
    calendar->SetJulianDay(sameDay + 40.0, false);
    EXPECT_TRUE(toolbar->GetCalendarPopup()->IsVisible()) << "a day shown without announcing it";
    DateTimeRecord local;
    Place()->GetLocalDate(local);
    EXPECT_EQ(local.month, 3);
    calendar->SetJulianDay(sameDay, true);
    EXPECT_FALSE(toolbar->GetCalendarPopup()->IsVisible());
    Place()->GetLocalDate(local);
    EXPECT_EQ(local.year, 2024);
    EXPECT_EQ(local.month, 3);
    EXPECT_EQ(local.day, 10);
    EXPECT_EQ(local.hour, 21);
    EXPECT_EQ(local.minute, 30);
}

// The calendar shows the month of any day the widest edition reaches, its year whole: the
// year went through 16 bits and AD 99,999 showed as 31,073 BC.
TEST_F(SceneToolbarRun, TheCalendarHoldsTheWidestEditionsYears) {
    SetLocal(2024, 3, 10, 21, 30);
    Send(FourCC("DatP"));
    auto* calendar = dynamic_cast<TCalendar*>(toolbar->GetCalendarControl());
    ASSERT_NE(calendar, nullptr);
    struct Case {
        double day;
        int32_t year;
        int16_t month;
    };
    // The first and the last day of the fullest edition (-99997 January 1 in the Julian
    // calendar's astronomical years, 100000 January 1 in the Gregorian).
    const Case cases[] = {{-34802846.5 + 0.5, -99998, 1}, {38245309.5 - 0.5, 99999, 12}, {2460389.5, 2024, 3}};
    for (const Case& c : cases) {
        calendar->SetJulianDay(c.day, false);
        SLongDateRec chosen;
        calendar->GetDate(chosen);
        EXPECT_EQ(chosen.year, c.year) << c.day;
        EXPECT_EQ(chosen.month, c.month) << c.day;
        EXPECT_EQ(calendar->GetShownMonth().year, c.year) << c.day;
    }
}

// Every field of the time step and of the date answers with the toolbar's field help.
TEST_F(SceneToolbarRun, TheFieldsOfTheStepAndTheDateAnswerWithTheirHelp) {
    struct Case {
        LPane* view;
        PaneIDT field;
        int16_t item;
    } cases[] = {
        {toolbar->FindPaneWithId(FourCC("TSte")), kMultiplierFieldID, 13},
        {toolbar->FindPaneWithId(FourCC("TSte")), kUnitFieldID, 13},
        {toolbar->FindPaneWithId(FourCC("EdTi")), kYearFieldID, 5},
        {toolbar->FindPaneWithId(FourCC("EdTi")), kMinuteFieldID, 5},
    };
    if (cases[0].view == nullptr) cases[0].view = cases[1].view = toolbar->FindPaneWithId(FourCC("TiSt"));
    for (const Case& c : cases) {
        ASSERT_NE(c.view, nullptr);
        LPane* field = c.view->FindPaneWithId(c.field);
        ASSERT_NE(field, nullptr);
        LStr255 text;
        ASSERT_TRUE(field->GetHelpString(0, text)) << c.item;
        EXPECT_EQ(Text(text), Text(LStr255(3010, c.item)));
    }
}

// Command 4491 hides the side strip and the toolbar slides away with it; both come back
// together. A toolbar already hidden by 4490 stays hidden while the strip goes.
TEST_F(SceneToolbarRun, TheToolbarFollowsTheSideStrip) {
    LPane* strip = window->FindPaneWithId(kSceneTabsPaneID);
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->IsVisible());
    ASSERT_TRUE(toolbar->IsVisible());
    int32_t left = 0, top = 0;
    toolbar->CopyFrameLocation(left, top);
    EXPECT_TRUE(window->HandleCommand(cmd_ShowAllControls, nullptr));
    EXPECT_FALSE(strip->IsVisible());
    EXPECT_FALSE(toolbar->IsVisible());
    int32_t hiddenLeft = 0, hiddenTop = 0;
    toolbar->CopyFrameLocation(hiddenLeft, hiddenTop);
    EXPECT_EQ(hiddenTop, top - 30);
    EXPECT_TRUE(window->HandleCommand(cmd_ShowAllControls, nullptr));
    EXPECT_TRUE(strip->IsVisible());
    EXPECT_TRUE(toolbar->IsVisible());
    int32_t backLeft = 0, backTop = 0;
    toolbar->CopyFrameLocation(backLeft, backTop);
    EXPECT_EQ(backTop, top);

    EXPECT_TRUE(window->HandleCommand(cmd_HideShowToolbar, nullptr));
    ASSERT_FALSE(toolbar->IsVisible());
    EXPECT_TRUE(window->HandleCommand(cmd_ShowAllControls, nullptr));
    EXPECT_FALSE(strip->IsVisible());
    EXPECT_FALSE(toolbar->IsVisible());
    toolbar->CopyFrameLocation(hiddenLeft, hiddenTop);
    EXPECT_EQ(hiddenTop, top - 30);
    EXPECT_TRUE(window->HandleCommand(cmd_ShowAllControls, nullptr));
    EXPECT_TRUE(strip->IsVisible());
    EXPECT_TRUE(toolbar->IsVisible());
}

// Paged on a narrow window and then widened, the row shows from its start again: it stayed on
// the page it was turned to, its first controls hidden behind the chevron. Narrowed, it keeps
// its page.
TEST_F(SceneToolbarRun, AWidenedWindowShowsTheRowFromItsStart) {
    const HWND native = window->GetWindowHandle();
    const auto size = [&](int width, int height) {
        SetWindowPos(native, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        caelix_test::PumpPending();
    };
    LPane* first = toolbar->FindPaneWithId(FourCC("sbac"));
    ASSERT_NE(first, nullptr);
    size(800, 600);
    toolbar->ShowNextPage();
    const int32_t page = toolbar->GetPageOffset();
    ASSERT_NE(page, 0) << "the row fits at 800 pixels";
    size(640, 480);
    EXPECT_EQ(toolbar->GetPageOffset(), page);
    toolbar->ShowNextPage();
    ASSERT_NE(toolbar->GetPageOffset(), 0);
    EXPECT_FALSE(first->IsVisible());
    size(1268, 993);
    EXPECT_EQ(toolbar->GetPageOffset(), 0);
    EXPECT_TRUE(first->IsVisible());
}

// The View menu's item: its command sent as the menu sends it hides the toolbar, and the
// refreshed item then offers to show it.
TEST_F(SceneToolbarRun, TheViewMenuItemHidesTheToolbarAndThenOffersToShowIt) {
    // The edition's menu bar, as the program makes it before its windows.
    std::unique_ptr<LMenuBar> owned;
    if (LMenuBar::GetCurrent() == nullptr) owned = std::make_unique<LMenuBar>(TProduct::Get(true)->GetMenuBarID());
    LMenuBar* bar = LMenuBar::GetCurrent();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->GetBarHandle(), nullptr);
    auto itemText = [&] {
        char text[256] = {0};
        GetMenuStringA(bar->GetBarHandle(), cmd_HideShowToolbar, text, sizeof text, MF_BYCOMMAND);
        return std::string(text);
    };
    ASSERT_TRUE(RefreshMenuBarFromTarget(LCommander::GetTarget()));
    // The item keeps the shortcut its menu shows.
    EXPECT_EQ(itemText(), ShownMenuText(Text(LStr255(10175, 5)) + "\tCtrl+B"));
    SendMessageA(window->GetWindowHandle(), WM_COMMAND, MAKEWPARAM(cmd_HideShowToolbar, 0), 0);
    EXPECT_FALSE(toolbar->IsVisible());
    ASSERT_TRUE(RefreshMenuBarFromTarget(LCommander::GetTarget()));
    EXPECT_EQ(itemText(), ShownMenuText(Text(LStr255(10175, 6)) + "\tCtrl+B"));
    SendMessageA(window->GetWindowHandle(), WM_COMMAND, MAKEWPARAM(cmd_HideShowToolbar, 0), 0);
    EXPECT_TRUE(toolbar->IsVisible());
}


// ---- every edition's toolbar ----------------------------------------------------------------

constexpr PaneIDT kCloseButtonPane = 901;   // the popup's Close

// The toolbar of each edition's window of controls (the sky window, or the Orlin edition's
// controls window), worked through its own controls as clicks and typing work them.
// An elevation as the toolbar's field writes it.
std::string ElevationText(double metres) {
    LStr255 text;
    FormatDistanceText(metres, 5, text, kDistanceAutomatic);
    return Text(text);
}

class EditionToolbarRun : public ProgramRun, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        TProduct::SetConfiguredEdition(GetParam(), false);
        ProgramRun::SetUp();
        CopyMoonPhases(DataFolder());
        StartSkyWindow(window);
        if (HasFatalFailure()) return;
        scene = window->GetScene();
        ASSERT_NE(scene, nullptr);
        controls = FindControlsWindow(scene);
        if (controls == nullptr) controls = window;
        toolbar = dynamic_cast<TCXToolbarView*>(controls->FindPaneWithId(kToolbarPaneID));
        ASSERT_NE(toolbar, nullptr);
    }
    void TearDown() override {
        ProgramRun::TearDown();
        TProduct::SetConfiguredEdition('y', false);
    }
    TLocation* Place() const { return scene->GetSituation()->GetLocation(); }
    LControl* Shown(PaneIDT id) {
        auto* control = dynamic_cast<LControl*>(toolbar->FindPaneWithId(id));
        // A narrow screen keeps some of the row on its next page.
        auto* row = dynamic_cast<TTimeToolbar*>(toolbar);
        for (int page = 0; page < 4 && row != nullptr && control != nullptr && !control->IsVisible(); ++page)
            row->ShowNextPage();
        return control;
    }
    // A press and release of the left button on the control's own window, in its window made
    // active first, as a person clicks it.
    static void Click(LPane& control) {
        if (LWindow* owner = control.GetOwnerWindow()) SetActiveWindow(owner->GetWindowHandle());
        caelix_test::PumpPending();
        HWND native = control.GetOwnNativeWindow();
        ASSERT_NE(native, nullptr);
        SendMessageA(native, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageA(native, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        caelix_test::PumpPending();
    }
    bool PopupShown() const {
        LDialogBox* popup = toolbar->GetCalendarPopup();
        return popup != nullptr && popup->IsVisible() && IsWindowVisible(popup->GetWindowHandle());
    }

    TSkyWindow* window = nullptr;
    TScene* scene = nullptr;
    LWindow* controls = nullptr;
    TCXToolbarView* toolbar = nullptr;
};

// The Calendar button opens the date popup on the day shown, shown and awake (from the Orlin
// edition's controls window it was left on the screen blank, hidden to itself, its buttons
// deaf); the popup's Close hides it.
TEST_P(EditionToolbarRun, TheCalendarButtonOpensThePopupOnTheShownDayAndItsCloseHidesIt) {
    DateTimeRecord local;
    Place()->GetLocalDate(local);
    LControl* button = Shown(FourCC("DatP"));
    ASSERT_NE(button, nullptr);
    controls->ShowPane();
    Click(*button);
    ASSERT_NE(toolbar->GetCalendarPopup(), nullptr) << "the Calendar button opened nothing";
    EXPECT_TRUE(PopupShown()) << "on the screen " << IsWindowVisible(toolbar->GetCalendarPopup()->GetWindowHandle())
                              << ", to itself " << toolbar->GetCalendarPopup()->IsVisible();
    TCalendar* calendar = toolbar->GetCalendarControl();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->IsVisible());
    SLongDateRec shown;
    calendar->GetDate(shown);
    EXPECT_EQ(shown.year, local.year);
    EXPECT_EQ(shown.month, local.month);
    EXPECT_EQ(shown.day, local.day);
    auto* close = dynamic_cast<LControl*>(toolbar->GetCalendarPopup()->FindPaneWithId(kCloseButtonPane));
    ASSERT_NE(close, nullptr);
    Click(*close);
    EXPECT_FALSE(PopupShown()) << "the popup stays after its Close";
}

// Escape closes the popup as its close box does, and the button opens a new one afterwards.
TEST_P(EditionToolbarRun, EscapeClosesThePopupAndTheButtonOpensItAgain) {
    LControl* button = Shown(FourCC("DatP"));
    ASSERT_NE(button, nullptr);
    controls->ShowPane();
    Click(*button);
    ASSERT_TRUE(PopupShown());
    MSG escape{};
    escape.hwnd = GetFocus();
    escape.message = WM_KEYDOWN;
    escape.wParam = VK_ESCAPE;
    EXPECT_TRUE(OfferToDialogKeys(escape));
    caelix_test::PumpPending();
    EXPECT_FALSE(PopupShown()) << "the popup stays after Escape";
    Click(*button);
    EXPECT_TRUE(PopupShown()) << "no popup the second time";
}

// Typing a distance into the elevation field moves the place to it; the field stands right
// after its label.
TEST_P(EditionToolbarRun, TheElevationFieldTakesWhatIsTypedAndIsLabelled) {
    auto* field = dynamic_cast<LEditText*>(Shown(FourCC("Elev")));
    ASSERT_NE(field, nullptr);
    controls->ShowPane();
    HWND native = field->GetOwnNativeWindow();
    ASSERT_NE(native, nullptr);
    SetActiveWindow(controls->GetWindowHandle());
    SetFocus(native);
    SendMessageA(native, WM_SETTEXT, 0, LPARAM(""));   // it shows the place's elevation
    for (char c : std::string("1500")) SendMessageA(native, WM_CHAR, WPARAM(c), 1);
    caelix_test::PumpPending();
    EXPECT_DOUBLE_EQ(Place()->GetRange(), 1500.0);
    // The label: a text just left of the field, level with it.
    LView* group = field->GetSuperView();
    ASSERT_NE(group, nullptr);
    QDRect at;
    ASSERT_TRUE(field->GetFrameRectInWindow(at));
    std::string label;
    const TArray<LPane*>& panes = group->GetSubPanes();
    for (uint32_t i = 1; i <= panes.GetCount(); ++i) {
        LPane* pane = panes.ItemAt(i);
        QDRect r;
        if (pane == field || dynamic_cast<LEditText*>(pane) != nullptr || !pane->GetFrameRectInWindow(r)) continue;
        if (r.right <= at.left && at.left - r.right <= 8 && r.top < at.bottom && at.top < r.bottom) {
            LStr255 text;
            pane->GetCaption(text);
            label = Text(text);
        }
    }
    EXPECT_EQ(label, "Elevation:");
}

// Return, Enter or Tab leave the elevation field, and a text the place does not take is told
// once, keeps the keyboard and goes back to the place's elevation ("-20000" stood in the
// field while the place kept its own, without a word); a distance it takes moves the place
// without a word.
TEST_P(EditionToolbarRun, TheElevationFieldLeftWithADistanceThePlaceDoesNotTakeTellsItAndGoesBack) {
    auto* field = dynamic_cast<LEditText*>(Shown(FourCC("Elev")));
    ASSERT_NE(field, nullptr);
    controls->ShowPane();
    HWND native = field->GetOwnNativeWindow();
    ASSERT_NE(native, nullptr);
    Place()->SetRange(250.0);
    struct Case {
        const char* typed;
        char leave;
        double metres;   // where the place stands after
        bool told;
    };
    for (const Case c : {Case{"-20000", '\r', 250.0, true}, Case{"abc", '\t', 250.0, true},
                         Case{"12 34", char(3), 250.0, true}, Case{"1500", '\r', 1500.0, false},
                         Case{"", '\t', 1500.0, false}, Case{"2.5 km", '\t', 2500.0, false},
                         Case{"-20000", '\r', 2500.0, true}}) {
        SetActiveWindow(controls->GetWindowHandle());
        SetFocus(native);
        caelix_test::PumpPending();
        ASSERT_TRUE(field->IsTarget()) << c.typed;
        SendMessageA(native, WM_SETTEXT, 0, LPARAM(""));
        for (const char* k = c.typed; *k != 0; ++k) SendMessageA(native, WM_CHAR, WPARAM(uint8_t(*k)), 1);
        gSeams.alerts.clear();
        SendMessageA(native, WM_CHAR, WPARAM(uint8_t(c.leave)), 1);
        caelix_test::PumpPending();
        LPeriodical::RunIdlers(nullptr);
        caelix_test::PumpPending();
        // A refused text hands the keyboard back to the field once told; a taken one lets it go.
        EXPECT_EQ(field->IsTarget(), c.told) << c.typed;
        EXPECT_DOUBLE_EQ(Place()->GetRange(), c.metres) << c.typed;
        if (!c.told) {
            EXPECT_TRUE(gSeams.alerts.empty()) << c.typed << ": told " << gSeams.alerts.front();
            continue;
        }
        EXPECT_EQ(gSeams.alerts, (std::vector<std::string>{Text(ElevationRefusal(Place()->GetMinimumRange()))}))
            << c.typed;
        LStr255 shown;
        field->GetCaption(shown);
        EXPECT_EQ(Text(shown), ElevationText(c.metres)) << c.typed;
    }
}

// The field follows the place's elevation as it changes elsewhere (the location dialog, the
// elevation icons), but not while it is being typed in.
TEST_P(EditionToolbarRun, TheElevationFieldFollowsThePlace) {
    auto* field = dynamic_cast<LEditText*>(Shown(FourCC("Elev")));
    ASSERT_NE(field, nullptr);
    controls->ShowPane();
    auto caption = [&] {
        LStr255 text;
        field->GetCaption(text);
        return Text(text);
    };
    Place()->SetRange(777.0);
    EXPECT_EQ(caption(), ElevationText(777.0));
    HWND native = field->GetOwnNativeWindow();
    ASSERT_NE(native, nullptr);
    SetActiveWindow(controls->GetWindowHandle());
    SetFocus(native);
    caelix_test::PumpPending();
    ASSERT_TRUE(field->IsTarget());
    SendMessageA(native, WM_SETTEXT, 0, LPARAM(""));
    for (char c : std::string("1.5 k")) SendMessageA(native, WM_CHAR, WPARAM(uint8_t(c)), 1);
    EXPECT_EQ(caption(), "1.5 k") << "the typing was overwritten by the place's elevation";
    SendMessageA(native, WM_CHAR, WPARAM('m'), 1);
    SendMessageA(native, WM_CHAR, WPARAM('\r'), 1);
    caelix_test::PumpPending();
    EXPECT_DOUBLE_EQ(Place()->GetRange(), 1500.0);
    Place()->SetRange(300.0);
    EXPECT_EQ(caption(), ElevationText(300.0));
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionToolbarRun, ::testing::Values('y', 'j', 'p', 'd', 't'));

}  // namespace
