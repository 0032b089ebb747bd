// The rows of the point of a body's surface under the mouse pointer: the nearest named place
// with its distance and direction, and the point's latitude and longitude; no rows while the
// disc is too small to pick a point on, when the pointer is off the disc or unknown, or when
// the body has no named place.
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/ephemeris_services.h"
#include "toolbox/hook_list.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/io/memory_streams.h"
#include "foundation/text/angle_text.h"
#include "foundation/values/info_atoms.h"
#include "scene/selection/selection_atoms.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "tests/solarsystem/win32/planet_layer_frame_support.h"
#include "support/angle_units.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace planet_layer_test;
using caelix_test::kDegree;

FPoint gPointer{150.0f, 150.0f};
bool gPointerKnown = true;
bool PointerAt(FPoint& point) {
    point = gPointer;
    return gPointerKnown;
}

class SurfaceRows : public PlanetLayerFrame {
protected:
    void SetUp() override {
        PlanetLayerFrame::SetUp();
        if (HasFatalFailure()) return;
        pointer.emplace(&TSceneServices::pointerPoint, PointerAt);
        gPointer = FPoint{kSide / 2.0f, kSide / 2.0f};
        gPointerKnown = true;
        ephemeris->findPlacesFile = nullptr;   // the fixture's places alone
        ephemeris.Install();
        RiseHigh(kMoon, kJanuary2024);
    }
    void TearDown() override {
        pointer.reset();
        PlanetLayerFrame::TearDown();
    }
    // Named places of the Moon, as lines of its places file.
    void NamePlaces(const std::string& lines) {
        TStaticPlanet* record = situation->GetFamilyChild(kMoon)->GetStaticBody();
        record->ReloadPlaces();
        LHandleStream text;
        int32_t count = int32_t(lines.size());
        text.WriteRaw(lines.data(), count);
        text.Seek(0, kStreamFromStart);
        record->ReadPlaces(text);
    }
    // The surface point under the pointer, as the menu's surface entry finds it.
    TSpherical PointUnderPointer() {
        TSpherical point;
        EXPECT_TRUE(TPlanetSelection(kMoon).FindSurfacePoint(scene, gPointer, point));
        return point;
    }
    // The rows the Moon gives for the ids, as title and value.
    std::vector<std::pair<std::string, std::string>> Rows(std::initializer_list<int16_t> ids) {
        TPlanetSelection moon(kMoon);
        std::vector<std::unique_ptr<TInfoAtom>> rows;
        for (int16_t id : ids) moon.AddInfoAtom(id, situation.get(), rows);
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& row : rows) {
            LStr255 title, value;
            row->GetTitle(title);
            row->GetValueText(value, nullptr);
            out.emplace_back(caelix_test::Bytes(title), caelix_test::Bytes(value));
        }
        return out;
    }
    static std::string Line(const char* name, double latitude, double longitude) {
        return std::string(name) + "\tMoonland\t" + std::to_string(latitude) + "\t" + std::to_string(longitude) + "\n";
    }

    std::optional<TSceneField<decltype(TSceneServices::pointerPoint)>> pointer;
    TScopedServices<TEphemerisServices> ephemeris{EphemerisServices, InstallEphemerisServices};
};

TEST_F(SurfaceRows, TheNearestNamedPlaceAndThePointsCoordinates) {
    if (HasFatalFailure()) return;
    DrawLookingAt(kMoon, 50000.0);   // the disc about 450 pixels across
    const TSpherical point = PointUnderPointer();
    const double latitude = point.latitude / kDegree, longitude = point.longitude / kDegree;
    // One degree north of the point, about 30 km on the Moon; another far away.
    NamePlaces(Line("Far", latitude - 20.0, longitude + 20.0) + Line("North", latitude + 1.0, longitude));
    const auto rows = Rows({110, 115, 120});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"Nearest place", "30 km S of North, Moonland"}));
    EXPECT_EQ(rows[1].first, "Lat");
    EXPECT_EQ(rows[2].first, "Long");
    // The texts read back as the point's angles, to the second.
    for (const auto& [text, angle] : {std::pair{rows[1].second, point.latitude}, std::pair{rows[2].second, point.longitude}}) {
        bool ok = false;
        const double read = ParseAngleText(LStr255(text.c_str()), ok);
        ASSERT_TRUE(ok) << text;
        EXPECT_NEAR(std::remainder(read - angle, 2 * std::numbers::pi), 0.0, 1.01 / 3600 * kDegree) << text;
    }
}

TEST_F(SurfaceRows, NoRowsWithoutAPointerOrAPlaceToName) {
    if (HasFatalFailure()) return;
    DrawLookingAt(kMoon, 50000.0);
    NamePlaces("");
    EXPECT_TRUE(Rows({110}).empty()) << "no named place on the Moon";
    EXPECT_EQ(Rows({115, 120}).size(), 2u) << "the coordinates need no place";
    NamePlaces(Line("Anywhere", 0.0, 0.0));
    gPointerKnown = false;
    EXPECT_TRUE(Rows({110, 115, 120}).empty()) << "no pointer seen";
    gPointerKnown = true;
    EXPECT_EQ(Rows({110, 115, 120}).size(), 3u);
}

TEST_F(SurfaceRows, ADiscUnder140PixelsAcrossGivesNoRows) {
    if (HasFatalFailure()) return;
    DrawLookingAt(kMoon, 12000.0);   // about 110 pixels
    NamePlaces(Line("Anywhere", 0.0, 0.0));
    EXPECT_TRUE(Rows({110, 115, 120}).empty());
}

TEST_F(SurfaceRows, ThePointerOffTheDiscGivesNoRows) {
    if (HasFatalFailure()) return;
    DrawLookingAt(kMoon, 35000.0);   // a disc of about 320 pixels in a view of 300
    NamePlaces(Line("Anywhere", 0.0, 0.0));
    gPointer = FPoint{2.0f, 2.0f};   // the view's corner, beyond the limb
    EXPECT_TRUE(Rows({110, 115, 120}).empty());
    gPointer = FPoint{kSide / 2.0f, kSide / 2.0f};
    EXPECT_EQ(Rows({110, 115, 120}).size(), 3u);
}

}  // namespace
