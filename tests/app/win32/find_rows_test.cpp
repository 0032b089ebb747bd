// The cells of the find list's rows in the running program: the columns of the edition, the
// label box of a body (none for the Sun), the description a row unfolds under itself, and
// a star found by its common name whose altitude is checked against the sky's geometry.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "foundation/values/product_identity.h"
#include "location/planet_location.h"
#include "panels/browser/column_info.h"
#include "panels/find/planet_item.h"
#include "scene/pane/scene_graph.h"
#include "tests/app/win32/find_panel_run.h"
#include "tests/framework/win32/pane_test_support.h"
#include "tests/support/test_environment.h"
#include "tests/support/win32/window_pixels.h"
#include "support/angle_units.h"
#include "scene/scene_services.h"

namespace {

using namespace find_test;

using caelix_test::kDegree;

class FindRowsRun : public FindPanelRun {
protected:
    // The window on the screen whole, so that its pixels can be read back.
    void FitWindowOnScreen() {
        SetWindowPos(window->GetWindowHandle(), nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                     GetSystemMetrics(SM_CYSCREEN), SWP_NOZORDER);
        caelix_test::PumpPending();
    }
    // Draws the list now, as the window shows it.
    void DrawList() {
        browser->InvalidateFrame();
        UpdateWindow(window->GetWindowHandle());
        caelix_test::PumpPending();
    }
    QDRect CellOf(const TDataBrowserItem* row, ColumnID column) const {
        QDRect rect{};
        EXPECT_TRUE(browser->GetColumnCellRect(row, column, rect));
        return rect;
    }
    // A press in the middle of the cell's first line, as the mouse gives it.
    void ClickCell(const TDataBrowserItem* row, ColumnID column) {
        const QDRect cell = CellOf(row, column);
        QDPoint point{int16_t(cell.top + 9), int16_t((cell.left + cell.right) / 2)};
        browser->LocalPointToWindow(point);
        SMouseDownEvent click = pane_test::MakeClick(point.h, point.v, mNextClick += 1000);
        browser->HandleLeftMouseDown(click);
    }
    // Two presses in the middle of the cell's first line, quick enough for a double click.
    void DoubleClickCell(const TDataBrowserItem* row, ColumnID column) {
        const QDRect cell = CellOf(row, column);
        QDPoint point{int16_t(cell.top + 9), int16_t((cell.left + cell.right) / 2)};
        browser->LocalPointToWindow(point);
        mNextClick += 1000;
        for (uint32_t press : {mNextClick, mNextClick + 1}) {
            SMouseDownEvent click = pane_test::MakeClick(point.h, point.v, press);
            browser->HandleLeftMouseDown(click);
        }
    }
    // The window pixels of the local rectangle, one value per pixel, read through a context of
    // the system's cache: the window's own keeps the clip of whichever pane drew last (the
    // search field's caret may blink in after the list).
    std::vector<COLORREF> Pixels(QDRect local) const {
        QDPoint topLeft{local.top, local.left};
        browser->LocalPointToWindow(topLeft);
        std::vector<COLORREF> pixels;
        for (int v = 0; v < local.bottom - local.top; ++v)
            for (int h = 0; h < local.right - local.left; ++h)
                pixels.push_back(caelix_test::ClientPixel(window->GetWindowHandle(), topLeft.h + h, topLeft.v + v));
        return pixels;
    }
    static int Distinct(const std::vector<COLORREF>& pixels) {
        std::vector<COLORREF> sorted = pixels;
        std::sort(sorted.begin(), sorted.end());
        return int(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
    }
    // The list's row of that name, of any kind; null when none.
    TSelectionItem* ListedRow(const char* name) const {
        for (ArrayIndexT i = 1; i <= browser->GetRows().GetCount(); ++i) {
            auto* row = dynamic_cast<TSelectionItem*>(browser->RowAt(i));
            LStr255 rowName;
            if (row != nullptr) row->GetRowName(rowName);
            if (row != nullptr && Text(rowName) == name) return row;
        }
        return nullptr;
    }
    TPlanetItem* RowNamed(const char* name) const { return dynamic_cast<TPlanetItem*>(ListedRow(name)); }
    void Clear() {
        for (int i = 0; i < 24; ++i) Backspace();
        Pause();
    }
    std::string TypeOfRowNamed(const char* name) const {
        for (ArrayIndexT i = 1; i <= browser->GetRows().GetCount(); ++i) {
            auto* row = dynamic_cast<TSelectionItem*>(browser->RowAt(i));
            LStr255 text;
            if (row != nullptr) row->GetRowName(text);
            if (row == nullptr || Text(text) != name) continue;
            int16_t style = 0, justification = 0;
            QDRect rect{};
            LStr255 kind;
            row->AccessCellData(kColumnType, kind, style, justification, rect);
            return Text(kind);
        }
        return "(no row)";
    }

    uint32_t mNextClick = 1000;
};

TEST_F(FindRowsRun, TheListHasTheColumnsOfTheEdition) {
    std::vector<std::string> ids;
    for (ArrayIndexT i = 1; i <= browser->GetColumns().GetCount(); ++i) {
        const ColumnID id = browser->GetColumns().ItemAt(i)->GetID();
        ids.push_back(std::string{char(id >> 24), char(id >> 16), char(id >> 8), char(id)});
    }
    const TProductIdentity* edition = GetProductIdentity(false);
    std::vector<std::string> expected = {"Cpop", "Name", "Orbi", "Info", "AltA", "Type", "Dist", "DatB"};
    if (edition != nullptr && edition->HasFindSelectColumn()) expected.insert(expected.begin() + 1, "Sele");
    EXPECT_EQ(ids, expected);
    EXPECT_TRUE(browser->FindColumn(kColumnOrbit)->IsCheckbox());
}

// The label box of a planet switches the planet's label; the Sun's row has none.
TEST_F(FindRowsRun, APlanetsLabelBoxSwitchesItsLabelAndTheSunHasNone) {
    TPlanetItem* mars = RowNamed("Mars");
    TPlanetItem* sun = RowNamed("Sun");
    ASSERT_NE(mars, nullptr);
    ASSERT_NE(sun, nullptr);
    const bool before = mars->GetBody()->labelShown;
    ClickCell(mars, kColumnOrbit);
    EXPECT_EQ(mars->GetBody()->labelShown, !before);
    EXPECT_EQ(mars->GetCellBoolean(kColumnOrbit), !before);
    EXPECT_TRUE(mars->IsCellEnabled(kColumnOrbit));
    EXPECT_EQ(browser->GetSelectedItem(), nullptr);   // the click leaves the list's row alone

    const bool sunLabel = sun->GetBody()->labelShown;
    EXPECT_FALSE(sun->IsCellEnabled(kColumnOrbit));
    ClickCell(sun, kColumnOrbit);
    EXPECT_EQ(sun->GetBody()->labelShown, sunLabel);
    EXPECT_FALSE(sun->GetCellBoolean(kColumnOrbit));

    mars->SetCellBoolean(kColumnOrbit, before);
    EXPECT_EQ(mars->GetBody()->labelShown, before);
}

// On the Moon a row's altitude, and so the grey of its name, is over the Moon's horizon: from
// the middle of its near side the Earth stands near the zenith and is named in black, from
// the middle of its far side near the nadir and named in grey.
TEST_F(FindRowsRun, OnTheMoonTheRowsFollowTheMoonsHorizon) {
    TSituation* situation = doc->GetSituation();
    auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    ASSERT_NE(place, nullptr);
    TDynamicPlanet* moon = situation->GetFamilyChild(kMoonCode);
    ASSERT_NE(moon, nullptr);
    situation->GetTime()->SetRunning(kStopped);
    situation->GetTime()->SetJulianDay(2461404.2, false);   // 2026 December 29
    place->SetBody(moon);
    place->SetLatitude(0.0, false);
    FitWindowOnScreen();
    for (const auto& [longitude, up] : {std::pair{0.0, true}, std::pair{180.0, false}}) {
        place->SetLongitude(longitude * kDegree, false, false);
        for (int i = 0; i < 8; ++i) Backspace();
        Pause();
        Type("earth");
        Pause();
        TSelectionItem* earth = ListedRow("Earth");
        ASSERT_NE(earth, nullptr) << "the Earth is listed";
        const double altitude = earth->GetAltitude() / kDegree;
        EXPECT_GT(up ? altitude : -altitude, 60.0) << "from lunar longitude " << longitude << ": " << altitude;
        // Its name is drawn black above the horizon and grey below.
        DrawList();
        int darkest = 255;
        for (COLORREF c : Pixels(CellOf(earth, kColumnName)))
            darkest = std::min(darkest, (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3);
        if (up)
            EXPECT_LT(darkest, 70) << "the Earth overhead is named in grey";
        else
            EXPECT_TRUE(darkest >= 70 && darkest < 230) << "the Earth below is named with ink " << darkest;
    }
}

// Seen from another body the tree's altitude cells are over that body's horizon, and empty
// only for the body underfoot and for a moon of a planet the observer does not stand on; a
// body found by its name shows its altitude wherever it circles.
TEST_F(FindRowsRun, FromAnotherBodyOnlyTheGroundAndOtherPlanetsMoonsHaveNoAltitude) {
    TSituation* situation = doc->GetSituation();
    auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    ASSERT_NE(place, nullptr);
    const auto altitudeText = [](TSelectionItem* row) {
        int16_t style = 0, justification = 0;
        QDRect rect{};
        LStr255 text;
        row->AccessCellData(kColumnAltitude, text, style, justification, rect);
        return Text(text);
    };
    for (const char* planet : {"Earth", "Mars", "Jupiter"}) {
        TPlanetItem* row = RowNamed(planet);
        ASSERT_NE(row, nullptr) << planet;
        if (!row->IsOpen()) browser->ToggleContainer(row);
    }
    constexpr int32_t kOnMoon = 5, kOnMars = 6, kOnIo = 10;
    // The row of that name under the planet's row (the top level without one).
    const auto rowOf = [&](const char* planet, const char* name) -> TPlanetItem* {
        if (planet == nullptr) return RowNamed(name);
        TPlanetItem* parent = RowNamed(planet);
        const BrowserRowList* children = parent != nullptr ? parent->GetChildren() : nullptr;
        for (ArrayIndexT i = 1; children != nullptr && i <= children->GetCount(); ++i) {
            auto* row = dynamic_cast<TPlanetItem*>(children->ItemAt(i));
            LStr255 rowName;
            if (row != nullptr) row->GetRowName(rowName);
            if (row != nullptr && Text(rowName) == name) return row;
        }
        return nullptr;
    };
    struct Case {
        int32_t standingOn;
        const char* planet;
        const char* row;
        bool shown;
    } cases[] = {
        {kOnIo, nullptr, "Sun", true},          {kOnIo, nullptr, "Earth", true},     {kOnIo, nullptr, "Jupiter", true},
        {kOnIo, "Jupiter", "Io", false},        {kOnIo, "Earth", "Moon", false},     {kOnIo, "Jupiter", "Europa", false},
        {kOnMars, nullptr, "Mars", false},      {kOnMars, "Mars", "Phobos", true},   {kOnMars, "Earth", "Moon", false},
        {kOnMars, nullptr, "Earth", true},      {kOnMoon, "Earth", "Moon", false},   {kOnMoon, nullptr, "Earth", true},
        {kOnMoon, nullptr, "Sun", true},        {kOnMoon, "Jupiter", "Io", false},
    };
    for (const Case& c : cases) {
        TDynamicPlanet* body = situation->FindBodyByCode(c.standingOn);
        ASSERT_NE(body, nullptr) << c.standingOn;
        place->SetBody(body);
        TPlanetItem* row = rowOf(c.planet, c.row);
        ASSERT_NE(row, nullptr) << c.row;
        EXPECT_EQ(!altitudeText(row).empty(), c.shown) << c.row << " seen from body " << c.standingOn;
    }
    place->SetBody(situation->FindBodyByCode(kOnIo));
    Type("moon");
    Pause();
    TPlanetItem* moon = RowNamed("Moon");
    ASSERT_NE(moon, nullptr);
    EXPECT_FALSE(altitudeText(moon).empty()) << "the Moon found by name from Io";
    EXPECT_NE(moon->GetAltitude(), -1.5707963267948966);
    Clear();
    for (const char* planet : {"Earth", "Mars", "Jupiter"})
        if (TPlanetItem* row = RowNamed(planet); row != nullptr && row->IsOpen()) browser->ToggleContainer(row);
}

TEST_F(FindRowsRun, TheInfoButtonUnfoldsTheDescriptionUnderTheRow) {
    Type("mars");
    Pause();
    auto* row = dynamic_cast<TSelectionItem*>(browser->RowAt(1));
    ASSERT_NE(row, nullptr);
    row->GetObject()->SetDescription(u"");
    EXPECT_FALSE(row->IsCellEnabled(kColumnInfo));
    const int32_t closed = browser->RowHeightOf(row);
    ClickCell(row, kColumnInfo);
    EXPECT_FALSE(row->IsDescriptionShown()) << "nothing to unfold";

    row->GetObject()->SetDescription(
        u"The fourth planet from the Sun, a cold desert world with polar caps of ice and the "
        u"tallest volcano of the solar system.");
    EXPECT_TRUE(row->IsCellEnabled(kColumnInfo));
    ClickCell(row, kColumnInfo);
    ASSERT_TRUE(row->IsDescriptionShown());
    const int32_t open = browser->RowHeightOf(row);
    EXPECT_GE(open, closed + 12) << "a line of text, the margins and 4 pixels";
    FitWindowOnScreen();
    DrawList();
    QDRect text = CellOf(row, kColumnName);
    QDRect info;
    row->GetInfoRect(info);
    text = QDRect{int16_t(text.top + closed + 2), info.left, int16_t(text.top + open - 2), info.right};
    EXPECT_GT(Distinct(Pixels(text)), 1) << "the description is drawn under the row";

    ClickCell(row, kColumnInfo);
    EXPECT_FALSE(row->IsDescriptionShown());
    EXPECT_EQ(browser->RowHeightOf(row), closed);
}

// A double click goes to the row's object; the go-to glides, so the scene draws and takes the
// drawing focus on the way, and the view that had it gets it back.
TEST_F(FindRowsRun, ADoubleClickGoesToTheObjectAndGivesTheFocusBack) {
    Type("mars");
    Pause();
    auto* row = dynamic_cast<TSelectionItem*>(browser->RowAt(1));
    ASSERT_NE(row, nullptr);
    *SceneServices().panToObjects = true;
    FitWindowOnScreen();
    ASSERT_TRUE(browser->EstablishFocus(nullptr));
    ASSERT_EQ(LView::GetFocusedView(), browser);
    const int32_t frames = scene->GetFramesDrawn();
    DoubleClickCell(row, kColumnName);
    TSelection* selected = doc->GetSituation()->GetSingleSelection();
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(selected->IsSameObject(*row->GetObject()));
    EXPECT_GT(scene->GetFramesDrawn(), frames) << "the scene glided to Mars";
    EXPECT_EQ(LView::GetFocusedView(), browser);
}

// A row records the cells it is asked to redraw.
class RecordingRow : public TSelectionItem {
public:
    using TSelectionItem::TSelectionItem;
    void Invalidate(ColumnID column) override { heard.push_back(column); }
    std::vector<ColumnID> heard;
};

// A row follows the graph's own objects as well: its object joining or leaving the graph
// redraws the row's 'Char' cell; another object's does not. A row made while the scene has
// no graph hears nothing of it.
TEST_F(FindRowsRun, ARowHearsItsObjectJoinAndLeaveTheGraph) {
    TSceneGraph* graph = GraphOf(*scene);
    ASSERT_NE(graph, nullptr);
    TPlanetItem* mars = RowNamed("Mars");
    TPlanetItem* venus = RowNamed("Venus");
    ASSERT_NE(mars, nullptr);
    ASSERT_NE(venus, nullptr);
    TSituation* situation = doc->GetSituation();
    RecordingRow row(mars->GetObject()->Clone().release(), situation, true, false);
    LPane* pane = scene->GetGraphPane();
    scene->SetGraphPane(nullptr);
    RecordingRow unaware(mars->GetObject()->Clone().release(), situation, true, false);
    scene->SetGraphPane(pane);

    graph->AddToGraph(*venus->GetObject());
    EXPECT_TRUE(row.heard.empty());
    graph->AddToGraph(*mars->GetObject());
    ASSERT_TRUE(graph->IsGraphed(*mars->GetObject()));
    EXPECT_EQ(row.heard, std::vector<ColumnID>{kColumnChar});
    graph->RemoveFromGraph(*mars->GetObject());
    EXPECT_EQ(row.heard, (std::vector<ColumnID>{kColumnChar, kColumnChar}));
    EXPECT_TRUE(unaware.heard.empty());
    graph->RemoveFromGraph(*venus->GetObject());
}

// With the element files of comets, asteroids and satellites in the data folder, and the
// places of the Earth and of Mars, which a small body passing over them is described by.
class FindElementBodiesRun : public FindRowsRun {
protected:
    void BeforeStart() override {
        for (const char* name : {"Comets.txt", "Asteroids.txt", "Satellites.txt"})
            std::filesystem::copy_file(caelix_test::ProgramFolder() + "elements/" + name, DataFolder() + name);
        std::filesystem::create_directories(DataFolder() + "Places");
        for (const char* name : {"EarthLocations.txt", "MarsLocations.txt"})
            std::filesystem::copy_file(caelix_test::ProgramFolder() + "Places/" + name, DataFolder() + "Places/" + name);
    }
};

// The small bodies of the element files say what they are in the Type column, as the Info
// panel does: the space station's cell held its name and the place it stood above.
TEST_F(FindElementBodiesRun, EachSaysItsTypeNotWhereItIs) {
    const struct {
        const char* typed;
        const char* name;
        const char* type;
    } cases[] = {{"iss", "ISS (ZARYA)", "Earth satellite"}, {"hale-bopp", "C/1995 O1 (Hale-Bopp)", "Comet"},
                 {"vesta", "Vesta", "Asteroid"}, {"phobos", "Phobos", "Moon"}};
    for (const auto& c : cases) {
        Clear();
        Type(c.typed);
        Pause();
        std::string listed;
        for (const std::string& name : RowNames()) listed += " [" + name + "]";
        EXPECT_EQ(TypeOfRowNamed(c.name), c.type) << c.typed << " lists" << listed;
    }
}

// With the star catalogue and the common-name index in the data folder.
class FindStarsRun : public FindRowsRun {
protected:
    void BeforeStart() override {
        for (const char* name : {"Stars.dat", "Star Regions.tbl", "Hipparcos Index.tbl"})
            std::filesystem::copy_file(caelix_test::ProgramFolder() + name, DataFolder() + name);
        std::filesystem::create_directories(DataFolder() + "Names");
        std::filesystem::copy_file(caelix_test::ProgramFolder() + "Names/Common Names EN.txt",
                                   DataFolder() + "Names/Common Names EN.txt");
    }
};

// Polaris stands within 0.8 degrees of the pole today: its row's altitude is the observer's
// latitude within that, wherever in the north the observer stands.
TEST_F(FindStarsRun, PolarissRowStandsAtTheObserversLatitude) {
    TSituation* situation = doc->GetSituation();
    auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    ASSERT_NE(place, nullptr);
    situation->GetTime()->SetRunning(kStopped);
    situation->GetTime()->SetJulianDay(2461041.5, false);   // 2026 January 1
    for (double latitude : {51.4769, 20.0, 68.5}) {
        place->SetLatitude(latitude * kDegree, false);
        for (int i = 0; i < 7; ++i) Backspace();
        Pause();
        Type("polaris");
        Pause();
        TSelectionItem* row = ListedRow("Polaris");
        ASSERT_NE(row, nullptr) << "Polaris is listed";
        EXPECT_NEAR(row->GetAltitude() / kDegree, latitude, 0.8) << "at latitude " << latitude;
    }
}

// With the deep-sky catalogue as well.
class FindDeepSkyRun : public FindStarsRun {
protected:
    void BeforeStart() override {
        FindStarsRun::BeforeStart();
        std::filesystem::copy_file(caelix_test::ProgramFolder() + "NGC and IC Objects.dat",
                                   DataFolder() + "NGC and IC Objects.dat");
    }
};

// A star, a planet and a galaxy each say what they are in the Type column (it stayed empty:
// their kind names are empty and only small bodies have one of their own).
TEST_F(FindDeepSkyRun, EveryRowFoundSaysItsType) {
    const std::pair<const char*, const char*> cases[] = {{"vega", "Vega"}, {"mars", "Mars"},
                                                         {"andromeda galaxy", "Andromeda Galaxy"}};
    for (const auto& [typed, name] : cases) {
        Clear();
        Type(typed);
        Pause();
        const std::string kind = TypeOfRowNamed(name);
        EXPECT_NE(kind, "(no row)") << typed;
        EXPECT_FALSE(kind.empty()) << name << " has no type";
    }
}

// A common name finds its object in any letter case and however the typing paused: a search
// narrowed from a shorter text once lost it ("andromeda", then " galaxy", found nothing).
TEST_F(FindDeepSkyRun, ACommonNameFindsItsObjectInAnyCaseAtAnyPace) {
    struct Case {
        std::vector<const char*> pieces;   // each typed, then a pause
        const char* name;
    };
    const Case cases[] = {
        {{"andromeda galaxy"}, "Andromeda Galaxy"},
        {{"ANDROMEDA GALAXY"}, "Andromeda Galaxy"},
        {{"andromeda", " galaxy"}, "Andromeda Galaxy"},
        {{"Andromeda G", "alaxy"}, "Andromeda Galaxy"},
        {{"betel", "geuse"}, "Betelgeuse"},
    };
    for (const Case& c : cases) {
        Clear();
        std::string typed;
        for (const char* piece : c.pieces) {
            Type(piece);
            Pause();
            typed += std::string(piece) + "|";
        }
        EXPECT_TRUE(Has(RowNames(), c.name)) << typed << " lists " << RowNames().size() << " rows";
        EXPECT_LE(RowNames().size(), 2u) << typed << " lists more than its object";
    }
}

// With the Messier pictures as well: a Messier object is then in two catalogues.
class FindMessierRun : public FindDeepSkyRun {
protected:
    void BeforeStart() override {
        FindDeepSkyRun::BeforeStart();
        std::filesystem::copy_file(caelix_test::ProgramFolder() + "messier/Messier.dat", DataFolder() + "Messier.dat");
    }
};

// An object listed by the deep-sky catalogue and by the Messier pictures is one row: "Sun"
// listed "Sunflower Galaxy" and "Sunflower Galaxy (M63)".
TEST_F(FindMessierRun, AMessierObjectIsOneRow) {
    const struct {
        const char* typed;
        const char* word;   // in the name of the object's row, and of no other row
    } cases[] = {{"sun", "Sunflower"}, {"andromeda g", "Andromeda Galaxy"}, {"whirl", "Whirlpool"},
                 {"sombrero", "Sombrero"}, {"pleiades", "Pleiades"}, {"m63", "M63"},
                 {"m31", "M31"}};
    for (const auto& c : cases) {
        Clear();
        Type(c.typed);
        Pause();
        std::string listed;
        int rows = 0;
        for (const std::string& name : RowNames()) {
            listed += " [" + name + "]";
            rows += name.find(c.word) != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(rows, 1) << c.typed << " lists" << listed;
    }
}

}  // namespace
