// The H-R diagram in the information panel of a sky window of the Zentor edition, as a user
// sees it: its two groups, the diagram bound to the window's scene, stars read back at
// their places on the drawn diagram, the Sun's mark, and the options view editing the
// shared settings.
#include "tests/plugins/win32/hr_diagram_window_support.h"

namespace {

using namespace hr_window_test;

TEST_F(HRDiagramWindow, TheViewListsBothDiagramGroupsAndTheDiagramIsBoundToTheScene) {
    ASSERT_NE(Group("H-R diagram"), nullptr);
    ASSERT_NE(Group("H-R diagram options"), nullptr);
    LPane* row = OpenPaneGroup("H-R diagram");
    ASSERT_NE(row, nullptr);
    auto* diagram = dynamic_cast<THRDiagramPane*>(row->FindPaneWithId(kHRDiagramPaneClassID));
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(scene->GetHRDiagramPane(), diagram);
    EXPECT_EQ(diagram->GetScene(), scene);
    auto* options = dynamic_cast<THRDiagramOptions*>(OpenPaneGroup("H-R diagram options"));
    ASSERT_NE(options, nullptr);

    // Rebuilding the list destroys the panes; the scene forgets its diagram.
    browser->RemoveAllItems();
    EXPECT_EQ(scene->GetHRDiagramPane(), nullptr);
}

TEST_F(HRDiagramWindow, AHotStarIsDrawnTopLeftAndARedGiantTopRight) {
    LPane* row = OpenPaneGroup("H-R diagram");
    ASSERT_NE(row, nullptr);
    auto* diagram = dynamic_cast<THRDiagramPane*>(row->FindPaneWithId(kHRDiagramPaneClassID));
    ASSERT_NE(diagram, nullptr);
    SettleFrames();   // a frame shown after the gathering would replace the test's stars
    THRDataSet& set = diagram->GetDataSet();
    set.BeginGathering();
    const struct {
        double colourIndex, magnitude;
    } stars[] = {{-0.3, -8.0}, {1.6, -3.0}, {1.5, 12.0}};
    for (const auto& s : stars) set.AddDataPoint(StarAt(s.colourIndex, s.magnitude), true);
    set.SetGathering(false);
    diagram->DrawPane(nullptr, true, true);

    const THRPlotLayout& layout = diagram->GetLayout();
    int16_t width = 0, height = 0;
    diagram->CopyFrameSize(width, height);
    ASSERT_GT(width, 100);
    const THRPanePoint hot = layout.DiagramToPane(-0.3, -8.0);
    const THRPanePoint giant = layout.DiagramToPane(1.6, -3.0);
    const THRPanePoint dwarf = layout.DiagramToPane(1.5, 12.0);
    EXPECT_LT(hot.h, width / 4);
    EXPECT_LT(hot.v, height / 4);
    EXPECT_GT(giant.h, width / 2);
    EXPECT_LT(giant.v, height / 2);
    EXPECT_GT(dwarf.v, height / 2);

    const COLORREF hotPixel = PanePixel(*diagram, hot.v, hot.h);
    const COLORREF giantPixel = PanePixel(*diagram, giant.v, giant.h);
    ASSERT_FALSE(IsDark(hotPixel)) << std::hex << hotPixel;
    ASSERT_FALSE(IsDark(giantPixel)) << std::hex << giantPixel;
    EXPECT_FALSE(IsDark(PanePixel(*diagram, dwarf.v, dwarf.h)));
    EXPECT_GE(GetBValue(hotPixel), GetRValue(hotPixel)) << "hot stars are blue-white";
    EXPECT_GT(GetRValue(giantPixel), GetBValue(giantPixel)) << "cool stars are red";
    // Between the stars the ground is black.
    EXPECT_TRUE(IsDark(PanePixel(*diagram, int16_t((hot.v + giant.v) / 2), int16_t((hot.h + giant.h) / 2))));
    // Every star is placed for the click test.
    for (const THRDataPoint& p : set.Points()) EXPECT_TRUE(p.placed);
    EXPECT_EQ(set.FindClickedPoint(giant.v, int16_t(giant.h + 3)), 1);
    EXPECT_EQ(set.FindClickedPoint(giant.v, int16_t(giant.h + 6)), -1);
}

TEST_F(HRDiagramWindow, TheSunIsMarkedAtItsPointAndTheMarkErasedAgain) {
    LPane* row = OpenPaneGroup("H-R diagram");
    ASSERT_NE(row, nullptr);
    auto* diagram = dynamic_cast<THRDiagramPane*>(row->FindPaneWithId(kHRDiagramPaneClassID));
    ASSERT_NE(diagram, nullptr);
    diagram->DrawPane(nullptr, true, true);
    const THRPanePoint sun = diagram->GetLayout().DiagramToPane(kSunColourIndex, kSunAbsoluteMagnitude);
    ASSERT_TRUE(IsDark(PanePixel(*diagram, sun.v, sun.h)));

    std::unique_ptr<TSelection> object = FindSelectionByName(LStr255("Sun"), doc->GetSituation());
    ASSERT_NE(object, nullptr);
    // The record the plug-in hands on for a selection (a selection itself would turn the
    // panel to the object's rows, and the diagram away).
    PluginObjectRecord record{};
    FillPluginObjectRecord(object.get(), record, scene);
    diagram->MarkObject(record);
    const COLORREF mark = PanePixel(*diagram, sun.v, sun.h);
    EXPECT_GT(GetRValue(mark), 200) << std::hex << mark;
    EXPECT_LT(GetGValue(mark), 60);

    // Selecting something else erases the mark: the pixels come back.
    std::unique_ptr<TSelection> mars = FindSelectionByName(LStr255("Mars"), doc->GetSituation());
    ASSERT_NE(mars, nullptr);
    FillPluginObjectRecord(mars.get(), record, scene);
    diagram->MarkObject(record);
    EXPECT_TRUE(IsDark(PanePixel(*diagram, sun.v, sun.h)));
}

TEST_F(HRDiagramWindow, TheOptionsEditTheSharedSettings) {
    auto* options = dynamic_cast<THRDiagramOptions*>(OpenPaneGroup("H-R diagram options"));
    ASSERT_NE(options, nullptr);
    auto* absolute = dynamic_cast<LControl*>(options->FindPaneWithId(Id("Abso")));
    auto* mainSequence = options->FindPaneWithId(Id("Main"));
    ASSERT_NE(absolute, nullptr);
    ASSERT_NE(mainSequence, nullptr);
    EXPECT_EQ(absolute->GetNumericValue(), 1);
    EXPECT_TRUE(mainSequence->IsEnabled());
    EXPECT_EQ(options->FindPaneWithId(Id("Temp"))->GetNumericValue(), 1);

    absolute->SetNumericValue(0);
    EXPECT_FALSE(GetHRDiagramSettings().absoluteMagnitudes);
    EXPECT_FALSE(mainSequence->IsEnabled());

    dynamic_cast<LControl*>(options->FindPaneWithId(Id("Spec")))->SetNumericValue(1);
    EXPECT_EQ(GetHRDiagramSettings().axisMode, 2);
    dynamic_cast<LControl*>(options->FindPaneWithId(Id("Labl")))->SetNumericValue(0);
    EXPECT_FALSE(GetHRDiagramSettings().axesAndLabels);
    EXPECT_FALSE(options->FindPaneWithId(Id("Ldis"))->IsEnabled());
}

}  // namespace

namespace {

// A clock that runs 20 ms a reading and looks at the sky where the flash goes.
struct FlashWatch {
    static inline uint64_t now = 0;
    static inline int readings = 0;
    static inline bool sawFlash = false;
    static inline HWND window = nullptr;
    static inline POINT at{};
    static uint64_t Read() {
        ++readings;
        const COLORREF c = caelix_test::ClientPixel(window, at.x, at.y);
        if (GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) < 60) sawFlash = true;
        return now += 20000;
    }
};

TEST_F(HRDiagramWindow, AClickNearAStarFlashesItInTheSky) {
    LPane* row = OpenPaneGroup("H-R diagram");
    ASSERT_NE(row, nullptr);
    auto* diagram = dynamic_cast<THRDiagramPane*>(row->FindPaneWithId(kHRDiagramPaneClassID));
    ASSERT_NE(diagram, nullptr);
    PluginHookRecord star = StarAt(1.0, 2.0);
    star.v = 100;
    star.h = 300;
    diagram->GetDataSet().BeginGathering();
    diagram->GetDataSet().AddDataPoint(star, true);
    diagram->DrawPane(nullptr, true, true);
    const THRPanePoint p = diagram->GetLayout().DiagramToPane(1.0, 2.0);
    QDRect sky;
    scene->GetFrameRectInWindow(sky);
    FlashWatch::window = hwnd;
    FlashWatch::at = POINT{sky.left + 300, scene->GetOwnerWindow()->GetContentTop() + sky.top + 100};
    FlashWatch::readings = 0;
    FlashWatch::sawFlash = false;
    SetMicrosecondSource(&FlashWatch::Read);
    SMouseDownEvent aside{};
    aside.whereLocal = QDPoint{p.v, int16_t(p.h + 5)};
    diagram->OnClick(aside);
    EXPECT_EQ(FlashWatch::readings, 0) << "5 pixels away: no flash";
    SMouseDownEvent close{};
    close.whereLocal = QDPoint{int16_t(p.v + 2), int16_t(p.h + 2)};
    diagram->OnClick(close);
    SetMicrosecondSource(nullptr);
    EXPECT_GT(FlashWatch::readings, 0);
    EXPECT_TRUE(FlashWatch::sawFlash);
}

}  // namespace
