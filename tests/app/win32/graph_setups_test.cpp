// The saved graph setups in the graph pane's menu: the documents of the graph folder listed
// under the remove-all item in the order of their name prefixes, each with a command of its
// own from 11500 on, and a chosen one giving the pane back what was saved in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "panels/popup_helper.h"
#include "planner/graphs/graph_appearance.h"
#include "planner/graphs/win32/graph_files.h"
#include "planner/graphs/win32/graph_popup.h"
#include "planner/graphs/win32/graph_view.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

// Runs the graph pane's popup with a chooser of its own, so a test can read the rows and pick one
// by command. A test puts files in the folder, starts the pane with StartGraph and calls Popup(0)
// to fill gShown. CommandOf then finds a row's command in gShown, and a second Popup carries it
// out. The chooser and the fixture share only gShown and gChosen, so a lookup reflects the latest
// popup.
constexpr int32_t kMars = 6, kJupiter = 9;

struct MenuItem {
    std::string text;   // "-" for a separator
    int32_t command = 0;
};

// Kept outside the fixture because the chooser is a plain function that is handed only the menu.
std::vector<MenuItem> gShown;
int32_t gChosen = 0;

// Reads the menu as shown and chooses gChosen.
int32_t ReadAndChoose(HMENU menu) {
    gShown.clear();
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[256] = {0};
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
        info.dwTypeData = text;
        // The call overwrites cch with the text's length, so info is set up afresh for each row.
        info.cch = sizeof text;
        // TRUE looks the row up by position, which also reaches separators and rows without a
        // distinct id.
        GetMenuItemInfoA(menu, UINT(i), TRUE, &info);
        gShown.push_back({(info.fType & MFT_SEPARATOR) != 0 ? "-" : text, int32_t(info.wID)});
    }
    return gChosen;
}

class GraphSetups : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        // The file list outlives a popup, so it is reset here and in TearDown to keep one test's
        // files out of the next.
        ResetGraphFileListForTesting();
        SetPopupMenuChooser(ReadAndChoose);
        folder = DataFolder() + "Graphs/";
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        SetPopupMenuChooser(nullptr);
        ResetGraphFileListForTesting();
        ProgramRun::TearDown();
    }
    // An ASSERT leaves only this function, so each test checks HasFatalFailure before it uses
    // graph.
    void StartGraph() {
        TSkyWindow* window = nullptr;
        StartSkyWindow(window);
        if (HasFatalFailure()) return;
        graph = dynamic_cast<TGraphView*>(window->FindPaneWithId(kGraphPaneID));
        ASSERT_NE(graph, nullptr);
    }
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // next popup.
    void Touch(const std::string& name) { std::ofstream(folder + name) << "x"; }
    // The popup shown with the command chosen (0: none).
    void Popup(int32_t command) {
        // Set first, because the chooser reads it while TrackPopup runs.
        gChosen = command;
        TGraphPopupHelper(131, true, *graph).TrackPopup(graph, QDPoint{40, 10});
    }
    void Save(const std::string& name) {
        TValueList list(nullptr);
        graph->WriteToValueList(list);
        FSSpec spec;
        MakeFileSpecFromPath((folder + name).c_str(), &spec);
        ASSERT_EQ(TValueListText::WriteToFile(list, &spec), noErr);
    }
    // Gives the first row with this text, or 0 when there is none. Popup takes 0 as no choice, so
    // tests check the result before choosing it.
    int32_t CommandOf(const std::string& text) {
        for (const MenuItem& item : gShown)
            if (item.text == text) return item.command;
        return 0;
    }

    std::string folder;
    TGraphView* graph = nullptr;
};

TEST_F(GraphSetups, TheFolderIsListedUnderRemoveAllInTheOrderOfItsPrefixes) {
    // Prefixes count as numbers: 5, 10, 20, where plain text order would put "5_Stars" last. The
    // picture and the .#RES file must not appear.
    for (const char* name : {"20_B.CXF", "10_A.CXF", "C.CXF", "-.CXF", "5_Stars.txt", "Picture.png", "Side.CXF.#RES"})
        Touch(name);
    // Were folders listed, this one would come first with its 3 and push Stars out of texts[0].
    std::filesystem::create_directories(folder + "3_Sub");
    StartGraph();
    if (HasFatalFailure()) return;
    Popup(0);
    // Row 7 is read below: two fixed rows, five files at 2 to 6, then the separator.
    ASSERT_GE(gShown.size(), 8u);
    // Heading, remove all, then the files; the separator after them starts the quantities.
    std::vector<std::string> texts;
    for (size_t i = 2; i < 7; ++i) texts.push_back(gShown[i].text);
    // "-" and C share the last place: the folder's order decides between them.
    const std::set<std::string> last{texts[3], texts[4]};
    EXPECT_EQ(texts[0], "   Stars");
    EXPECT_EQ(texts[1], "   A");
    EXPECT_EQ(texts[2], "   B");
    EXPECT_EQ(last, (std::set<std::string>{"-", "   C"}));
    EXPECT_EQ(gShown[7].text, "-");
    // One command each, counted from 11500 over the listed files only.
    std::set<int32_t> commands;
    for (const std::string name : {"   Stars", "   A", "   B", "   C"}) commands.insert(CommandOf(name));
    const TGraphFileList* files = GetGraphFileList();
    ASSERT_NE(files, nullptr);
    // The "-" file reads like a separator in gShown, so its command comes from the file list. The
    // text counts its characters from 1.
    for (const TGoMenuOrderingItem& entry : files->GetEntries())
        if (entry.text.Length() == 1 && entry.text[1] == '-') commands.insert(entry.command);
    // A shared command would shrink the set, a missing row would add 0, and a number spent on a
    // skipped file would leave a gap.
    EXPECT_EQ(commands, (std::set<int32_t>{11500, 11501, 11502, 11503, 11504}));
}

TEST_F(GraphSetups, AChosenSetupGivesThePaneBackWhatWasSaved) {
    StartGraph();
    if (HasFatalFailure()) return;
    TGraphingEngine& engine = graph->GetEngine();
    engine.RemoveAllSelections();
    engine.AddSelection(TPlanetSelection(kMars));
    engine.AddSelection(TPlanetSelection(kJupiter));
    graph->GetAppearance().quantity = kGraphLongitudeOffset;
    engine.SetTimeSpan(7.0);
    Save("2_Evening planets.CXF");
    // The same setup as a view-option file is listed but changes nothing.
    Save("3_Options.txt");

    // Selections, quantity and span all move away from the saved values, so each one restored
    // below is seen to change.
    engine.RemoveAllSelections();
    graph->GetAppearance().quantity = 1;
    engine.SetTimeSpan(2.0);
    Popup(0);
    const int32_t options = CommandOf("   Options");
    ASSERT_NE(options, 0);
    Popup(options);
    EXPECT_EQ(engine.CountGraphed(), 0);
    EXPECT_EQ(graph->GetAppearance().quantity, 1);

    const int32_t saved = CommandOf("   Evening planets");
    ASSERT_GE(saved, cmd_FirstGraphFile);
    Popup(saved);
    EXPECT_EQ(graph->GetAppearance().quantity, kGraphLongitudeOffset);
    EXPECT_DOUBLE_EQ(engine.GetSpan(), 7.0);
    EXPECT_EQ(engine.CountGraphed(), 2);
    EXPECT_TRUE(engine.IsGraphed(TPlanetSelection(kMars)));
    EXPECT_TRUE(engine.IsGraphed(TPlanetSelection(kJupiter)));
}

TEST_F(GraphSetups, AFileGoneSinceItWasListedChangesNothing) {
    StartGraph();
    if (HasFatalFailure()) return;
    Save("Gone.CXF");
    Popup(0);
    const int32_t gone = CommandOf("   Gone");
    ASSERT_NE(gone, 0);
    std::filesystem::remove(folder + "Gone.CXF");
    graph->GetAppearance().quantity = 3;
    const int before = graph->GetEngine().CountGraphed();
    // The chooser returns this command whether or not the menu still has the row.
    Popup(gone);
    EXPECT_EQ(graph->GetAppearance().quantity, 3);
    EXPECT_EQ(graph->GetEngine().CountGraphed(), before);
}

TEST_F(GraphSetups, WithoutTheGraphFolderTheMenuHasNoFileRowAndLooksAgainLater) {
    std::filesystem::remove_all(folder);
    StartGraph();
    if (HasFatalFailure()) return;
    Popup(0);
    ASSERT_GE(gShown.size(), 3u);
    // Row 2 is where the first file would stand.
    EXPECT_EQ(gShown[2].text, "-");
    EXPECT_EQ(GetGraphFileList(), nullptr);
    std::filesystem::create_directories(folder);
    Touch("Later.CXF");
    // The absence found by the first popup is not remembered: this one reads the folder again
    // without a reset.
    Popup(0);
    EXPECT_NE(CommandOf("   Later"), 0);
}

}  // namespace
