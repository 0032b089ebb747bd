#pragma once
// The pane that has a value: a signed 32-bit number kept between a minimum and a maximum,
// every change announced to the listeners, and clicks tracked part by part.
#include "foundation/io/layout_records.h"
#include "foundation/messaging/broadcaster.h"
#include "framework/panes/pane.h"
#include <cstdint>

class LStream;

// The part a key press stands for when a dialog box clicks a control itself.
constexpr int16_t kControlPartForKeys = 10;
// The control keeps no data for that part.
constexpr int32_t kErrControlPartData = -30581;

class LControl : public LPane, public LBroadcaster {
public:
    LControl(const PaneRecord& pane, int32_t valueMessage, int32_t value, int32_t minimum, int32_t maximum);
    explicit LControl(LStream* stream);
    ~LControl() override;

    // ---- virtual operations after those of LPane, in slot order ----
    virtual void AddToValue(int32_t delta);
    virtual void SetLowerBound(int32_t minimum);
    virtual void SetUpperBound(int32_t maximum);
    virtual void SetPartData(int16_t part, uint32_t tag, int32_t size, const void* data);
    virtual void GetPartData(int16_t part, uint32_t tag, int32_t bufferSize, void* buffer, int32_t& actualSize);
    virtual void FakeClickOnPart(int16_t part);
    virtual void OnPartClicked(int16_t part);
    virtual int16_t PartAtPoint(QDPoint localPoint);
    virtual bool PointInPart(QDPoint localPoint, int16_t part);
    virtual bool TrackPart(int16_t part, QDPoint localStart, uint32_t modifiers);
    virtual void OnPartTracking(int16_t part, bool inside, bool wasInside);
    virtual void ReleasePart(int16_t part, bool releasedInside);
    virtual void AnnounceValue();

    int32_t GetNumericValue() const override { return mValue; }
    void SetNumericValue(int32_t value) override;
    void OnClick(SMouseDownEvent& event) override;

    int32_t GetValueMessage() const { return mValueMessage; }
    void SetValueMessage(int32_t message) { mValueMessage = message; }
    int32_t GetMinValue() const { return mMinimum; }
    int32_t GetMaxValue() const { return mMaximum; }
    // Stores a value as it is, unclamped and unannounced.
    void SetStoredValue(int32_t value) { mValue = value; }

protected:
    // The local point the tracking is at: the pointer while the button is held, the release's
    // own point once it was let go (a busy program may see the release before the moves).
    QDPoint TrackedPoint() const { return mTrackedPoint; }

private:
    void InitFromControlRecord(const ControlRecord& record);

    int32_t mValueMessage = 0;
    int32_t mValue = 0;
    int32_t mMinimum = 0;
    int32_t mMaximum = 0;
    QDPoint mTrackedPoint{};
};
