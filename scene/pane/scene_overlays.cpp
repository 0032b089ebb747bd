// What the scene draws into its frames besides the layers: the pole markers while the view
// is dragged, the observer's feet and the border of a printed sky, the highlight while something is dragged over the
// view, the rings that show where an object lies, and the drawing-time totals.
#include "foundation/core/lstring.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture.h"
#include "ephemeris/bodies/static_planet.h"
#include "foundation/core/numeric_convert.h"
#include "foundation/os/windows_os.h"
#include "foundation/values/product_identity.h"
#include "framework/windows/window.h"
#include "location/planet_location.h"
#include "render/pictures/picture_drawing.h"
#include "render/pictures/picture_utilities.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/blitter.h"
#include "toolbox/resource_files.h"
#include "toolbox/win32/system_events.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"

#include <cmath>
#include <string>
#include <windows.h>

#include "foundation/values/rgb_color.h"
#include "framework/framework_string_lists.h"
#include "toolbox/clock.h"

namespace {
const TRGBColor kDropHighlight{uint16_t(0.2 * 65535.0), uint16_t(0.6 * 65535.0), 0xFFFF};
constexpr int16_t kImageFormatCopy = 256;
constexpr int32_t kFullScreenMode = 8101;   // the window mode without a menu bar
constexpr char kOrlinEditionLetter = 'd';
constexpr int32_t kDropPreset = 1, kShiftDropPreset = 5;   // OpenGL render presets

// The two markers live as long as the program; their pictures load on first need.
TTexture& PoleMarker(int pole) {
    static TTexture markers[2];
    return markers[pole];
}

constexpr int16_t kShoesPicture = 3000;
constexpr int16_t kBootsPicture = 3001;
constexpr double kFeetCeiling = 120000.0;    // metres
constexpr double kShoesCeiling = 30000.0;    // metres
constexpr int32_t kFeetLeastFrameHeight = 320;

// A ground picture and its size, measured once; the resource keeps image-file bytes, which
// are decoded here into a picture record that the port draws.
struct GroundPicture {
    Handle handle = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};

const GroundPicture& GroundPictureOf(int16_t id) {
    // Slot 0 holds the shoes; whatever other id is asked for lands in slot 1.
    static GroundPicture pictures[2];
    static bool measured[2] = {false, false};
    const int index = id == kShoesPicture ? 0 : 1;
    if (!measured[index]) {
        // Set before the load, so a picture that fails is not tried again: its handle stays null,
        // which DrawFeet checks.
        measured[index] = true;
        GroundPicture& p = pictures[index];
        Handle resource = GetResource(FourCC("PICT"), id);
        PictPixels image;
        if (resource != nullptr && GetToolboxPicturePixels(resource, image) && image.width > 0) {
            p.handle = PictureFromPixels(image);
            p.width = image.width;
            p.height = image.height;
        }
    }
    return pictures[index];
}

constexpr int16_t kHighlightSide = 49;
constexpr int32_t kHighlightHalf = 24;
constexpr uint32_t kRingTicks = 2;
constexpr uint32_t kDotTicks = 12;

// Waits by spinning, so the calling thread is blocked. The unsigned difference stays right when
// the counter wraps: from 0xFFFFFFFF to 1 is 2 ticks.
void WaitTicks(uint32_t ticks) {
    const uint32_t start = TickCount();
    while (TickCount() - start < ticks) {
    }
}

// The ellipse inscribed in the rectangle, outlined or filled in the colour.
void DrawHighlightEllipse(HDC dc, const QDRect& r, const TRGBColor& colour, bool filled) {
    // COLORREF takes 8 bits a channel, so the high byte of each 16-bit value is used: 0x9999
    // becomes 0x99.
    const COLORREF c = RGB(colour.Red() >> 8, colour.Green() >> 8, colour.Blue() >> 8);
    HPEN pen = CreatePen(PS_SOLID, 1, c);
    // The null brush leaves the inside of an outlined ellipse untouched.
    HBRUSH brush = filled ? CreateSolidBrush(c) : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    Ellipse(dc, r.left, r.top, r.right, r.bottom);
    // The old objects go back first, because GDI does not delete a pen or brush properly while a
    // device context still has it selected.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    // The null brush is a stock object and not ours to delete.
    if (filled) DeleteObject(brush);
}

}  // namespace

// Frees the pictures but keeps the marker objects; DrawFixedTexture loads a picture again when it
// finds its marker not loaded.
void ReleasePoleMarkers() {
    for (int pole = 0; pole < 2; ++pole) PoleMarker(pole).ReleaseImage();
}

// Projects the unit vectors up and down the z axis and centres a marker on each one that lands in
// the update rectangle.
void TScene::DrawFixedTexture(const QDRect& updateRect) {
    const TCartesian poles[2] = {TCartesian(0.0, 0.0, 1.0), TCartesian(0.0, 0.0, -1.0)};
    for (int pole = 0; pole < 2; ++pole) {
        VPoint point;
        if (!mProjector->ProjectBaseVectorToVPoint(poles[pole], point)) continue;
        // Only the centre point is tested, with the bottom and right edges excluded. A marker
        // centred just outside is skipped even if part of it would reach in.
        if (point.v < updateRect.top || point.v >= updateRect.bottom || point.h < updateRect.left ||
            point.h >= updateRect.right)
            continue;
        TTexture& marker = PoleMarker(pole);
        if (!marker.IsLoaded()) {
            // The +z marker takes its file name from item 18 of the list, the -z marker from item
            // 19.
            const LStr255 name(kTextureNamesListID, int16_t(18 + pole));
            marker.LoadFromDataFolder(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()).c_str());
        }
        const QDPoint extent = marker.GetScaledExtent();
        QDRect rect;
        // Bottom and right are built from top and left, so an odd size survives the halving: a
        // height of 33 at v 100 runs from 84 to 117.
        rect.top = int16_t(point.v - extent.v / 2);
        rect.left = int16_t(point.h - extent.h / 2);
        rect.bottom = int16_t(rect.top + extent.v);
        rect.right = int16_t(rect.left + extent.h);
        marker.DrawAt(rect, kImageFormatCopy);
    }
}

// The observer's feet below the view, when looking down far enough on the software path;
// a printed sky gets a black border instead.
void TScene::DrawGroundPicture(const QDRect& updateRect) {
    QDRect frame;
    GetFrameRect(frame);
    // Null when there is no situation or its location is not a planet location; the range test
    // below then refuses the feet.
    const auto* planet = mSituation != nullptr ? dynamic_cast<const TPlanetLocation*>(mSituation->GetLocation()) : nullptr;
    bool allowed = true;
    // The range counts only while the preference is on; without it the feet may show at whatever
    // distance.
    if (GetSceneFramePreferences().groundPictureLimit) allowed = planet != nullptr && planet->GetRange() <= kFeetCeiling;
    if (allowed && mSituation != nullptr && mSituation->GetOptions().IsFeetShown() && !mProjector->IsMirroredTopBottom() &&
        !mPrinting && !mSituation->GetOptions().whiteSky && !IsOpenGLActive())
        DrawFeet(updateRect, frame, planet);
    if (!mPrinting) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetPenSize(FPoint{float(mPrintScaleH), float(mPrintScaleH)});
    gdi.SetDrawColor(&kBlackRGB);
    gdi.OutlineRect(FRect{float(frame.top), float(frame.left), float(frame.bottom), float(frame.right)});
}

// Places the picture by the projected nadir, so it moves with the gaze; if the nadir cannot be
// projected, nothing is drawn.
void TScene::DrawFeet(const QDRect& updateRect, const QDRect& frame, const TPlanetLocation* planet) {
    VPoint nadir;
    if (!mProjector->ProjectBaseVectorToVPoint(TCartesian(0.0, 0.0, -1.0), nadir)) return;
    // Shoes need Earth and a range of at most 30000 metres. Other cases, a missing planet location
    // included, get the boots.
    const bool onEarth = planet != nullptr && planet->GetBodyCode() == kEarthCode && planet->GetRange() <= kShoesCeiling;
    const GroundPicture& picture = GroundPictureOf(onEarth ? kShoesPicture : kBootsPicture);
    if (picture.handle == nullptr || frame.bottom - frame.top <= kFeetLeastFrameHeight) return;
    // The picture's height is its offset: looking straight down it stands on the frame's bottom.
    const int32_t top = nadir.v + frame.bottom / 2 - picture.height;
    // With a frame bottom of 600 and a picture 200 high, a nadir at v 300 gives top 400, so the
    // picture ends at 600. A nadir at v 500 gives top 600, and nothing is left to draw.
    if (top >= updateRect.bottom) return;
    const int32_t left = nadir.h - picture.width / 2;
    // The sums are made in 32 bits and clamped last, as a nadir far off the frame could overflow
    // the 16-bit rectangle.
    const QDRect rect{ClampToInt16(top), ClampToInt16(left), ClampToInt16(top + picture.height),
                      ClampToInt16(left + picture.width)};
    TTavrinGDI::Get().DrawPictureViaOffscreen(picture.handle, FRect(rect));
}

// A frame border width + 1 pixels thick, inside the view.
void TScene::DrawDropHighlight() {
    if (!mDropHover) return;
    // A full-screen window and the Orlin edition show no frame while something hovers.
    const LWindow* window = GetOwnerWindow();
    if (window != nullptr && window->GetWindowMode() == kFullScreenMode) return;
    const TProductIdentity* edition = GetProductIdentity(false);
    if (edition != nullptr && edition->GetEditionLetter() == kOrlinEditionLetter) return;
    FRect rect = GetViewRectF();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    if (TOpenGLDrawer* drawer = gdi.GetDrawer()) {
        drawer->DisableTexturing();
        // Holding Shift during the drag changes the render preset, not the shape of the frame.
        drawer->SetMode((TWindowsOS::GetModifierFlags() & kModShift) != 0 ? kShiftDropPreset : kDropPreset);
    } else {
        // A one-pixel GDI pen marks the pixel right of and below its coordinate. In a view from 0
        // to 100 the last visible pixel is 99, so the far edges move in by one.
        rect.bottom -= 1.0f;
        rect.right -= 1.0f;
    }
    gdi.SetDrawColor(&kDropHighlight);
    gdi.SetPenSize(FPoint{1.0f, 1.0f});
    // Each turn draws one closed rectangle and steps inward by a pixel: a border width of 2 gives
    // three nested lines.
    for (int32_t i = 0; i < mBorderWidth + 1; ++i) {
        // Points are given vertical first, then horizontal.
        gdi.MovePenToF(FPoint{rect.top, rect.left});
        gdi.DrawLineToF(FPoint{rect.top, rect.right});
        gdi.DrawLineToF(FPoint{rect.bottom, rect.right});
        gdi.DrawLineToF(FPoint{rect.bottom, rect.left});
        gdi.DrawLineToF(FPoint{rect.top, rect.left});
        rect.top += 1.0f;
        rect.left += 1.0f;
        rect.bottom -= 1.0f;
        rect.right -= 1.0f;
    }
}

// Draws straight into the pane's device context, outside the scene's frames, and returns only when
// both passes are over. Each shape is wiped by putting back the pixels saved at the start.
void TScene::AnimateHighlightAt(float v, float h) {
    EstablishFocus(nullptr);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SelectPaneDC(this);
    HDC dc = gdi.CurrentDC();
    if (dc == nullptr) return;
    // The corner lies 24 pixels up and left of the point, with the fraction cut off: v 100.7 gives
    // top 76.
    const auto top = int32_t(std::trunc(v - float(kHighlightHalf)));
    const auto left = int32_t(std::trunc(h - float(kHighlightHalf)));
    TBlitter saved;
    saved.Allocate(kHighlightSide, kHighlightSide);
    // Must come before the first ring, or the rings would be saved with the background.
    saved.GrabFromWindow(top, left);
    const TRGBColor colour = GetSceneFramePreferences().highlightColour;
    for (int pass = 0; pass < 2; ++pass) {
        // The ring starts 48 pixels wide, inside the saved square of 49, so restoring the square
        // removes it completely.
        QDRect ring{int16_t(top), int16_t(left), int16_t(top + 2 * kHighlightHalf), int16_t(left + 2 * kHighlightHalf)};
        // The width falls by 2 a turn, from 48 to 8, which makes 21 rings; the 6 pixels left
        // become the filled dot. At 2 ticks a ring and 12 for the dot, a pass takes about 54
        // ticks.
        while (ring.right - ring.left > 6) {
            DrawHighlightEllipse(dc, ring, colour, false);
            WaitTicks(kRingTicks);
            saved.BlitToWindow();
            ring = QDRect{int16_t(ring.top + 1), int16_t(ring.left + 1), int16_t(ring.bottom - 1), int16_t(ring.right - 1)};
        }
        DrawHighlightEllipse(dc, ring, colour, true);
        WaitTicks(kDotTicks);
        saved.BlitToWindow();
    }
}

void TScene::ReportDrawingTotals() {
    TFrameStatistics* statistics = GetFrameStatistics();
    if (statistics == nullptr) return;
    statistics->AddTextLine("Totals");
    // Overhead is the part of the frame interval not spent drawing: an interval of 40 ms with 25
    // ms of drawing gives 15.
    statistics->AddValueLine("Overhead", mIntervalMilliseconds - mDrawMilliseconds, false);
    statistics->AddValueLine("Entire Scene ->", mDrawMilliseconds, true);
}
