#pragma once
// What the sky window's scroll bars mean, apart from any window: the bars show the view's
// direction in whole degrees, their parts turn it by a share of the field of view, hiding
// or showing them moves the frame in small steps, and a narrow scroller makes room for its
// horizontal bar by narrowing the two displays that share its bottom strip.
#include <cstdint>
#include <vector>

constexpr double kScrollerDegreesPerRadian = 57.29577951308232;

// Both values are whole degrees, truncated towards zero.
// Vertical bar: -90 (looking straight up) to 90; the negated latitude.
int32_t VerticalBarValue(double latitude);
// Horizontal bar: 0 to 360; 360 less the longitude taken into [0, 2 pi), so that turning
// east moves the thumb left.
int32_t HorizontalBarValue(double longitude);
// The angle a bar's thumb at the value stands for (radians).
double ThumbAngle(int32_t value);

// The turn (radians) of an arrow (a fifteenth of the extent) or page (the whole extent)
// part of a bar; 0 for any other part. extent is the field across the bar's direction.
double ScrollPartTurn(int16_t part, double extent);

// The growths, in order, that move the bars of the thickness fully out of (or back into)
// the frame: steps of 2 while one more fits, then what is left.
std::vector<int16_t> BarSlideSteps(int16_t thickness);

// The bottom strip's displays: 'LocD' gives 120 pixels of width, 'TimD' moves left by 120
// and gives 155, and the horizontal bar takes the 275 pixels.
constexpr int32_t kNarrowScrollerWidth = 415;
constexpr int16_t kLocationDisplayShrink = 120;
constexpr int16_t kTimeDisplayShrink = 155;
constexpr int16_t kNarrowBarGrowth = kLocationDisplayShrink + kTimeDisplayShrink;
// -1: collapse the displays; 1: bring them back; 0: leave them.
int32_t BottomStripChange(int32_t scrollerWidth, int32_t locationDisplayWidth);
