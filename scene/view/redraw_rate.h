#pragma once
// How often a scene's periodic task ticks: the preference's frame rate, scaled for a
// program in the background, for real-time flow and for movie recording, and seven times
// slower when the scene draws through GDI.
#include <cstdint>

struct TRedrawRateInput {
    double frameRate = 30.0;          // ticks per second, from the preferences
    double backgroundFactor = 1.0;    // applied while the program is not on duty
    bool onDuty = true;
    bool recordingMovie = false;      // frames come from the recorder, not the timer
    bool realTime = false;            // the clock flows in real time
};

// Ticks per second, within [0.001, 1000]; a NaN preference counts as the lowest rate.
double ComputeRedrawRate(const TRedrawRateInput& input);
// Seconds between ticks for the rate; through GDI seven times as long.
double RedrawInterval(double rate, bool openGL);

constexpr double kGdiSlowdown = 7.0;
