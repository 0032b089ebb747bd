// Tabs controls from a compiled layout: tabs laid out from their 'tab#' list, drawn (read
// back at a few pixels), chosen by a click and by setting the value, tabs inserted and
// removed, the tab buttons' pushed look while tracked, and a multi-panel view following.
#include "support/win32/window_pixels.h"
#include "control_test_support.h"
#include "theme_texture_folder.h"
#include "foundation/values/rgb_color.h"
#include "framework/controls/tab_button.h"
#include "framework/controls/tabs_control.h"
#include "framework/drawing/text_traits.h"
#include "framework/views/multi_panel_view.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include <windows.h>
#include <set>
#include <string>
#include "foundation/core/lstring_test_support.h"

namespace {

using control_test::Heard;
using control_test::Recorder;

constexpr int16_t kTabsLayout = 29990;
constexpr int32_t kTabsMessage = 7800;

// A colour as the drawing object puts it on the screen.
COLORREF Drawn(const TRGBColor& c) { return COLORREF(ColorRefFromRGB(c) & 0x00FFFFFF); }
using caelix_test::Text;

COLORREF SystemDrawn(int index) {
    const COLORREF c = GetSysColor(index);
    return Drawn(TRGBColor(uint16_t(GetRValue(c) << 8), uint16_t(GetGValue(c) << 8), uint16_t(GetBValue(c) << 8)));
}

class TabsControlTest : public control_test::ControlLayoutTest {
protected:
    TabsControlTest() : ControlLayoutTest(kTabsLayout) {}
    void SetUp() override {
        RegisterFrameworkClasses();   // implementations and panels come from the program's registry
        ControlLayoutTest::SetUp();
        tabs = Find<LTabsControl>("tabs");
        ASSERT_NE(tabs, nullptr);
        imp = dynamic_cast<LGATabsControlImp*>(tabs->GetControlSubPane()->GetControlImp());
        ASSERT_NE(imp, nullptr);
        ASSERT_EQ(imp->TabCount(), 3);
        tabs->AttachListener(&heard);
        for (int32_t i = 1; i <= 3; ++i) imp->TabAt(i)->AttachListener(&tabsHeard);
        DropQueuedReleases();
    }
    void TearDown() override {
        DropQueuedReleases();
        ControlLayoutTest::TearDown();
    }
    static void DropQueuedReleases() {
        MSG m;
        while (PeekMessageA(&m, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE)) {}
    }
    // The tab's frame in the host window.
    QDRect TabFrame(int32_t index) const {
        QDRect frame;
        imp->TabAt(index)->GetFrameRectInWindow(frame);
        return frame;
    }
    // A press and release in the middle of a tab, through the pane tree as the window sends
    // it (the button is up, so the release counts where the press was).
    void ClickTab(int32_t index) {
        const QDRect f = TabFrame(index);
        SMouseDownEvent click = pane_test::MakeClick(int16_t((f.left + f.right) / 2), int16_t(f.top + 5), GetTickCount());
        host->HandleLeftMouseDown(click);
    }
    std::vector<int32_t> TabValues() const {
        std::vector<int32_t> values;
        for (int32_t i = 1; i <= imp->TabCount(); ++i) values.push_back(imp->TabAt(i)->GetNumericValue());
        return values;
    }
    void Draw() {
        caelix_test::PaintWindowArea(host->Window(), RECT{0, 0, 400, 300}, RGB(255, 0, 0));
        host->RestorePortState();
        tabs->DrawPane(nullptr, true, true);
    }
    COLORREF Pixel(int x, int y) const { return caelix_test::WindowPixel(host->Window(), x, y); }

    LTabsControl* tabs = nullptr;
    LGATabsControlImp* imp = nullptr;
    Recorder heard;
    Recorder tabsHeard;
};

TEST_F(TabsControlTest, TabsAreLaidOutFromTheirListAbuttingAndNumbered) {
    EXPECT_EQ(tabs->GetControlSubPane()->GetMinValue(), 1);
    EXPECT_EQ(tabs->GetControlSubPane()->GetMaxValue(), 3);
    std::set<PaneIDT> ids;
    int16_t left = 20;   // the control's left in the window
    const char* titles[] = {"Sky", "Places", "Time"};
    for (int32_t i = 1; i <= 3; ++i) {
        LGATabsButton* tab = imp->TabAt(i);
        ids.insert(tab->GetPaneID());
        EXPECT_EQ(tab->GetValueMessage(), tab->GetPaneID());
        const QDRect f = TabFrame(i);
        EXPECT_EQ(f.left, left) << i;
        EXPECT_EQ(f.top, 20);
        EXPECT_EQ(f.bottom - f.top, 21);
        // Title width in the tab's title font plus its insets and 2, and 20 more for a tab with
        // an icon: the whole title fits inside the insets.
        const LStr255 title(titles[i - 1]);
        ApplyTextStyleById(TabTitleTraits(tab->IsLarge()));
        EXPECT_EQ(f.right - f.left,
                  TTavrinGDI::Get().MeasurePString(title.PStringPtr()) + kTabTitleInsets + 2 + (i == 3 ? 20 : 0))
            << i;
        left = f.right;
        unsigned char copied[256] = {};
        ASSERT_TRUE(imp->GetTabTitle(copied, i));
        EXPECT_EQ(Text(LStr255(copied)), titles[i - 1]);
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(imp->TabNumberCounter(), 3);
    EXPECT_EQ(imp->TabsRightEdge(), left - 20);
    EXPECT_EQ(imp->TabAt(0), nullptr);
    EXPECT_EQ(imp->TabAt(4), nullptr);
    EXPECT_EQ(imp->FindTabIndexByTitle(LStr255("Places")), 2);
    EXPECT_EQ(imp->FindTabIndexByTitle(LStr255("Place")), 0);
}

TEST_F(TabsControlTest, TheInitialIndexIsTheValueAndItsTabAloneIsSelected) {
    EXPECT_EQ(tabs->GetNumericValue(), 2) << "not the tab list id of the control record";
    EXPECT_EQ(TabValues(), (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(imp->SelectedTab(), imp->TabAt(2));
    auto* panels = Find<LMultiPanelView>("tpnl");
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(panels->GetCurrentIndex(), 2);
}

TEST_F(TabsControlTest, ClickingATabSelectsItAnnouncesOnceAndSwitchesThePanel) {
    auto* panels = Find<LMultiPanelView>("tpnl");
    ClickTab(3);
    EXPECT_EQ(TabValues(), (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(tabs->GetNumericValue(), 3);
    ASSERT_EQ(heard.heard.size(), 1u);
    EXPECT_EQ(heard.heard[0].number, kTabsMessage);
    EXPECT_EQ(heard.heard[0].first, 3);
    EXPECT_EQ(panels->GetCurrentIndex(), 3);
    EXPECT_TRUE(panels->PanelAt(3) != nullptr && panels->PanelAt(3)->IsVisible());
    EXPECT_FALSE(panels->PanelAt(2)->IsVisible());
    // Only the clicked tab announced, with value 1.
    const intptr_t third = reinterpret_cast<intptr_t>(static_cast<LControl*>(imp->TabAt(3)));
    EXPECT_EQ(tabsHeard.heard, (std::vector<Heard>{{imp->TabAt(3)->GetPaneID(), 1, third}}));
    // Clicking the selected tab again does nothing.
    heard.heard.clear();
    ClickTab(3);
    EXPECT_TRUE(heard.heard.empty());
    EXPECT_EQ(tabs->GetNumericValue(), 3);
}

TEST_F(TabsControlTest, AKeyboardClickChoosesATabAsTheMouseDoes) {
    imp->TabAt(1)->FakeClickOnPart(kControlPartForKeys);
    EXPECT_EQ(TabValues(), (std::vector<int32_t>{1, 0, 0}));
    EXPECT_FALSE(imp->TabAt(1)->IsPushed());
    ASSERT_EQ(heard.heard.size(), 1u);
    EXPECT_EQ(heard.heard[0].first, 1);
    EXPECT_EQ(Find<LMultiPanelView>("tpnl")->GetCurrentIndex(), 1);
    imp->TabAt(1)->FakeClickOnPart(kControlPartForKeys);
    EXPECT_EQ(heard.heard.size(), 1u);
}

TEST_F(TabsControlTest, SettingTheValueSelectsQuietlyAndIsClamped) {
    tabs->SetNumericValue(1);
    EXPECT_EQ(TabValues(), (std::vector<int32_t>{1, 0, 0}));
    EXPECT_TRUE(tabsHeard.heard.empty()) << "tabs chosen from outside announce nothing";
    ASSERT_EQ(heard.heard.size(), 1u);
    EXPECT_EQ(heard.heard[0].first, 1);
    tabs->SetNumericValue(9);
    EXPECT_EQ(tabs->GetNumericValue(), 3);
    EXPECT_EQ(TabValues(), (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(Find<LMultiPanelView>("tpnl")->GetCurrentIndex(), 3);
}

TEST_F(TabsControlTest, PressingTracksThePushedLookAndOnlyAReleaseInsideSelects) {
    LGATabsButton* first = imp->TabAt(1);
    first->OnPartTracking(1, true, false);
    EXPECT_TRUE(first->IsPushed());
    first->OnPartTracking(1, false, true);
    EXPECT_FALSE(first->IsPushed());
    first->OnPartTracking(1, true, false);
    EXPECT_TRUE(first->IsPushed());
    first->OnPartTracking(1, false, true);
    first->ReleasePart(1, false);   // released outside
    EXPECT_EQ(first->GetNumericValue(), 0);
    EXPECT_TRUE(heard.heard.empty());
    // The selected tab is never pushed.
    LGATabsButton* second = imp->TabAt(2);
    second->OnPartTracking(1, true, false);
    EXPECT_FALSE(second->IsPushed());
    second->ReleasePart(1, true);
    EXPECT_TRUE(tabsHeard.heard.empty());
    first->OnPartTracking(1, true, false);
    first->ReleasePart(1, true);
    EXPECT_EQ(tabs->GetNumericValue(), 1);
    EXPECT_FALSE(first->IsPushed());
}

TEST_F(TabsControlTest, TheSelectedTabJoinsThePanelAndTheOthersStandApart) {
    Draw();
    const COLORREF window = SystemDrawn(COLOR_WINDOW);
    const COLORREF face = SystemDrawn(COLOR_BTNFACE);
    const COLORREF edge = Drawn(TRGBColor(0x7F7F, 0x8A8A, 0x8A8A));
    const QDRect sky = TabFrame(1), places = TabFrame(2);
    // An unselected tab: its face, edged on top and at its bottom, where the panel starts.
    EXPECT_EQ(Pixel(sky.left + 5, sky.top + 10), face);
    EXPECT_EQ(Pixel(sky.left + 5, sky.top), edge);
    EXPECT_EQ(Pixel(sky.left, sky.top + 10), edge);
    EXPECT_EQ(Pixel(sky.left + 5, sky.bottom - 1), edge);
    // The selected tab is open at the bottom: the panel's colour runs into it.
    EXPECT_EQ(Pixel(places.left + 5, places.top + 10), window);
    EXPECT_EQ(Pixel(places.left + 5, places.top), edge);
    EXPECT_EQ(Pixel(places.left + 5, places.bottom - 1), window);
    // The panel: 20 below the control's top, its edge drawn beyond the tabs, its face inside.
    EXPECT_EQ(Pixel(370, 40), edge);
    EXPECT_EQ(Pixel(20, 100), edge);
    EXPECT_EQ(Pixel(379, 100), edge);
    EXPECT_EQ(Pixel(200, 219), edge);
    EXPECT_EQ(Pixel(200, 120), window);
    EXPECT_EQ(Pixel(370, 30), RGB(255, 0, 0)) << "nothing is drawn beside the tabs above the panel";
    // Choosing the first tab swaps the looks.
    tabs->SetNumericValue(1);
    EXPECT_EQ(Pixel(sky.left + 5, sky.bottom - 1), window);
    EXPECT_EQ(Pixel(places.left + 5, places.top + 10), face);
}

// With the tab picture, each tab shows the cells of its state group over its whole width:
// start cap, stretched middle and end cap; the selected tab the "on" group; an inactive
// window the dimmed groups.
TEST_F(TabsControlTest, WithTheTabPictureEachTabShowsTheCellsOfItsState) {
    const theme_test::TextureFolder folder;
    folder.Write(kThemeTabItem, theme_test::Strip(30, 5, 20));
    Draw();
    const QDRect sky = TabFrame(1), places = TabFrame(2);
    auto cell = [](int index) { return theme_test::AsColorRef(theme_test::CellColour(index)); };
    auto looks = [&](const QDRect& tab, int group) {
        const int v = tab.top + 10;
        EXPECT_EQ(Pixel(tab.left + 2, v), cell(5 * group)) << tab.left;
        EXPECT_EQ(Pixel(tab.left + 7, v), cell(5 * group + 3)) << tab.left;   // left of the title
        EXPECT_EQ(Pixel(tab.right - 3, v), cell(5 * group + 4)) << tab.left;
    };
    looks(sky, 0);
    looks(places, 1);
    tabs->SetNumericValue(1);
    looks(sky, 1);
    looks(places, 0);
    host->DeactivatePane();
    Draw();
    looks(sky, 3);
    looks(places, 2);
}

TEST_F(TabsControlTest, AnUnselectedTitleSitsOnePixelLower) {
    QDRect selected, other;
    imp->TabAt(2)->CalcTitleRect(selected);
    imp->TabAt(1)->CalcTitleRect(other);
    EXPECT_EQ(other.top - selected.top, 1);
    EXPECT_EQ(other.bottom - selected.bottom, 1);
    QDRect frame;
    imp->TabAt(2)->GetFrameRectLocal(frame);
    EXPECT_EQ(selected.left, frame.left + 11);
    EXPECT_EQ(selected.right, frame.right - 11);
}

TEST_F(TabsControlTest, InsertingAtTheSelectedTabSelectsTheNewOneAndShiftsTheRest) {
    const int16_t oldSecondLeft = TabFrame(2).left, oldThirdLeft = TabFrame(3).left;
    imp->InsertTab(LStr255("Extra"), 0, 2);
    ASSERT_EQ(imp->TabCount(), 4);
    EXPECT_EQ(Text(imp->TabAt(2)->GetTitle()), "Extra");
    EXPECT_EQ(TabFrame(2).left, oldSecondLeft);
    const int16_t width = int16_t(TabFrame(2).right - TabFrame(2).left);
    EXPECT_EQ(TabFrame(3).left, oldSecondLeft + width);
    EXPECT_EQ(TabFrame(4).left, oldThirdLeft + width);
    EXPECT_EQ(TabValues(), (std::vector<int32_t>{0, 1, 0, 0}));
    EXPECT_EQ(tabs->GetNumericValue(), 2);
    EXPECT_EQ(tabs->GetControlSubPane()->GetMaxValue(), 4);
    imp->InsertTab(LStr255("Last"), 0, 9);   // past the end: appended, not selected
    EXPECT_EQ(imp->TabCount(), 5);
    EXPECT_EQ(TabValues(), (std::vector<int32_t>{0, 1, 0, 0, 0}));
    imp->InsertTab(LStr255("None"), 0, 0);
    EXPECT_EQ(imp->TabCount(), 5);
}

TEST_F(TabsControlTest, RemovingTheSelectedLastTabSelectsTheNewLast) {
    tabs->SetNumericValue(3);
    heard.heard.clear();
    const int16_t thirdLeft = TabFrame(3).left;
    imp->RemoveTab(3);
    ASSERT_EQ(imp->TabCount(), 2);
    EXPECT_EQ(TabValues(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(tabs->GetNumericValue(), 2);
    ASSERT_FALSE(heard.heard.empty());
    EXPECT_EQ(heard.heard.back().first, 2);
    // Removing the first tab moves the next one to its place.
    imp->RemoveTab(1);
    EXPECT_EQ(imp->TabCount(), 1);
    EXPECT_EQ(tabs->GetNumericValue(), 1) << "the value follows the selected tab's new place";
    EXPECT_EQ(TabFrame(1).left, 20);
    EXPECT_LT(TabFrame(1).right, thirdLeft);
    imp->RemoveTab(5);
    imp->RemoveTab(1);
    EXPECT_EQ(imp->TabCount(), 0);
    EXPECT_EQ(imp->SelectedTab(), nullptr);
    EXPECT_EQ(imp->CurrentTabIndex(), 0);
}

TEST_F(TabsControlTest, ManyInsertionsRenumberTheTabsBeforeTheirIdsRunOut) {
    for (int i = 0; i < 100; ++i) imp->InsertTab(LStr255("x"), 0, 1);
    ASSERT_EQ(imp->TabCount(), 103);
    EXPECT_LE(imp->TabNumberCounter(), 103);
    // Renumbered in tab order after the insertion that passed 99: ids follow the positions.
    std::set<PaneIDT> ids;
    for (int32_t i = 1; i <= 99; ++i) ids.insert(imp->TabAt(i)->GetPaneID());
    EXPECT_EQ(ids.size(), 99u);
    EXPECT_EQ(Text(imp->TabAt(103)->GetTitle()), "Time");
    EXPECT_EQ(TabFrame(1).left, 20);
    for (int32_t i = 2; i <= 103; ++i) ASSERT_EQ(TabFrame(i).left, TabFrame(i - 1).right) << i;
    EXPECT_EQ(imp->CurrentTabIndex(), 102) << "the selected tab moved along";
    EXPECT_EQ(tabs->GetNumericValue(), 102);
}

TEST_F(TabsControlTest, TraitsNamingAMissingVerdanaGiveWayToTheNextRecord) {
    const bool verdana = FindFontFamily(LStr255("Verdana")) != 0;
    imp->SetTextTraitsID(29991);
    EXPECT_EQ(imp->GetTextTraitsID(), verdana ? 29991 : 29992);
    imp->SetTextTraitsID(29993);
    EXPECT_EQ(imp->GetTextTraitsID(), 29993);
    imp->SetTextTraitsID(0);
    EXPECT_EQ(imp->GetTextTraitsID(), 0);
}

TEST_F(TabsControlTest, PartDataOfTheTabs) {
    uint8_t enabled = 0xFF;
    int32_t size = 0;
    tabs->GetPartData(1, FourCC("enab"), 1, &enabled, size);
    EXPECT_EQ(size, 1);
    EXPECT_EQ(enabled, triState_On);
    const uint8_t off = 0;
    tabs->SetPartData(1, FourCC("enab"), 1, &off);
    EXPECT_FALSE(imp->TabAt(1)->IsEnabled());
    QDRect rect;
    tabs->GetPartData(0, FourCC("rect"), 8, &rect, size);
    EXPECT_EQ(size, 8);
    QDRect frame;
    tabs->GetControlSubPane()->GetFrameRectLocal(frame);
    EXPECT_EQ(rect.top, frame.top + 24);
    EXPECT_EQ(rect.left, frame.left + 4);
    EXPECT_EQ(rect.bottom, frame.bottom - 4);
}

TEST_F(TabsControlTest, AMissingTabListLeavesAControlWithoutTabs) {
    auto* none = Find<LTabsControl>("none");
    ASSERT_NE(none, nullptr);
    auto* empty = dynamic_cast<LGATabsControlImp*>(none->GetControlSubPane()->GetControlImp());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->TabCount(), 0);
    EXPECT_EQ(empty->CurrentTabIndex(), 0);
    none->SetNumericValue(2);
    empty->SelectTabIndex(1, false);
    empty->RemoveTab(1);
    EXPECT_EQ(empty->TabsRightEdge(), 0);
    caelix_test::PaintWindowArea(host->Window(), RECT{0, 0, 400, 300}, RGB(255, 0, 0));
    host->RestorePortState();
    none->DrawPane(nullptr, true, true);
    EXPECT_EQ(Pixel(21, 262), SystemDrawn(COLOR_WINDOW)) << "the panel is drawn all the same";
}

}  // namespace
