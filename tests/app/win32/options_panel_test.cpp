// The options panel of a document's sky window in the running program: its groups and
// their order, open states kept in the preferences, the show and labels boxes, the labels
// column giving way to a narrow panel, expanding descriptions, and a second scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/windows/sky_window.h"
#include "foundation/values/value_list.h"
#include "framework/drawing/text_drawing.h"
#include "framework/controls/appearance_theme.h"
#include "framework/views/multi_panel_view.h"
#include "framework/registry/layout_creation.h"
#include "panels/browser/column_info.h"
#include "panels/options/option_browser_row.h"
#include "panels/options/go_popup.h"
#include "panels/options/options_panel.h"
#include "panels/popup_helper.h"
#include "foundation/time/flowing_time.h"
#include "foundation/messaging/command_status.h"
#include "app/documents/caelix_doc.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/tabs/vertical_tab_button.h"
#include "scene/options/options.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/sky_window_run.h"

namespace {

using namespace program_test;

// Drives the options panel inside a started sky window and checks it through its browser's rows
// and cells. SetUp must succeed before the helpers are used, since they read the browser it finds.
// The tests look up a group by its number, open it so that its child rows exist, and then act on a
// row's cells; tests that switch the panel to a second scene put the first one back. A derived
// fixture adds a folder of documents and a replaced popup chooser to test the group's popup menu.
class OptionsPanelRun : public SkyWindowRun {
protected:
    void SetUp() override {
        SkyWindowRun::SetUp();
        StartSkyWindow();
        // A fatal assertion inside StartSkyWindow returns only from that function, so the failure
        // is asked for here before the window is used.
        if (HasFatalFailure()) return;
        panel = OpenSidePanel<TOptionsPanel>(*window, "Options");
        ASSERT_NE(panel, nullptr);
        browser = panel->GetBrowser();
        ASSERT_NE(browser, nullptr);
    }

    // Rows are counted from 1. A row of another kind stays in the result as null, so positions
    // match the list and callers test each entry.
    std::vector<TOptionBrowserRow*> TopRows() const {
        std::vector<TOptionBrowserRow*> rows;
        for (ArrayIndexT i = 1; i <= browser->GetRows().GetCount(); ++i)
            rows.push_back(dynamic_cast<TOptionBrowserRow*>(browser->RowAt(i)));
        return rows;
    }
    // Only group items are compared, so another item that happens to carry the same number is not
    // taken for the group. Null when there is none.
    TOptionBrowserRow* Group(int32_t id) const {
        for (TOptionBrowserRow* row : TopRows())
            if (row != nullptr && dynamic_cast<TGroupItem*>(&row->GetItem()) && row->GetItem().GetId() == id) return row;
        return nullptr;
    }
    // The first row under the group with a show box (and a labels box when asked).
    TOptionBrowserRow* FirstSetRow(TOptionBrowserRow* group, bool withLabels) const {
        // A group that has never been opened has no rows to search, so callers open it first;
        // without children the answer is null.
        BrowserRowList* children = group->GetChildren();
        if (children == nullptr) return nullptr;
        for (ArrayIndexT i = 1; i <= children->GetCount(); ++i) {
            auto* row = dynamic_cast<TOptionBrowserRow*>(children->ItemAt(i));
            // Each failed cast gives null and ends the chain of tests below, so rows of other
            // kinds are passed over.
            auto* set = row != nullptr ? dynamic_cast<TOptionObjectItem*>(&row->GetItem()) : nullptr;
            if (set != nullptr && set->GetOptions() != nullptr &&
                set->HasShowCheckbox() && (!withLabels || set->HasLabelsBox()))
                return row;
        }
        return nullptr;
    }
    // Toggling an open group would close it, and a group may already stand open from its saved
    // state, so the state is asked first.
    void Open(TOptionBrowserRow* group) const {
        if (!group->IsOpen()) browser->ToggleContainer(group);
    }
    int16_t Width(ColumnID id) const { return browser->FindColumn(id)->GetWidth(); }

    TOptionsPanel* panel = nullptr;
    TDataBrowser* browser = nullptr;
};

TEST_F(OptionsPanelRun, GroupsStandInTheirOrderAndTheEmptyPanoramasGroupIsRemoved) {
    std::vector<int32_t> groups;
    for (TOptionBrowserRow* row : TopRows())
        if (row != nullptr && dynamic_cast<TGroupItem*>(&row->GetItem()) != nullptr) groups.push_back(row->GetItem().GetId());
    bool panoramas = false;
    // One set of group 4500 is enough to expect the group; the loop gathers this from the
    // situation itself, so the test holds with or without such sets.
    for (TOptions* set : scene->GetSituation()->GetOptionsList()) panoramas |= set->GetGroup() == 4500;
    // The order is not numeric: 5000 stands before 4000, and 4500 comes last when it is there.
    std::vector<int32_t> expected{1000, 1500, 2000, 3000, 5000, 4000};
    if (panoramas) expected.push_back(4500);
    EXPECT_EQ(groups, expected);
    // The three columns fill the list whatever its width since it was built.
    int16_t width = 0, height = 0;
    browser->CopyFrameSize(width, height);
    EXPECT_EQ(Width(kOptionInfoColumn), 25);
    // At a width of 320, for example, labels of 85 and info of 25 leave 210 for the name.
    EXPECT_EQ(Width(kOptionNameColumn) + Width(kOptionLabelsColumn) + Width(kOptionInfoColumn), width);
}

// A group saved open is open at once with its rows; closing and opening it again does not
// add them twice; its state goes back into the list.
TEST_F(OptionsPanelRun, OpenStatesComeFromThePreferencesAndRowsAreAddedOnce) {
    TValueList states(nullptr);
    // Remembers the program's list before the local one is put in its place. Being declared after
    // the local list, it is destroyed first, so the program never points at a list that has gone.
    struct Restore {
        TValueList* saved = GetOptionRowStateList();
        ~Restore() { SetOptionRowStateList(saved); }
    } restore;
    SetOptionRowStateList(&states);
    LStr255 key;
    // The key is built from the group's title, so the state stored here is found only if the panel
    // builds its key from the same text.
    MakeOptionRowKey(LStr255(10167, 3), key);   // the stars group
    states.SetBoolean(key, true, false);
    // The fixture's own panel was made before these states were installed, so a new one is needed
    // to see them read.
    auto* fresh = dynamic_cast<TOptionsPanel*>(
        CreatePaneFromLayout(910, SideStripOf(*window)->FindMultiPanelView(), nullptr));
    ASSERT_NE(fresh, nullptr);
    fresh->SetScene(scene);
    TDataBrowser* list = fresh->GetBrowser();
    ASSERT_NE(list, nullptr);
    TOptionBrowserRow* stars = nullptr;
    TOptionBrowserRow* guides = nullptr;
    // Group() searches the fixture's browser, so the rows of this second list are looked up by
    // hand.
    for (ArrayIndexT i = 1; i <= list->GetRows().GetCount(); ++i) {
        auto* row = dynamic_cast<TOptionBrowserRow*>(list->RowAt(i));
        if (row == nullptr || dynamic_cast<TGroupItem*>(&row->GetItem()) == nullptr) continue;
        if (row->GetItem().GetId() == 3000) stars = row;
        if (row->GetItem().GetId() == 1000) guides = row;
    }
    ASSERT_NE(stars, nullptr);
    ASSERT_NE(guides, nullptr);
    EXPECT_TRUE(stars->IsOpen());
    // Kept to compare with the count after closing and reopening: rows added a second time would
    // make it larger.
    const uint32_t children = stars->CountChildren();
    EXPECT_GT(children, 0u);
    EXPECT_FALSE(guides->IsOpen());
    EXPECT_EQ(guides->CountChildren(), 0u);
    list->ToggleContainer(stars);
    // Starts as true so that the false expected next must come from the list; the true expected
    // after reopening is proved the same way, as the variable is then false.
    bool open = true;
    EXPECT_TRUE(states.GetBoolean(key, open));
    EXPECT_FALSE(open);
    list->ToggleContainer(stars);
    EXPECT_EQ(stars->CountChildren(), children);
    EXPECT_TRUE(states.GetBoolean(key, open));
    EXPECT_TRUE(open);
    // The panel lets go of the scene and is deleted while the local list is still installed; the
    // program's list returns after that.
    fresh->SetScene(nullptr);
    delete fresh;
}

TEST_F(OptionsPanelRun, TheShowBoxSwitchesTheLayerAndALabelsBoxWaitsWhileHidden) {
    TOptionBrowserRow* group = Group(3000);
    ASSERT_NE(group, nullptr);
    Open(group);
    TOptionBrowserRow* row = FirstSetRow(group, true);
    ASSERT_NE(row, nullptr) << "no star row with a labels box";
    // The cast to a reference would throw on another type, but FirstSetRow has already tested it.
    auto& item = dynamic_cast<TOptionObjectItem&>(row->GetItem());
    TOptions* set = item.GetOptions();
    const bool wasShown = set->IsEnabled();
    const bool hadLabels = item.AreLabelsShown();
    struct Restore {
        TOptions* set;
        TOptionObjectItem& item;
        bool shown, labels;
        // The set is switched on before the labels are put back, as a hidden set's labels box
        // takes no change; its own state therefore goes last.
        ~Restore() {
            set->SetEnabled(true);
            item.SetLabelsShown(labels);
            set->SetEnabled(shown);
        }
    } restore{set, item, wasShown, hadLabels};

    row->SetCellBoolean(kOptionNameColumn, false);
    EXPECT_FALSE(set->IsEnabled());
    EXPECT_FALSE(row->GetCellBoolean(kOptionNameColumn));
    // Hidden: the labels box changes nothing.
    row->SetCellBoolean(kOptionLabelsColumn, !hadLabels);
    EXPECT_EQ(item.AreLabelsShown(), hadLabels);
    // A menu command (or any other change of the set) shows through the row.
    set->SetEnabled(true);
    EXPECT_TRUE(row->GetCellBoolean(kOptionNameColumn));
    // The same call that was ignored while the set was hidden now takes effect.
    row->SetCellBoolean(kOptionLabelsColumn, !hadLabels);
    EXPECT_EQ(item.AreLabelsShown(), !hadLabels);
}

// Narrowing from 320 to 250 pixels gives up the labels column down to its check box (31)
// and takes the 16 pixels left from 'Name'; widening back restores both.
TEST_F(OptionsPanelRun, TheLabelsColumnGivesWayToANarrowPanel) {
    int16_t width = 0, height = 0;
    browser->CopyFrameSize(width, height);
    // Growing by the difference brings the list to 320 whatever its width was, so the numbers
    // below are fixed: labels 85, info 25, name 210.
    browser->GrowFrameBy(int16_t(320 - width), 0, false);
    ASSERT_EQ(Width(kOptionLabelsColumn), 85);
    const int16_t name = Width(kOptionNameColumn);
    // Of the 70 pixels lost, the labels column gives 85 - 31 = 54 and the name the other 16, going
    // from 210 to 194.
    browser->GrowFrameBy(-70, 0, false);
    EXPECT_EQ(Width(kOptionLabelsColumn), 31);
    EXPECT_EQ(Width(kOptionNameColumn), name - 16);
    EXPECT_EQ(Width(kOptionInfoColumn), 25);
    browser->GrowFrameBy(70, 0, false);
    EXPECT_EQ(Width(kOptionLabelsColumn), 85);
    EXPECT_EQ(Width(kOptionNameColumn), name);
    // From 400 to 350 only 'Name' shrinks.
    browser->GrowFrameBy(80, 0, false);
    // The list goes from 320 to 400 and back to 350, so the name ends at 350 - 85 - 25 = 240,
    // which is 30 more than at 320.
    browser->GrowFrameBy(-50, 0, false);
    EXPECT_EQ(Width(kOptionLabelsColumn), 85);
    EXPECT_EQ(Width(kOptionNameColumn), name + 30);
    // From 350 back to the width the test began with.
    browser->GrowFrameBy(int16_t(width - 350), 0, false);
}

// Expanding a description makes its row taller by the wrapped text's height plus 9.
TEST_F(OptionsPanelRun, ADescriptionExpandsItsRow) {
    // A row reads its description once: the files are written first, and the rows are
    // made afresh for a second window.
    std::string words;
    // Forty times 15 characters make 600, enough to wrap over several lines, so the measured
    // height cannot pass as that of a single line.
    for (int i = 0; i < 40; ++i) words += "stars and more ";
    std::filesystem::create_directories(DataFolder() + "Descriptions");
    for (TOptions* set : scene->GetSituation()->GetOptionsList()) {
        LStr255 name;
        set->GetHandlerName(name);
        // Every named set of the group gets a file, since the row picked later may be any of them.
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the rows are made.
        if (set->GetGroup() == 3000 && name.Length() > 0)
            std::ofstream(DataFolder() + "Descriptions/" + Text(name) + ".txt", std::ios::binary) << words;
    }
    application->NewDocument();
    auto* other = dynamic_cast<TSkyWindow*>(Docs().back()->GetWindow());
    ASSERT_NE(other, nullptr);
    panel->SetScene(other->GetScene());
    TOptionBrowserRow* group = Group(3000);
    ASSERT_NE(group, nullptr);
    Open(group);
    TOptionBrowserRow* row = FirstSetRow(group, false);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->GetItem().HasDescription());
    EXPECT_TRUE(row->IsCellEnabled(kOptionInfoColumn));
    const int16_t before = row->GetRowHeight();
    QDRect cell{};
    // The cell's own rectangle supplies the click point, its top left corner; a point is written
    // vertical first.
    ASSERT_TRUE(browser->GetColumnCellRect(row, kOptionInfoColumn, cell));
    EXPECT_EQ(row->ClickCell(kOptionInfoColumn, cell, QDPoint{cell.top, cell.left}, 0), -1);
    EXPECT_TRUE(row->IsExpanded());
    const int16_t after = row->GetRowHeight();
    // The text is measured in the current font, so the theme font is chosen first; another one
    // could wrap differently and give another height.
    ThemeSetFont(1);
    const int16_t wrapped = MeasureTextHeight(words.data(), int32_t(words.size()), row->GetMeasuredWidth());
    EXPECT_GT(wrapped, 20);
    // The 9 extra pixels are the inset above and below the text plus 5, so the inset is 2: 2 * 2 +
    // 5.
    EXPECT_EQ(after - before, wrapped + 2 * browser->GetCellVInset() + 5);
    int16_t width = 0, height = 0;
    browser->CopyFrameSize(width, height);
    // The text wraps in the list's width less the info column's 25 and an inset on either side.
    EXPECT_EQ(row->GetMeasuredWidth(), width - 25 - 2 * browser->GetCellHInset());
    // A second click on the same cell folds the description away and gives back the former height.
    row->ClickCell(kOptionInfoColumn, cell, QDPoint{cell.top, cell.left}, 0);
    EXPECT_EQ(row->GetRowHeight(), before);
    panel->SetScene(scene);
}

TEST_F(OptionsPanelRun, TheListNeverKeepsASelection) {
    TOptionBrowserRow* group = Group(1000);
    ASSERT_NE(group, nullptr);
    // Selects through the list's own method and not by a click, so it is the list itself that must
    // refuse.
    browser->SelectItem(group);
    EXPECT_EQ(browser->GetSelectedItem(), nullptr);
}

// A second scene: the rows of the first one's sets are gone, the columns made once.
TEST_F(OptionsPanelRun, AnotherSceneStartsTheListAfresh) {
    application->NewDocument();
    ASSERT_GE(Docs().size(), 2u);
    auto* other = dynamic_cast<TSkyWindow*>(Docs().back()->GetWindow());
    ASSERT_NE(other, nullptr);
    TOptionBrowserRow* group = Group(3000);
    ASSERT_NE(group, nullptr);
    // Opened before the switch so that there are rows of the first scene to be dropped. The row
    // pointer is not used after SetScene, which makes the rows anew.
    Open(group);
    panel->SetScene(other->GetScene());
    // Columns added again for the second scene would make six.
    EXPECT_EQ(browser->GetColumns().GetCount(), 3u);
    TSituation* situation = other->GetScene()->GetSituation();
    // Without this the loops would pass on a list with no set rows at all; at least one group must
    // stand open with its sets after the switch.
    bool found = false;
    for (TOptionBrowserRow* row : TopRows()) {
        ASSERT_NE(row, nullptr);
        BrowserRowList* children = row->GetChildren();
        for (ArrayIndexT i = 1; children != nullptr && i <= children->GetCount(); ++i) {
            auto* child = dynamic_cast<TOptionBrowserRow*>(children->ItemAt(i));
            if (auto* set = dynamic_cast<TOptionObjectItem*>(&child->GetItem())) {
                EXPECT_EQ(set->GetSituation(), situation);
                found = true;
            }
        }
    }
    EXPECT_TRUE(found);
    panel->SetScene(scene);
}

// What the popup listed, and the entry to choose (by its text).
std::vector<std::string> gListed;
std::vector<bool> gGreyed;
std::string gChoose;
// Takes the place of the user's pick: records every entry of the menu and returns the command id
// of the one whose text equals gChoose, or 0 when none does.
int32_t ChooseListed(HMENU menu) {
    gListed.clear();
    gGreyed.clear();
    int32_t chosen = 0;
    // Menu positions count from 0, unlike the rows of the browser, and both queries below ask by
    // position and not by command id.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[256] = {0};
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID;
        GetMenuItemInfoA(menu, UINT(i), TRUE, &info);
        GetMenuStringA(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
        // Separators are recorded as "-" so that their place in the order can be compared with the
        // rest.
        const std::string entry = (info.fType & MFT_SEPARATOR) != 0 ? "-" : text;
        gListed.push_back(entry);
        gGreyed.push_back((info.fState & MFS_GRAYED) != 0);
        if (entry == gChoose) chosen = int32_t(info.wID);
    }
    return chosen;
}

// Prepares a folder of saved documents for the stars group and answers its popup without showing a
// menu.
class GoPopupRun : public OptionsPanelRun {
protected:
    void SetUp() override {
        OptionsPanelRun::SetUp();
        // Every good file in the folder is a copy saved at this day, so a test sees that one was
        // loaded when the day returns to 2451545.
        Change(2451545.0);
        doc->SaveAs(Spec(DocPath("saved.cxf")), FourCC("****"));
        // The folder's name starts with 3200 although the group's number is 3000; the group's
        // title follows the underscore.
        folder = DataFolder() + "Go/3200_" + Text(LStr255(10167, 3)) + "/";
        std::filesystem::create_directories(folder + "Sub");
        for (const char* name : {"20_B.cxf", "10_A.cxf", "C (an old view).cxf", "15_-.cxf", "Sub/10_D.cxf"})
            std::filesystem::copy_file(DocPath("saved.cxf"), folder + name);
        std::ofstream(folder + "12_Broken.cxf", std::ios::binary) << "not a document";
        // A file of another kind, which must not turn up in the list.
        std::ofstream(folder + "notes.bmp", std::ios::binary) << "x";
        SetPopupMenuChooser(ChooseListed);
    }
    void TearDown() override {
        // The chooser is global, so it is taken out before the program is closed and cannot answer
        // for a later test.
        SetPopupMenuChooser(nullptr);
        OptionsPanelRun::TearDown();
    }
    void Change(double julianDay) {
        // Time is stopped first, or the day could run on between being set and being compared.
        // Setting it leaves no undo step, which the failed read's test depends on.
        doc->GetSituation()->GetTime()->SetRunning(kStopped);
        doc->GetSituation()->GetTime()->SetJulianDay(julianDay, false);
    }
    double Day() const { return doc->GetSituation()->GetTime()->GetJulianDay(); }
    bool Choose(const std::string& entry) {
        gChoose = entry;
        TOptionBrowserRow* stars = Group(3000);
        EXPECT_NE(stars, nullptr);
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded above and the function leaves by hand.
        if (stars == nullptr) return false;
        LStr255 title;
        stars->GetItem().GetTitle(title);
        TGoPopupHelper popup(title, doc->GetSituation(), stars->GetItem());
        return popup.TrackPopup(browser, QDPoint{0, 0});
    }

    std::string folder;
};

// Numbered entries in their order, the unnumbered one last without its remark (the blank
// before it stays), a separator
// where "-" stands, nothing of the subfolder; the heading greyed.
TEST_F(GoPopupRun, TheGroupsFolderIsListedInItsOrder) {
    // No entry has an empty text, so this lists the menu and picks nothing.
    Choose("");
    const std::string heading = [] {
        std::string text = Text(LStr255(10167, 27));
        // The heading's text holds a star that stands for the group's title; the same replacement
        // is made here to compare in any language.
        const size_t star = text.find('*');
        if (star != std::string::npos) text.replace(star, 1, Text(LStr255(10167, 3)));
        return text;
    }();
    // The numbers 10, 12, 15 and 20 give the order and are cut off, as is the extension; entries
    // below the heading are indented by three blanks.
    const std::vector<std::string> expected{heading, "   A", "   Broken", "-", "   B", "   C "};
    EXPECT_EQ(gListed, expected);
    ASSERT_FALSE(gGreyed.empty());
    EXPECT_TRUE(gGreyed[0]);
    gChoose = heading;
    EXPECT_FALSE(Choose(heading));   // the heading does nothing
}

TEST_F(GoPopupRun, ADocumentEntryLoadsAsOneUndoableStep) {
    // A day unlike the one in the files, so that both the load and its undoing show.
    Change(2440000.5);
    EXPECT_TRUE(Choose("   A"));
    // The tolerance of 0.001 day is about 86 seconds.
    EXPECT_NEAR(Day(), 2451545.0, 1e-3);
    doc->GetSituation()->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_NEAR(Day(), 2440000.5, 1e-3);
    EXPECT_TRUE(gSeams.alerts.empty());
}

// A file that is not a document: the view stays as it was, nothing is posted, and the user
// is told.
TEST_F(GoPopupRun, AFailedReadPutsTheDocumentBackAndTells) {
    Change(2440000.5);
    // Alerts are compared with the count before the choice, so earlier ones do not matter.
    const size_t alerts = gSeams.alerts.size();
    EXPECT_FALSE(Choose("   Broken"));
    EXPECT_NEAR(Day(), 2440000.5, 1e-3);
    EXPECT_GT(gSeams.alerts.size(), alerts);
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    unsigned char undoText[256] = {0};
    // Undo still greyed shows that the failed load left no step behind.
    doc->GetSituation()->QueryCommandStatus(cmd_Undo, enabled, usesMark, mark, undoText);
    EXPECT_FALSE(enabled);
}

}  // namespace
