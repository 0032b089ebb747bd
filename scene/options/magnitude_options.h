#pragma once
// The option set of the layers whose objects have a brightness: how far the user shifts
// the zoom-dependent magnitude limit, and an optional pair of fixed limits. Once per frame
// it turns them into the range the layer draws. Magnitudes are hundredths (600 is 6.00;
// larger is fainter).
#include <cstdint>
#include <span>

#include "scene/options/option_fields.h"
#include "scene/options/options.h"

constexpr int16_t kMagnitudeKeysListID = 10135;

// What a frame gives the magnitude range: its stamp, the projector's limiting magnitude
// for the frame and the program-wide star brightness (0.5 by default).
class TMagnitudeFrame {
public:
    virtual ~TMagnitudeFrame() = default;
    virtual int32_t GetSceneSerial() const = 0;
    virtual int16_t GetLimitingMagnitude() const = 0;
    virtual double GetStarBrightness() const { return 0.5; }
};

class TMagnitudeOptions : public TLabelOptions {
public:
    explicit TMagnitudeOptions(int32_t group = 0);

    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    void ReadFromStream(LStream& stream, int32_t fileVersion) override;
    void WriteToStream(LStream& stream, int32_t fileVersion) const override;
    void CopyFrom(const TOptions& other) override;
    void ResetToDefaults() override;
    void SetDefaults();
    // The limits check box, the limits and offset sliders and the reset button of a dialog;
    // a subclass names their pane ids before attaching.
    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    void ReceiveMessage(TMessage* message) override;
    // What the reset button runs; subclasses add their own defaults.
    virtual void SetMagnitudeDefaults() { SetDefaults(); }

    // The faintest magnitude to draw this frame; the results are kept for the frame.
    int16_t GetMagnitudeRange(const TMagnitudeFrame& frame, int16_t& adjusted, int16_t& lesser);

    // What the panes of the options panel send: the check box, the two-handle slider (in
    // magnitudes), the offset slider (hundredths; Shift adds one magnitude) and the reset.
    void TakeLimitsSwitch(int32_t value) { limitsOn = value == 1; }
    void TakeLimitsSlider(double low, double high);
    void TakeOffsetSlider(double high, bool shift);

    int32_t limitsSwitchPane = -1;
    int32_t limitsSliderPane = -1;
    int32_t offsetSliderPane = -1;
    int32_t resetButtonPane = -1;
    int32_t magnitudeOffset = 0;
    bool limitsOn = false;
    int32_t brightLimit = -200;
    int32_t faintLimit = 600;

private:
    static std::span<const TOptionField<TMagnitudeOptions>> Fields();

    int16_t mCachedFaint = 0;
    int16_t mCachedAdjusted = 0;
    int16_t mCachedLesser = 0;
    int32_t mCacheStamp = -1;
};
