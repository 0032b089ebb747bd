#pragma once
// Objects and places for the visibility solver's tests: a star at a fixed (or steadily
// moving) J2000 direction that counts how often and when it is asked, and observers on a body.
#include <cmath>
#include <memory>
#include <vector>

#include "foundation/time/flowing_time.h"
#include "location/planet_location.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "support/angle_units.h"

namespace visibility_test {

using caelix_test::kDegree;
// 2021 June 21, 0:00 UT.
constexpr double kSolsticeDay = 2459386.5;

// A star at right ascension (radians) and declination (degrees); a right ascension rate
// (radians a day, from the solstice) makes its day longer than a sidereal day.
class TFixedStar : public TSelection {
public:
    TFixedStar(double rightAscension, double declinationDegrees, double ratePerDay = 0.0)
        : mRightAscension(rightAscension), mDeclination(declinationDegrees * kDegree), mRate(ratePerDay) {}
    TFixedStar(const TFixedStar& other) : TSelection(other), mRightAscension(other.mRightAscension),
        mDeclination(other.mDeclination), mRate(other.mRate) {}

    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TFixedStar>(*this); }
    void GetDirection(TSituation* situation, TCartesian& out, double) const override {
        ++evaluations;
        instants.push_back(situation->GetTime()->GetJulianDay());
        const double ra = mRightAscension + mRate * (situation->GetTime()->GetJulianDay() - kSolsticeDay);
        out = TCartesian(std::cos(mDeclination) * std::cos(ra), std::cos(mDeclination) * std::sin(ra),
                         std::sin(mDeclination));
    }
    void GetDisplayName(LString& name, TSituation*, bool) const override { name.AssignRaw("Test Star", 9); }
    bool IsSameObject(const TSelection& other) const override { return &other == this; }

    mutable int evaluations = 0;
    mutable std::vector<double> instants;   // the days it was asked at, in order

private:
    double mRightAscension, mDeclination, mRate;
};
using TCountingStar = TFixedStar;

// Puts the observer at sea level on the body, at latitude and longitude east (degrees).
inline TPlanetLocation& StandOn(TSituation& situation, int32_t body, double latitude, double longitude) {
    auto place = std::make_unique<TPlanetLocation>(body);
    TPlanetLocation& ref = *place;
    situation.SetLocation(std::move(place));
    ref.SetLatitude(latitude * kDegree, false);
    ref.SetLongitude(longitude * kDegree, false, false);
    ref.SetRange(0.0);
    return ref;
}

inline TPlanetLocation& StandOnEarth(TSituation& situation, double latitude, double longitude) {
    return StandOn(situation, 4, latitude, longitude);
}

// Everything a situation and its clock announce while it is kept, and the clock's day when it
// began: a search that computes through views must leave both as they were.
class TQuietWatch : public LListener {
public:
    explicit TQuietWatch(TSituation& situation)
        : mSituation(situation), mClock(*situation.GetTime()), mDay(mClock.GetJulianDay()) {
        mSituation.AttachListener(this);
        mClock.AttachListener(this);
    }
    ~TQuietWatch() override {
        mSituation.DetachListener(this);
        mClock.DetachListener(this);
    }
    void ReceiveMessage(TMessage* message) override { heard.push_back(message->GetNumber()); }
    // The clock the situation reads is its own again, at the day it had.
    bool ClockUnmoved() const { return mSituation.GetTime() == &mClock && mClock.GetJulianDay() == mDay; }

    std::vector<int32_t> heard;

private:
    TSituation& mSituation;
    TFlowingTime& mClock;
    double mDay;
};

}  // namespace visibility_test
