#pragma once
// The running program with the location dialog's helpers: opening it on the first document,
// typing into its fields and clicking its buttons as the user would.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "app/documents/caelix_doc.h"
#include "framework/controls/edit_text.h"
#include "location/dialog/win32/location_dialog.h"
#include "location/home_location.h"
#include "location/planet_location.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/support/test_environment.h"
#include "support/angle_units.h"

namespace location_dialog_test {

using namespace program_test;

using caelix_test::kDegree;

inline TLocationDialog* FindDialog() {
    for (LWindow* window : LWindow::GetWindowList())
        if (auto* dialog = dynamic_cast<TLocationDialog*>(window)) return dialog;
    return nullptr;
}

// Types a text into a field as the user would: the text, then the field's announcement.
inline void Type(LWindow& window, PaneIDT id, const char* text) {
    auto* field = dynamic_cast<LEditText*>(window.FindPaneWithId(id));
    ASSERT_NE(field, nullptr);
    field->SetCaption(LStr255(text));
    field->AnnounceTextChange();
}

inline void Click(LWindow& window, PaneIDT id) {
    LPane* button = window.FindPaneWithId(id);
    ASSERT_NE(button, nullptr);
    SendMessageA(button->GetOwnNativeWindow(), BM_CLICK, 0, 0);
}

// A click the modal run takes from the queue.
inline void PostClick(LWindow& window, PaneIDT id) {
    LPane* button = window.FindPaneWithId(id);
    ASSERT_NE(button, nullptr);
    PostMessageA(button->GetOwnNativeWindow(), BM_CLICK, 0, 0);
}

inline TPlanetLocation* Place(TSituation* situation) { return dynamic_cast<TPlanetLocation*>(situation->GetLocation()); }

class LocationDialogRun : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        std::filesystem::create_directories(DataFolder() + "Places");
        std::ofstream places(DataFolder() + "Places/EarthLocations.txt", std::ios::binary);
        places << EarthPlaces();
        places.close();
        // Mars's built-in places, as the build made them from the IAU feature table.
        std::filesystem::copy_file(caelix_test::ProgramFolder() + "Places/MarsLocations.txt",
                                   DataFolder() + "Places/MarsLocations.txt");
        // OK selects the body: documents read planet selections back (a test before may have
        // put a reader of its own under their class).
        TPlanetSelection::Register();
        Start();
        doc = Docs()[0];
        situation = doc->GetSituation();
        doc->SetModified(false);
    }
    void TearDown() override {
        while (TLocationDialog* dialog = FindDialog()) delete dialog;
        SetHomeDialogDriver(nullptr);
        ProgramRun::TearDown();
        // The home place and the recent places are the run's: later tests start without them.
        ForgetHomeLocation();
        ClearRecentLocations();
    }
    // The Earth's built-in places file.
    virtual std::string EarthPlaces() const {
        return "Paris\tFrance\t48.8566\t2.3522\t1.0\tIle-de-France\t0\t\r\n"
               "Quito\tEcuador\t-0.2299\t-78.5250\t-5.0\tPichincha\t0\t\r\n"
               "Oslo\tNorway\t59.9139\t10.7522\t1.0\tOslo\t0\t\r\n";
    }
    TLocationDialog* Open() {
        doc->HandleCommand(cmd_ViewingLocation, nullptr);
        return FindDialog();
    }

    TCaelixDoc* doc = nullptr;
    TSituation* situation = nullptr;
};

}  // namespace location_dialog_test
