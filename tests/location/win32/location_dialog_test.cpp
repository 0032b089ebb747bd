// The location dialog in the running program: command 4002 opens it on a working copy of the
// document's place; fields, the body popup and the place list edit that copy; OK applies it
// as one undoable change, Cancel leaves the document as it was; the home location dialog and
// the first start's question set the home place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/documents/caelix_doc.h"
#include "framework/app/application.h"
#include "ephemeris/bodies/static_planet.h"
#include "foundation/messaging/command_status.h"
#include "foundation/messaging/periodical.h"
#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "foundation/time/timers.h"
#include "framework/windows/window_layering.h"
#include "location/dialog/win32/field_groups.h"
#include "location/dialog/win32/location_dialog.h"
#include "location/dialog/win32/location_list.h"
#include "location/dialog/win32/planet_popup.h"
#include "location/home_location.h"
#include "location/planet_location.h"
#include "location/spaceship_location.h"
#include "location/stationary_location.h"
#include "panels/panel_string_lists.h"
#include "plugins/links/web_links.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/support/test_environment.h"
#include "tests/location/win32/location_dialog_run.h"

namespace {

using namespace location_dialog_test;

TEST_F(LocationDialogRun, FieldsEditAWorkingCopyAndOKAppliesItAsOneUndoableChange) {
    TLocation* original = situation->GetLocation();
    const double latitude = Place(situation)->GetLatitude();
    TLocationDialog* dialog = nullptr;
    EXPECT_NO_THROW(dialog = Open());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dynamic_cast<TLDPlanetFields*>(dialog->GetFieldGroup()), nullptr);
    EXPECT_EQ(dialog->FindPaneWithId(kKindPopupID)->GetNumericValue(), 1);
    auto* working = dynamic_cast<TPlanetLocation*>(dialog->GetWorkingLocation());
    ASSERT_NE(working, nullptr);
    EXPECT_NE(working, original);

    EXPECT_NO_THROW(Type(*dialog, 'Lat1', "45.5"));
    EXPECT_NO_THROW(Type(*dialog, 'Lon1', "12.25 E"));
    EXPECT_NO_THROW(Type(*dialog, 'Time', "5.75"));
    EXPECT_NEAR(working->GetLatitude(), 45.5 * kDegree, 1e-9);
    EXPECT_NEAR(working->GetLongitude(), 12.25 * kDegree, 1e-9);
    EXPECT_EQ(working->GetTimeZoneOffset(), 20700);
    Type(*dialog, 'Time', "abc");   // no number: the offset stays (and OK would refuse it)
    EXPECT_EQ(working->GetTimeZoneOffset(), 20700);
    Type(*dialog, 'Time', "5.75");
    // The document has not moved yet.
    EXPECT_EQ(situation->GetLocation(), original);
    EXPECT_DOUBLE_EQ(Place(situation)->GetLatitude(), latitude);

    EXPECT_NO_THROW(Click(*dialog, msg_OK));
    EXPECT_EQ(FindDialog(), nullptr);
    ASSERT_NE(Place(situation), nullptr);
    EXPECT_NEAR(Place(situation)->GetLatitude(), 45.5 * kDegree, 1e-9);
    EXPECT_NEAR(Place(situation)->GetLongitude(), 12.25 * kDegree, 1e-9);
    EXPECT_EQ(Place(situation)->GetTimeZoneOffset(), 20700);
    EXPECT_TRUE(doc->IsModified());

    EXPECT_NO_THROW(situation->DispatchCommand(cmd_Undo, nullptr));
    ASSERT_NE(Place(situation), nullptr);
    EXPECT_NEAR(Place(situation)->GetLatitude(), latitude, 1e-12);
    EXPECT_NO_THROW(situation->DispatchCommand(cmd_Redo, nullptr));
    EXPECT_NEAR(Place(situation)->GetLatitude(), 45.5 * kDegree, 1e-9);
}

// Summer time is set by hand per place: the DST box of a place in the southern summer moves
// the shown clock an hour on OK, as one step Undo takes back.
TEST_F(LocationDialogRun, TheDaylightBoxIsAppliedByOKAndUndoneInOneStep) {
    Place(situation)->SetDaylightSaving(false);
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Type(*dialog, 'Lat1', "33.8688 S");
    Type(*dialog, 'Lon1', "151.2093 E");
    Type(*dialog, 'Time', "10");
    LPane* box = dialog->FindPaneWithId('DST ');
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->IsVisible());
    Click(*dialog, 'DST ');
    EXPECT_EQ(box->GetNumericValue(), 1);
    Click(*dialog, msg_OK);
    ASSERT_EQ(FindDialog(), nullptr);
    ASSERT_NE(Place(situation), nullptr);
    EXPECT_TRUE(Place(situation)->IsDaylightSaving());
    EXPECT_DOUBLE_EQ(Place(situation)->GetUTCOffsetDays() * 86400.0, 39600.0);
    EXPECT_TRUE(doc->IsModified());
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_FALSE(Place(situation)->IsDaylightSaving());
}

// Text that is no whole latitude or longitude, or one out of range, moves nothing while it
// is typed; OK then says which field and what it takes, puts back what the field showed and
// keeps the dialog open.
// A refused elevation is told with the lowest distance the place takes (the message named
// no range).
void ExpectElevationRangeNamed(const std::string& message) {
    EXPECT_EQ(message.rfind("The elevation must be a distance from 1 m upward", 0), 0u) << message;
    EXPECT_EQ(message.find('^'), std::string::npos) << message;
    EXPECT_NE(message.find(", such as 120 m or 2.5 km."), std::string::npos) << message;
}

TEST_F(LocationDialogRun, OKRefusesAFieldThatDoesNotReadAndPutsItBack) {
    const double latitude = Place(situation)->GetLatitude();
    const double longitude = Place(situation)->GetLongitude();
    struct Case {
        PaneIDT field;
        std::vector<const char*> typed;   // as the text grows while it is typed
        const char* named;
    };
    const Case cases[] = {
        {'Lat1', {"0", "0 abc", "0 abc nonsense"}, "latitude"},
        {'Lat1', {"9", "95"}, "latitude"},
        {'Lon1', {"1", "1e9"}, "longitude"},
        // A distance reads whole: "1e12" once became 112 m without a word.
        {'Elev', {"1", "1e", "1e1", "1e12 4"}, "elevation"},
        {'Elev', {"-", "-1e30"}, "elevation"},   // deeper than the planet's centre
        // The zone was left as it was without a word ("5x" read as 5, "abc" dropped).
        {'Time', {"5", "5x"}, "time zone"},
        {'Time', {"a", "abc"}, "time zone"},
        {'Time', {"3", "30"}, "time zone"},
        // An emptied field kept the place's value without a word.
        {'Elev', {""}, "elevation"},
        {'Time', {""}, "time zone"},
        {'Lat1', {""}, "latitude"},
    };
    const int32_t zone = Place(situation)->GetTimeZoneOffset();
    const double elevation = Place(situation)->GetRange();
    for (const Case& c : cases) {
        TLocationDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        auto* working = dynamic_cast<TPlanetLocation*>(dialog->GetWorkingLocation());
        ASSERT_NE(working, nullptr);
        LStr255 shown;
        dialog->FindPaneWithId(c.field)->GetCaption(shown);
        for (const char* text : c.typed) Type(*dialog, c.field, text);
        gSeams.alerts.clear();
        Click(*dialog, msg_OK);
        ASSERT_EQ(gSeams.alerts.size(), 1u) << c.typed.back();
        EXPECT_NE(gSeams.alerts[0].find(c.named), std::string::npos) << gSeams.alerts[0];
        if (c.field == 'Elev') ExpectElevationRangeNamed(gSeams.alerts[0]);
        ASSERT_EQ(FindDialog(), dialog) << "the dialog stays open";
        LStr255 now;
        dialog->FindPaneWithId(c.field)->GetCaption(now);
        EXPECT_EQ(Text(now), Text(shown)) << c.typed.back();
        EXPECT_DOUBLE_EQ(working->GetLatitude(), latitude) << c.typed.back();
        EXPECT_DOUBLE_EQ(working->GetLongitude(), longitude) << c.typed.back();
        EXPECT_DOUBLE_EQ(working->GetRange(), elevation) << c.typed.back();
        EXPECT_EQ(working->GetTimeZoneOffset(), zone) << c.typed.back();
        Click(*dialog, msg_Cancel);
        EXPECT_FALSE(doc->IsModified());
    }
}

// OK with one refused field puts back that field alone and says so: the other fields keep
// what was typed in them, in the field and in the place (all four went back to what they
// showed when the dialog opened). Once the refused field is mended, OK applies all four.
TEST_F(LocationDialogRun, OKPutsBackOnlyTheRefusedFieldAndKeepsWhatTheOthersHold) {
    struct Field {
        PaneIDT id;
        const char* good;
        const char* bad;
        const char* named;
    };
    const Field fields[] = {
        {'Lat1', "45.5", "95", "latitude"},
        {'Lon1', "12.25 E", "1e9", "longitude"},
        {'Elev', "500", "1e12 4", "elevation"},
        {'Time', "5.75", "5x", "time zone"},
    };
    auto check = [](const TPlanetLocation& place, PaneIDT id) {
        switch (id) {
        case 'Lat1': EXPECT_NEAR(place.GetLatitude(), 45.5 * kDegree, 1e-9); break;
        case 'Lon1': EXPECT_NEAR(place.GetLongitude(), 12.25 * kDegree, 1e-9); break;
        case 'Elev': EXPECT_DOUBLE_EQ(place.GetRange(), 500.0); break;
        default: EXPECT_EQ(place.GetTimeZoneOffset(), 20700); break;
        }
    };
    for (const Field& refused : fields) {
        SCOPED_TRACE(refused.bad);
        TLocationDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        auto* working = dynamic_cast<TPlanetLocation*>(dialog->GetWorkingLocation());
        ASSERT_NE(working, nullptr);
        LStr255 shown, now;
        dialog->FindPaneWithId(refused.id)->GetCaption(shown);
        for (const Field& f : fields) Type(*dialog, f.id, f.id == refused.id ? f.bad : f.good);
        gSeams.alerts.clear();
        Click(*dialog, msg_OK);
        LPeriodical::RunIdlers(nullptr);
        ASSERT_EQ(gSeams.alerts.size(), 1u);
        EXPECT_NE(gSeams.alerts[0].find(refused.named), std::string::npos) << gSeams.alerts[0];
        ASSERT_EQ(FindDialog(), dialog) << "the dialog stays open";
        EXPECT_EQ(Text(dialog->FindPaneWithId(refused.id)->GetCaption(now)), Text(shown));
        for (const Field& f : fields) {
            if (f.id == refused.id) continue;
            EXPECT_EQ(Text(dialog->FindPaneWithId(f.id)->GetCaption(now)), f.good) << "the field keeps its text";
            check(*working, f.id);
        }
        Type(*dialog, refused.id, refused.good);
        gSeams.alerts.clear();
        Click(*dialog, msg_OK);
        EXPECT_TRUE(gSeams.alerts.empty()) << gSeams.alerts[0];
        EXPECT_EQ(FindDialog(), nullptr);
        ASSERT_NE(Place(situation), nullptr);
        for (const Field& f : fields) check(*Place(situation), f.id);
        situation->DispatchCommand(cmd_Undo, nullptr);
    }
}

// A field left (Tab, a click elsewhere) with a text the place cannot take is told at once,
// naming the field, and goes back to what it showed: "95" left the place at 9° N with "95"
// in the field and no word. A field that reads settles: a later refusal goes back to it.
TEST_F(LocationDialogRun, AFieldLeftWithATextThatDoesNotReadIsToldAndPutBack) {
    struct Case {
        PaneIDT field;
        std::vector<const char*> typed;
        const char* named;
    };
    const Case cases[] = {
        {'Lat1', {"9", "95"}, "latitude"},
        {'Lat1', {"-9", "-95"}, "latitude"},
        {'Lat1', {"9", "90", "900"}, "latitude"},
        {'Lon1', {"2", "20", "200"}, "longitude"},
        {'Elev', {"1", "1e", "1e1", "1e12 4"}, "elevation"},
        {'Time', {"a", "abc"}, "time zone"},
    };
    for (const Case& c : cases) {
        TLocationDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        auto* working = dynamic_cast<TPlanetLocation*>(dialog->GetWorkingLocation());
        ASSERT_NE(working, nullptr);
        auto* field = dynamic_cast<LEditText*>(dialog->FindPaneWithId(c.field));
        auto* other = dynamic_cast<LEditText*>(dialog->FindPaneWithId(c.field == 'Lon1' ? 'Lat1' : 'Lon1'));
        ASSERT_TRUE(field != nullptr && other != nullptr);
        const double latitude = working->GetLatitude(), longitude = working->GetLongitude();
        const double elevation = working->GetRange();
        LStr255 shown;
        field->GetCaption(shown);
        LCommander::ChangeTarget(field);
        for (const char* text : c.typed) Type(*dialog, c.field, text);
        gSeams.alerts.clear();
        LCommander::ChangeTarget(other);
        LPeriodical::RunIdlers(nullptr);
        ASSERT_EQ(gSeams.alerts.size(), 1u) << c.typed.back();
        EXPECT_NE(gSeams.alerts[0].find(c.named), std::string::npos) << gSeams.alerts[0];
        if (c.field == 'Elev') ExpectElevationRangeNamed(gSeams.alerts[0]);
        LStr255 now;
        EXPECT_EQ(Text(field->GetCaption(now)), Text(shown)) << c.typed.back();
        EXPECT_DOUBLE_EQ(working->GetLatitude(), latitude) << c.typed.back();
        EXPECT_DOUBLE_EQ(working->GetLongitude(), longitude) << c.typed.back();
        EXPECT_DOUBLE_EQ(working->GetRange(), elevation) << c.typed.back();
        Click(*dialog, msg_Cancel);
    }
    // A good latitude left settles; a bad one typed after it goes back to it, not further.
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* working = dynamic_cast<TPlanetLocation*>(dialog->GetWorkingLocation());
    auto* latitude = dynamic_cast<LEditText*>(dialog->FindPaneWithId('Lat1'));
    auto* longitude = dynamic_cast<LEditText*>(dialog->FindPaneWithId('Lon1'));
    ASSERT_TRUE(working != nullptr && latitude != nullptr && longitude != nullptr);
    LCommander::ChangeTarget(latitude);
    Type(*dialog, 'Lat1', "48");
    LCommander::ChangeTarget(longitude);
    LCommander::ChangeTarget(latitude);
    Type(*dialog, 'Lat1', "95");
    gSeams.alerts.clear();
    LCommander::ChangeTarget(longitude);
    LPeriodical::RunIdlers(nullptr);
    EXPECT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_NEAR(working->GetLatitude(), 48.0 * kDegree, 1e-9);
    Click(*dialog, msg_Cancel);
}

// A plain angle left is shown as it was read, with its hemisphere: a plain longitude counts
// westward ("10" reads 10° W, where the field still said "10" under the label "Longitude:"),
// a plain latitude northward; an angle typed with its hemisphere reads the same way.
TEST_F(LocationDialogRun, AnAngleLeftShowsTheHemisphereItWasReadIn) {
    struct Case {
        PaneIDT field;
        const char* typed;
        const char* begins;   // the shown text, around its degree sign
        const char* ends;
    };
    const Case cases[] = {
        {'Lon1', "10", "10", " W"}, {'Lon1', "10 E", "10", " E"}, {'Lon1', "2.5", "2", " 30' W"},
        {'Lat1', "20", "20", " N"}, {'Lat1', "20 S", "20", " S"},
    };
    for (const Case& c : cases) {
        TLocationDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        auto* field = dynamic_cast<LEditText*>(dialog->FindPaneWithId(c.field));
        auto* other = dynamic_cast<LEditText*>(dialog->FindPaneWithId(c.field == 'Lon1' ? 'Lat1' : 'Lon1'));
        ASSERT_TRUE(field != nullptr && other != nullptr);
        LCommander::ChangeTarget(field);
        Type(*dialog, c.field, c.typed);
        LStr255 now;
        EXPECT_EQ(Text(field->GetCaption(now)), c.typed) << "while it is typed the field keeps the text";
        gSeams.alerts.clear();
        LCommander::ChangeTarget(other);
        LPeriodical::RunIdlers(nullptr);
        EXPECT_TRUE(gSeams.alerts.empty()) << c.typed;
        const std::string shown = Text(field->GetCaption(now));
        EXPECT_TRUE(shown.rfind(c.begins, 0) == 0 && shown.size() > std::strlen(c.begins) + std::strlen(c.ends) &&
                    shown.substr(shown.size() - std::strlen(c.ends)) == c.ends)
            << c.typed << " shows " << shown;
        Click(*dialog, msg_Cancel);
    }
}

// Cancelling reads nothing typed: Escape, or the Cancel button, with "95" in the latitude
// closes the dialog without a word (the refusal came after the dialog had gone).
TEST_F(LocationDialogRun, CancellingWithAFieldThatDoesNotReadSaysNothing) {
    for (const bool escape : {true, false}) {
        TLocationDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        auto* field = dynamic_cast<LEditText*>(dialog->FindPaneWithId('Lat1'));
        ASSERT_NE(field, nullptr);
        LCommander::ChangeTarget(field);
        Type(*dialog, 'Lat1', "95");
        gSeams.alerts.clear();
        const MSG before = gCurrentMessage;
        LPane* cancel = dialog->FindPaneWithId(msg_Cancel);
        ASSERT_NE(cancel, nullptr);
        gCurrentMessage = MSG{};
        gCurrentMessage.message = escape ? WM_KEYDOWN : WM_LBUTTONUP;
        gCurrentMessage.wParam = escape ? VK_ESCAPE : 0;
        gCurrentMessage.hwnd = escape ? field->GetOwnNativeWindow() : cancel->GetOwnNativeWindow();
        Click(*dialog, msg_Cancel);
        gCurrentMessage = before;
        LPeriodical::RunIdlers(nullptr);
        EXPECT_EQ(FindDialog(), nullptr);
        EXPECT_TRUE(gSeams.alerts.empty()) << (escape ? "Escape: " : "Cancel: ") << gSeams.alerts[0];
    }
}

// The description names the elevation: it follows a typed elevation as it follows a typed
// latitude (it kept the former height until OK).
TEST_F(LocationDialogRun, TheDescriptionFollowsATypedElevation) {
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    LPane* nice = dialog->FindPaneWithId(kNiceCaptionID);
    ASSERT_NE(nice, nullptr);
    Type(*dialog, 'Lat1', "51.5");   // a named place is described by its name alone
    Type(*dialog, 'Elev', "2 m");
    LStr255 low, high;
    nice->GetCaption(low);
    Type(*dialog, 'Elev', "3 km");
    nice->GetCaption(high);
    EXPECT_NE(Text(high), Text(low));
    EXPECT_NE(Text(high).find("3"), std::string::npos) << Text(high);
    Click(*dialog, msg_Cancel);
}

TEST_F(LocationDialogRun, CancelAndClosingLeaveTheDocumentsLocationAndStateAlone) {
    TLocation* original = situation->GetLocation();
    for (PaneIDT how : {PaneIDT(msg_Cancel), PaneIDT(0)}) {
        TLocationDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        Type(*dialog, 'Lat1', "-33");
        if (how != 0)
            Click(*dialog, how);
        else
            dialog->PerformClose();
        EXPECT_EQ(FindDialog(), nullptr);
        EXPECT_EQ(situation->GetLocation(), original);
        EXPECT_FALSE(doc->IsModified());
    }
}

TEST_F(LocationDialogRun, ThePlaceListShowsTheBodysPlacesAndADoubleClickAppliesOne) {
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* list = dynamic_cast<TLocationListView*>(dialog->FindPaneWithId('LiVi'));
    ASSERT_NE(list, nullptr);
    TDataBrowser* browser = list->GetBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->GetColumns().GetCount(), 5u);   // city, province, country, latitude, longitude
    ASSERT_EQ(browser->GetRows().GetCount(), 3u);
    // Sorted by name.
    EXPECT_EQ(static_cast<TLocationItem*>(browser->RowAt(1))->GetKey().name, "Oslo");
    EXPECT_EQ(static_cast<TLocationItem*>(browser->RowAt(3))->GetKey().name, "Quito");

    auto* quito = static_cast<TLocationItem*>(browser->RowAt(3));
    browser->SelectItem(quito);
    auto* working = dynamic_cast<TPlanetLocation*>(dialog->GetWorkingLocation());
    EXPECT_NEAR(working->GetLatitude(), -0.2299 * kDegree, 1e-9);
    EXPECT_EQ(working->GetTimeZoneOffset(), -5 * 3600);
    quito->ReceiveNotification(kRowDoubleClicked);
    EXPECT_EQ(FindDialog(), nullptr);
    EXPECT_NEAR(Place(situation)->GetLongitude(), -78.5250 * kDegree, 1e-9);
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_NEAR(Place(situation)->GetLongitude(), 0.0, 1e-12);
}

TEST_F(LocationDialogRun, AnAddedPlaceJoinsTheUsersFileAndTheOpenList) {
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Type(*dialog, 'Lat1', "-12.5");
    Click(*dialog, 'AddL');
    LWindow* window = nullptr;
    for (LWindow* w : LWindow::GetWindowList())
        if (w->FindPaneWithId('AdIt') != nullptr) window = w;
    ASSERT_NE(window, nullptr);
    Type(*window, 'City', "Base\tCamp");   // a TAB would split the line: it goes
    Type(*window, 'Coun', "Nowhere");
    Click(*window, 'AdIt');
    for (LWindow* w : LWindow::GetWindowList()) EXPECT_EQ(w->FindPaneWithId('AdIt'), nullptr);

    auto* list = dynamic_cast<TLocationListView*>(dialog->FindPaneWithId('LiVi'));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetBrowser()->GetRows().GetCount(), 4u);
    LStr255 key("BaseCamp");
    auto* row = dynamic_cast<TLocationItem*>(list->GetBrowser()->GetItemAt(&key));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetKey().name, "BaseCamp");
    EXPECT_EQ(row->GetKey().country, "Nowhere");
    EXPECT_NEAR(row->GetKey().latitude, -12.5 * kDegree, 1e-9);
}

TEST_F(LocationDialogRun, ChoosingMarsMakesASurfacePlaceThereWithItsOwnColumns) {
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* popup = dynamic_cast<TPlanetPopup*>(dialog->FindPaneWithId(kBodyPopupID));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->GetSelectedBody(), nullptr);
    EXPECT_EQ(popup->GetSelectedBody()->GetOwnCode(), 4);   // the document stands in London
    popup->SelectBodyByCode(6);
    popup->AnnounceValue();
    auto* working = dynamic_cast<TPlanetLocation*>(dialog->GetWorkingLocation());
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->GetBodyCode(), 6);
    ASSERT_NE(dynamic_cast<TLDPlanetFields*>(dialog->GetFieldGroup()), nullptr);
    auto* list = dynamic_cast<TLocationListView*>(dialog->FindPaneWithId('LiVi'));
    ASSERT_NE(list, nullptr);
    TDataBrowser* browser = list->GetBrowser();
    EXPECT_EQ(browser->GetColumns().GetCount(), 4u);   // feature, type, latitude, longitude
    EXPECT_GT(browser->GetRows().GetCount(), 1900u);
    LStr255 key("Olympus Mons");
    auto* olympus = dynamic_cast<TLocationItem*>(browser->GetItemAt(&key));
    ASSERT_NE(olympus, nullptr);
    EXPECT_EQ(olympus->GetKey().name, "Olympus Mons");
    EXPECT_EQ(olympus->GetKey().country, "mons");
    browser->SelectItem(olympus);
    EXPECT_NEAR(working->GetLatitude(), 18.6528 * kDegree, 1e-9);
    EXPECT_NEAR(working->GetLongitude(), -133.8025 * kDegree, 1e-9);
    // Off the Earth there is no time zone to edit.
    EXPECT_FALSE(dialog->FindPaneWithId('TiZo')->IsVisible());

    Click(*dialog, msg_OK);
    ASSERT_NE(Place(situation), nullptr);
    EXPECT_EQ(Place(situation)->GetBodyCode(), 6);
}

// The body popup with the keys: each Down on the closed popup chooses the next body and the
// keyboard stays on the popup (making the new field group does not take it away); in the
// dropped list the arrows only move the highlight, and Return takes the body it is on.
TEST_F(LocationDialogRun, TheBodyPopupKeepsTheKeyboardAndTakesTheDroppedListsChoiceOnReturn) {
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* popup = dynamic_cast<TPlanetPopup*>(dialog->FindPaneWithId(kBodyPopupID));
    ASSERT_NE(popup, nullptr);
    HWND combo = popup->GetOwnNativeWindow();
    ASSERT_NE(combo, nullptr);
    const std::vector<TStaticPlanet*>& bodies = BodyPopupList();
    auto bodyAt = [&](int32_t value) { return bodies.at(size_t(value - 1))->GetOwnCode(); };
    auto workingBody = [&] { return dialog->GetWorkingLocation()->GetBodyCode(); };
    SetFocus(combo);
    ASSERT_EQ(GetFocus(), combo);
    const int32_t earth = popup->GetNumericValue();
    for (int32_t step = 1; step <= 2; ++step) {
        SendMessageA(combo, WM_KEYDOWN, VK_DOWN, 1);
        EXPECT_EQ(popup->GetNumericValue(), earth + step);
        EXPECT_EQ(workingBody(), bodyAt(earth + step));
        EXPECT_EQ(GetFocus(), combo) << "the keyboard left the body popup after Down " << step;
    }
    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    SendMessageA(combo, WM_KEYDOWN, VK_DOWN, 1);
    SendMessageA(combo, WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(workingBody(), bodyAt(earth + 2)) << "a highlighted body was taken";
    EXPECT_NE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0), FALSE);
    SendMessageA(combo, WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_EQ(popup->GetNumericValue(), earth + 4);
    EXPECT_EQ(workingBody(), bodyAt(earth + 4));
    EXPECT_EQ(GetFocus(), combo);
}

TEST_F(LocationDialogRun, TheBodyPopupNamesTheBodyTheDocumentsPlaceLiesOn) {
    const std::vector<TStaticPlanet*> bodies = BodyPopupList();
    ASSERT_GT(bodies.size(), 10u);
    for (const TStaticPlanet* body : bodies) {
        const int32_t code = body->GetOwnCode();
        situation->SetLocation(std::make_unique<TPlanetLocation>(code));
        TLocationDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        auto* popup = dynamic_cast<TPlanetPopup*>(dialog->FindPaneWithId(kBodyPopupID));
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->GetSelectedBody(), nullptr) << "body " << code;
        EXPECT_EQ(popup->GetSelectedBody()->GetOwnCode(), code);
        // The working place is left as the document's: showing the body made no new one.
        ASSERT_NE(dialog->GetWorkingLocation(), nullptr);
        EXPECT_EQ(dialog->GetWorkingLocation()->GetBodyCode(), code);
        delete dialog;
    }
}

TEST_F(LocationDialogRun, KindsSwitchTheFieldGroupAndSpaceIsAppliedAsAFixedPoint) {
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->ChooseKind(2);
    EXPECT_LT(dialog->GetWorkingLocation()->GetRange(), 0.0);
    EXPECT_EQ(dialog->FindPaneWithId(kKindPopupID)->GetNumericValue(), 2);
    dialog->ChooseKind(5);   // nothing; the popup shows the working kind again
    EXPECT_EQ(dialog->FindPaneWithId(kKindPopupID)->GetNumericValue(), 2);
    dialog->ChooseKind(6);
    ASSERT_NE(dynamic_cast<TLDStationaryFields*>(dialog->GetFieldGroup()), nullptr);
    EXPECT_EQ(dialog->FindPaneWithId(kKindPopupID)->GetNumericValue(), 6);
    Type(*dialog, 'Radi', "0");   // a tenth of a millimetre from the origin, not the origin
    TCartesian p;
    dialog->GetWorkingLocation()->GetPosition(3, p);
    EXPECT_NEAR(p.Length(), 6.684587124055794e-16, 1e-20);
    Click(*dialog, msg_OK);
    EXPECT_NE(dynamic_cast<TStationaryLocation*>(situation->GetLocation()), nullptr);
}

int16_t ShiftHeld(int32_t key) { return key == 0x10 ? int16_t(0x8000) : int16_t(0); }

// The description under the popups names a place on a body only: in space (a fixed point or
// a spaceship) it is empty, and a place on the ground is described again. It kept the last
// surface place's line, e.g. "12756 km behind Earth along its orbit", over the coordinates.
TEST_F(LocationDialogRun, TheDescriptionIsEmptyInSpaceAndComesBackOnTheGround) {
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    LPane* nice = dialog->FindPaneWithId(kNiceCaptionID);
    ASSERT_NE(nice, nullptr);
    const auto shown = [&] {
        LStr255 text;
        nice->GetCaption(text);
        return Text(text);
    };
    struct KeysBack {
        ~KeysBack() { SetKeyStateSource(nullptr); }
    } keysBack;
    for (const bool shift : {false, true}) {
        dialog->ChooseKind(4);   // above the orbit frame: a line of its own
        const std::string above = shown();
        EXPECT_NE(above.find("orbit"), std::string::npos) << above;
        SetKeyStateSource(shift ? &ShiftHeld : nullptr);
        dialog->ChooseKind(6);
        SetKeyStateSource(nullptr);
        ASSERT_EQ(dynamic_cast<TSpaceShipLocation*>(dialog->GetWorkingLocation()) != nullptr, shift);
        EXPECT_EQ(shown(), "") << (shift ? "spaceship" : "fixed point");
        dialog->ChooseKind(1);
        EXPECT_FALSE(shown().empty()) << "back on the ground after " << (shift ? "the spaceship" : "the fixed point");
    }
    Click(*dialog, msg_Cancel);
}

// A fixed point's coordinates that do not read whole are told on OK and put back; the point
// stays where it was and the dialog open (they were dropped without a word).
TEST_F(LocationDialogRun, OKRefusesASpaceCoordinateThatDoesNotRead) {
    const std::pair<PaneIDT, const char*> cases[] = {
        {'xxxx', "2x"}, {'Radi', "abc"}, {'Thet', "12abc"}, {'Phi ', "east"}, {'yyyy', ""}, {'Radi', ""},
    };
    for (const auto& [field, typed] : cases) {
        TLocationDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        dialog->ChooseKind(6);
        ASSERT_NE(dynamic_cast<TLDStationaryFields*>(dialog->GetFieldGroup()), nullptr);
        // Typed and left: the place the refusals go back to.
        LCommander::ChangeTarget(dynamic_cast<LEditText*>(dialog->FindPaneWithId('Radi')));
        Type(*dialog, 'Radi', "2 au");
        LCommander::ChangeTarget(dialog);
        LPeriodical::RunIdlers(nullptr);
        TCartesian before;
        dialog->GetWorkingLocation()->GetPosition(3, before);
        Type(*dialog, field, typed);
        gSeams.alerts.clear();
        Click(*dialog, msg_OK);
        ASSERT_EQ(gSeams.alerts.size(), 1u) << typed;
        ASSERT_EQ(FindDialog(), dialog) << typed;
        LStr255 now;
        dialog->FindPaneWithId(field)->GetCaption(now);
        EXPECT_NE(Text(now), typed) << "the field keeps what it did not take: \"" << typed << "\"";
        TCartesian after;
        dialog->GetWorkingLocation()->GetPosition(3, after);
        TCartesian moved;
        EXPECT_NEAR(TCartesian::Subtract(moved, after, before).Length(), 0.0, 1e-12) << typed;
        Click(*dialog, msg_Cancel);
    }
}

// A fixed point's latitude goes no further than a pole: 91 moved the point as it was typed,
// folded over the pole (89° with the longitude turned half round), and OK kept it. It is
// refused with its range, named by its label, as it is left and on OK; the point stays, or
// goes back to where it stood before the field was typed.
TEST_F(LocationDialogRun, ASpaceLatitudePastAPoleIsRefusedWithItsRangeAndMovesNothing) {
    std::string named = Text(LStr255(kFieldRefusalsListID, kNamedPoleAngleItem));
    named.replace(named.find("^0"), 2, "Latitude");
    for (const char* typed : {"91", "-95", "90.5"}) {
        for (const bool onOK : {false, true}) {
            TLocationDialog* dialog = Open();
            ASSERT_NE(dialog, nullptr);
            dialog->ChooseKind(6);
            ASSERT_NE(dynamic_cast<TLDStationaryFields*>(dialog->GetFieldGroup()), nullptr);
            auto* latitude = dynamic_cast<LEditText*>(dialog->FindPaneWithId('Thet'));
            auto* longitude = dynamic_cast<LEditText*>(dialog->FindPaneWithId('Phi '));
            ASSERT_TRUE(latitude != nullptr && longitude != nullptr);
            Type(*dialog, 'Radi', "2 au");
            TCartesian before;
            dialog->GetWorkingLocation()->GetPosition(3, before);
            LCommander::ChangeTarget(latitude);
            TCartesian moved;
            if (onOK) {
                // Typed whole, it moves nothing.
                Type(*dialog, 'Thet', typed);
                TCartesian typing;
                dialog->GetWorkingLocation()->GetPosition(3, typing);
                EXPECT_NEAR(TCartesian::Subtract(moved, typing, before).Length(), 0.0, 1e-12) << typed << " moved the point";
            } else {
                // Key by key, its readable beginning ("9" of "91") moves the point, which the
                // refusal takes back.
                const std::string text = typed;
                for (size_t n = 1; n <= text.size(); ++n) Type(*dialog, 'Thet', text.substr(0, n).c_str());
            }
            gSeams.alerts.clear();
            if (onOK)
                Click(*dialog, msg_OK);
            else
                LCommander::ChangeTarget(longitude);
            LPeriodical::RunIdlers(nullptr);
            EXPECT_EQ(gSeams.alerts, (std::vector<std::string>{named})) << typed << (onOK ? " on OK" : " left");
            ASSERT_EQ(FindDialog(), dialog) << typed;
            LStr255 now;
            EXPECT_NE(Text(latitude->GetCaption(now)), typed);
            TCartesian after;
            dialog->GetWorkingLocation()->GetPosition(3, after);
            EXPECT_NEAR(TCartesian::Subtract(moved, after, before).Length(), 0.0, 1e-12) << typed;
            Click(*dialog, msg_Cancel);
        }
    }
    // A pole itself is taken.
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->ChooseKind(6);
    Type(*dialog, 'Radi', "2 au");
    Type(*dialog, 'Thet', "90");
    TCartesian p;
    dialog->GetWorkingLocation()->GetPosition(3, p);
    EXPECT_NEAR(p.z, 2.0, 1e-9);
    Click(*dialog, msg_Cancel);
}

struct RecordingBrowser : TInternetConnector {
    bool OpenURL(const char* url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

TEST_F(LocationDialogRun, TheWebButtonOpensThePlacesPageInTheBrowser) {
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dynamic_cast<TLDPlanetFields*>(dialog->GetFieldGroup()), nullptr);
    RecordingBrowser browser;
    struct ConnectorBack {
        ~ConnectorBack() { UNetscape::SetConnector(nullptr); }
    } back;
    UNetscape::SetConnector(&browser);
    Click(*dialog, 'Inte');
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], "https://www.caelix.example/places/");
    // Without a browser the button does nothing.
    UNetscape::SetConnector(nullptr);
    Click(*dialog, 'Inte');
    EXPECT_EQ(browser.opened.size(), 1u);
}

TEST_F(LocationDialogRun, SpaceWithShiftMakesASpaceshipThatOKAppliesAsAFixedPoint) {
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    {
        struct KeysBack {
            ~KeysBack() { SetKeyStateSource(nullptr); }
        } keysBack;
        SetKeyStateSource(&ShiftHeld);
        dialog->ChooseKind(6);
    }
    auto* ship = dynamic_cast<TSpaceShipLocation*>(dialog->GetWorkingLocation());
    ASSERT_NE(ship, nullptr);
    // The spaceship's own group: the coordinates, the kind shown as a spaceship, no body
    // and no space popup.
    ASSERT_NE(dynamic_cast<TLDStationaryFields*>(dialog->GetFieldGroup()), nullptr);
    EXPECT_EQ(dialog->FindPaneWithId(kKindPopupID)->GetNumericValue(), 7);
    EXPECT_FALSE(dialog->FindPaneWithId(kSpacePopupID)->IsVisible());
    EXPECT_FALSE(dialog->FindPaneWithId(kBodyPopupID)->IsVisible());
    EXPECT_NE(dialog->GetFieldGroup()->FindPaneWithId('Radi'), nullptr);
    Type(*dialog, 'Radi', "2 au");
    TCartesian p;
    ship->GetPosition(4, p);
    EXPECT_NEAR(p.Length(), 2.0, 1e-9);

    Click(*dialog, msg_OK);
    TLocation* applied = situation->GetLocation();
    ASSERT_NE(dynamic_cast<TStationaryLocation*>(applied), nullptr);
    EXPECT_EQ(dynamic_cast<TSpaceShipLocation*>(applied), nullptr);
    TCartesian q;
    applied->GetPosition(4, q);
    EXPECT_NEAR(q.x, p.x, 1e-9);
    EXPECT_NEAR(q.y, p.y, 1e-9);
    EXPECT_NEAR(q.z, p.z, 1e-9);
}

TEST_F(LocationDialogRun, TheHomeDialogSetsTheHomePlaceAndItsGoHomeOnlyCloses) {
    TLocationDialog* dialog = nullptr;
    application->HandleCommand(cmd_SetHomeLocation, nullptr);
    dialog = FindDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDocumentSituation(), nullptr);
    // A field that does not read is told before the home is set, as OK tells it.
    Type(*dialog, 'Elev', "12 abc");
    gSeams.alerts.clear();
    Click(*dialog, msg_MakeHome);
    EXPECT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(FindDialog(), dialog);
    Type(*dialog, 'Lat1', "51.5");
    Click(*dialog, msg_MakeHome);
    EXPECT_EQ(FindDialog(), nullptr);
    ASSERT_NE(GetHomeLocation(), nullptr);
    EXPECT_NEAR(GetHomeLocation()->GetLatitude(), 51.5 * kDegree, 1e-9);

    // Going home without a document to apply to: the dialog closes, nothing else.
    dialog = OpenHomeLocationDialog();
    ASSERT_NE(dialog, nullptr);
    TMessage goHome{int32_t(kGoHomeID)};
    dialog->ReceiveMessage(&goHome);
    EXPECT_EQ(FindDialog(), nullptr);
    EXPECT_NEAR(GetHomeLocation()->GetLatitude(), 51.5 * kDegree, 1e-9);
}

TEST_F(LocationDialogRun, TheFirstStartsQuestionIsAnsweredThroughTheDialog) {
    SetHomeDialogDriver([](TLocationDialog& dialog) {
        Type(dialog, 'Lat1', "-41.25");
        Type(dialog, 'Lon1', "174.75 E");
        PostClick(dialog, msg_MakeHome);
    });
    EXPECT_TRUE(AskHomeLocation());
    ASSERT_NE(GetHomeLocation(), nullptr);
    EXPECT_NEAR(GetHomeLocation()->GetLatitude(), -41.25 * kDegree, 1e-9);
    EXPECT_NEAR(GetHomeLocation()->GetLongitude(), 174.75 * kDegree, 1e-9);

    // Cancelled: the home place stays.
    SetHomeDialogDriver([](TLocationDialog& dialog) {
        Type(dialog, 'Lat1', "10");
        PostClick(dialog, msg_Cancel);
    });
    AskHomeLocation();
    EXPECT_NEAR(GetHomeLocation()->GetLatitude(), -41.25 * kDegree, 1e-9);
}

// A name typed into the first start's place list and Set Home pressed at once (before the
// pause after typing selects its row) sets the place named, not the one shown before; a name
// no row begins with is told and the question stays, naming the place it keeps.
TEST_F(LocationDialogRun, SetHomeRightAfterTypingAPlaceSetsThePlaceNamed) {
    static std::string caption;
    SetHomeDialogDriver([](TLocationDialog& dialog) {
        auto* browser = dynamic_cast<TLocationBrowser*>(dialog.FindPaneWithId(kPlaceBrowserID));
        ASSERT_NE(browser, nullptr);
        for (char c : std::string("osl")) browser->AddTypedChar(uint8_t(c));
        PostClick(dialog, msg_MakeHome);
    });
    EXPECT_TRUE(AskHomeLocation());
    ASSERT_NE(GetHomeLocation(), nullptr);
    EXPECT_NEAR(GetHomeLocation()->GetLatitude(), 59.9139 * kDegree, 1e-6);
    EXPECT_NEAR(GetHomeLocation()->GetLongitude(), 10.7522 * kDegree, 1e-6);

    SetHomeDialogDriver([](TLocationDialog& dialog) {
        auto* browser = dynamic_cast<TLocationBrowser*>(dialog.FindPaneWithId(kPlaceBrowserID));
        ASSERT_NE(browser, nullptr);
        for (char c : std::string("Zurich")) browser->AddTypedChar(uint8_t(c));
        Click(dialog, msg_MakeHome);
        LStr255 shown;
        dialog.FindPaneWithId(kNiceCaptionID)->GetCaption(shown);
        caption.assign(reinterpret_cast<const char*>(shown.TextPtr()), shown.Length());
        PostClick(dialog, msg_Cancel);
    });
    gSeams.alerts.clear();
    AskHomeLocation();
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(gSeams.alerts[0], std::string("No place in the list begins with the name typed."));
    EXPECT_EQ(caption.find("Zurich"), std::string::npos) << caption;
    EXPECT_NEAR(GetHomeLocation()->GetLatitude(), 59.9139 * kDegree, 1e-6);
}

// "95x" typed into the first start's question is refused on Set Home as the dialog refuses it
// elsewhere, and the question stays: the user mends the field and sets the home (the refusal
// once ended the question, leaving the start with what was typed before).
TEST_F(LocationDialogRun, TheFirstStartsQuestionRefusesAMalformedNumberAndStaysOpen) {
    SetHomeDialogDriver([](TLocationDialog& dialog) {
        Type(dialog, 'Lat1', "9");
        Type(dialog, 'Lat1', "95");
        Type(dialog, 'Lat1', "95x");
        PostClick(dialog, msg_MakeHome);
        // Taken only by a question still standing: the field typed again, then Set Home.
        HWND latitude = dialog.FindPaneWithId('Lat1')->GetOwnNativeWindow();
        PostMessageA(latitude, EM_SETSEL, 0, -1);
        for (char c : std::string("-33.5")) PostMessageA(latitude, WM_CHAR, WPARAM(uint8_t(c)), 1);
        PostClick(dialog, msg_MakeHome);
    });
    gSeams.alerts.clear();
    EXPECT_TRUE(AskHomeLocation());
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_NE(gSeams.alerts[0].find("latitude"), std::string::npos) << gSeams.alerts[0];
    ASSERT_NE(GetHomeLocation(), nullptr);
    EXPECT_NEAR(GetHomeLocation()->GetLatitude(), -33.5 * kDegree, 1e-9);
}

// Tab in the first start's question moves from the latitude to the longitude: the question
// runs in passes of its own, which gave no dialog keys, and the layouts' sweep sees the
// dialog without the fields its place puts in.
class FocusWatch : public LPeriodical {
public:
    void Tick(ToolboxEventRecord*) override {
        if (wanted != nullptr && GetFocus() == wanted) seen = true;
    }
    HWND wanted = nullptr;
    bool seen = false;
};
FocusWatch gFocusWatch;

TEST_F(LocationDialogRun, TabMovesBetweenTheFirstStartsQuestionsFields) {
    gFocusWatch.wanted = nullptr;
    gFocusWatch.seen = false;
    gFocusWatch.JoinRepeaters();
    SetHomeDialogDriver([](TLocationDialog& dialog) {
        HWND latitude = dialog.FindPaneWithId('Lat1')->GetOwnNativeWindow();
        gFocusWatch.wanted = dialog.FindPaneWithId('Lon1')->GetOwnNativeWindow();
        SetFocus(latitude);
        PostMessageA(latitude, WM_KEYDOWN, VK_TAB, 1);
        PostClick(dialog, msg_Cancel);
    });
    AskHomeLocation();
    gFocusWatch.LeaveRepeaters();
    EXPECT_TRUE(gFocusWatch.seen) << "Tab left the keyboard in the latitude";
}

// The keyboard while the question stands, as the last pass left it.
class ShownFocusWatch : public LPeriodical {
public:
    void Tick(ToolboxEventRecord*) override {
        if (dialog != nullptr && IsWindowVisible(dialog)) last = GetFocus();
    }
    HWND dialog = nullptr;
    HWND last = nullptr;
};
ShownFocusWatch gShownFocus;

// A latitude left by Tab with a text it refuses is told, and the latitude, put back, has the
// keyboard again: it had gone on to the longitude.
TEST_F(LocationDialogRun, ALatitudeRefusedOnLeavingGetsTheKeyboardBack) {
    static HWND latitude = nullptr;
    gShownFocus.dialog = nullptr;
    gShownFocus.last = nullptr;
    gShownFocus.JoinRepeaters();
    SetHomeDialogDriver([](TLocationDialog& dialog) {
        gSeams.alerts.clear();
        gShownFocus.dialog = dialog.GetWindowHandle();
        latitude = dialog.FindPaneWithId('Lat1')->GetOwnNativeWindow();
        SetFocus(latitude);
        Type(dialog, 'Lat1', "99999");
        PostMessageA(latitude, WM_KEYDOWN, VK_TAB, 1);
        // One pass more, so that the watch sees what the refusal's pass left.
        PostMessageA(latitude, WM_NULL, 0, 0);
        PostClick(dialog, msg_Cancel);
    });
    AskHomeLocation();
    gShownFocus.LeaveRepeaters();
    EXPECT_EQ(gSeams.alerts.size(), 1u) << "leaving the latitude with 99999 was not told once";
    EXPECT_EQ(gShownFocus.last, latitude) << "the refused latitude did not get the keyboard back";
}

}  // namespace

namespace {

// A latitude refused as the user left its field, Set Home then: the question tells it and
// stays, the name typed before stays too, and the next Set Home takes them.
TEST_F(LocationDialogRun, ALatitudeRefusedOnLeavingItsFieldIsToldBeforeTheQuestionEnds) {
    static size_t alertsWhileOpen = 0;
    static std::string nameShown;
    SetHomeDialogDriver([](TLocationDialog& dialog) {
        Type(dialog, 'Both', "Cabin");
        HWND latitude = dialog.FindPaneWithId('Lat1')->GetOwnNativeWindow();
        SetFocus(latitude);
        Type(dialog, 'Lat1', "95");
        SetFocus(dialog.FindPaneWithId('Lon1')->GetOwnNativeWindow());
        gSeams.alerts.clear();
        Click(dialog, msg_MakeHome);
        alertsWhileOpen = dialog.IsVisible() ? gSeams.alerts.size() : 0;
        LStr255 name;
        dialog.FindPaneWithId('Both')->GetCaption(name);
        nameShown.assign(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
        PostClick(dialog, msg_MakeHome);
    });
    EXPECT_TRUE(AskHomeLocation());
    EXPECT_EQ(alertsWhileOpen, 1u) << "the refused latitude was not told while the question stood";
    EXPECT_EQ(nameShown, "Cabin");
    ASSERT_NE(GetHomeLocation(), nullptr);
    EXPECT_EQ(ToStdString(GetHomeLocation()->GetName()), "Cabin");
    EXPECT_LT(std::fabs(GetHomeLocation()->GetLatitude()), 90.0 * kDegree);
}

// An elevation below the lowest one the place takes, left by Tab: the question tells it at
// once, naming that lowest elevation, and the field goes back; Set Home then goes through (the
// refusal waited for Set Home and refused it, stale, with every field showing a good value).
TEST_F(LocationDialogRun, AnElevationRefusedOnLeavingIsToldAtOnceAndSetHomeThenTakes) {
    SetHomeDialogDriver([](TLocationDialog& dialog) {
        gSeams.alerts.clear();
        HWND elevation = dialog.FindPaneWithId('Elev')->GetOwnNativeWindow();
        SetFocus(elevation);
        Type(dialog, 'Elev', "-200 m");
        PostMessageA(elevation, WM_KEYDOWN, VK_TAB, 1);
        PostClick(dialog, msg_MakeHome);
        PostClick(dialog, msg_Cancel);
    });
    const double before = CopyHomeLocation()->GetRange();
    // Before, the refusal waited for Set Home, which it refused; Cancel then ended the question.
    EXPECT_TRUE(AskHomeLocation()) << "Set Home was refused";
    ASSERT_EQ(gSeams.alerts.size(), 1u) << "leaving the elevation with -200 m was not told once";
    EXPECT_NE(gSeams.alerts[0].find("from 1 m upward"), std::string::npos) << gSeams.alerts[0];
    ASSERT_NE(GetHomeLocation(), nullptr);
    EXPECT_DOUBLE_EQ(GetHomeLocation()->GetRange(), before);
}

// The question grows by the panes of its place before it shows: it is centred at the size it
// shows at, not at its template's (which left it at the bottom of the screen).
TEST_F(LocationDialogRun, TheFirstStartsQuestionIsCentredOnTheScreen) {
    static RECT frame{};
    SetHomeDialogDriver([](TLocationDialog& dialog) {
        GetWindowRect(dialog.GetWindowHandle(), &frame);
        PostClick(dialog, msg_Cancel);
    });
    AskHomeLocation();
    const QDRect screen = GetMainScreenBounds();
    const int middle = (screen.top + screen.bottom) / 2;
    EXPECT_LE(std::abs((frame.top + frame.bottom) / 2 - middle), 40)
        << "frame " << frame.top << ".." << frame.bottom << " on a screen to " << screen.bottom;
    EXPECT_LE(std::abs((frame.left + frame.right) / 2 - (screen.left + screen.right) / 2), 40);
}

}  // namespace
