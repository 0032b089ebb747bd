// What the indicator list shows of an indicator's place and size.
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "foundation/geometry/vectors.h"
#include "layers/finder/indicator.h"
#include "layers/finder/indicator_texts.h"
#include "scene/situation/situation.h"
#include "foundation/core/lstring_test_support.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

using caelix_test::Text;

std::string PlaceOf(const TIndicator& indicator, TSituation* situation) {
    LStr255 text;
    DescribeIndicatorPlace(indicator, situation, text);
    return Text(text);
}

// Angles are in radians, which is why callers multiply by kDegree. The radius of 1 gives a unit
// vector, since a fixed position is a direction.
TCartesian Direction(double longitude, double latitude) {
    TSpherical s;
    s.longitude = longitude;
    s.latitude = latitude;
    s.radius = 1.0;
    TCartesian v;
    v.SetFromSpherical(s);
    return v;
}

TEST(IndicatorTexts, CentredIndicatorsSayWhetherTheyAreOffTheCentre) {
    TTelradIndicator telrad;
    EXPECT_EQ(PlaceOf(telrad, nullptr), "Centre of view");
    // Each pair moves one axis and leaves the other at zero, so a check of just one of the two
    // offsets, or of positive values alone, would fail here.
    for (auto [dv, dh] : {std::pair<int16_t, int16_t>{0, 3}, {-1, 0}}) {
        telrad.SetOffsets(dv, dh);
        EXPECT_EQ(PlaceOf(telrad, nullptr), "Off the centre of view");
    }
}

TEST(IndicatorTexts, FixedIndicatorsShowTheCoordinatesOfTheirOwnFrame) {
    TSituation situation;
    TCircleIndicator circle(1 * kDegree);
    // The text gives coordinates instead of the centre wording once the indicator is no longer
    // centred.
    circle.SetCentred(false);
    // Fixed in the horizon frame: altitude then azimuth, read back through the sky frame.
    circle.SetFixedPosition(Direction(100 * kDegree, 20 * kDegree), kHorizonFrame);
    const std::string horizon = PlaceOf(circle, &situation);
    // rfind with position 0 is a prefix test. It leaves the digits after "20" open, so the
    // rounding and the format of the fraction may vary without breaking the test.
    EXPECT_EQ(horizon.rfind("Alt. 20", 0), 0u) << horizon;
    EXPECT_NE(horizon.find(", Az. 100"), std::string::npos) << horizon;
    // Fixed in the equatorial frame: right ascension (6 hours) and declination.
    circle.SetFixedPosition(Direction(90 * kDegree, -30 * kDegree), kEquatorialFrame);
    const std::string equatorial = PlaceOf(circle, &situation);
    // Right ascension is written in hours, 15 degrees to the hour, so the longitude of 90 degrees
    // becomes 90 / 15 = 6.
    EXPECT_EQ(equatorial.rfind("RA 6", 0), 0u) << equatorial;
    EXPECT_NE(equatorial.find(", Dec. -30"), std::string::npos) << equatorial;
    EXPECT_EQ(equatorial.find('@'), std::string::npos) << equatorial;
}

TEST(IndicatorTexts, SizeIsTheKindsMeasureInDegrees) {
    LStr255 text;
    // A default Telrad reports a size that starts with 4, while the circle below reports the 1.25
    // degrees it was built with.
    FormatIndicatorSize(TTelradIndicator(), text);
    EXPECT_EQ(Text(text).rfind("4", 0), 0u) << Text(text);
    FormatIndicatorSize(TCircleIndicator(1.25 * kDegree), text);
    EXPECT_EQ(Text(text).rfind("1.25", 0), 0u) << Text(text);
}

}  // namespace
