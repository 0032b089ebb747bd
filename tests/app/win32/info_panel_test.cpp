// The information panel of a document's sky window in the running program: the object's
// rows and the view's, groups with spacers between bands of ids, open states kept under
// their titles, values refreshed only while the automatic refresh is on, and the scene's
// pointer to the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/windows/sky_window.h"
#include "foundation/text/angle_text.h"
#include "foundation/time/flowing_time.h"
#include "foundation/values/value_list.h"
#include "location/planet_location.h"
#include "framework/controls/appearance_theme.h"
#include "framework/controls/control.h"
#include "framework/registry/layout_creation.h"
#include "framework/views/multi_panel_view.h"
#include "panels/browser/column_info.h"
#include "panels/browsers/selection_browser.h"
#include "panels/info/info_browser.h"
#include "panels/info/info_panel.h"
#include "panels/info/info_rows.h"
#include "panels/info/pane_item.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/tabs/vertical_tab_button.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_geometry.h"
#include "scene/options/situation_options.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/sky_window_run.h"

namespace {

using namespace program_test;

constexpr int16_t kInfoPanelLayout = 918;
constexpr int16_t kPaneRowLayout = 29955;   // a view 100 x 48
constexpr int16_t kSelectionCountListItem = 4;   // the situation's count of selected objects

// A changing value that counts how often it was asked.
class CountingAtom : public TInfoAtom {
public:
    CountingAtom(int32_t id, int32_t group, int* asked) : TInfoAtom(id, group, LStr255("Count")), mAsked(asked) {}
    void GetValueText(LString& text, TClockScene*) const override { text.AssignLong(++*mAsked); }
    bool IsDynamic() const override { return true; }

private:
    int* mAsked;
};

class InfoPanelRun : public SkyWindowRun {
protected:
    void SetUp() override {
        SkyWindowRun::SetUp();
        StartSkyWindow();
        if (HasFatalFailure()) return;
        panel = OpenSidePanel<TInfoPanel>(*window, "Info");
        ASSERT_NE(panel, nullptr);
        browser = panel->GetBrowser();
        ASSERT_NE(browser, nullptr);
        mSavedRefresh = GetAutomaticRefresh();
    }
    void TearDown() override {
        SetAutomaticRefresh(mSavedRefresh);
        SetInfoGroupStateList(nullptr);
        SkyWindowRun::TearDown();
    }
    void Press(PaneIDT id, int32_t value) {
        auto* control = dynamic_cast<LControl*>(panel->FindPaneWithId(id));
        ASSERT_NE(control, nullptr);
        control->SetNumericValue(value);
    }
    std::vector<std::string> GroupTitles() const {
        std::vector<std::string> titles;
        for (ArrayIndexT i = 1; i <= browser->GetRows().GetCount(); ++i)
            if (auto* group = dynamic_cast<TInfoGroup*>(browser->RowAt(i))) titles.push_back(Text(group->GetTitle()));
        return titles;
    }
    // The rows under a group: "-" for a spacer, the atom's id for a line.
    static std::vector<std::string> Children(const TDataBrowserItem& group) {
        std::vector<std::string> rows;
        for (ArrayIndexT i = 1; i <= group.CountChildren(); ++i) {
            TDataBrowserItem* row = group.GetChildren()->ItemAt(i);
            if (dynamic_cast<TSpacerItem*>(row) != nullptr)
                rows.push_back("-");
            else if (auto* line = dynamic_cast<TSingleLineAtomItem*>(row))
                rows.push_back(std::to_string(line->GetAtom()->GetId()));
            else
                rows.push_back("?");
        }
        return rows;
    }
    void SelectByName(const char* name) {
        std::unique_ptr<TSelection> object = FindSelectionByName(LStr255(name), doc->GetSituation());
        ASSERT_NE(object, nullptr) << name;
        doc->GetSituation()->SetSelection(object.get());
    }
    std::string ObjectTitle() const {
        LStr255 text;
        panel->FindPaneWithId(kInfoObjectPaneID)->GetCaption(text);
        return Text(text);
    }

    TInfoPanel* panel = nullptr;
    TInfoBrowser* browser = nullptr;

private:
    bool mSavedRefresh = true;
};

TEST_F(InfoPanelRun, ASelectedObjectIsListedAndTheViewButtonListsTheView) {
    EXPECT_EQ(scene->GetInfoPanel(), static_cast<TSceneInfoPanel*>(panel));
    SelectByName("Mars");
    EXPECT_EQ(ObjectTitle(), "Object: Mars");
    const std::vector<std::string> objectGroups = GroupTitles();
    ASSERT_FALSE(objectGroups.empty());
    EXPECT_EQ(objectGroups[0], "Names");

    Press(kInfoViewPaneID, 1);
    const std::vector<std::string> viewGroups = GroupTitles();
    ASSERT_FALSE(viewGroups.empty());
    EXPECT_EQ(viewGroups[0], "View");
    for (const std::string& title : viewGroups) EXPECT_NE(title, "H-R diagram");

    // A selection of one object brings the object's rows back and turns the radio to it.
    SelectByName("Jupiter");
    EXPECT_EQ(ObjectTitle(), "Object: Jupiter");
    EXPECT_EQ(dynamic_cast<LControl*>(panel->FindPaneWithId(kInfoObjectPaneID))->GetNumericValue(), 1);
    EXPECT_EQ(GroupTitles(), objectGroups);
}

// A document read into the window brings its objects without a selection message: the panel
// that had no object shows the one read, which the sky draws as selected. Two objects read
// leave it as it was.
TEST_F(InfoPanelRun, AnObjectReadWithTheDocumentIsShown) {
    ASSERT_EQ(ObjectTitle(), "No object");
    const auto listOf = [&](std::initializer_list<const char*> names) {
        auto list = std::make_unique<TValueList>(nullptr);
        situation->WriteToValueList(*list);
        int32_t n = 0;
        for (const char* name : names) {
            std::unique_ptr<TSelection> object = FindSelectionByName(LStr255(name), situation);
            if (object) object->WriteToValueList(*list, ++n);
        }
        list->SetLong(kSituationKeysListID, kSelectionCountListItem, n, false);
        return list;
    };
    doc->ReadSituationValues(*listOf({"Mars", "Venus"}));
    EXPECT_EQ(situation->GetSelectionCount(), 2);
    EXPECT_EQ(ObjectTitle(), "No object");

    doc->ReadSituationValues(*listOf({"Mars"}));
    ASSERT_NE(situation->GetSingleSelection(), nullptr);
    EXPECT_EQ(ObjectTitle(), "Object: Mars");
    const std::vector<std::string> groups = GroupTitles();
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(groups[0], "Names");
}

// Each group's title names what its rows hold, and the header names both columns.
TEST_F(InfoPanelRun, GroupTitlesNameTheirRowsAndTheHeaderNamesBothColumns) {
    SelectByName("Mars");
    std::map<std::string, std::string> groupOf;   // atom id -> title of its group
    for (ArrayIndexT i = 1; i <= browser->GetRows().GetCount(); ++i)
        if (auto* group = dynamic_cast<TInfoGroup*>(browser->RowAt(i)))
            for (const std::string& id : Children(*group)) groupOf[id] = Text(group->GetTitle());
    const struct {
        const char* id;
        const char* group;
    } rows[] = {{"511", "Position"}, {"510", "Position"}, {"620", "Position"}, {"2705", "Physical data"},
                {"1300", "Distance"}, {"200", "Names"}};
    for (const auto& row : rows) {
        ASSERT_TRUE(groupOf.count(row.id)) << row.id;
        EXPECT_EQ(groupOf[row.id], row.group) << row.id;
    }
    const TColumnInfo* titles = browser->FindColumn(kInfoTitleColumn);
    const TColumnInfo* values = browser->FindColumn(kInfoValueColumn);
    ASSERT_NE(titles, nullptr);
    ASSERT_NE(values, nullptr);
    EXPECT_NE(Text(titles->GetTitle()), Text(values->GetTitle()));
}

// The cells of the rows (and of their children) whose text does not show whole: a title
// wider than its cell, a value taller than its row once wrapped to its cell's width.
void CollectCutCells(TInfoBrowser& browser, const BrowserRowList& rows, std::vector<std::string>& cut) {
    for (ArrayIndexT i = 1; i <= rows.GetCount(); ++i) {
        TDataBrowserItem* row = rows.ItemAt(i);
        if (auto* line = dynamic_cast<TSingleLineAtomItem*>(row)) {
            for (ColumnID id : {kInfoTitleColumn, kInfoValueColumn}) {
                const TColumnInfo* column = browser.FindColumn(id);
                QDRect box{0, 0, row->GetRowHeight(), column->GetWidth()};
                row->GetCellContentRect(column, row->GetDepth(), box);
                LStr255 text;
                int16_t font = 0, truncation = 0;
                line->AccessCellData(id, text, font, truncation, box);
                int16_t baseline = 0;
                const QDPoint one = ThemeGetTextHeight(text.PStringPtr(), baseline, uint16_t(font), 1);
                // The lines the text wraps to, each one line's height.
                QDPoint wrapped{0, int16_t(box.right - box.left)}, single{0, int16_t(box.right - box.left)};
                ThemeMeasureText(text.PStringPtr(), uint16_t(font), 1, true, wrapped, baseline);
                ThemeMeasureText(LStr255("X").PStringPtr(), uint16_t(font), 1, true, single, baseline);
                const int lines = 1 + (wrapped.v - single.v) / std::max<int>(one.v, 1);
                const bool whole = id == kInfoTitleColumn ? one.h <= box.right - box.left
                                                          : lines * one.v <= box.bottom - box.top;
                if (!whole)
                    cut.push_back("\"" + Text(text) + "\" needs " + std::to_string(one.h) + " pixels (" +
                                  std::to_string(wrapped.v) + " high) in a cell " + std::to_string(box.right - box.left) +
                                  " x " + std::to_string(box.bottom - box.top));
            }
        }
        if (const BrowserRowList* children = row->GetChildren()) CollectCutCells(browser, *children, cut);
    }
}

// At the panel's own width every title and value shows whole, for the Sun, the Moon, planets,
// the view, and for the longest rise, transit and set text the program writes ("Transits
// Today at 6:11:5" was cut while the title column took half the list).
TEST_F(InfoPanelRun, EveryTitleAndValueShowsWholeAtThePanelsWidth) {
    for (const char* name : {"Sun", "Moon", "Mars", "Jupiter", "Saturn"}) {
        SelectByName(name);
        if (HasFatalFailure()) return;
        std::vector<std::string> cut;
        CollectCutCells(*browser, browser->GetRows(), cut);
        for (const std::string& c : cut) ADD_FAILURE() << name << ": " << c;
    }
    // The longest day word and time a rise, transit or set row is given.
    LStr255 longest(10044, 38);
    std::string text = Text(longest);
    text.replace(text.find("@1"), 2, "Yesterday");
    text.replace(text.find("@2"), 2, "12:59:59 PM");
    TInfoAtomList atoms;
    atoms.push_back(std::make_unique<TStaticAtom>(205, 0, LStr255("Transit"), LStr255(text.c_str())));
    atoms.push_back(std::make_unique<TStaticAtom>(1300, 2, LStr255("Distance from the Sun"), LStr255("1.523 AU")));
    browser->SetAtoms(std::move(atoms), true);
    std::vector<std::string> cut;
    CollectCutCells(*browser, browser->GetRows(), cut);
    for (const std::string& c : cut) ADD_FAILURE() << "the longest transit: " << c;
    Press(kInfoViewPaneID, 1);
    cut.clear();
    CollectCutCells(*browser, browser->GetRows(), cut);
    for (const std::string& c : cut) ADD_FAILURE() << "view: " << c;
}

TEST_F(InfoPanelRun, TheViewListsTheObserversPlaceAndLocalTime) {
    Press(kInfoViewPaneID, 1);
    std::map<std::string, std::vector<std::string>> groups;
    for (ArrayIndexT i = 1; i <= browser->GetRows().GetCount(); ++i)
        if (auto* group = dynamic_cast<TInfoGroup*>(browser->RowAt(i))) groups[Text(group->GetTitle())] = Children(*group);
    ASSERT_TRUE(groups.count("Place"));
    const std::vector<std::string>& place = groups["Place"];
    for (const char* id : {"7000", "7001", "7002", "7100", "7200", "7220"})
        EXPECT_NE(std::find(place.begin(), place.end(), id), place.end()) << id;
    ASSERT_TRUE(groups.count("Time"));
    const std::vector<std::string>& time = groups["Time"];
    EXPECT_NE(std::find(time.begin(), time.end(), "6705"), time.end());
}

TEST_F(InfoPanelRun, SpacersSetBandsOfIdsApart) {
    TInfoAtomList atoms;
    for (int32_t id : {230, 101, 150}) atoms.push_back(std::make_unique<TStaticAtom>(id, 0, LStr255("t"), LStr255("v")));
    atoms.push_back(std::make_unique<TStaticAtom>(640, 1, LStr255("t"), LStr255("v")));
    browser->SetAtoms(std::move(atoms), true);
    ASSERT_EQ(browser->GetRows().GetCount(), 2u);
    EXPECT_EQ(Children(*browser->RowAt(1)), (std::vector<std::string>{"-", "101", "150", "-", "230", "-"}));
    EXPECT_EQ(Children(*browser->RowAt(2)), (std::vector<std::string>{"-", "640", "-"}));
}

// The pane's top in the list's image.
int32_t ImageTopOf(const LPane& pane, const TInfoBrowser& list) {
    int32_t left = 0, top = 0;
    pane.CopyFrameLocation(left, top);
    return top - list.GetImageTop();
}

// A row that shows a whole pane: made when its group first opens, as wide as the list and
// lying at the row; a group opening above moves it down; closing hides the same pane;
// emptying the list deletes it. Under a group that is open already it is made at once.
TEST_F(InfoPanelRun, APaneRowShowsItsPaneAtItsRowWhileItsGroupIsOpen) {
    TValueList states(nullptr);
    SetInfoGroupStateList(&states);
    browser->RemoveAllItems();
    const uint32_t subpanes = browser->GetSubPanes().GetCount();
    auto* above = new TInfoGroup(LStr255("Above"), 40);
    browser->AddItem(above, nullptr);
    for (int i = 0; i < 3; ++i) browser->AddItem(new TSpacerItem(kSpacerHeight), above);
    auto* group = new TInfoGroup(LStr255("Pane"), 41);
    browser->AddItem(group, nullptr);
    auto* row = new TPaneItem(kPaneRowLayout);
    browser->AddItem(row, group);
    EXPECT_EQ(row->GetPane(), nullptr) << "made only when its group opens";
    EXPECT_EQ(row->GetRowHeight(), 0);

    group->SetOpen(true);
    LPane* pane = row->GetPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(browser->GetSubPanes().GetCount(), subpanes + 1);
    EXPECT_TRUE(pane->IsVisible());
    int16_t listWidth = 0, listHeight = 0, width = 0, height = 0;
    browser->CopyFrameSize(listWidth, listHeight);
    pane->CopyFrameSize(width, height);
    EXPECT_EQ(width, listWidth);
    EXPECT_EQ(height, 48);
    EXPECT_EQ(row->GetRowHeight(), 48);
    SImageRect place;
    ASSERT_TRUE(browser->GetItemImageRect(row, place));
    EXPECT_EQ(ImageTopOf(*pane, *browser), place.top);

    above->SetOpen(true);
    EXPECT_EQ(ImageTopOf(*pane, *browser), place.top + 3 * kSpacerHeight) << "follows the rows opened above";

    group->SetOpen(false);
    EXPECT_FALSE(pane->IsVisible());
    EXPECT_EQ(row->GetRowHeight(), 0);
    group->SetOpen(true);
    EXPECT_EQ(row->GetPane(), pane) << "the same pane again";
    EXPECT_TRUE(pane->IsVisible());

    browser->RemoveAllItems();
    EXPECT_EQ(browser->GetSubPanes().GetCount(), subpanes);

    auto* open = new TInfoGroup(LStr255("Pane"), 41);
    browser->AddItem(open, nullptr);
    ASSERT_TRUE(open->IsOpen()) << "its state was kept open";
    auto* late = new TPaneItem(kPaneRowLayout);
    browser->AddItem(late, open);
    ASSERT_NE(late->GetPane(), nullptr);
    EXPECT_EQ(late->GetRowHeight(), 48);
    browser->RemoveAllItems();
}

TEST_F(InfoPanelRun, AGroupsOpenStateIsKeptUnderItsTitle) {
    TValueList states(nullptr);
    SetInfoGroupStateList(&states);
    SelectByName("Mars");
    auto* names = dynamic_cast<TInfoGroup*>(browser->RowAt(1));
    ASSERT_NE(names, nullptr);
    EXPECT_FALSE(names->IsOpen());
    names->SetOpen(true);
    bool open = false;
    EXPECT_TRUE(states.GetBoolean(LStr255("InfoGroupOpen_Names"), open));
    EXPECT_TRUE(open);
    panel->Rebuild();
    auto* again = dynamic_cast<TInfoGroup*>(browser->RowAt(1));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsOpen());
    again->SetOpen(false);
    panel->Rebuild();
    EXPECT_FALSE(browser->RowAt(1)->IsOpen());
}

TEST_F(InfoPanelRun, OpenStatesGoThroughThePreferences) {
    TValueList read(nullptr);
    read.SetBoolean(LStr255("InfoGroupOpen_Names"), true, false);
    read.SetString(LStr255("Unrelated"), LStr255("kept out"), false);
    LoadInfoGroupStates(read);
    SelectByName("Mars");
    auto* names = dynamic_cast<TInfoGroup*>(browser->RowAt(1));
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(names->IsOpen());
    names->SetOpen(false);
    TValueList saved(nullptr);
    SaveInfoGroupStates(saved);
    bool open = true;
    EXPECT_TRUE(saved.GetBoolean(LStr255("InfoGroupOpen_Names"), open));
    EXPECT_FALSE(open);
    LStr255 other;
    EXPECT_FALSE(saved.GetString(LStr255("Unrelated"), other));
}

TEST_F(InfoPanelRun, TimeRedrawsValuesOnlyWithTheAutomaticRefresh) {
    int asked = 0;
    TInfoAtomList atoms;
    atoms.push_back(std::make_unique<CountingAtom>(101, 0, &asked));
    browser->SetAtoms(std::move(atoms), true);
    browser->RowAt(1)->SetOpen(true);
    auto* now = dynamic_cast<LControl*>(panel->FindPaneWithId(kRefreshNowPaneID));
    ASSERT_NE(now, nullptr);

    Press(kAutoRefreshPaneID, 0);
    EXPECT_TRUE(now->IsEnabled());
    asked = 0;
    TMessage time(9700);
    panel->ReceiveMessage(&time);
    EXPECT_EQ(asked, 0);
    TMessage pressed(kRefreshNowPaneID);   // the refresh button asks at once
    panel->ReceiveMessage(&pressed);
    EXPECT_GT(asked, 0);

    asked = 0;
    Press(kAutoRefreshPaneID, 1);   // redraws at once and takes the button away
    EXPECT_GT(asked, 0);
    EXPECT_FALSE(now->IsEnabled());
    asked = 0;
    panel->ReceiveMessage(&time);
    EXPECT_GT(asked, 0);
}

TEST_F(InfoPanelRun, APanelThatGoesClearsTheScenesPointer) {
    LPane* made = CreatePaneFromLayout(kInfoPanelLayout, SideStripOf(*window)->FindMultiPanelView(), nullptr);
    auto* second = dynamic_cast<TInfoPanel*>(made);
    ASSERT_NE(second, nullptr);
    second->SetScene(scene);
    EXPECT_EQ(scene->GetInfoPanel(), static_cast<TSceneInfoPanel*>(second));
    delete second;
    EXPECT_EQ(scene->GetInfoPanel(), nullptr);
}

// The altitude row of the Sun against an independent ephemeris: the figures are rows of the
// committed peer table data/graph-peer-figures.tsv (astronomy-engine 2.1.19, Greenwich,
// geometric). At these heights refraction stays far inside the tolerance.
TEST_F(InfoPanelRun, TheSunsAltitudeRowAgreesWithAPeerEphemeris) {
    constexpr double kDegree = 0.017453292519943295;
    TSituation* situation = doc->GetSituation();
    auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    ASSERT_NE(place, nullptr);
    place->SetLatitude(51.4769 * kDegree, false);
    place->SetLongitude(0.0, false, false);
    situation->GetTime()->SetRunning(kStopped);
    struct Figure {
        double julianDay;
        double altitude;
    };
    for (const Figure& f : {Figure{2460480.83333333, 36.41683}, Figure{2460480.91666667, 53.52821},
                            Figure{2460481.00000000, 61.95251}}) {
        situation->GetTime()->SetJulianDay(f.julianDay, false);
        SelectByName("Sun");
        Press(kInfoObjectPaneID, 1);
        TSingleLineAtomItem* altitude = nullptr;
        for (ArrayIndexT i = 1; i <= browser->GetRows().GetCount() && altitude == nullptr; ++i) {
            TDataBrowserItem* group = browser->RowAt(i);
            for (ArrayIndexT j = 1; j <= group->CountChildren() && altitude == nullptr; ++j) {
                auto* line = dynamic_cast<TSingleLineAtomItem*>(group->GetChildren()->ItemAt(j));
                if (line != nullptr && line->GetAtom()->GetId() == 511) altitude = line;
            }
        }
        ASSERT_NE(altitude, nullptr);
        LStr255 text;
        altitude->GetAtom()->GetValueText(text, scene);
        bool ok = false;
        const double shown = ParseAngleText(text, ok) / kDegree;
        ASSERT_TRUE(ok) << Text(text);
        EXPECT_NEAR(shown, f.altitude, 0.1) << Text(text) << " at " << f.julianDay;
    }
}

}  // namespace
