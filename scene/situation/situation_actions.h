#pragma once
// The undoable changes of a situation's place, time and layers. Each holds the state that is
// not in force and undo and redo swap it with the live state. An action whose situation or
// option set has gone does nothing.
#include <cstdint>
#include <memory>

#include "foundation/messaging/toggler.h"
#include "foundation/messaging/watched_pointer.h"
#include "foundation/time/time_step.h"

class TLocation;
class TOptions;
class TSituation;

// Shows or hides a layer: made not done, posting it makes the change.
class TToggleLayerAction : public TToggler {
public:
    TToggleLayerAction(TSituation* situation, TOptions* options, int16_t textList, int16_t textItem);

    uint32_t GetKind() const override { return 'LAYE'; }
    void Toggle() override;

private:
    TWatchedPointer<TSituation> mSituation;
    TWatchedPointer<TOptions> mOptions;
};

// The observer's whole location.
class TLocationAction : public TToggler {
public:
    TLocationAction(TSituation* situation, std::unique_ptr<TLocation> location, int16_t textList, int16_t textItem,
                    bool done);
    ~TLocationAction() override;

    uint32_t GetKind() const override { return 'LOCA'; }
    void Toggle() override;

private:
    TWatchedPointer<TSituation> mSituation;
    std::unique_ptr<TLocation> mLocation;
};

// The observer's latitude, longitude and time-zone offset on a body's surface, or the
// direction of a location fixed in space; other locations are left alone.
class TLongLatAction : public TToggler {
public:
    TLongLatAction(TSituation* situation, double latitude, double longitude, int32_t timeZoneOffset,
                   int16_t textList, int16_t textItem, bool done);

    uint32_t GetKind() const override { return 'LONG'; }
    void Toggle() override;

private:
    TWatchedPointer<TSituation> mSituation;
    double mLatitude;
    double mLongitude;
    int32_t mTimeZoneOffset;
};

// The clock's step.
class TTimeStepAction : public TToggler {
public:
    TTimeStepAction(TSituation* situation, const TTimeStep& step, int16_t textList, int16_t textItem, bool done);

    uint32_t GetKind() const override { return 'TSTE'; }
    void Toggle() override;

private:
    TWatchedPointer<TSituation> mSituation;
    TTimeStep mStep;
};

// The clock's instant.
class TTimeAction : public TToggler {
public:
    TTimeAction(TSituation* situation, double julianDay, int16_t textList, int16_t textItem, bool done);

    uint32_t GetKind() const override { return 'TIME'; }
    void Toggle() override;

protected:
    TSituation* GetSituation() const { return mSituation.Get(); }

private:
    TWatchedPointer<TSituation> mSituation;
    double mJulianDay;
};

// The clock's instant, step and running mode.
class TTimeFlowAction : public TTimeAction {
public:
    TTimeFlowAction(TSituation* situation, double julianDay, uint8_t runState, const TTimeStep& step,
                    int16_t textList, int16_t textItem, bool done);

    uint32_t GetKind() const override { return 'TFLO'; }
    void Toggle() override;

private:
    uint8_t mRunState;
    TTimeStep mStep;
};

// An action holding the situation's instant as it is now, to post once the change is made
// (null without a clock).
std::unique_ptr<TTimeAction> TimeActionOfSituation(TSituation& situation, int16_t textItem = 19);
