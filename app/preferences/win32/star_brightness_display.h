#pragma once
// TStarBrightnessDisplay ('StBr'): the preferences window's preview of the star brightness
// settings, a black field with the sample stars drawn as the sky draws them.
#include "framework/views/offscreen_view.h"
#include <cstdint>

inline constexpr uint32_t kStarBrightnessDisplayClassID = 0x53744272;   // 'StBr'

class TStarBrightnessDisplay : public LOffscreenView {
public:
    explicit TStarBrightnessDisplay(LStream* stream);
    ~TStarBrightnessDisplay() override;
    void DrawContent() override;
};
