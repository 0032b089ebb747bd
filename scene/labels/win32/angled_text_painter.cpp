/*
 * Draws a text turned about its baseline start, choosing the route at each call: the texture font
 * under OpenGL, a rotated GDI font in GDI mode, otherwise an upright offscreen image mapped into
 * the frame. Attach comes first, then SetFont, then MeasureText, whose width and metrics are
 * handed back to Draw. On the software route SetFont leaves size, style and colour in the
 * offscreen's port, where measuring and drawing find them again. When the offscreen or the mapping
 * is unavailable, the text is drawn upright.
 */
#include "scene/labels/win32/angled_text_painter.h"

#include <windows.h>

#include <string>

#include "foundation/core/numeric_convert.h"
#include "foundation/geometry/matrices.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_traits.h"
#include "render/opengl/opengl_text.h"
#include "render/pixels/rasteriser.h"
#include "render/surface/screen_environment.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "foundation/geometry/unit_factors.h"

namespace {

// The offscreen at drawing scale 1: room for one label line.
constexpr double kOffscreenHeight = 64.0, kOffscreenWidth = 300.0;


// A side of the offscreen: the scaled size when it is a usable 16-bit extent, else 0.
int16_t OffscreenSide(double size, double scale) {
    // A width of 300 at scale 2.5 gives 750; at scale 200 it gives 60000, which does not fit 16
    // bits, so the answer is 0 and Attach leaves the painter not ready.
    const int32_t side = TruncateToInt32(size * scale);
    return side > 0 && side <= 32767 ? int16_t(side) : int16_t(0);
}

// The offscreen is the drawing object's port and target while this lives; the port, the
// target and the font name in force before come back when it goes.
class StOffscreenDrawing {
public:
    // Members are built in declaration order, so mTarget saves the target and mFontName the name
    // before the body selects the offscreen's port and changes the name.
    StOffscreenDrawing(TScreenEnvironment& offscreen, const TFontFace& face)
        : mFontName(TTavrinGDI::Get().GetFontName()) {
        TTavrinGDI& gdi = TTavrinGDI::Get();
        gdi.SelectToolboxPort(offscreen.GetPort());
        // The port keeps size, style and colour; the family name lives in the drawing object.
        gdi.SetFontName(face.GetName());
    }
    ~StOffscreenDrawing() {
        // GDI may hold drawing calls in a batch; the flush completes them while the offscreen is
        // still the target.
        GdiFlush();
        TTavrinGDI::Get().SetFontName(mFontName);
        TTavrinGDI::Get().RefreshToolboxPort();
    }
    StOffscreenDrawing(const StOffscreenDrawing&) = delete;
    StOffscreenDrawing& operator=(const StOffscreenDrawing&) = delete;

private:
    StGraphicsTargetSaver mTarget;   // restored after the destructor's body
    LStr255 mFontName;
};

}  // namespace

TAngledTextPainter::TAngledTextPainter() = default;

TAngledTextPainter::~TAngledTextPainter() = default;

void TAngledTextPainter::AttachToScene(TScene* scene, bool gdiMode) {
    TSkyBackground* background = nullptr;
    double scale = 1.0;
    if (scene != nullptr) {
        if (TSituation* situation = scene->GetSituation()) background = situation->GetSkyBackground();
        if (scene->IsPrinting()) scale = scene->GetPrintScaleV();
    }
    Attach(scene, background, scale, gdiMode);
}

void TAngledTextPainter::Attach(TScene* scene, TSkyBackground* background, double scale, bool gdiMode) {
    mGDIMode = gdiMode;
    mScene = scene;
    // Set before the early return below, because the OpenGL and GDI routes are ready without an
    // offscreen.
    mReady = true;
    mBackground = background;
    mScale = scale;
    if (!DrawsThroughOffscreen()) return;
    mOffscreen.reset();
    mBounds = QDRect{0, 0, OffscreenSide(kOffscreenHeight, scale), OffscreenSide(kOffscreenWidth, scale)};
    auto offscreen = std::make_unique<TScreenEnvironment>();
    if (mBounds.bottom == 0 || mBounds.right == 0 || !offscreen->Allocate(2, mBounds, QDPoint{}, 0)) {
        mReady = false;
        return;
    }
    mOffscreen = std::move(offscreen);
}

// Asked afresh at each call, since OpenGL use can differ from what it was at Attach. The painter
// may then have no offscreen, which is why callers also test mOffscreen.
bool TAngledTextPainter::DrawsThroughOffscreen() const { return !mGDIMode && !TTavrinGDI::Get().IsUsingGL(); }

void TAngledTextPainter::SetFont(const LString& familyName, int32_t pointSize, const TRGBColor& colour, double scale,
                                 uint8_t style) {
    if (!mReady) return;
    mFont.SetName(familyName);
    mFont.SetSize(pointSize);
    mFont.SetStyle(style);
    mColour = colour;
    // On the other routes the font and colour are only recorded here and take effect when
    // measuring or drawing. The scale argument counts only for the offscreen; the GDI route uses
    // mScale from Attach.
    if (!DrawsThroughOffscreen() || mOffscreen == nullptr) return;
    StOffscreenDrawing drawing(*mOffscreen, mFont);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetTextFont(FindFontFamily(mFont.GetName()));
    mFont.ApplyToPort(scale);
    gdi.SetDrawColor(&mColour);
}

int16_t TAngledTextPainter::MeasureText(const LString& text, FontMetricsRecord& info) {
    // Cleared first, so a painter that is not ready answers zero metrics along with the zero
    // width.
    info = FontMetricsRecord{};
    if (!mReady) return 0;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    if (!DrawsThroughOffscreen() || mOffscreen == nullptr) {
        mFont.ApplyToPort(mScale);
        gdi.GetFontMetrics(info);
        // The byte before the characters holds the length, which makes this the Pascal string the
        // call takes.
        return int16_t(gdi.MeasurePString(text.TextPtr() - 1));
    }
    StOffscreenDrawing drawing(*mOffscreen, mFont);
    gdi.GetFontMetrics(info);
    return int16_t(gdi.MeasurePString(text.TextPtr() - 1));
}

void TAngledTextPainter::Draw(const LString& text, FPoint point, double angle, int32_t width,
                              const FontMetricsRecord& info, TScreenEnvironment* view) {
    if (!mReady) {
        // OpenGL is tested before GDI mode, so it wins when both hold.
        DrawUpright(text, point);
    } else if (TTavrinGDI::Get().IsUsingGL()) {
        const TFloatColour colour(float(mColour.Red()) * (1.0f / 65535.0f), float(mColour.Green()) * (1.0f / 65535.0f),
                                  float(mColour.Blue()) * (1.0f / 65535.0f), 1.0f);
        // The texture font turns counter-clockwise for a positive angle; these angles turn
        // clockwise on every path.
        DrawTextWithTextureFont(ToStdString(mFont.GetName()), mFont.GetSize(), info.ascent, info.descent, mFont.GetStyle(),
                                ToStdString(text), width, point, colour, -angle);
    } else if (mGDIMode) {
        DrawWithGDIFont(text, point, angle);
    } else if (mOffscreen == nullptr || !DrawRotatedBitmap(text, point, angle, width, info, view)) {
        DrawUpright(text, point);
    }
}

// Ignores the angle and sets neither font nor colour: the text appears with whatever the current
// port holds.
void TAngledTextPainter::DrawUpright(const LString& text, FPoint point) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.MovePenTo(SaturateToInt16(double(point.h)), SaturateToInt16(double(point.v)));
    gdi.DrawPString(text.TextPtr() - 1);
}

void TAngledTextPainter::DrawWithGDIFont(const LString& text, FPoint point, double angle) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // Tenths of a degree, counter-clockwise; GDI reads them modulo a full turn.
    const int32_t escapement = TruncateToInt32(angle * -10.0 * kDegreesPerRadian) % 3600;
    gdi.SetDrawColor(&mColour);
    mFont.ApplyToPort(mScale);
    HDC dc = gdi.CurrentDC();
    const int16_t height = SaturateToInt16(double(mFont.GetSize()) * mScale);
    HFONT font = CreateTraitsFont(mFont.GetName(), height, nullptr, int16_t(escapement));
    if (dc != nullptr && font != nullptr) {
        SetTextColor(dc, ColorRefFromRGB(mColour));
        SetBkMode(dc, TRANSPARENT);
        // Baseline alignment puts the start of the baseline on the point, and TA_NOUPDATECP makes
        // TextOutA use the coordinates passed rather than the current position.
        const UINT alignment = SetTextAlign(dc, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
        HGDIOBJ previous = SelectObject(dc, font);
        const std::string s = ToStdString(text);
        TextOutA(dc, TruncateToInt32(point.h), TruncateToInt32(point.v), s.c_str(), int(s.size()));
        // The font must leave the device context before DeleteObject, which cannot free a selected
        // font.
        SelectObject(dc, previous);
        if (alignment != GDI_ERROR) SetTextAlign(dc, alignment);
    }
    // Outside the block above, since the font may exist even when there is no device context.
    if (font != nullptr) DeleteObject(font);
    // The drawing object's own state is current again.
    gdi.SetDrawColor(&mColour);
    mFont.ApplyToPort(mScale);
}

bool TAngledTextPainter::DrawRotatedBitmap(const LString& text, FPoint point, double angle, int32_t width,
                                           const FontMetricsRecord& info, TScreenEnvironment* view) {
    // Pixels are copied from offscreen to frame, so both need the same depth. Tested before
    // anything is drawn, so the caller can still draw upright.
    if (view == nullptr || !view->IsDrawable() || view->GetBitsPerPixel() != mOffscreen->GetBitsPerPixel())
        return false;
    // One spare column, and one spare row above and below. Width 40, ascent 10 and descent 3 give
    // a box 41 wide and 15 high with the baseline at 11; the corners below then run from -11 to 4.
    const int32_t boxWidth = width + 1;
    const int32_t boxHeight = info.ascent + info.descent + 2;
    TRGBColor sky(0, 0, 0);
    // The whole box is copied, background included, so it is filled with the sky colour at the
    // point; without a background it stays black.
    if (mBackground != nullptr) mBackground->GetSkyColour(mScene, sky, point);
    {
        StOffscreenDrawing drawing(*mOffscreen, mFont);
        TTavrinGDI& gdi = TTavrinGDI::Get();
        gdi.SetBackgroundColor(sky);
        gdi.FillWithBackground(QDRect{0, 0, ClampToInt16(boxHeight), ClampToInt16(boxWidth)});
        gdi.MovePenTo(0, ClampToInt16(info.ascent + 1));
        gdi.DrawPString(text.TextPtr() - 1);
    }
    // The box's corners about the baseline start, as (vertical, horizontal), turned.
    const double top = -(info.ascent + 1.0), bottom = info.descent + 1.0, right = boxWidth;
    TMatrix3x3 rotation;
    rotation.SetRotationAboutAxis(-angle, 0);
    // Turns about the origin and then adds the point, so the baseline start stays on the point at
    // any angle.
    auto turned = [&](double v, double h) {
        TCartesian out;
        TMatrix3x3::Times(out, rotation, TCartesian(h, v, 0.0));
        return FPoint{float(out.y + point.v), float(out.x + point.h)};
    };
    const FPoint topLeft = turned(top, 0), topRight = turned(top, right), bottomLeft = turned(bottom, 0);
    // The rasteriser reads and writes pixels directly, so pending GDI drawing has to be finished
    // first.
    GdiFlush();
    RasterizeTexturedPolygon(PixMapViewOf(*view), topLeft, topRight, bottomLeft, PixMapViewOf(*mOffscreen),
                             FPoint{0, 0}, FPoint{0, float(boxWidth)}, FPoint{float(boxHeight), 0}, 0, kRasterCopy, 0,
                             0, 0, false);
    return true;
}
