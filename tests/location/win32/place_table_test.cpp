// The location dialog's place table as a person works it, through the window's messages: its
// scroller's bar and the wheel move the rows, a click gives it the keys, the arrows step the
// selection, and typed letters find a place by its name; each choice moves the working place.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "framework/views/scroller_view.h"
#include "framework/controls/scroll_bar.h"
#include "location/dialog/win32/location_list.h"
#include "tests/location/win32/location_dialog_run.h"
#include "tests/support/win32/cut_cells.h"
#include "tests/support/win32/pointer_moves.h"

namespace {

using namespace location_dialog_test;

constexpr int kMorePlaces = 40;   // many more rows than the table shows at once

class PlaceTable : public LocationDialogRun {
protected:
    void SetUp() override {
        LocationDialogRun::SetUp();
        if (HasFatalFailure()) return;
        dialog = Open();
        ASSERT_NE(dialog, nullptr);
        auto* list = dynamic_cast<TLocationListView*>(dialog->FindPaneWithId('LiVi'));
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < kMorePlaces; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "Town %02d\tFrance\t45.%02d\t2.5\t1.0\t\t0\t", i, i);
            list->AddPlaceLine(line);
        }
        browser = list->GetBrowser();
        ASSERT_NE(browser, nullptr);
        scroller = dynamic_cast<LScrollerView*>(browser->GetSuperView());
        ShowWindow(Native(), SW_SHOW);
        SetForegroundWindow(Native());
        PumpUntil([] { return false; }, 100);
    }

    HWND Native() const { return dialog->GetWindowHandle(); }
    TPlanetLocation* Working() const { return dynamic_cast<TPlanetLocation*>(dialog->GetWorkingLocation()); }
    std::string Selected() const {
        auto* row = dynamic_cast<TLocationItem*>(browser->GetSelectedItem());
        return row != nullptr ? row->GetKey().name : "";
    }
    int32_t ImageTop() const {
        SImagePoint offset;
        browser->CopyImageOffset(offset);
        return offset.v;
    }

    // Runs the program's loop (each message as the loop takes it, then its timers) until the
    // condition holds or the time is up.
    bool PumpUntil(const std::function<bool()>& condition, DWORD milliseconds) {
        const DWORD end = GetTickCount() + milliseconds;
        while (!condition()) {
            if (int32_t(GetTickCount() - end) >= 0) return false;
            MSG message{};
            if (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE))
                application->ProcessNextMessage();
            else
                Sleep(10);
        }
        return true;
    }
    void Pump() { PumpUntil([] { return false; }, 50); }

    // A client point of the dialog's window at the middle of a shown row.
    POINT ClientPointOf(TDataBrowserItem* row) const {
        QDRect rect;
        EXPECT_TRUE(browser->GetItemRect(row, rect));
        QDPoint middle{int16_t((rect.top + rect.bottom) / 2), int16_t(rect.left + 30)};
        browser->LocalPointToWindow(middle);
        return POINT{middle.h, middle.v + dialog->GetContentTop()};
    }
    void ClickRow(TDataBrowserItem* row) {
        POINT p = ClientPointOf(row);
        POINT screen = p;
        ClientToScreen(Native(), &screen);
        caelix_test::MovePointer(screen);
        PostMessageA(Native(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        PostMessageA(Native(), WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        Pump();
    }
    // Keys go where the system sends them: to the window that holds the keyboard focus.
    void Key(WPARAM key) {
        PostMessageA(GetFocus(), WM_KEYDOWN, key, 0);
        PostMessageA(GetFocus(), WM_KEYUP, key, 0xC0000000);
        Pump();
    }
    void Type(const char* text) {
        for (const char* c = text; *c != '\0'; ++c) PostMessageA(GetFocus(), WM_CHAR, WPARAM(uint8_t(*c)), 0);
        Pump();
    }

    TLocationDialog* dialog = nullptr;
    TDataBrowser* browser = nullptr;
    LScrollerView* scroller = nullptr;
};

// Every place's coordinates read whole in their columns: the widest latitude and longitude
// (two-digit and three-digit degrees with their minutes) are not cut short.
TEST_F(PlaceTable, TheCoordinatesOfEveryPlaceFitTheirColumns) {
    auto* list = dynamic_cast<TLocationListView*>(dialog->FindPaneWithId('LiVi'));
    ASSERT_NE(list, nullptr);
    list->AddPlaceLine("Far South\tFiji\t-24.1695\t-179.9861\t1.0\t\t0\t");
    list->AddPlaceLine("Far North\tRussia\t78.2277\t177.7977\t1.0\t\t0\t");
    std::vector<std::string> cut;
    for (const std::string& cell : caelix_test::CutCells(*browser))
        if (cell.find("'Lati'") != std::string::npos || cell.find("'Long'") != std::string::npos) cut.push_back(cell);
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut:" << caelix_test::JoinCells(cut);
}

TEST_F(PlaceTable, TheTableScrollsWithItsBarAndTheWheel) {
    ASSERT_NE(scroller, nullptr) << "the table lies in a scroller";
    LScrollBar* bar = scroller->GetVerticalBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsVisible()) << "43 rows do not fit: the bar shows";
    EXPECT_GT(bar->GetMaxValue(), 0);
    ASSERT_EQ(ImageTop(), 0);

    // Three notches toward the user move the rows up by three times the system's wheel lines.
    UINT lines = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const int32_t notch = int32_t(lines);
    QDRect frame;
    ASSERT_TRUE(browser->GetFrameRectInWindow(frame));
    POINT screen{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2 + dialog->GetContentTop()};
    ClientToScreen(Native(), &screen);
    caelix_test::MovePointer(screen);
    PostMessageA(Native(), WM_MOUSEWHEEL, MAKEWPARAM(0, int16_t(-3 * WHEEL_DELTA)), MAKELPARAM(screen.x, screen.y));
    ASSERT_TRUE(PumpUntil([&] { return ImageTop() != 0; }, 3000)) << "the wheel moved nothing";
    EXPECT_EQ(ImageTop(), 3 * notch * browser->GetRowHeight());
    EXPECT_EQ(bar->GetNumericValue(), 3 * notch);
    PostMessageA(Native(), WM_MOUSEWHEEL, MAKEWPARAM(0, int16_t(WHEEL_DELTA)), MAKELPARAM(screen.x, screen.y));
    ASSERT_TRUE(PumpUntil([&] { return ImageTop() == 2 * notch * browser->GetRowHeight(); }, 3000)) << ImageTop();

    // The bar's arrow steps a row.
    const int32_t before = ImageTop();
    SendMessageA(Native(), WM_VSCROLL, SB_LINEDOWN, LPARAM(bar->GetOwnNativeWindow()));
    Pump();
    EXPECT_EQ(ImageTop(), before + browser->GetRowHeight());
}

TEST_F(PlaceTable, AClickGivesTheTableTheKeysAndTheArrowsStepThroughThePlaces) {
    // The latitude field has the keyboard, as after typing into it.
    auto* latitude = dynamic_cast<LEditText*>(dialog->FindPaneWithId('Lat1'));
    ASSERT_NE(latitude, nullptr);
    LCommander::ChangeTarget(latitude);
    SetFocus(latitude->GetOwnNativeWindow());
    Pump();

    ClickRow(browser->RowAt(2));
    ASSERT_EQ(Selected(), "Paris");
    EXPECT_NEAR(Working()->GetLatitude(), 48.8566 * kDegree, 1e-9);
    Key(VK_DOWN);
    EXPECT_EQ(Selected(), "Quito") << "the down arrow";
    EXPECT_NEAR(Working()->GetLatitude(), -0.2299 * kDegree, 1e-9);
    Key(VK_UP);
    Key(VK_UP);
    EXPECT_EQ(Selected(), "Oslo") << "the up arrow";
    // Down the table past its last shown row: the selection stays in view.
    for (int i = 0; i < 12; ++i) Key(VK_DOWN);
    EXPECT_EQ(Selected(), "Town 09");
    EXPECT_GT(ImageTop(), 0) << "the selected row was scrolled into view";
    EXPECT_NEAR(Working()->GetLatitude(), 45.09 * kDegree, 1e-9);
}

TEST_F(PlaceTable, TypingFindsAPlaceByItsNameAndScrollsItIntoView) {
    // Straight after opening the table has the keys.
    Type("qu");
    ASSERT_TRUE(PumpUntil([&] { return Selected() == "Quito"; }, 5000)) << "typing after opening: " << Selected();
    ClickRow(browser->RowAt(1));
    ASSERT_EQ(Selected(), "Oslo");
    Type("town 3");
    // The search runs once the typing pauses.
    ASSERT_TRUE(PumpUntil([&] { return Selected() != "Oslo"; }, 5000)) << "typing found nothing";
    EXPECT_EQ(Selected(), "Town 30");
    EXPECT_NEAR(Working()->GetLatitude(), 45.30 * kDegree, 1e-9);
    QDRect shown;
    EXPECT_TRUE(browser->GetItemRect(browser->GetSelectedItem(), shown));
    QDRect frame;
    browser->GetFrameRectLocal(frame);
    EXPECT_GE(shown.top, frame.top);
    EXPECT_LE(shown.bottom, frame.bottom) << "the found row is in view";
}

}  // namespace
