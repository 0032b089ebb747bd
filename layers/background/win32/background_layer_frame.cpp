// The background's frame: the plain sky through GDI or OpenGL, the daylight band written
// straight into the offscreen pixels (8, 16 or 32 bits) or laid as an OpenGL gradient.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/dynamic/planet_layer_links.h"
#include "foundation/geometry/sky_frames.h"
#include "foundation/time/timers.h"
#include "foundation/values/rgb_color.h"
#include "layers/background/background_layer.h"
#include "layers/background/background_sky.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

constexpr double kMetresToAU = 6.684587124055793e-12;
constexpr double kDefaultAtmosphereLimit = 4e-05;
constexpr double kOffTheSurfaceRatio = 100.0;   // the height ratio of a place not on a surface
constexpr double kBandAltitude = 0.698131700798;   // 40 degrees

TTimer& DrawTimer() { return GetProgramStopwatch(); }

// Null means no OpenGL drawing, which holds for printing even in an OpenGL scene.
TOpenGLDrawer* DrawerOf(TScene* scene) {
    return scene->IsOpenGLActive() && !scene->IsPrinting() ? TTavrinGDI::Get().GetDrawer() : nullptr;
}

TFloatColour FloatOf(const TRGBColor& c, float alpha) {
    constexpr float k = 1.0f / 65535.0f;
    return TFloatColour(float(c.Red()) * k, float(c.Green()) * k, float(c.Blue()) * k, alpha);
}

TRGBColor RGBOf(const TFloatColour& c) {
    return TRGBColor(uint16_t(c.red * 65535.0f), uint16_t(c.green * 65535.0f), uint16_t(c.blue * 65535.0f));
}

TCartesian AltitudeAzimuth(double altitude, double azimuth) {
    return TCartesian(std::cos(altitude) * std::cos(azimuth), std::cos(altitude) * std::sin(azimuth),
                      std::sin(altitude));
}

}  // namespace

// ---- the frame ----

void TBackgroundLayer::Draw(TScene* scene, intptr_t argument, bool) {
    if (const QDRect* update = FrameUpdateRect(argument)) mBounds = *update;
    else scene->GetFrameRect(mBounds);
    // Set anew for each frame; PaintBackground clears it, so the sky goes down once however often
    // that is called.
    mNeedsPaint = true;
    mSunRedrawRequest = mSunDrawn = false;
    DrawTimer().Start();
    mDaylightDrawn = false;
    TSituation* situation = GetSituation();
    const bool printing = scene->IsPrinting();
    const bool whiteSky = situation != nullptr && situation->GetOptions().whiteSky;
    TOpenGLDrawer* drawer = DrawerOf(scene);
    mOpenGLFrame = drawer != nullptr;
    // Needed before the branches: the OpenGL one tests the chosen colour and the GDI one paints
    // it.
    ChooseColours(printing, whiteSky, scene->GetProjector().GetPaneScale(), scene->GetProjector().GetScale());
    if (printing) {
        mNeedsPaint = false;
    } else if (whiteSky) {
        if (drawer != nullptr) {
            drawer->DisableTexturing();
            drawer->SetMode(kOpaquePreset);
            drawer->FillRect(FRect(mBounds), TFloatColour(0, 0, 0, 1));
        } else {
            TTavrinGDI::Get().SetDrawColor(&kBlackRGB);
            TTavrinGDI::Get().FillRectNoOutline(FRect(mBounds));
        }
        mNeedsPaint = false;
    } else if (drawer != nullptr) {
        mColourBufferCleared = true;
        mRenderPreset = 12;
        drawer->Clear(TFloatColour(0, 0, 0, 0));
        // A black sky without a band would add no light, so the later pass is called off. The sum
        // is taken in 32 bits, as three channels can reach 196605.
        if (!IsDaylightSkyShown(scene) && int32_t(mSkyColour.Red()) + mSkyColour.Green() + mSkyColour.Blue() == 0)
            mNeedsPaint = false;
        return;   // the sky is laid later in the frame
    } else {
        mRenderPreset = 6;
        mColourBufferCleared = false;
        // GDI has to paint now, since what is drawn later goes on top.
        PaintBackground(scene);
    }
    mDrawTime = DrawTimer().ElapsedMilliseconds();
}

bool TBackgroundLayer::IsDaylightSkyShown(TScene* scene) {
    TScreenEnvironment* surface = scene->GetOffscreenSurface();
    // Surfaces of 8 bits or fewer get the plain sky; without a surface this test doesn't decide.
    if (surface != nullptr && surface->GetBitsPerPixel() <= 8) return false;
    if (!mOptions->IsDaylight() || !mOptions->IsDaylightBand()) return false;
    TSituation* situation = GetSituation();
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    if (location == nullptr || !location->HasDaylightSky() || location->IsBelowSurface()) return false;
    // The ground counts as shown until the horizon has options of its own.
    if (scene->GetProjector().GetGazeFrame() != kFrameLocal) return false;
    double limit = kDefaultAtmosphereLimit;
    if (TPlanetLayerLinks* planets = situation->GetPlanetLayer())
        if (TPlanetTrailSettings* settings = planets->GetHandler()) limit = settings->GetNearSurfaceRatio();
    // A place off the surface counts as 100 radii high, so it sees the band only if the limit is
    // that large.
    if (location->GetKind() != kLocationKindSurface) return kOffTheSurfaceRatio <= limit;
    TDynamicPlanet* body = situation->FindBodyByCode(location->GetBodyCode());
    const double radius = body != nullptr ? body->GetScaledRadius() : 0.0;
    const double elevation = location->GetSurfaceElevation();
    // Metres are turned into AU to match the radius. With a radius of 4.26e-05 AU, 1000 m gives
    // 6.68e-09 / 4.26e-05, about 0.000157, which is above the default limit of 0.00004. A missing
    // body or zero radius falls back to 100 and avoids the division.
    const double ratio = radius > 0.0 ? elevation * kMetresToAU / radius : kOffTheSurfaceRatio;
    return SeesDaylightSky(elevation, ratio, limit, location->IsOnEarth());
}

void TBackgroundLayer::PaintBackground(TScene* scene) {
    if (!mNeedsPaint || scene == nullptr) return;
    mNeedsPaint = false;
    TTavrinGDI::Get().ResetPen();
    bool drawn = false;
    if (IsDaylightSkyShown(scene)) drawn = DrawDaylightSky(scene, FRect(mBounds));
    // The software band painter declines when the band misses the pane or the pixels can't be
    // reached, and the plain sky fills in.
    if (!drawn) PaintPlainSky(scene);
    // The OpenGL sky (the daylight band or a plain lit sky) added its light over the bodies:
    // what stands before the Sun shows dark.
    if (TSituation* situation = GetSituation(); mOpenGLFrame && situation != nullptr)
        if (TDynamicPlanet* sun = situation->FindBodyByCode(kSunCode)) DarkenBodiesBeforeTheSun(*sun, *scene);
    // The Sun is drawn again over a daylight sky by its own drawing, which reads this flag.
    if (mSunRedrawRequest && mDaylightDrawn) mSunDrawn = true;
}

void TBackgroundLayer::PaintPlainSky(TScene* scene) {
    const int32_t sum = int32_t(mSkyColour.Red()) + mSkyColour.Green() + mSkyColour.Blue();
    if (!mOpenGLFrame) {
        TTavrinGDI& gdi = TTavrinGDI::Get();
        gdi.SetDrawColor(&mSkyColour);
        TScreenEnvironment* surface = scene->GetOffscreenSurface();
        if (sum == 0 && surface != nullptr && surface->IsDrawable()) surface->EraseToBlack();
        else gdi.FillRectNoOutline(FRect(mBounds));
        return;
    }
    TOpenGLDrawer* drawer = DrawerOf(scene);
    if (drawer == nullptr || (sum == 0 && mColourBufferCleared)) return;
    TFloatColour colour = FloatOf(mSkyColour, 1.0f);
    colour.alpha = (colour.red + colour.green + colour.blue) / 3.0f;
    drawer->SetMode(3);
    drawer->DisableTexturing();
    drawer->FillRect(FRect(mBounds), colour);   // adds the sky in proportion to its brightness
}

bool TBackgroundLayer::DrawDaylightSky(TScene* scene, const FRect& rect) {
    mDaylightDrawn = true;
    if (mOpenGLFrame) {
        DrawDaylightGradientGL(scene, rect);
        return true;
    }
    return DrawDaylightSoftware(scene, rect);
}

bool TBackgroundLayer::DrawDaylightSoftware(TScene* scene, const FRect& rect) {
    QDRect frame;
    scene->GetFrameRect(frame);
    TProjector& projector = scene->GetProjector();
    // The middle column stands for the whole width, so each row gets one height.
    const float h = float((frame.right - frame.left) / 2);
    TCartesian bottom, top;
    if (!projector.UnprojectToFrame(kFrameLocal, FPoint{float(frame.bottom), h}, bottom) ||
        !projector.UnprojectToFrame(kFrameLocal, FPoint{float(frame.top), h}, top))
        return false;
    const bool flipped = projector.IsMirroredTopBottom();
    // Both ends on the same side of the band mean that no row touches it, such as z from 0.25 at
    // the bottom to 0.9 at the top. Mirrored, the top edge is the lower in altitude, so the tests
    // change places.
    if (!flipped && (bottom.z > 0.2 || top.z < -0.2)) return false;
    if (flipped && (top.z > 0.2 || bottom.z < -0.2)) return false;
    TScreenEnvironment* surface = scene->GetOffscreenSurface();
    if (surface == nullptr || !surface->IsDrawable()) return false;
    // GDI batches its calls, so those still waiting must finish before the pixels are written
    // directly, or they could land on top of the band.
    GdiFlush();
    const TPixelBlock& block = surface->Pixels();
    const int32_t depth = block.BitsPerPixel();
    QDRect offscreen;
    scene->GetOffscreenBounds(offscreen);
    // The fill is the overlap of the offscreen bounds, the area to paint and the pixel block,
    // which limits the writes to rows and columns the block holds.
    const int32_t fillTop = std::max({int32_t(offscreen.top), int32_t(std::lround(rect.top)), block.originV});
    const int32_t fillLeft = std::max({int32_t(offscreen.left), int32_t(std::lround(rect.left)), block.originH});
    const int32_t fillBottom =
        std::min({int32_t(offscreen.bottom), int32_t(std::lround(rect.bottom)), block.originV + block.height});
    const int32_t fillRight =
        std::min({int32_t(offscreen.right), int32_t(std::lround(rect.right)), block.originH + block.width});
    if (depth != 8 && depth != 16 && depth != 32) return false;
    const double step = (top.z - bottom.z) / double(frame.bottom - frame.top);
    // z at the first filled row, counted up from the pane's bottom edge. With bottom z -0.1, top z
    // 0.3 and 400 rows, step is 0.001, and a fill that starts 100 rows down begins at -0.1 + 300 *
    // 0.001 = 0.2. Mirrored, step is negative and z grows down the rows.
    const double firstZ = bottom.z + double(frame.bottom - fillTop) * step;
    const TDaylightBand band(mSkyColour, mHorizonColour);
    mSolidPixel = ReplicatePixel(surface->ColorToPixel(mSkyColour), depth);
    // An empty overlap counts as drawn, so the plain sky isn't painted instead.
    if (fillTop >= fillBottom || fillLeft >= fillRight) return true;
    // Moves to the fill's first pixel, which is why the call below passes 0 for top and left. The
    // shift turns columns into bytes: with a shift of 2, column 10 is 40 bytes in.
    uint8_t* origin = block.base + ptrdiff_t(fillTop - block.originV) * block.rowBytes +
                      (ptrdiff_t(fillLeft - block.originH) << block.pixelShift);
    return FillDaylightRows(origin, block.rowBytes, depth, 0, 0, fillBottom - fillTop, fillRight - fillLeft, firstZ,
                            step, mSolidPixel, [&](double z) {
                                return ReplicatePixel(surface->ColorToPixel(band.Colour(z)), depth);
                            });
}

void TBackgroundLayer::DrawDaylightGradientGL(TScene* scene, const FRect& r) {
    TOpenGLDrawer* drawer = DrawerOf(scene);
    if (drawer == nullptr) return;
    TProjector& projector = scene->GetProjector();
    // Mirrored top to bottom, the band's upper edge on screen is the one at -40 degrees.
    const double f = projector.IsMirroredTopBottom() ? -1.0 : 1.0;
    TCartesian gaze;
    projector.GetGazeInFrame(kFrameLocal, gaze);
    const double azimuth = std::atan2(gaze.y, gaze.x);
    FPoint up, horizon, down;
    const bool upFront = projector.ProjectFromFrame(kFrameLocal, AltitudeAzimuth(f * kBandAltitude, azimuth), up);
    const bool horizonFront = projector.ProjectFromFrame(kFrameLocal, AltitudeAzimuth(0.0, azimuth), horizon);
    const bool downFront = projector.ProjectFromFrame(kFrameLocal, AltitudeAzimuth(-f * kBandAltitude, azimuth), down);
    auto inside = [&](FPoint p) { return r.top <= p.v && p.v < r.bottom && r.left <= p.h && p.h < r.right; };
    // a is plain sky above the band and b below it; c runs from the band's upper edge to the
    // horizon, d from there to the lower edge. In a pane from 0 to 600 with edges at 100 and 500
    // and the horizon at 300, a is 0-100, c 100-300, d 300-500 and b 500-600.
    FRect a = r, b = r, c = r, d = r;
    bool drawA = false, drawB = false, drawC = false, drawD = false;
    if (upFront && inside(up)) {
        a.bottom = up.v;
        drawA = true;
    } else if (up.v > r.bottom) {
        drawA = true;
    }
    if (downFront && inside(down)) {
        b.top = down.v;
        drawB = true;
    } else if (down.v < r.top) {
        drawB = true;
    }
    if (upFront) c.top = std::max(up.v, r.top);
    if (horizonFront) {
        if (inside(horizon)) {
            c.bottom = horizon.v;
            drawC = true;
        } else {
            // A horizon under the pane leaves c running to the bottom; d is then not drawn.
            drawC = horizon.v > r.bottom;
        }
    }
    if (downFront) d.bottom = std::min(down.v, r.bottom);
    if (horizonFront) {
        if (inside(horizon)) {
            d.top = horizon.v;
            drawD = true;
        } else {
            drawD = horizon.v < r.top;
        }
    }
    const TDaylightBand band(mSkyColour, mHorizonColour);
    // Each end's colour comes from the altitude at that edge, so a gradient cut off by the pane
    // starts at the right strength.
    auto endColour = [&](float v, const FRect& quad) {
        TCartesian direction;
        if (!projector.UnprojectToFrame(kFrameLocal, FPoint{v, (quad.left + quad.right) / 2.0f}, direction))
            return FloatOf(mSkyColour, 1.0f);
        // Rounding may push z just past 1, and asin would give NaN without the clamp.
        return band.ColourGL(std::asin(std::clamp(direction.z, -1.0, 1.0)));
    };
    // Drops quads turned inside out: with a pane from 0 to 600 and the band's upper edge at 700, c
    // would run from 700 to 600.
    auto valid = [](const FRect& q) { return q.top <= q.bottom && q.left <= q.right; };
    drawer->DisableTexturing();
    drawer->SetMode(mRenderPreset);
    const TFloatColour sky = FloatOf(mSkyColour, 1.0f);
    if (drawA && valid(a)) drawer->FillRect(a, sky);
    if (drawB && valid(b)) drawer->FillRect(b, sky);
    if (drawC && valid(c)) drawer->FillVerticalGradient(c, endColour(c.top, c), endColour(c.bottom, c));
    if (drawD && valid(d)) drawer->FillVerticalGradient(d, endColour(d.top, d), endColour(d.bottom, d));
    drawer->SetMode(1);
}

void TBackgroundLayer::GetSkyColour(TScene* scene, TRGBColor& out, FPoint point) {
    out = mSkyColour;
    if (!mDaylightDrawn || scene == nullptr) return;
    const FRect view = scene->GetViewRectF();
    // The band changes by row alone, so the middle column is used, as when it was painted.
    point.h = (view.left + view.right) / 2.0f;
    TCartesian direction;
    if (!scene->GetProjector().UnprojectToFrame(kFrameLocal, point, direction)) return;
    const double altitude = std::asin(std::clamp(direction.z, -1.0, 1.0));
    const TDaylightBand band(mSkyColour, mHorizonColour);
    out = mOpenGLFrame ? RGBOf(band.ColourGL(altitude)) : band.Colour(altitude);
}

void TBackgroundLayer::DebugReportTitle() { ReportLayerTitle(1); }

void TBackgroundLayer::DebugReportStatistics() {
    TFrameStatistics* window = GetFrameStatistics();
    if (window == nullptr) return;
    window->AddValueLine("Sky magnitude", double(mSkyMagnitude), false);
    // Rounded to a tenth of a millisecond: 3.14 shows as 3.1.
    window->AddValueLine("Total ->", std::round(mDrawTime * 10.0) / 10.0, true);
}
