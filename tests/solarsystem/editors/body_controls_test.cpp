// The rules of the body controls: how large a body may grow near its parent, a new rate
// that keeps the present rotation angle, the reference-plane popup, the title and the
// magnitudes the brightness slider stores; and new user bodies made in every situation.
#include "solarsystem/editors/body_controls.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/geometry/angle_functions.h"
#include "solarsystem/editors/new_bodies.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

using namespace planet_selection_test;

namespace {

constexpr double kKmPerAU = 149597870.66;

using BodySize = SolarSystemProgram;

TEST_F(BodySize, AMoonCloseToItsPlanetStaysSmallAndOneAtOneAUAtMost100000km) {
    TStaticPlanet* close = AddBody(900010, kEarth, kBodyTypeMoon, "Close", 0.0001);
    TStaticPlanet* earth = close->GetParentPlanet();
    ASSERT_NE(earth, nullptr);
    close->SetRadius(kLargestEditedRadius);
    const double q = close->GetElements()->GetPerihelionDistanceAt(0.0);
    const double limit = (q - earth->GetRadius()) * 0.15;
    const TSliderRange diameter = ApplySizeLimit(*close, 0.0);
    EXPECT_NEAR(close->GetRadius(), limit, 1e-15);
    EXPECT_NEAR(diameter.value, 2.0 * limit * kKmPerAU, 1e-6);
    EXPECT_NEAR(diameter.maximum, diameter.value, 1e-6);   // six times is beyond the limit
    EXPECT_NEAR(diameter.minimum, 0.1 * diameter.value, 1e-6);

    TStaticPlanet* far = AddBody(900011, kSun, kBodyTypeAsteroid, "Far", 1.0);
    far->SetRadius(1.0);
    const TSliderRange wide = ApplySizeLimit(*far, 0.0);
    EXPECT_NEAR(wide.value, 200000.0, 1e-6);
    // A body too small for the bounds grows to 12 m.
    far->SetRadius(0.0);
    EXPECT_NEAR(ApplySizeLimit(*far, 0.0).value, 0.024, 1e-9);
    EXPECT_NEAR(RadiusOfDiameter(1e9), kLargestEditedRadius, 1e-18);
}

TEST(BodyRotation, ANewRateKeepsTheAngleAtTheTime) {
    const double T = 0.37, offset = 1.2, oldRate = 2300.0, newRate = 9100.0;
    const double changed = RotationOffsetKeepingAngle(oldRate, newRate, T, offset);
    const double before = std::remainder(offset + oldRate * T, kAngleTwoPi);
    const double after = std::remainder(changed + newRate * T, kAngleTwoPi);
    EXPECT_NEAR(after, before, 1e-9);
    EXPECT_GE(changed, 0.0);
    EXPECT_LT(changed, kAngleTwoPi);
    // The slider's range: 0 to 1.5 for a still body, six times the rate otherwise.
    EXPECT_EQ(RotationRateRange(0.0).maximum, 1.5);
    EXPECT_EQ(RotationRateRange(2.0).maximum, 12.0);
}

TEST(ReferencePlanePopup, ItemsAndCodesReadBothWays) {
    const int32_t itemOf[7] = {3, 2, 7, 6, 1, 5, 9};
    for (uint8_t code = 0; code <= 6; ++code) {
        EXPECT_EQ(PopupItemOfPlane(code), itemOf[code]) << int(code);
        EXPECT_EQ(PlaneOfPopupItem(itemOf[code]), code) << int(code);
    }
    for (int32_t separator : {4, 8, 0, 10, -1}) EXPECT_EQ(PlaneOfPopupItem(separator), 0) << separator;
    EXPECT_EQ(PopupItemOfPlane(7), 0);
}

TEST(BodyTitle, TheTemplateNamesTheBodyAndItsKind) {
    LStr255 title;
    ComposeBodyTitle(caelix_test::Str("C/2023 A3"), 2, title);
    EXPECT_EQ(caelix_test::Bytes(title), "C/2023 A3 (Comet)");
    ComposeBodyTitle(caelix_test::Str("X"), 42, title);
    EXPECT_EQ(caelix_test::Bytes(title), "X (Planet)");
}

TEST(BodyMagnitude, TheSliderIsClampedBeforeItIsStored) {
    const struct {
        double magnitudes;
        int16_t stored;
    } cases[] = {{3.25, 325}, {-5.0, -500}, {30.0, 3000}, {400.0, 3000}, {-1000.0, -500}, {12.349, 1234}};
    for (const auto& c : cases) EXPECT_EQ(MagnitudeFromSlider(c.magnitudes), c.stored) << c.magnitudes;
}

// Listens to a static body for its messages.
class MessageCounter : public LListener {
public:
    void ReceiveMessage(TMessage* message) override {
        if (message->GetNumber() == msg_BodyUserChildAdded) ++added;
    }
    int added = 0;
};

using NewBodies = SolarSystemProgram;

TEST_F(NewBodies, ANewBodyJoinsEverySituationAndIsAnnounced) {
    TSituation first, second;
    auto* earth = dynamic_cast<TStaticPlanet*>(mProgram.Root()->GetChild(kEarth));
    MessageCounter counter;
    earth->AttachListener(&counter);
    TStaticPlanet* satellite = CreateUserBody(kEarth, kBodyTypeEarthSatellite, caelix_test::Str("Sputnik"));
    earth->DetachListener(&counter);
    ASSERT_NE(satellite, nullptr);
    EXPECT_EQ(counter.added, 1);
    EXPECT_TRUE(satellite->IsUserBody());
    EXPECT_FALSE(satellite->mDeleted);
    EXPECT_EQ(satellite->GetParentCode(), kEarth);
    EXPECT_EQ(caelix_test::Bytes(satellite->Name()), "Sputnik");
    EXPECT_NEAR(satellite->GetRadius(), kNewSatelliteRadius, 1e-20);
    for (TSituation* situation : {&first, &second}) {
        TDynamicPlanet* body = situation->GetFamilyChild(satellite->GetOwnCode());
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetStaticBody(), satellite);
        EXPECT_EQ(body->GetParentBody(), situation->GetFamilyChild(kEarth));
    }
    // A satellite starts four magnitudes fainter than a moon would.
    TStaticPlanet* moon = CreateUserBody(kEarth, kBodyTypeMoon, caelix_test::Str("Moonlet"));
    EXPECT_EQ(satellite->GetAbsoluteMagnitude() - moon->GetAbsoluteMagnitude(), 400);
    // No body has the parent code: nothing is made.
    EXPECT_EQ(CreateUserBody(-77, kBodyTypeComet, caelix_test::Str("Nowhere")), nullptr);
}

}  // namespace
