// Flying the ship: entering puts a spaceship where the view is, with the flight option
// file applied, the view closed to clicks, one-second steps and the menu accelerators off;
// leaving gives back the option sets and the accelerators. Entering twice, leaving outside
// the mode, two flying documents and a document closed in flight keep the accelerators.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "framework/app/application.h"
#include "location/spaceship_location.h"
#include "scene/options/options_manager.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/support/test_environment.h"

namespace {

using namespace scene_test;

constexpr double kLightYearAU = 63239.73489695299;
constexpr double kFullSpeed = 5250078862499.998;

TLabelOptions& SituationStars(TSituation& situation) {
    return *static_cast<TLabelOptions*>(situation.FindLayer(9000)->GetOptions());
}

class SpaceFlight : public SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        FolderKindLocation(kPreferencesFolderKind, mSavedUser, mSavedUserStatus);
        mUser = caelix_test::MakeScratchFolder("space-flight");
        SetFolderKindLocation(kPreferencesFolderKind, mUser);
        mSavedAccelerators = gAcceleratorTable;
        ACCEL entry{FVIRTKEY | FCONTROL, 'S', 105};
        mTable = CreateAcceleratorTableA(&entry, 1);
        gAcceleratorTable = mTable;
        program.Add(9000, 9000, "Stars");
        manager = std::make_unique<UOptions>(&program.list);
        situation = MakeSituation();
        scene = ShowSquareScene(situation.get(), 200, false, services);
        ASSERT_NE(scene, nullptr);
        situation->GetTime()->SetRunning(kStopped);
    }
    void TearDown() override {
        delete scene;
        situation.reset();
        manager.reset();
        GetGlobalSituationOptions(0).ResetToDefaults();
        gAcceleratorTable = mSavedAccelerators;
        DestroyAcceleratorTable(mTable);
        SetFolderKindLocation(kPreferencesFolderKind, mSavedUser, mSavedUserStatus);
        std::error_code ignored;
        std::filesystem::remove_all(mUser, ignored);
        SceneWindowTest::TearDown();
    }

    std::unique_ptr<TSituation> MakeSituation() {
        auto made = std::make_unique<TSituation>();
        made->GetTime()->SetRunning(kStopped);
        return made;
    }
    // The observer at a fixed point the distance from the Sun, looking along a direction
    // that is none of the axes.
    void PlaceObserver(TSituation& where, TScene& view, double distanceAU) {
        auto fixed = std::make_unique<TStationaryLocation>();
        fixed->SetPositionFrom(nullptr, kFrameJ2000, TCartesian{0.6 * distanceAU, 0.0, 0.8 * distanceAU});
        where.SetLocation(std::move(fixed));
        view.GetProjector().SetGazeDirection(kFrameJ2000, Unit(TCartesian{0.3, -0.5, 0.7}), true);
    }
    static TCartesian Unit(TCartesian v) {
        v.Normalize();
        return v;
    }
    TCartesian Centre(TScene& view) {
        TCartesian gaze;
        view.GetProjector().GetGazeInFrame(kFrameJ2000, gaze);
        gaze.Normalize();
        return gaze;
    }
    static void Send(TSituation& to, intptr_t value) {
        TMessage message(msg_SpaceFlight, value);
        to.ReceiveMessage(&message);
    }
    // The flight option file hides the stars and their labels and enlarges the type.
    void WriteFlightOptionFile() {
        manager->CaptureFromSituation(*situation);
        TOptions* current = nullptr;
        TOptions* scratch = nullptr;
        program.list.FindHandler(9000)->GetOptions(current, scratch);
        auto& stars = *static_cast<TLabelOptions*>(current);
        stars.SetLabelsShown(false);
        stars.SetEnabled(false);
        stars.GetTextStyle().size = 23;
        FSSpec spec;
        FindProductDataFolder(LStr255(10040, 7), spec);
        std::filesystem::create_directories(std::filesystem::path(FileSpecPath(spec)).parent_path());
        manager->WriteOptionsFile(spec, 2);
        manager->CaptureFromSituation(*situation);
    }

    gl_test::TestGLServices services;
    ProgramHandlerList program;
    std::unique_ptr<UOptions> manager;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    HACCEL mTable = nullptr;
    HACCEL mSavedAccelerators = nullptr;
    std::string mUser;
    std::string mSavedUser;
    int16_t mSavedUserStatus = 0;
};

TEST_F(SpaceFlight, InAndOutTheOptionSetsTheAcceleratorsAndThePaneComeBack) {
    WriteFlightOptionFile();
    TLabelOptions& stars = SituationStars(*situation);
    ASSERT_TRUE(stars.AreLabelsShown());
    const int16_t size = stars.GetTextStyle().size;
    PlaceObserver(*situation, *scene, 1.0);

    Send(*situation, 1);
    ASSERT_TRUE(situation->IsInSpaceFlight());
    auto* ship = dynamic_cast<TSpaceShipLocation*>(situation->GetLocation());
    ASSERT_NE(ship, nullptr);
    EXPECT_TRUE(ship->IsActive()) << "the ship moves on its own";
    EXPECT_EQ(gAcceleratorTable, nullptr);
    EXPECT_FALSE(scene->IsEnabled());
    EXPECT_FALSE(stars.AreLabelsShown()) << "the flight option file is applied";
    EXPECT_FALSE(stars.IsEnabled());
    EXPECT_EQ(stars.GetTextStyle().size, 23);
    const TTimeStep& step = situation->GetTime()->GetStep();
    EXPECT_DOUBLE_EQ(step.GetMultiplier(), 0.05);
    EXPECT_DOUBLE_EQ(step.GetUnitLength(), 1.1574074074074073e-05);
    EXPECT_EQ(situation->GetTime()->GetRunningMode(), 2);

    Send(*situation, 0);
    EXPECT_FALSE(situation->IsInSpaceFlight());
    EXPECT_EQ(gAcceleratorTable, mTable);
    EXPECT_TRUE(scene->IsEnabled());
    auto* fixed = dynamic_cast<TStationaryLocation*>(situation->GetLocation());
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(dynamic_cast<TSpaceShipLocation*>(fixed), nullptr);
    EXPECT_TRUE(stars.AreLabelsShown());
    EXPECT_TRUE(stars.IsEnabled());
    EXPECT_EQ(stars.GetTextStyle().size, size);
}

// The view carried into the ship's orientation keeps its centre, though the projection's axis
// sits lower for a high gaze than for one looking straight ahead.
TEST_F(SpaceFlight, TheCentreOfTheViewStaysWhereItWas) {
    PlaceObserver(*situation, *scene, 3.0);
    const TCartesian before = Centre(*scene);
    Send(*situation, 1);
    ASSERT_TRUE(situation->IsInSpaceFlight());
    TCartesian after = Centre(*scene);
    EXPECT_NEAR(before.x, after.x, 1e-9);
    EXPECT_NEAR(before.y, after.y, 1e-9);
    EXPECT_NEAR(before.z, after.z, 1e-9);
    TCartesian where;
    situation->GetLocation()->GetPosition(kFrameJ2000, where);
    EXPECT_NEAR(where.Length(), 3.0, 1e-9) << "the ship starts where the observer was";
    // Without a Sun to turn to, leaving keeps the view as well.
    Send(*situation, 0);
    after = Centre(*scene);
    EXPECT_NEAR(before.x, after.x, 1e-9);
    EXPECT_NEAR(before.y, after.y, 1e-9);
    EXPECT_NEAR(before.z, after.z, 1e-9);
}

TEST_F(SpaceFlight, TheShipIsFasterFartherOut) {
    const struct {
        double lightYears;
        double speed;
    } cases[] = {{0.0, 0.0}, {367800.0, kFullSpeed / 2.0}, {1000000.0, kFullSpeed}};
    for (const auto& c : cases) {
        PlaceObserver(*situation, *scene, c.lightYears * kLightYearAU);
        Send(*situation, 1);
        auto* ship = dynamic_cast<TSpaceShipLocation*>(situation->GetLocation());
        ASSERT_NE(ship, nullptr) << c.lightYears;
        EXPECT_NEAR(ship->GetSpeed(), c.speed, c.speed * 1e-12) << c.lightYears;
        Send(*situation, 0);
    }
}

TEST_F(SpaceFlight, EnteringTwiceAndLeavingOutsideTheModeDoNothing) {
    PlaceObserver(*situation, *scene, 1.0);
    const TLocation* standing = situation->GetLocation();
    Send(*situation, 0);
    EXPECT_EQ(situation->GetLocation(), standing) << "the observer stays where it is";
    EXPECT_TRUE(scene->IsEnabled());
    Send(*situation, 1);
    const TLocation* ship = situation->GetLocation();
    Send(*situation, 1);
    EXPECT_EQ(situation->GetLocation(), ship);
    Send(*situation, 0);
    EXPECT_EQ(gAcceleratorTable, mTable) << "the table saved on the first entry";
    Send(*situation, 0);
    EXPECT_EQ(gAcceleratorTable, mTable);
}

TEST_F(SpaceFlight, TheAcceleratorsComeBackWhenTheLastFlyingDocumentLeaves) {
    std::unique_ptr<TSituation> other = MakeSituation();
    auto* otherScene = new TScene(pane_test::MakePaneRecord(0, 0, 0, 100, 100), ViewRecord{}, other.get(), -1.0, true);
    otherScene->CompleteCreation();
    otherScene->StopTimer();
    Send(*situation, 1);
    Send(*other, 1);
    ASSERT_TRUE(other->IsInSpaceFlight());
    Send(*situation, 0);
    EXPECT_EQ(gAcceleratorTable, nullptr) << "the other document still flies";
    Send(*other, 0);
    EXPECT_EQ(gAcceleratorTable, mTable);
    // A document closed in flight leaves the mode first.
    Send(*other, 1);
    delete otherScene;
    other.reset();
    EXPECT_EQ(gAcceleratorTable, mTable);
}

TEST_F(SpaceFlight, GoingHomeLeavesTheFlight) {
    Send(*situation, 1);
    ASSERT_TRUE(situation->IsInSpaceFlight());
    scene->GoHome(false);
    EXPECT_FALSE(situation->IsInSpaceFlight());
    EXPECT_EQ(gAcceleratorTable, mTable);
    EXPECT_TRUE(scene->IsEnabled());
}

}  // namespace
