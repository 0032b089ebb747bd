/*
 * Changes the display by writing scaled copies of one saved gamma ramp. FadeGammaToRedMode saves
 * the ramp and steps the factor from 1 to its target; FadeGammaFromRedMode runs the way back. Both
 * share gSavedRamp and gHaveSavedRamp, and until a ramp has been saved nothing is written. Reads,
 * writes and the clock go through Device(), which is the screen unless SetGammaDevice named
 * another.
 */
#include "framework/framework_string_lists.h"
#include "render/surface/red_mode.h"
#include "foundation/core/lstring.h"
#include "framework/windows/alert.h"
#include <windows.h>

namespace {

class TScreenGamma : public TGammaDevice {
public:
    bool ReadRamp(GammaRamp& ramp) override {
        HDC screen = GetDC(nullptr);
        if (screen == nullptr) return false;
        const bool read = GetDeviceGammaRamp(screen, ramp.data()) != FALSE;
        ReleaseDC(nullptr, screen);
        return read;
    }
    bool WriteRamp(const GammaRamp& ramp) override {
        HDC screen = GetDC(nullptr);
        if (screen == nullptr) return false;
        GammaRamp copy = ramp;   // the call takes a writable block
        const bool written = SetDeviceGammaRamp(screen, copy.data()) != FALSE;
        ReleaseDC(nullptr, screen);
        return written;
    }
    double Seconds() override { return double(GetTickCount64()) / 1000.0; }
};

constexpr double kFadeSeconds = 5.0;

TGammaDevice* gDevice = nullptr;
GammaRamp gSavedRamp{};
bool gHaveSavedRamp = false;

TGammaDevice& Device() { return gDevice != nullptr ? *gDevice : ScreenGammaDevice(); }

uint32_t Alert(int16_t explanationItem, int16_t cancelIndex) {
    LStr255 message, explanation;
    message.AssignStringListItem(kProgramMessagesListID, 46);
    explanation.AssignStringListItem(kProgramMessagesListID, explanationItem);
    return ShowAlertDialog(1, kProgramMessagesListID, message, explanation, kAlertKeepTitle, cancelIndex,
                           kAlertHideButton);
}

// Runs factor(t) for t from 0 to 1 over the fade time; false as soon as a ramp is refused.
template <class Factor>
bool Fade(Factor factor) {
    TGammaDevice& device = Device();
    const double start = device.Seconds();
    // The clock sets t, so slow writes give fewer steps and not a longer fade. The loop ends once
    // t reaches 1 without applying factor(1); callers write the end value themselves.
    for (double t = 0.0; t < 1.0; t = (device.Seconds() - start) / kFadeSeconds)
        if (!ApplyGammaFactor(factor(t))) return false;
    return true;
}

}  // namespace

TGammaDevice& ScreenGammaDevice() {
    static TScreenGamma screen;
    return screen;
}

// The device is not owned and must outlive its use here.
void SetGammaDevice(TGammaDevice* device) { gDevice = device; }

bool SaveScreenGammaRamp() {
    // Read into a local, so a refused read leaves an earlier saved ramp intact. Whatever the
    // display shows now becomes the ramp to restore, so this must run before any scaling.
    GammaRamp ramp{};
    if (!Device().ReadRamp(ramp)) {
        Alert(45, kAlertHideButton);
        return false;
    }
    gSavedRamp = ramp;
    gHaveSavedRamp = true;
    return true;
}

bool HasSavedGammaRamp() { return gHaveSavedRamp; }
const GammaRamp& SavedGammaRamp() { return gSavedRamp; }

void RestoreSavedGammaRamp() {
    if (gHaveSavedRamp) Device().WriteRamp(gSavedRamp);
}

bool ApplyGammaFactor(double factor) {
    if (!gHaveSavedRamp) return false;
    if (Device().WriteRamp(ScaleGammaRamp(gSavedRamp, factor))) return true;
    // A display that refuses a ramp part way must not be left dimmed.
    RestoreSavedGammaRamp();
    return false;
}

bool FadeGammaToRedMode(double strength) {
    if (!SaveScreenGammaRamp()) return false;
    const double target = RedModeFactor(strength);
    // With a target of 0.4, half way gives 0.5 + 0.5 * 0.4 = 0.7. On a refusal ApplyGammaFactor
    // has already tried to put the saved ramp back.
    if (Fade([target](double t) { return (1.0 - t) + t * target; }) && ApplyGammaFactor(target)) return true;
    Alert(45, kAlertHideButton);
    return false;
}

void FadeGammaFromRedMode(double strength) {
    if (!gHaveSavedRamp) return;
    const double start = RedModeFactor(strength);
    Fade([start](double t) { return (1.0 - t) * start + t; });
    ApplyGammaFactor(1.0);
    if (!IsGammaRampPlausible(gSavedRamp) && Alert(52, kAlertKeepTitle) == kAlertAnswerOK) {
        // The saved ramp itself is replaced, so later restores write the linear one too.
        ResetGammaRampToLinear(gSavedRamp);
        ApplyGammaFactor(1.0);
    }
}

void ApplyRedModeStrength(double strength) { ApplyGammaFactor(RedModeFactor(strength)); }
