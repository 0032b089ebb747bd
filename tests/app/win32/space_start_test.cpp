// A new window made with Shift and Ctrl held starts in space: from the space start's
// document when the data folder has one, otherwise on a spaceship a thousand kilometres
// above a low place on a large body, or where a new ship starts from anywhere else.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "foundation/io/program_folders.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/time/timers.h"
#include "location/home_location.h"
#include "location/planet_location.h"
#include "location/spaceship_location.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

constexpr double kAUInMetres = 149597870700.0;

int16_t ShiftAndCtrl(int32_t key) { return key == VK_SHIFT || key == VK_CONTROL ? int16_t(0x8000) : int16_t(0); }

class SpaceStart : public ProgramRun {
protected:
    void TearDown() override {
        SetKeyStateSource(nullptr);
        if (mHome) SetHomeLocation(*mHome);
        ProgramRun::TearDown();
    }
    TCaelixDoc* NewWithKeysHeld() {
        SetKeyStateSource(ShiftAndCtrl);
        application->HandleCommand(cmd_New, nullptr);
        SetKeyStateSource(nullptr);
        TCaelixDoc* doc = Docs().back();
        doc->GetSituation()->GetTime()->SetRunning(kStopped);
        return doc;
    }
    // The home place at this elevation for the documents made from now on.
    void HomeAt(double metres) {
        mHome = CopyHomeLocation();
        std::unique_ptr<TPlanetLocation> raised = CopyHomeLocation();
        raised->SetRange(metres);
        SetHomeLocation(*raised);
    }
    std::unique_ptr<TPlanetLocation> mHome;
};

TEST_F(SpaceStart, TheShipStartsAThousandKilometresAboveALowPlace) {
    Start();
    TCaelixDoc* doc = NewWithKeysHeld();
    EXPECT_EQ(doc->GetWindow()->GetPaneID(), PaneIDT(0x53706163));   // 'Spac'
    EXPECT_FALSE(doc->IsModified());
    auto* ship = dynamic_cast<TSpaceShipLocation*>(doc->GetSituation()->GetLocation());
    ASSERT_NE(ship, nullptr);
    TCartesian there;
    ship->GetPosition(kFrameJ2000, there);
    // The place it left, seen at the new window's instant in the first window.
    TSituation* first = Docs()[0]->GetSituation();
    first->GetTime()->SetRunning(kStopped);
    first->GetTime()->SetJulianDay(doc->GetSituation()->GetTime()->GetJulianDay(), false);
    auto* ground = dynamic_cast<TPlanetLocation*>(first->GetLocation());
    ASSERT_NE(ground, nullptr);
    ASSERT_LT(ground->GetRange(), 100.0);
    TCartesian here;
    ground->GetPosition(kFrameJ2000, here);
    TCartesian up;
    TCartesian::Subtract(up, there, here);
    EXPECT_NEAR(up.Length() * kAUInMetres, 1.0e6, 0.1e6);
}

TEST_F(SpaceStart, FromAHighPlaceTheShipKeepsItsOwnStart) {
    Start();
    HomeAt(150.0);
    TCaelixDoc* doc = NewWithKeysHeld();
    auto* ship = dynamic_cast<TSpaceShipLocation*>(doc->GetSituation()->GetLocation());
    ASSERT_NE(ship, nullptr);
    const TSpaceShipLocation fresh;
    EXPECT_TRUE(ship->GetStoredPosition().IsApproxEqual(fresh.GetStoredPosition()));
}

TEST_F(SpaceStart, TheSpaceStartDocumentIsReadWhenThereIsOne) {
    Start();
    TCaelixDoc* first = Docs()[0];
    first->GetSituation()->GetTime()->SetRunning(kStopped);
    first->GetSituation()->GetTime()->SetJulianDay(2451545.0, false);
    FSSpec spec;
    FindProductDataFolder(LStr255(5001, 9), spec);
    first->SaveAs(spec, '****');
    ASSERT_TRUE(std::filesystem::exists(FileSpecPath(spec)));
    TCaelixDoc* doc = NewWithKeysHeld();
    EXPECT_EQ(dynamic_cast<TSpaceShipLocation*>(doc->GetSituation()->GetLocation()), nullptr);
    EXPECT_NEAR(doc->GetSituation()->GetTime()->GetJulianDay(), 2451545.0, 1e-6);
    // Without the keys the edition's own start applies.
    application->HandleCommand(cmd_New, nullptr);
    EXPECT_GT(std::abs(Docs().back()->GetSituation()->GetTime()->GetJulianDay() - 2451545.0), 1.0);
}

}  // namespace
