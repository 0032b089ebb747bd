#pragma once
// One text drawn at a point of the sky view, turned by an angle (radians; a positive angle
// turns it clockwise on the screen), on whichever path the view draws through: the OpenGL
// texture font, a GDI font with that escapement (GDI mode, used for printing), or the view's
// software frame, where the text is drawn upright into a small offscreen on the local sky
// colour and mapped, turned, into the frame by the textured-polygon rasteriser.
#include <cstdint>
#include <memory>

#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"

class TScene;
class TScreenEnvironment;
class TSkyBackground;

class TAngledTextPainter {
public:
    TAngledTextPainter();
    ~TAngledTextPainter();
    TAngledTextPainter(const TAngledTextPainter&) = delete;
    TAngledTextPainter& operator=(const TAngledTextPainter&) = delete;

    // Binds the painter to the scene (its situation's sky background and its drawing scale)
    // and, off the GDI and OpenGL paths, makes the offscreen for upright text.
    void AttachToScene(TScene* scene, bool gdiMode);
    // The same with the background and scale given; the scene is only handed to the
    // background. An offscreen that cannot be made (a scale whose size does not fit)
    // leaves the painter not ready: it then draws every text upright.
    void Attach(TScene* scene, TSkyBackground* background, double scale, bool gdiMode);

    // The face takes the name as the label port does (an empty one leaves the choice to
    // GDI), so texts are drawn in the face they were measured in. Nothing while not ready.
    void SetFont(const LString& familyName, int32_t pointSize, const TRGBColor& colour, double scale, uint8_t style);
    // The width of the text and the metrics of the font it is drawn in; 0 while not ready.
    int16_t MeasureText(const LString& text, FontMetricsRecord& info);
    // The text with its baseline start at the point; width and info as MeasureText gave
    // them. The software path draws into view, the frame of the scene.
    void Draw(const LString& text, FPoint point, double angle, int32_t width, const FontMetricsRecord& info,
              TScreenEnvironment* view);

    bool IsReady() const { return mReady; }
    bool HasOffscreen() const { return mOffscreen != nullptr; }

private:
    bool DrawsThroughOffscreen() const;
    void DrawUpright(const LString& text, FPoint point);
    void DrawWithGDIFont(const LString& text, FPoint point, double angle);
    // False when nothing could be mapped (the caller then draws upright).
    bool DrawRotatedBitmap(const LString& text, FPoint point, double angle, int32_t width,
                           const FontMetricsRecord& info, TScreenEnvironment* view);

    bool mGDIMode = false;
    TSkyBackground* mBackground = nullptr;   // not owned
    std::unique_ptr<TScreenEnvironment> mOffscreen;
    QDRect mBounds;
    bool mReady = false;
    TScene* mScene = nullptr;   // not owned
    TFontFace mFont;
    TRGBColor mColour{0xFFFF, 0xFFFF, 0xFFFF};
    double mScale = 1.0;
};
