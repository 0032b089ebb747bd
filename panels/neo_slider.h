#pragma once
// TNeoSlider: the program's own horizontal slider of real values. It shows one thumb (a
// single value, kept as the high value) or two (a low-high range whose low thumb never
// passes the high one), drawn from shared thumb pictures over a bevelled groove. A drag
// moves one value per mouse step and broadcasts the value message with the dragging flag
// on, then commits with a last broadcast with it off; setters never broadcast. Up to two
// text fields of the window show its values: what the slider takes is written into them, and
// a field that announces itself (its message number is its pane id) moves the slider.
#include "foundation/core/lstring.h"
#include "foundation/messaging/broadcaster.h"
#include "framework/controls/real_range_control.h"
#include "framework/panes/pane.h"
#include <cstdint>

class LStream;

// The layout class of the slider.
inline constexpr uint32_t kNeoSliderClassID = 0x53757053;   // 'SupS'

// Items of the texture-name list: the low thumb, a range's high thumb, a single thumb.
enum NeoSliderTextureItem : int16_t {
    kSliderLowThumbItem = 20,
    kSliderHighThumbItem = 21,
    kSliderSingleThumbItem = 22,
};

class TNeoSlider : public LPane, public LBroadcaster, public LListener, public LRealRangeControl {
public:
    enum Thumb : int16_t { kNoThumb = 0, kLowThumb = 1, kHighThumb = 2 };

    explicit TNeoSlider(LStream* stream);
    ~TNeoSlider() override;

    // ---- virtual operations after those of the bases, in slot order ----
    virtual void OnThumbReleased(int16_t thumb);
    virtual bool TrackThumb(int16_t thumb, QDPoint point, uint32_t modifiers);
    virtual int16_t FindThumb(QDPoint point);
    virtual void MoveThumb(int16_t thumb, bool inside, bool wasInside);
    virtual bool PointInThumb(QDPoint point, int16_t thumb);
    virtual void ReleaseThumb(int16_t thumb, bool inside);
    virtual void AnnounceValue();
    virtual QDRect GetLowThumbRect(double value);
    virtual QDRect GetHighThumbRect(double value);
    virtual void DrawTrack(double low, double high, bool dragging);
    virtual void DrawLowThumb(double value);
    virtual void DrawHighThumb(double value);

    // ---- framework operations ----
    void SetNumericValue(int32_t value) override;
    void OnClick(SMouseDownEvent& event) override;
    void DrawContent() override;
    void OnCreationComplete() override;
    void ReceiveMessage(TMessage* message) override;

    // ---- values ----
    bool HasLowValue() const override { return mHasLowValue; }
    bool HasHighValue() const { return mHasHighValue; }
    double GetLowValue() const override { return mLowValue; }
    double GetHighValue() const override { return mHighValue; }
    double GetMinimum() const { return mMinimum; }
    double GetMaximum() const override { return mMaximum; }
    void SetLowValue(double value, bool writeField) override;
    void SetHighValue(double value, bool writeField) override;
    void SetMinimum(double value) override;
    void SetMaximum(double value) override { mMaximum = value; }
    void SetUnbounded(bool on) { mUnbounded = on; }
    bool IsDragging() const override { return mDragging; }
    int32_t GetValueMessage() const { return mValueMessage; }
    // The pane ids of the text fields that show the values (0: none).
    int32_t GetLowFieldID() const { return mLowFieldID; }
    int32_t GetHighFieldID() const { return mHighFieldID; }

    // The linear mapping between values and horizontal pixels of the usable track.
    int16_t ValueToPosition(double value);
    double PositionToValue(int16_t h);

private:
    // The track's ends in local coordinates: frame left + left inset, right - right inset.
    void TrackEnds(int32_t& left, int32_t& right);
    QDRect ThumbRect(int16_t item, int32_t left);
    void DrawThumb(int16_t item, const QDRect& rect);
    // A value as the linked fields show it, and a field's text as a value (NaN: no number).
    // A fraction kept in a machine word reads as a percent of its whole there.
    LStr255 FormatValue(double value) const;
    double ParseValue(const LStr255& text) const;
    // The whole of such a fraction, judged by the range: 255 or 65535 (every bit of a byte or
    // a 16-bit word) or 65536 (16.16 fixed point, a range of whole multiples); 0: no fraction.
    double FractionWhole() const;
    // Writes the value into the field, unless the user is typing in it.
    void WriteField(LPane* field, double value);

    bool mDragging = false;
    int32_t mValueMessage = 0;
    bool mHasDetent = false;
    double mDetentValue = 0.0;
    QDPoint mClickPoint{0, 0};
    int16_t mLeftInset = 9;
    int16_t mRightInset = 9;
    double mSavedHighValue = 0.0;
    double mSavedLowValue = 0.0;
    bool mFixedNotation = true;
    int16_t mDecimals = 0;
    int16_t mTickCount = 0;
    PaneIDT mLowFieldID = 0;
    PaneIDT mHighFieldID = 0;
    LPane* mLowField = nullptr;    // not owned; found when creation completes
    LPane* mHighField = nullptr;
    bool mHasLowValue = false;
    double mLowValue = 0.0;
    bool mHasHighValue = false;
    double mHighValue = 0.0;
    double mMinimum = 0.0;
    double mMaximum = 0.0;
    bool mUnbounded = false;
    // The layout's values, set once creation is complete.
    double mInitialLow = 0.0;
    double mInitialHigh = 0.0;
};
