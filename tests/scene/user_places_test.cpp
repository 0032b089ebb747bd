// Adding a user's place: the line lands in the file, and a file that cannot be written is
// answered and shown, never reported as success.
#include "scene/data_files/user_places.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "location/places_file.h"
#include "location/planet_location.h"
#include "tests/support/scene_fields.h"

namespace {

// The failure callback is a plain function without a context argument, so what it receives has to
// be kept in globals.
OSErr gReported = 0;
int gReports = 0;
void Record(OSErr error) {
    gReported = error;
    ++gReports;
}

class UserPlacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The globals outlive each fixture, so the count starts again here. gReported is not
        // cleared and means something only once gReports shows that a call came.
        gReports = 0;
        report.emplace(&TSceneServices::placeWriteFailure, &Record);
        // A folder of the test's own: the shards of the suite run side by side.
        dir = std::filesystem::temp_directory_path() /
              (std::string("caelix_user_places_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an interrupted run would add their own places to the file and upset the
        // count of one record.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        report.reset();
        std::filesystem::remove_all(dir);
    }
    FSSpec Spec(const std::filesystem::path& path) {
        FSSpec spec{};
        MakeFileSpecFromPath(path.string().c_str(), &spec);
        return spec;
    }
    std::filesystem::path dir;
    std::optional<TSceneField<decltype(TSceneServices::placeWriteFailure)>> report;
};

TEST_F(UserPlacesTest, ThePlaceIsAppended) {
    TPlanetLocation place(4);
    place.SetLatitude(0.25, false);
    place.SetLongitude(-0.5, false, false);
    place.SetTimeZoneOffset(-3 * 3600);
    const std::filesystem::path file = dir / "EarthLocations-user.txt";
    // The folder was emptied in SetUp, so the file does not exist yet and the call has to create
    // it as well as add the line.
    ASSERT_EQ(AddUserPlaceToFile(Spec(file), "Land", "Prov", "Town", place), 0);
    std::ifstream in(file, std::ios::binary);
    const std::vector<PlaceRecord> back =
        ReadPlacesText(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    ASSERT_EQ(back.size(), 1u);
    // The record has been through text and back: the latitude may differ by rounding, while the
    // whole seconds of the zone, -10800, must match exactly.
    EXPECT_EQ(back[0].name, "Town");
    EXPECT_NEAR(back[0].latitude, 0.25, 1e-15);
    EXPECT_EQ(back[0].zoneSeconds, -3 * 3600.0);
    EXPECT_EQ(gReports, 0);
}

TEST_F(UserPlacesTest, AFailedWriteIsShown) {
    TPlanetLocation place(4);
    // The folder "missing" is never created, so opening the file fails without any change of
    // permissions. The error must come back to the caller and also reach the callback, once and
    // with the same code.
    const OSErr error = AddUserPlaceToFile(Spec(dir / "missing" / "EarthLocations-user.txt"), "Land", "", "Town", place);
    EXPECT_NE(error, 0);
    EXPECT_EQ(gReports, 1);
    EXPECT_EQ(gReported, error);
}

}  // namespace
