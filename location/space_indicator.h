#pragma once
// What the on-screen indicator of a place in space shows, worked out apart from drawing:
// its box around the view centre, the labels of its two degree scales, its text lines and
// the split of the spaceship's instrument bars.
#include <cstdint>
#include <vector>

#include "foundation/core/lstring.h"

class TStationaryLocation;

struct TIndicatorBox {
    int32_t left, top, right, bottom;
};
constexpr int32_t kIndicatorWidth = 240;
constexpr int32_t kIndicatorHeight = 200;
constexpr int32_t kIndicatorLineStep = 14;
TIndicatorBox GetIndicatorFrame(int32_t centreH, int32_t centreV);

// A label of a scale: its value and its distance in pixels from the scale's start.
struct TScaleMark {
    int32_t value;
    int32_t offset;
};
// Along the top, 3 px a degree, the angle in the middle; values in 0..359.
std::vector<TScaleMark> AzimuthScaleMarks(double degrees);
// Down the left edge, 4 px a degree, the angle in the middle; only −90..90.
std::vector<TScaleMark> AltitudeScaleMarks(double degrees);

// The object the scene kept in a pick area this frame: its screen point and score (an
// empty area keeps no point and the empty score).
struct TPickCandidate {
    bool present = false;
    int32_t h = 0, v = 0;
    double score = 1e40;
};
// A line of the pick marks: dark red, or orange over it.
struct TMarkLine {
    int32_t h1, v1, h2, v2;
    bool orange;
};
// The cross through the box at the first candidate, with orange stubs at the box's edges;
// the cross about the second candidate, only when it scored better than the first.
std::vector<TMarkLine> PickMarkLines(const TIndicatorBox& box, const TPickCandidate& first,
                                     const TPickCandidate& second);

// Distance from the Sun and the two angles (ecliptic near the Sun, super-galactic far).
void GetIndicatorTexts(TStationaryLocation& place, LStr255 (&lines)[3]);
// The spaceship's speed as a multiple of the speed of light; faster is set beyond it.
void GetShipSpeedLine(double auPerHour, LStr255& out, bool& faster);

// A bar W wide showing the fraction f: the background's rightmost columns and the filled
// image's leftmost ones.
struct TBarSplit {
    int32_t backgroundColumns;
    int32_t filledColumns;
};
TBarSplit SplitInstrumentBar(int32_t width, double fraction);
