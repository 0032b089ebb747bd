#pragma once
// The observing planner's night: for the observer's place and the noon-to-noon day around a
// scene's time, the Sun's and the Moon's rise and set, the dark window, the solar midnight,
// and for any object its rise, culmination, set and best observing time. Every search runs
// on a computing situation of its own, so the scene's clock never moves. Times are Julian
// days (UT); kNoTime means none.
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/core/lstring.h"

class TSelection;
class TSituation;

constexpr double kNoTime = -1.0;

// Event statuses of a planner rise or set.
enum : int32_t {
    kPlannerTimed = 0,
    kPlannerNotApplicable = 1,
    kPlannerStaysUp = 2,
    kPlannerDoesNotHappen = 3,
    kPlannerOutsideDay = 6,
};

// Night kinds.
enum : int32_t {
    kNightDark = 0,
    kNightNoDarkness = 1,
    kNightSunUp = 2,
};

constexpr double kPlannerHighAltitude = 0.7853981633974483;   // 45°
constexpr double kTwilightDepth = 0.3042686457519793;         // below the horizon altitude

// The selection of a solar-system body by its code, from the planner's services: null
// without a maker or without such a body in the program's data.
std::unique_ptr<TSelection> MakePlannerBody(int32_t bodyCode);

class TPlannerCalculations {
public:
    // The Sun and the Moon from the installed maker (either may stay null without one).
    TPlannerCalculations();
    TPlannerCalculations(std::unique_ptr<TSelection> sun, std::unique_ptr<TSelection> moon);
    virtual ~TPlannerCalculations();
    TPlannerCalculations(const TPlannerCalculations&) = delete;
    TPlannerCalculations& operator=(const TPlannerCalculations&) = delete;

    // The scene's situation is only read; the computing one is moved freely (the program's
    // background situation when none is given).
    void SetPlannerSituations(TSituation* scene, TSituation* computing = nullptr);
    TSituation* GetPlannerSceneSituation() const { return mSceneSituation; }
    // The situation of the last computation (null before it).
    TSituation* GetComputingSituation() const { return mComputing; }

    void SyncScratchClock();
    bool IsPlannerApplicable() const;
    double GetLocalNoon() const;
    void SetPlannerDay();
    void ComputeObjectEvents(const TSelection& selection, int32_t& riseStatus, int32_t& setStatus, double& rise,
                             double& transit, double& set);
    bool ComputeDarkWindow(TSituation* situation, double& start, double& end);
    double FindTwilightTime(TSituation* situation, double from, double towards);
    // Computes every night field, then RebuildPlannerList; with coarse directions throughout.
    void Recompute();
    bool FindBestObservingTime(const TSelection& selection, double& time);
    bool IsInInterval(double time) const;
    bool IsInObservingWindow(double time) const;

    // The night fields.
    double mDayStart = kNoTime, mDayEnd = kNoTime;
    std::unique_ptr<TSelection> mSun, mMoon;
    double mSunrise = kNoTime;
    int32_t mSunriseStatus = kPlannerNotApplicable;
    double mSunset = kNoTime;
    int32_t mSunsetStatus = kPlannerNotApplicable;
    double mSolarMidnight = kNoTime;
    double mDarkStart = kNoTime, mDarkEnd = kNoTime;
    int32_t mNightKind = kNightNoDarkness;
    bool mHasDarkWindow = false;
    double mMoonrise = kNoTime, mMoonset = kNoTime;
    int32_t mMoonriseStatus = kPlannerNotApplicable, mMoonsetStatus = kPlannerNotApplicable;
    LStr255 mMoonPhaseName;
    bool mApplicable = false;

protected:
    // Hooks of the panel: the day changed (its title), and the list to fill again.
    virtual void OnPlannerDaySet() {}
    virtual void RebuildPlannerList() {}
    virtual void ClearPlannerList() {}

private:
    double SceneJulianDay() const;
    double ObjectTolerance(const TSelection& selection);
    void ResetNight();
    bool BestTimeWithoutDarkness(const TSelection& selection, double& time);
    bool BestTimeInDarkWindow(const TSelection& selection, double& time);

    TSituation* mSceneSituation = nullptr;
    TSituation* mGivenComputing = nullptr;
    TSituation* mComputing = nullptr;
};
