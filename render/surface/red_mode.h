#pragma once
// The red night mode: the display's gamma ramp scaled so that the screen turns red, faded in
// and out over five seconds. The saved ramp is put back whenever the mode ends, fails or the
// program quits.
#include "render/pixels/gamma_ramp.h"

// Where ramps are read and written: the screen, or a test's stand-in.
class TGammaDevice {
public:
    virtual ~TGammaDevice() = default;
    virtual bool ReadRamp(GammaRamp& ramp) = 0;
    virtual bool WriteRamp(const GammaRamp& ramp) = 0;
    // Seconds since some fixed moment, for the fades.
    virtual double Seconds() = 0;
};

// The screen's ramp (a screen device context for each call, released at once).
TGammaDevice& ScreenGammaDevice();
// Null puts the screen back.
void SetGammaDevice(TGammaDevice* device);

// Reads the ramp to restore later; false (after an alert) when the display keeps its ramp
// to itself, in which case red mode must stay off.
bool SaveScreenGammaRamp();
bool HasSavedGammaRamp();
const GammaRamp& SavedGammaRamp();
// The saved ramp scaled by the factor; false when the display refused it, in which case
// the saved ramp is put back.
bool ApplyGammaFactor(double factor);
// Saves the ramp and fades to red; false, with the display as it was, when either step
// failed.
bool FadeGammaToRedMode(double strength);
// Fades back to the saved ramp and sets it; offers the linear ramp when the saved one looks
// wrong.
void FadeGammaFromRedMode(double strength);
void ApplyRedModeStrength(double strength);
// The saved ramp back at once (at quit with red mode on); nothing when none was saved.
void RestoreSavedGammaRamp();
