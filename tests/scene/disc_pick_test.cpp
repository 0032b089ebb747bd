/*
 * Checks when a body's disc hides another object under the same point, by running HiddenBehind
 * over a table of pairs. Each place gives the point's angular offset from the object's centre, the
 * object's angular diameter and its distance, and a negative distance or diameter means unknown.
 */
#include "scene/pane/disc_pick.h"

#include <gtest/gtest.h>

namespace {

using disc_pick::TPlace;

// The Earth seen from the Moon: 1.9 degrees across, 384,000 km away (distances in metres).
constexpr double kEarthDiameter = 0.0332;
constexpr double kEarthDistance = 3.84e8;

TEST(DiscPick, ObjectsBehindADiscLoseToItAndThoseInFrontKeepTheirChance) {
    const TPlace onTheDisc{0.0116, kEarthDiameter, kEarthDistance};   // 0.7 of the radius out
    const TPlace besideTheDisc{0.0200, kEarthDiameter, kEarthDistance};
    struct Case {
        const char* what;
        TPlace other;
        TPlace body;
        bool hidden;
    };
    // The disc's radius is 0.0332 / 2 = 0.0166, so an offset of 0.0116 lies on it and 0.0200 lies
    // off it. An offset equal to the radius still counts as on it.
    const Case cases[] = {
        {"a star of unknown distance behind the disc", {0.0001, 0.0, -1.0}, onTheDisc, true},
        {"a star of known distance behind the disc", {0.0001, 0.0, 3.0e17}, onTheDisc, true},
        {"a satellite in front of the disc", {0.0001, 0.0, 3.80e8}, onTheDisc, false},
        {"a star beside the disc, the point off it", {0.0001, 0.0, -1.0}, besideTheDisc, false},
        {"a body of unknown distance hides nothing", {0.0001, 0.0, -1.0}, {0.0, kEarthDiameter, -1.0}, false},
        {"a point with no disc (unknown diameter)", {0.0001, 0.0, -1.0}, {0.0, -9999.0, kEarthDistance}, false},
        {"the disc's very edge still hides", {0.0001, 0.0, -1.0}, {0.5 * kEarthDiameter, kEarthDiameter, kEarthDistance}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(disc_pick::HiddenBehind(c.other, c.body), c.hidden) << c.what;
}

}  // namespace
