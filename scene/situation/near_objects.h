#pragma once
// The brightest objects around a point in space, for the labels: planets when the point
// lies within the solar system, stars within the Milky Way's neighbourhood, galaxies and
// other three-dimensional objects farther out. Objects inside a shell around the point
// (between 0.05 and 0.7 of the point's distance from the observer) are kept; stars and
// three-dimensional objects only up to a count, the faintest dropped first.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/geometry/vectors.h"
#include "scene/selection/selection_list.h"

// Makes the selection of an object that was accepted; called only then.
using TNearObjectMaker = std::function<std::unique_ptr<TSelection>()>;

class TNearObjects {
public:
    static constexpr double kInnerFraction = 0.05;
    static constexpr double kOuterFraction = 0.7;
    static constexpr double kPlanetRange = 1000.0;                      // AU
    static constexpr double kStarRange = 316198674.48476493;            // 5000 light-years in AU
    static constexpr double kGalaxyRange = 25295893958781.195;          // 400 million light-years in AU
    static constexpr double kAUPerParsec = 206264.80625115347;
    static constexpr double kAUPerLightYear = 63239.73489695299;
    static constexpr int16_t kNoMagnitudeLimit = 32767;

    // A new collection around the target; observer and target in the J2000 frame (4), the
    // target also in frames 5 and 7 (supergalactic). Beyond the three-dimensional range
    // nothing is collected.
    void Begin(const TCartesian& observer, const TCartesian& target4, const TCartesian& target5,
               const TCartesian& target7);
    // Deletes the objects; nothing is collected until the next begin.
    void Clear();

    // A star of magnitude (hundredths) at a position in parsecs (J2000 frame).
    void ConsiderStar(int16_t magnitude, const TCartesian& parsecs, const TNearObjectMaker& make);
    // A three-dimensional object: its brightness value and its position in light-years
    // (supergalactic frame).
    void ConsiderGalaxy(float brightness, const float lightYears[3], const TNearObjectMaker& make);
    // A body of the solar system, by its code, at a distance (AU) from the target. No limit
    // on the count applies.
    void ConsiderPlanet(int32_t bodyCode, double distance, const TNearObjectMaker& make);

    // Null while nothing is collected.
    const TSelectionList* GetObjects() const { return mObjects.get(); }
    bool CollectsPlanets() const { return mPlanets; }
    bool CollectsStars() const { return mStars; }
    bool CollectsGalaxies() const { return mGalaxies; }
    int16_t GetMagnitudeLimit() const { return mMagnitudeLimit; }
    float GetBrightnessLimit() const { return mLimit; }
    void SetCountLimit(int32_t count) { mCountLimit = count; }

private:
    bool InsideShell(double squaredDistance) const {
        return squaredDistance > mInnerSquared && squaredDistance < mOuterSquared;
    }
    void Keep(std::unique_ptr<TSelection> object, double value);
    // Drops every kept object of the greatest value; answers the greatest value left.
    double DropFaintest(double none);

    std::unique_ptr<TSelectionList> mObjects;
    std::vector<double> mValues;   // each kept object's magnitude or brightness, in list order
    TCartesian mTarget4;
    TCartesian mTarget5;
    TCartesian mTarget7;
    double mInnerSquared = 0.0;
    double mOuterSquared = 0.0;
    int16_t mMagnitudeLimit = kNoMagnitudeLimit;
    float mLimit = kNoMagnitudeLimit / 100.0f;
    int32_t mCountLimit = 3;
    bool mStars = false;
    bool mPlanets = false;
    bool mGalaxies = false;
};
