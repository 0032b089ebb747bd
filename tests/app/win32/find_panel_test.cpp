// The find panel of a document's sky window in the running program: keys typed into its
// field reach it as real messages, a fake clock stands in for the typing pause, the list
// shows what the layers find, and Return goes to the first row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/windows/sky_window.h"
#include "foundation/messaging/command_status.h"
#include "framework/views/multi_panel_view.h"
#include "panels/browsers/selection_browser.h"
#include "panels/browsers/selection_item.h"
#include "panels/find/find_edit_text.h"
#include "panels/find/find_panel.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "panels/find/planet_item.h"
#include "panels/popup_helper.h"
#include "panels/tabs/scene_tabs.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "foundation/time/flowing_time.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/find_panel_run.h"
#include "tests/app/win32/program_run_support.h"
#include "toolbox/clock.h"

namespace {

using namespace program_test;
using namespace find_test;

TEST_F(FindPanelRun, QuickKeysStartOneSearchFifteenTicksAfterTheLast) {
    Type("ma");
    AdvanceTicks(10);
    Type("r");
    const uint32_t lastKey = TickCount();
    EXPECT_TRUE(panel->GetTrigger().IsArmed());
    EXPECT_EQ(panel->GetTrigger().GetFireTick(), lastKey + kFindDelayTicks);
    EXPECT_TRUE(panel->GetTrigger().IsTimerRunning());
    AdvanceTicks(kFindDelayTicks - 2);
    panel->GetTrigger().Tick(nullptr);
    EXPECT_TRUE(panel->GetTrigger().IsArmed());   // not yet
    EXPECT_EQ(Text(panel->GetQuery().GetText()), "");
    Pause();
    EXPECT_FALSE(panel->GetTrigger().IsArmed());
    EXPECT_FALSE(panel->GetTrigger().IsTimerRunning());
    EXPECT_EQ(Text(panel->GetQuery().GetText()), "MAR");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Mars"}));
    EXPECT_EQ(Status(), "Objects found: 1.");   // one text for every count, so it never reads "1 objects"
}

TEST_F(FindPanelRun, RefiningAndDeletingBackListTheRowsOfTheTextShown) {
    Type("m");
    Pause();
    const std::vector<std::string> forM = RowNames();
    ASSERT_TRUE(Has(forM, "Mars"));
    ASSERT_TRUE(Has(forM, "Mercury"));
    Type("a");
    Pause();
    EXPECT_EQ(Text(panel->GetQuery().GetText()), "M");   // a refinement keeps the full search's text
    const std::vector<std::string> forMa = RowNames();
    EXPECT_TRUE(Has(forMa, "Mars"));
    EXPECT_FALSE(Has(forMa, "Mercury"));
    Backspace();
    Pause();
    EXPECT_EQ(RowNames(), forM);
    Type("zz");
    Pause();
    EXPECT_TRUE(RowNames().empty());
    EXPECT_EQ(Status(), "No object found.");
}

TEST_F(FindPanelRun, ReturnCentresTheFirstRowAndSelectsIt) {
    Type("mars");
    PostMessageA(field->GetNativeWindow(), WM_CHAR, WPARAM(13), 1);   // before the pause ends
    caelix_test::PumpPending();
    EXPECT_FALSE(panel->GetTrigger().IsArmed());
    TSelection* selected = doc->GetSituation()->GetSingleSelection();
    ASSERT_NE(selected, nullptr);
    LStr255 name;
    selected->GetName(name, doc->GetSituation());
    EXPECT_EQ(Text(name), "Mars");
    FPoint point;
    ASSERT_TRUE(selected->GetScreenPoint(scene, point));
    QDRect frame;
    scene->GetFrameRectLocal(frame);
    EXPECT_NEAR(point.h, (frame.left + frame.right) / 2.0, 2.0);
    EXPECT_NEAR(point.v, (frame.top + frame.bottom) / 2.0, 2.0);

    ASSERT_NE(LCommander::GetTarget(), nullptr);
    LCommander::GetTarget()->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(doc->GetSituation()->GetSingleSelection(), nullptr);
}

// The native control covers the field's text area: the laid-out frame less the icon on the
// left and 2 pixels on the right and at the bottom; of the 5 at the top it takes what a line of
// its font needs to keep a margin inside the control's edge, so typed letters show whole.
TEST_F(FindPanelRun, TheFieldsTextAreaIsItsFrameLessTheIconAndInsets) {
    QDRect frame;
    ASSERT_TRUE(field->GetFrameRectInWindow(frame));
    HWND control = field->GetNativeWindow();
    RECT native{}, client{};
    GetWindowRect(control, &native);
    GetClientRect(control, &client);
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    const int height = frame.bottom - frame.top;
    EXPECT_EQ(height, 26);   // its layout's height
    EXPECT_EQ(native.right - native.left, frame.right - frame.left - kFindIconWidth - 2);
    EXPECT_GE(native.bottom - native.top, height - 5 - 2);
    EXPECT_LE(native.bottom - native.top, height - 2);
    EXPECT_GE(client.bottom - client.top, metrics.tmHeight + 2);   // the line and its margin
}

TEST_F(FindPanelRun, ReturnWithNothingListedGoesNowhere) {
    Type("qqq");
    PostMessageA(field->GetNativeWindow(), WM_CHAR, WPARAM(13), 1);
    caelix_test::PumpPending();
    EXPECT_TRUE(RowNames().empty());
    EXPECT_EQ(doc->GetSituation()->GetSingleSelection(), nullptr);
}

// The names of the rows under the row (null: the top level).
std::vector<std::string> ChildNames(TSelectionBrowser& browser, TDataBrowserItem* parent) {
    std::vector<std::string> names;
    const BrowserRowList& rows = parent != nullptr ? *parent->GetChildren() : browser.GetRows();
    for (ArrayIndexT i = 1; i <= rows.GetCount(); ++i) {
        LStr255 name;
        static_cast<TSelectionItem*>(rows.ItemAt(i))->GetRowName(name);
        names.push_back(Text(name));
    }
    return names;
}

TPlanetItem* TopRowNamed(TSelectionBrowser& browser, const char* name) {
    for (ArrayIndexT i = 1; i <= browser.GetRows().GetCount(); ++i) {
        auto* row = dynamic_cast<TPlanetItem*>(browser.GetRows().ItemAt(i));
        LStr255 rowName;
        if (row != nullptr) row->GetRowName(rowName);
        if (row != nullptr && Text(rowName) == name) return row;
    }
    return nullptr;
}

TEST_F(FindPanelRun, AnEmptyFieldShowsTheBodyTreeWhichOpensAsItWasLeft) {
    EXPECT_EQ(browser->GetOutlineColumn(), kColumnName);
    EXPECT_EQ(browser->GetSortColumn(), kColumnDistance);
    const std::vector<std::string> top = ChildNames(*browser, nullptr);
    EXPECT_TRUE(Has(top, "Sun"));
    EXPECT_TRUE(Has(top, "Mars"));
    TPlanetItem* sun = TopRowNamed(*browser, "Sun");
    ASSERT_NE(sun, nullptr);
    EXPECT_FALSE(sun->IsContainer());
    TPlanetItem* jupiter = TopRowNamed(*browser, "Jupiter");
    ASSERT_NE(jupiter, nullptr);
    ASSERT_TRUE(jupiter->IsContainer());
    if (!jupiter->IsOpen()) browser->ToggleContainer(jupiter);
    const std::vector<std::string> moons = ChildNames(*browser, jupiter);
    for (const char* moon : {"Io", "Europa", "Ganymede", "Callisto"}) EXPECT_TRUE(Has(moons, moon)) << moon;

    // A flat list keeps its own sort column; the tree comes back open where it was left.
    Type("mars");
    Pause();
    EXPECT_EQ(browser->GetOutlineColumn(), 0u);
    EXPECT_EQ(browser->GetSortColumn(), kColumnName);
    ASSERT_NE(dynamic_cast<TPlanetItem*>(browser->RowAt(1)), nullptr);   // a body found is a body row
    for (int i = 0; i < 4; ++i) Backspace();
    Pause();
    EXPECT_EQ(browser->GetSortColumn(), kColumnDistance);
    jupiter = TopRowNamed(*browser, "Jupiter");
    ASSERT_NE(jupiter, nullptr);
    EXPECT_TRUE(jupiter->IsOpen());
    EXPECT_EQ(ChildNames(*browser, jupiter), moons);
    browser->ToggleContainer(jupiter);
    Type("x");
    Pause();
    Backspace();
    Pause();
    EXPECT_FALSE(TopRowNamed(*browser, "Jupiter")->IsOpen());
}

// A body's messages reach its rows: new satellites remake the open row's children, and a
// removed body takes its row out of the tree.
TEST_F(FindPanelRun, TreeRowsFollowTheirBodies) {
    TPlanetItem* jupiter = TopRowNamed(*browser, "Jupiter");
    ASSERT_NE(jupiter, nullptr);
    if (!jupiter->IsOpen()) browser->ToggleContainer(jupiter);
    const std::vector<std::string> moons = ChildNames(*browser, jupiter);
    ASSERT_FALSE(moons.empty());
    TMessage satellitesChanged(10313);
    jupiter->GetBody()->SendToListeners(&satellitesChanged);
    EXPECT_EQ(ChildNames(*browser, jupiter), moons);

    auto* first = dynamic_cast<TPlanetItem*>(jupiter->GetChildren()->ItemAt(1));
    ASSERT_NE(first, nullptr);
    TMessage removed(10305);
    first->GetBody()->SendToListeners(&removed);
    const std::vector<std::string> left = ChildNames(*browser, jupiter);
    EXPECT_EQ(left.size(), moons.size() - 1);
    EXPECT_FALSE(Has(left, moons[0].c_str()));
}

TEST_F(FindPanelRun, ARowGoesWhenItsObjectGoes) {
    Type("mars");
    Pause();
    ASSERT_EQ(browser->GetRows().GetCount(), 1u);
    std::unique_ptr<TSelection> object = static_cast<TSelectionItem*>(browser->RowAt(1))->GetObject()->Clone();
    browser->AddItem(new TSelectionItem(object.get(), doc->GetSituation(), false, true), nullptr);
    ASSERT_EQ(browser->GetRows().GetCount(), 2u);
    object.reset();
    EXPECT_EQ(browser->GetRows().GetCount(), 1u);
    // The type-ahead's name list lost it too: "MARS" finds the row that stays.
    const LStr255 key("MARS");
    EXPECT_EQ(browser->GetItemAt(key.PStringPtr()), browser->RowAt(1));
}

}  // namespace

namespace {

// The menu as a chooser sees it: each item's text, "-" for a separator, "*" before a
// checked item; the chooser answers the command of the item named by gChoice.
std::vector<std::string> gMenuTexts;
std::string gChoice;

int32_t ReadMenuAndChoose(HMENU menu) {
    gMenuTexts.clear();
    int32_t chosen = 0;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[256] = {0};
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = sizeof text;
        GetMenuItemInfoA(menu, UINT(i), TRUE, &info);
        if ((info.fType & MFT_SEPARATOR) != 0) {
            gMenuTexts.push_back("-");
            continue;
        }
        gMenuTexts.push_back(std::string((info.fState & MFS_CHECKED) != 0 ? "*" : "") + text);
        if (gChoice == text) chosen = int32_t(info.wID);
    }
    return chosen;
}

TEST_F(FindPanelRun, TheCategoryMenuNarrowsTheSearchAtOnce) {
    SetPopupMenuChooser(&ReadMenuAndChoose);
    Type("m");
    Pause();
    const size_t everything = RowNames().size();
    gChoice = "   Comet";
    SMouseDownEvent click{};
    click.whereLocal = QDPoint{10, 10};   // in the icon area
    field->OnClick(click);
    ASSERT_FALSE(gMenuTexts.empty());
    EXPECT_EQ(gMenuTexts[0], "*All objects");
    EXPECT_EQ(gMenuTexts[1], "-");
    EXPECT_EQ(gMenuTexts[2], "Solar System");
    EXPECT_EQ(panel->GetQuery().GetCategory(), 1006);
    EXPECT_EQ(Text(panel->GetQuery().GetText()), "M");   // searched again with the field's text
    EXPECT_LT(RowNames().size(), everything);
    LStr255 set;
    panel->FindPaneWithId(kFindSetPaneID)->GetCaption(set);
    EXPECT_EQ(Text(set), "Searching Comet");

    gChoice = "";
    field->OnClick(click);
    EXPECT_NE(std::find(gMenuTexts.begin(), gMenuTexts.end(), "*   Comet"), gMenuTexts.end());
    SetPopupMenuChooser(nullptr);
}

}  // namespace

namespace {

using namespace program_test;
using namespace find_test;

// Return on a body below the horizon tells so first, with its rise and set (the view
// went to the ground without a word); one above it is gone to at once.
TEST_F(FindPanelRun, ReturnOnABodyBelowTheHorizonTellsItFirst) {
    TSituation* situation = doc->GetSituation();
    // At night (18 December 2026, 3 AM UT): in a bright sky a planet above the horizon may be
    // too faint for it and turn the daylight off, which is told by an alert of its own.
    situation->GetTime()->SetJulianDay(2461392.625, false);
    std::string below, above;
    for (const char* name : {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"}) {
        Type(name);
        Pause();
        auto* row = browser->GetRows().GetCount() > 0 ? dynamic_cast<TSelectionItem*>(browser->RowAt(1)) : nullptr;
        if (row != nullptr && row->GetObject() != nullptr)
            (situation->IsHiddenByGround(row->GetObject()) ? below : above) = name;
        SendMessageA(field->GetNativeWindow(), EM_SETSEL, 0, -1);
        Backspace();
    }
    ASSERT_FALSE(below.empty()) << "no body is below the horizon now";
    ASSERT_FALSE(above.empty()) << "no body is above the horizon now";
    for (const std::string& name : {below, above}) {
        Type(name.c_str());
        Pause();
        gSeams.alerts.clear();
        gSeams.answers.push_back(kAlertAnswerCancel);
        PostMessageA(field->GetNativeWindow(), WM_CHAR, WPARAM(13), 1);
        caelix_test::PumpPending();
        EXPECT_EQ(gSeams.alerts.size(), name == below ? 1u : 0u) << name;
        gSeams.answers.clear();
        SendMessageA(field->GetNativeWindow(), EM_SETSEL, 0, -1);
        Backspace();
    }
}

}  // namespace
