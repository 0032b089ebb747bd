#pragma once
// Orbits and trails drawn into the scene's current drawing port: through its OpenGL drawer
// when one is in use, otherwise as clipped GDI lines.
#include <optional>

#include "framework/drawing/savers.h"
#include "solarsystem/orbits/orbit_canvas.h"

class TSceneOrbitCanvas final : public TOrbitCanvas {
public:
    // inverted: star dots dark on light, as the scene draws them.
    explicit TSceneOrbitCanvas(bool inverted = false) : mInverted(inverted) {}

    void SetPenSize(int16_t width, int16_t height) override;
    void SavePen() override { mSaved.emplace(); }
    void RestorePen() override { mSaved.reset(); }
    void SetColour(const TRGBColor& colour) override;
    void DrawSegment(FPoint from, const TRGBColor& fromColour, FPoint to, const TRGBColor& toColour) override;
    void FillTriangle(FPoint a, FPoint b, FPoint c) override;
    void FrameTriangle(FPoint a, FPoint b, FPoint c) override;
    void DrawStroke(FPoint from, FPoint to) override;
    void DrawTrailLine(FPoint from, FPoint to, const TRGBColor& colour) override;
    void DrawTrailDot(FPoint centre, const TRGBColor& colour, int32_t size) override;
    bool Contains(FPoint point) const override;

private:
    bool mInverted;
    TRGBColor mColour{0xFFFF, 0xFFFF, 0xFFFF};
    std::optional<StPenColorSaver> mSaved;
};
