#pragma once
// The stars a colour-magnitude diagram plots: the Hipparcos-Tycho stars with a colour index
// that one full frame of its scene drew, in drawing order, at most 70,000 of them.
#include <cstdint>
#include <vector>

#include "plugins/sdk/caelix_plugin.h"

constexpr int32_t kNoColourIndex = -32768;
constexpr size_t kMostDiagramPoints = 70000;
// The mark stamp after a reset: no direction coordinate takes it.
constexpr double kNoMarkStamp = 42.0;

struct THRDataPoint {
    double direction[3] = {0.0, 0.0, 0.0};
    int32_t starNumber = 0;
    int32_t apparentMagnitude = 0;   // hundredths
    int32_t colourIndex = kNoColourIndex;   // B-V in thousandths
    int32_t parallax = 0;            // units of 0.05 milliarcsecond
    float absoluteMagnitude = 10.0f;
    int16_t skyV = 0, skyH = 0;      // where the scene drew it
    int16_t diagramV = 0, diagramH = 0;
    bool hasAbsoluteMagnitude = false;
    bool parallaxUsable = false;
    bool hasColourIndex = false;
    bool placed = false;             // a drawing has set the diagram position
};

// M = m + 5 log10(p) - 10 with the parallax p in milliarcseconds; false without a usable one.
bool AbsoluteMagnitudeFromParallax(double apparent, double parallaxMas, bool usable, double& absolute);

class THRDataSet {
public:
    // A new frame's set: the old points go, room is kept for as many again and 200 more.
    void BeginGathering();
    // A drawn object; only Hipparcos-Tycho stars with a colour index (and, for absolute
    // magnitudes, a usable parallax) are kept.
    void AddDataPoint(const PluginHookRecord& record, bool absoluteMode);
    // Once per set.
    void ComputeAbsoluteMagnitudes();
    // The first point placed on the diagram with the smallest |dv| + |dh| below 5; -1 for none.
    int32_t FindClickedPoint(int16_t v, int16_t h) const;

    std::vector<THRDataPoint>& Points() { return mPoints; }
    const std::vector<THRDataPoint>& Points() const { return mPoints; }
    bool IsGathering() const { return mGathering; }
    void SetGathering(bool on) { mGathering = on; }
    bool AbsoluteMagnitudesComputed() const { return mAbsoluteComputed; }
    double LargestAbsolute() const { return mLargestAbsolute; }
    double SmallestAbsolute() const { return mSmallestAbsolute; }
    int32_t LargestApparent() const { return mLargestApparent; }
    int32_t SmallestApparent() const { return mSmallestApparent; }
    double GetMarkStamp() const { return mMarkStamp; }
    void SetMarkStamp(double stamp) { mMarkStamp = stamp; }

private:
    std::vector<THRDataPoint> mPoints;
    bool mGathering = false;
    bool mAbsoluteComputed = false;
    double mLargestAbsolute = 0.0;
    double mSmallestAbsolute = 0.0;
    int32_t mLargestApparent = INT32_MIN;
    int32_t mSmallestApparent = INT32_MAX;
    double mMarkStamp = kNoMarkStamp;
};

// The kind code of the Hipparcos-Tycho stars in a hook record ("  HT").
constexpr uint32_t kHTHookKind = 0x20204854;
