#pragma once
// The background layer (kind and order 1000): paints the sky behind everything else and
// keeps the sky magnitude. Through GDI it paints at once into the scene's offscreen surface;
// through OpenGL it only clears the colour buffer, and the sky is laid over what is drawn
// later in the frame (PaintBackground, from the outside-the-sky layer), adding light in
// proportion to its own brightness. By day and in twilight, for an observer standing on a
// body with an atmosphere, a brighter and redder band runs along the horizon.
#include <cstdint>
#include <memory>

#include "foundation/geometry/points_rects.h"
#include "layers/background/background_options.h"
#include "layers/background/background_sky.h"
#include "scene/layers/layer.h"
#include "scene/layers/sky_background.h"

class TBackgroundLayer : public TLayer, public TSkyBackground {
public:
    TBackgroundLayer(TSituation* situation, TLayerHandler* handler);
    ~TBackgroundLayer() override;

    void Draw(TScene* scene, intptr_t argument, bool interactive) override;
    void DebugReportTitle() override;
    void DebugReportStatistics() override;
    // The sky is painted whatever the set's shown switch says (a reset leaves it off).
    bool IsShown() const override { return true; }

    // ---- TSkyBackground ----
    int16_t GetSkyMagnitude() const override { return mSkyMagnitude; }
    void PaintBackground(TScene* scene) override;
    void GetSkyColour(TScene* scene, TRGBColor& out, FPoint point) override;
    void NoteSunDrawn() override;
    bool IsSunDrawn() const override { return mSunDrawn; }
    bool FollowsDaylight() const override;
    void SwitchDaylightOff() override { mOptions->SetDaylight(false); }

    bool IsDaylightSkyShown(TScene* scene);
    TBackgroundOptions& Options() const { return *mOptions; }
    const TRGBColor& GetSkyColourOfFrame() const { return mSkyColour; }
    const TRGBColor& GetHorizonColour() const { return mHorizonColour; }
    bool NeedsPaint() const { return mNeedsPaint; }
    bool IsDaylightDrawn() const { return mDaylightDrawn; }
    bool IsColourBufferCleared() const { return mColourBufferCleared; }
    bool IsSunRedrawRequested() const { return mSunRedrawRequest; }

    // The frame's colours and magnitude: what the options and the location give (or the
    // printing and white-sky fixed ones), then the zoom correction.
    void ChooseColours(bool printing, bool whiteSky, double paneScale, double projectorScale);

private:
    bool DrawDaylightSky(TScene* scene, const FRect& rect);
    bool DrawDaylightSoftware(TScene* scene, const FRect& rect);
    void DrawDaylightGradientGL(TScene* scene, const FRect& rect);
    void PaintPlainSky(TScene* scene);

    TBackgroundOptions* mOptions;   // owned by the TLayer part
    TRGBColor mSkyColour;
    TRGBColor mHorizonColour = kHorizonGrey;
    int16_t mSkyMagnitude = kNoSkyLimit;
    bool mSunRedrawRequest = false;
    bool mNeedsPaint = false;
    bool mSunDrawn = false;
    uint32_t mSolidPixel = 0;
    bool mColourBufferCleared = false;
    QDRect mBounds{};
    int32_t mRenderPreset = 6;
    bool mDaylightDrawn = false;
    bool mOpenGLFrame = false;
    double mDrawTime = 0.0;
};

class TBackgroundLH : public TLayerHandler {
public:
    TBackgroundLH();
    ~TBackgroundLH() override;
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override;
};
