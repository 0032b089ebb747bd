// The location dialog opens with the row of the place in force selected and scrolled into
// view: the document's place in Viewing Location, the home place in Set Home Location. A
// name that several places share picks the row of the one the observer stands at.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/app_commands.h"
#include "location/dialog/win32/location_list.h"
#include "location/home_location.h"
#include "location/planet_location.h"
#include "tests/location/win32/location_dialog_run.h"

namespace {

using namespace location_dialog_test;

struct Spot {
    const char* name;
    double latitude, longitude;   // degrees, east positive
};
constexpr Spot kLondonUK{"London, UK", 51.5074, -0.1278};
constexpr Spot kLondonOntario{"London, Ontario", 42.9837, -81.2497};
constexpr Spot kLondonKentucky{"London, Kentucky", 37.1289, -84.0833};
constexpr Spot kZwolle{"Zwolle", 52.5168, 6.0830};
// 22 km north of London, UK: no listed place lies within 10 km.
constexpr Spot kNorthOfLondon{"north of London", 51.7074, -0.1278};

class PlaceRow : public LocationDialogRun {
protected:
    // Three Londons among many more rows than the table shows, and a last row far down.
    std::string EarthPlaces() const override {
        std::string text;
        char line[96];
        for (int i = 0; i < 30; ++i) {
            std::snprintf(line, sizeof line, "Ashford %02d\tFrance\t45.%02d\t2.5\t1.0\t\t0\t\r\n", i, i);
            text += line;
        }
        text += "London\tUnited Kingdom\t51.5\t-0.1167\t0.0\tWestminster\t7994\t\r\n"
                "London\tCanada\t42.97\t-81.25\t-5.0\tOntario\t340\t\r\n"
                "London\tUnited States\t37.1289\t-84.0834\t-5.0\tKentucky\t7\t\r\n";
        for (int i = 0; i < 30; ++i) {
            std::snprintf(line, sizeof line, "Paris %02d\tFrance\t47.%02d\t2.5\t1.0\t\t0\t\r\n", i, i);
            text += line;
        }
        text += "Zwolle\tNetherlands\t52.5168\t6.0830\t1.0\tOverijssel\t0\t\r\n";
        return text;
    }

    static std::unique_ptr<TPlanetLocation> At(const Spot& spot) {
        auto place = std::make_unique<TPlanetLocation>(kEarthBodyCode);
        place->SetLongitude(spot.longitude * kDegree, false, true);
        place->SetLatitude(spot.latitude * kDegree, true);
        return place;
    }
    static TDataBrowser* Table(TLocationDialog& dialog) {
        auto* list = dynamic_cast<TLocationListView*>(dialog.FindPaneWithId('LiVi'));
        return list != nullptr ? list->GetBrowser() : nullptr;
    }
    // "name, country" of the selected row, or "".
    static std::string Selected(TDataBrowser& table) {
        auto* row = dynamic_cast<TLocationItem*>(table.GetSelectedItem());
        return row != nullptr ? row->GetKey().name + ", " + row->GetKey().country : "";
    }
    // The row wholly inside the table's frame.
    static bool InView(TDataBrowser& table, const TDataBrowserItem* row) {
        QDRect shown, frame;
        if (row == nullptr || !table.GetItemRect(row, shown)) return false;
        table.GetFrameRectLocal(frame);
        return shown.top >= frame.top && shown.bottom <= frame.bottom;
    }
    static TDataBrowserItem* RowOf(TDataBrowser& table, const std::string& name, const std::string& country) {
        for (uint32_t i = 1; i <= table.GetRows().GetCount(); ++i) {
            auto* row = dynamic_cast<TLocationItem*>(table.RowAt(i));
            if (row != nullptr && row->GetKey().name == name && row->GetKey().country == country) return row;
        }
        return nullptr;
    }
    // Checks the table of a dialog just opened: the row named is in view and selected, or
    // in view with nothing selected when selected is false.
    void ExpectOpenedOn(TLocationDialog* dialog, const char* name, const char* country, bool selected) {
        ASSERT_NE(dialog, nullptr);
        TDataBrowser* table = Table(*dialog);
        ASSERT_NE(table, nullptr);
        TDataBrowserItem* row = RowOf(*table, name, country);
        ASSERT_NE(row, nullptr) << name << ", " << country;
        EXPECT_EQ(Selected(*table), selected ? std::string(name) + ", " + country : "");
        EXPECT_TRUE(InView(*table, row)) << name << ", " << country << " is off the table's frame";
    }
};

TEST_F(PlaceRow, ViewingLocationOpensOnTheRowOfTheDocumentsPlace) {
    struct Case {
        Spot spot;
        const char* name;
        const char* country;
        bool selected;
    };
    const Case cases[] = {
        {kLondonUK, "London", "United Kingdom", true},
        {kLondonOntario, "London", "Canada", true},
        {kLondonKentucky, "London", "United States", true},
        {kZwolle, "Zwolle", "Netherlands", true},
        // Beyond 10 km the nearest place is shown but not selected.
        {kNorthOfLondon, "London", "United Kingdom", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spot.name);
        situation->SetLocation(At(c.spot));
        TLocationDialog* dialog = Open();
        ExpectOpenedOn(dialog, c.name, c.country, c.selected);
        // Opening selected the row without moving the working place to the row's spot.
        auto* working = dialog != nullptr ? dynamic_cast<TPlanetLocation*>(dialog->GetWorkingLocation()) : nullptr;
        ASSERT_NE(working, nullptr);
        EXPECT_NEAR(working->GetLatitude(), c.spot.latitude * kDegree, 1e-12);
        delete dialog;
    }
}

TEST_F(PlaceRow, SetHomeLocationOpensOnTheRowOfTheHomePlace) {
    ASSERT_TRUE(SetHomeLocation(*At(kLondonUK)));
    application->HandleCommand(cmd_SetHomeLocation, nullptr);
    ExpectOpenedOn(FindDialog(), "London", "United Kingdom", true);
    delete FindDialog();

    ASSERT_TRUE(SetHomeLocation(*At(kZwolle)));
    ExpectOpenedOn(OpenHomeLocationDialog(), "Zwolle", "Netherlands", true);
}

// A move made in the dialog's fields follows the row too: typing the latitude and longitude
// of London, England, from London, Ontario, selects the English London.
TEST_F(PlaceRow, TypingTheCoordinatesOfAnotherLondonSelectsItsRow) {
    situation->SetLocation(At(kLondonOntario));
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Type(*dialog, 'Lat1', "51.5074");
    Type(*dialog, 'Lon1', "0.1278 W");
    ExpectOpenedOn(dialog, "London", "United Kingdom", true);
}

}  // namespace
