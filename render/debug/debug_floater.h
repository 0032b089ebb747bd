#pragma once
// The developer's statistics window: a large frame-rate figure and below it the rows the
// layers write during each frame. At most one exists; writers reach it through
// TDebugFloater::Current() and do nothing while it is null.
#include "framework/windows/window.h"
#include <cstdint>
#include <string>

// The shown frame rate: an exponential mean with weight 1/15.
class TFrameRateMeter {
public:
    // Adds one frame of `ms` milliseconds; answers the shown rate.
    double AddFrame(double ms);
    double Shown() const { return mSmoothed / 15.0; }
    // Two decimals below 10, none from 10 on, then " fps".
    static std::string Text(double rate);

private:
    double mSmoothed = 0.0;
};

class TDebugFloater : public LWindow {
public:
    static constexpr uint32_t kClassID = 0x44656257;   // 'DebW'
    explicit TDebugFloater(LStream* stream);
    TDebugFloater(int16_t templateID, uint32_t attributes, LCommander* superCommander);
    ~TDebugFloater() override;

    static TDebugFloater* Current();
    // Lets the class registry make the window from its layout.
    static void RegisterClass();

    void AddFrameRate(double ms);
    void AddTextLine(const unsigned char* text);
    void AddValueLine(const unsigned char* label, const unsigned char* value, bool boxed, const TRGBColor& colour);
    void NextLine();

    int16_t LinePosition() const { return mLinePosition; }
    int16_t LeftMargin() const { return mLeftMargin; }
    const TFrameRateMeter& Meter() const { return mMeter; }

private:
    void Register();

    int16_t mLinePosition = 0;
    int16_t mLeftMargin = 0;
    QDRect mValueBox;
    TFrameRateMeter mMeter;
};
