// The sky window's divider between the graph band and the sky in the running program: Show
// Graph opens the band to the divider's last position and closes it again, whatever
// position is asked for stays inside the window, the position goes to the next window and
// into the document, and the side strip covers neither the band, the divider nor the sky.
#include <gtest/gtest.h>

#include "app/preferences/preferences.h"
#include "app/windows/sky_divider.h"
#include "foundation/values/value_list.h"
#include "framework/controls/divider_control.h"
#include "panels/tabs/scene_tabs.h"
#include "planner/graphs/win32/graph_dialog.h"
#include "planner/graphs/win32/graph_view.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_scroller.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

constexpr int16_t kDividerKeyList = 10108, kDividerKeyItem = 51;
constexpr int kSkyMinimum = 100;   // the layout's second minimum

class SkyWindowDivider : public ProgramRun {
protected:
    void Open() {
        StartSkyWindow(window);
        if (HasFatalFailure()) return;
        Find();
    }
    void Find() {
        window = dynamic_cast<TSkyWindow*>(Docs().back()->GetWindow());
        ASSERT_NE(window, nullptr);
        divider = FindSkyDivider(window);
        graph = dynamic_cast<TGraphView*>(window->FindPaneWithId(kGraphPaneID));
        scroller = window->FindPaneWithId(kSceneScrollerPaneID);
        ASSERT_NE(divider, nullptr);
        ASSERT_NE(graph, nullptr);
        ASSERT_NE(scroller, nullptr);
    }
    QDRect InWindow(PaneIDT id) {
        QDRect r{};
        if (LPane* pane = window->FindPaneWithId(id)) pane->GetFrameRectInWindow(r);
        return r;
    }
    int GraphHeight() {
        int16_t width = 0, height = 0;
        graph->CopyFrameSize(width, height);
        return height;
    }
    // The band, the divider and the sky stack without a gap or an overlap.
    void ExpectStacked() {
        const QDRect band = InWindow(kGraphBandPaneID), bar = InWindow(kSkyDividerPaneID);
        const QDRect sky = InWindow(kSceneScrollerPaneID);
        EXPECT_EQ(band.bottom, bar.top);
        EXPECT_EQ(bar.bottom, sky.top);
    }

    TSkyWindow* window = nullptr;
    TDividerControl* divider = nullptr;
    TGraphView* graph = nullptr;
    LPane* scroller = nullptr;
};

TEST_F(SkyWindowDivider, ShowGraphOpensTheBandAndClosesItAgain) {
    Open();
    if (HasFatalFailure()) return;
    TScene* scene = window->GetScene();
    // The first window opens with the band closed.
    EXPECT_TRUE(IsPaneCollapsed(*graph)) << GraphHeight();
    const int skyTop = InWindow(kSceneScrollerPaneID).top;
    EXPECT_TRUE(scene->HandleCommand(4509, nullptr));
    EXPECT_EQ(GraphHeight(), divider->GetSavedPosition());
    EXPECT_FALSE(IsPaneCollapsed(*graph));
    EXPECT_EQ(InWindow(kSceneScrollerPaneID).top, skyTop + GraphHeight());
    ExpectStacked();
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    scene->GetCommandStatus(4509, enabled, usesMark, mark, nullptr);
    EXPECT_TRUE(enabled);
    EXPECT_NE(mark, 0);
    EXPECT_TRUE(scene->HandleCommand(4509, nullptr));
    EXPECT_TRUE(IsPaneCollapsed(*graph));
    EXPECT_EQ(InWindow(kSceneScrollerPaneID).top, skyTop);
    // A band the user dragged open reopens where it was left.
    divider->SetPosition(180, false);
    scene->HandleCommand(4509, nullptr);
    EXPECT_TRUE(IsPaneCollapsed(*graph));
    scene->HandleCommand(4509, nullptr);
    EXPECT_EQ(GraphHeight(), 180);
}

TEST_F(SkyWindowDivider, GraphOptionsOpensAClosedBandWithItsWindow) {
    Open();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(IsPaneCollapsed(*graph));
    EXPECT_TRUE(window->GetScene()->HandleCommand(4510, nullptr));
    EXPECT_FALSE(IsPaneCollapsed(*graph));
    TGraphDialog* dialog = nullptr;
    for (LWindow* w : LWindow::GetWindowList())
        if (auto* d = dynamic_cast<TGraphDialog*>(w)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    TMessage ok(900);
    dialog->ReceiveMessage(&ok);
}

TEST_F(SkyWindowDivider, AnyPositionAskedForStaysInsideTheWindow) {
    Open();
    if (HasFatalFailure()) return;
    struct Case {
        int16_t asked;
        bool allOfIt;   // the sky keeps only its minimum
    };
    const QDRect content = InWindow(kSceneScrollerPaneID);
    const int room = content.bottom - InWindow(kGraphBandPaneID).top - (InWindow(kSkyDividerPaneID).bottom -
                                                                          InWindow(kSkyDividerPaneID).top);
    for (const Case c : {Case{-400, false}, Case{32767, true}, Case{int16_t(room + 1), true}, Case{150, false}}) {
        SCOPED_TRACE(c.asked);
        PlaceSkyDivider(window, c.asked, false);
        const int expected = c.allOfIt ? room - kSkyMinimum : std::max<int>(c.asked, 0);
        EXPECT_EQ(GraphHeight(), expected);
        EXPECT_EQ(divider->GetPosition(), expected);
        ExpectStacked();
        EXPECT_EQ(InWindow(kSceneScrollerPaneID).bottom, content.bottom);
    }
}

TEST_F(SkyWindowDivider, TheNextWindowOpensWhereTheLastOneClosedLeftIt) {
    Open();
    if (HasFatalFailure()) return;
    divider->SetPosition(140, false);
    application->HandleCommand(cmd_New, nullptr);   // keeps the program open
    Docs()[0]->HandleCommand(cmd_Close, nullptr);
    EXPECT_EQ(ApplicationPreferences().mPanelLayout[0], 140);
    application->HandleCommand(cmd_New, nullptr);
    Find();
    if (HasFatalFailure()) return;
    EXPECT_EQ(GraphHeight(), 140);
    ExpectStacked();
}

TEST_F(SkyWindowDivider, TheDocumentKeepsItsOwnPosition) {
    Open();
    if (HasFatalFailure()) return;
    TCaelixDoc* doc = Docs()[0];
    divider->SetPosition(120, false);
    TValueList written(nullptr);
    doc->WriteSituationValues(written);
    int16_t kept = 0;
    EXPECT_TRUE(written.GetShort(kDividerKeyList, kDividerKeyItem, kept));
    EXPECT_EQ(kept, 120);
    divider->SetPosition(0, false);
    doc->ReadSituationValues(written);
    EXPECT_EQ(GraphHeight(), 120);
    // A list without the key leaves the band as it is.
    divider->SetPosition(60, false);
    ReadSkyDivider(window, TValueList(nullptr));
    EXPECT_EQ(GraphHeight(), 60);
}

TEST_F(SkyWindowDivider, TheStripCoversNeitherTheBandNorTheSky) {
    Open();
    if (HasFatalFailure()) return;
    auto* strip = dynamic_cast<TSceneTabs*>(window->FindPaneWithId(kSceneTabsPaneID));
    ASSERT_NE(strip, nullptr);
    divider->SetPosition(100, false);
    const int right = InWindow(kSceneScrollerPaneID).right;
    for (bool open : {false, true, false}) {
        SCOPED_TRACE(open);
        if (open) strip->Open(false);
        else strip->Close(false);
        const int edge = InWindow(kSceneTabsPaneID).right;
        EXPECT_EQ(InWindow(kGraphBandPaneID).left, edge);
        EXPECT_EQ(InWindow(kSkyDividerPaneID).left, edge);
        EXPECT_EQ(InWindow(kSceneScrollerPaneID).left, edge);
        // Their right edges stay where they were.
        EXPECT_EQ(InWindow(kGraphBandPaneID).right, InWindow(kSkyDividerPaneID).right);
        EXPECT_EQ(InWindow(kSceneScrollerPaneID).right, right);
    }
}

// A document saved with the band open or closed and opened again: Show Graph opens the band
// and closes it again.
TEST_F(SkyWindowDivider, ShowGraphWorksInAReopenedDocument) {
    Open();
    if (HasFatalFailure()) return;
    for (const int16_t saved : {int16_t(0), int16_t(150)}) {
        SCOPED_TRACE(saved);
        TCaelixDoc* doc = Docs().back();
        divider->SetPosition(saved, false);
        const std::string path = DocPath(saved == 0 ? "closed.cxf" : "open.cxf");
        gSeams.chosenPaths.push_back(path);
        doc->HandleCommand(cmd_SaveAs, nullptr);
        application->HandleCommand(cmd_New, nullptr);   // keeps the program open
        doc->HandleCommand(cmd_Close, nullptr);
        gSeams.chosenPaths.push_back(path);
        application->HandleCommand(cmd_Open, nullptr);
        Find();
        if (HasFatalFailure()) return;
        caelix_test::PumpPending();
        EXPECT_EQ(GraphHeight(), saved);
        TScene* scene = window->GetScene();
        scene->HandleCommand(4509, nullptr);
        if (saved == 0) {
            EXPECT_GT(GraphHeight(), 0) << "Show Graph opened no band";
        } else {
            EXPECT_TRUE(IsPaneCollapsed(*graph));
            scene->HandleCommand(4509, nullptr);
            EXPECT_EQ(GraphHeight(), saved);
        }
        ExpectStacked();
    }
}

}  // namespace
