#include "location/dialog/win32/map_views.h"

#include <climits>
#include <cmath>
#include <numbers>
#include <vector>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/body_situation.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/instant_record.h"
#include "foundation/time/localizer.h"
#include "foundation/values/rgb_color.h"
#include "location/dialog/win32/location_dialog.h"
#include "location/planet_location.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/tiled_images.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "solarsystem/surface/win32/surface_images.h"
#include "toolbox/win32/system_events.h"

namespace {

constexpr int32_t kSunBodyCode = 1;
// Plain alpha blending darkens the night side on OpenGL as the mask does on GDI; the saturating
// blend of the anti-aliasing preset added light to it instead.
constexpr int32_t kNightBlendPreset = 4;
constexpr int32_t kMarkerPreset = 4;
// The GDI path darkens the map under the strips with the port's masking mode (drawing mode 37
// has no GDI equivalent and would leave the night side out). A mask of a grey keeps only some
// bits of each channel, which breaks the map into coloured noise; a pattern of black instead
// clears three pixels in four and keeps the fourth whole.
constexpr int16_t kNightMaskMode = 35;
constexpr uint8_t kNightPattern[8] = {0xFF, 0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF, 0x55};
constexpr float kMarkerHalf = 4.0f;

bool ReleaseIsQueued() {
    MSG up{};
    return PeekMessageA(&up, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE) != FALSE;
}

FPoint ToFPoint(MapPoint p) { return FPoint{float(p.y), float(p.x)}; }

// The body's north pole on the Sun's side of its terminator plane.
bool IsNorthPoleLit(const TDynamicPlanet& body) {
    TCartesian fromSun;
    body.GetPosition(fromSun);
    const TMatrix3x3& m = body.orientation;
    return -(m.m[0][2] * fromSun.x + m.m[1][2] * fromSun.y + m.m[2][2] * fromSun.z) > 0.0;
}

// Longest light time the document's frames take a body's place back by (100 AU), centuries.
constexpr double kLongestLightTime = 1.5812507320000002e-05;
constexpr int32_t kOwnStamp = INT32_MIN;

// A body the document's frames have not placed at its moment (a moon too small to be drawn
// from where the observer stands) is placed now, or its map would show no night side.
void PlaceAtTheMoment(TDynamicPlanet& body) {
    TBodySituation* situation = body.GetSituation();
    const TInstant* instant = situation != nullptr ? situation->GetInstant() : nullptr;
    if (instant == nullptr) return;
    const double T = instant->GetJulianCenturiesTT();
    if (body.positionTime > kNeverTime && std::abs(body.positionTime - T) <= kLongestLightTime) return;
    // Under a stamp of its own: the situation's would keep this instant, without light time,
    // as the frame's own place of the body's primary.
    TCartesian position;
    body.GetSystemPosition(position, T, kOwnStamp, 0.0);
}

}  // namespace

// ---- TMapView ---------------------------------------------------------------------------------

MapFrame TMapView::CurrentFrame() {
    const FRect drawn = DrawingFrame();
    MapFrame frame;
    frame.left = drawn.left;
    frame.top = drawn.top;
    frame.width = drawn.right - drawn.left;
    frame.height = drawn.bottom - drawn.top;
    frame.zoom = Geometry().Zoom();
    frame.centreU = Geometry().CentreH();
    frame.centreV = Geometry().CentreV();
    return frame;
}

MapPoint TMapView::LonLatToViewPoint(double longitude, double latitude) {
    return ::LonLatToViewPoint(CurrentFrame(), longitude, latitude);
}

void TMapView::ViewPointToLonLat(MapPoint point, double& longitude, double& latitude) {
    ::ViewPointToLonLat(CurrentFrame(), point, longitude, latitude);
}

void TMapView::DrawOverlay() {
    const MapFrame frame = CurrentFrame();
    TTavrinGDI& port = TTavrinGDI::Get();
    port.ResetPen();
    port.SetDrawColor(&kBlackRGB);
    port.OutlineRect(FRect(float(frame.top), float(frame.left), float(frame.top + frame.height),
                           float(frame.left + frame.width)));
    DrawNightSide(frame);
    port.ResetPen();
}

void TMapView::DrawNightSide(const MapFrame& frame) {
    if (mScene == nullptr || mBodyCode == 0 || mBodyCode == kSunBodyCode) return;
    TSituation* situation = mScene->GetSituation();
    TDynamicPlanet* body = situation != nullptr ? situation->GetFamilyChild(mBodyCode) : nullptr;
    if (body == nullptr) return;
    PlaceAtTheMoment(*body);
    // The document's frames turn a body only while they draw it large enough: its turn is
    // brought to the moment its position stands for, or a body seen as a point (Mars from
    // the Earth) would show its day side where an earlier moment had it.
    if (body->positionTime > kNeverTime) body->UpdateOrientation(body->positionTime);
    const auto n = int32_t(frame.width) / 4;
    // Fewer than two points bound no area: nothing to shade.
    if (n < 2) return;
    std::vector<TCartesian> ring;
    body->MakeTerminatorRing(ring, n, body->GetScaledRadius() - body->GetRadius());
    const double darkPole = IsNorthPoleLit(*body) ? -std::numbers::pi / 2.0 : std::numbers::pi / 2.0;
    const double poleY = LonLatToViewPoint(0.0, darkPole).y;
    std::vector<MapPoint> points;
    points.reserve(ring.size());
    for (const TCartesian& p : ring) {
        // Back into the body's own frame (the ring was turned by its orientation).
        const TMatrix3x3& m = body->orientation;
        const double x = m.m[0][0] * p.x + m.m[1][0] * p.y + m.m[2][0] * p.z;
        const double y = m.m[0][1] * p.x + m.m[1][1] * p.y + m.m[2][1] * p.z;
        const double z = m.m[0][2] * p.x + m.m[1][2] * p.y + m.m[2][2] * p.z;
        points.push_back(LonLatToViewPoint(std::atan2(y, x), std::atan2(z, std::hypot(x, y))));
    }
    TTavrinGDI& port = TTavrinGDI::Get();
    TOpenGLDrawer* drawer = port.GetDrawer();
    if (drawer != nullptr) {
        drawer->SetMode(kNightBlendPreset);
        drawer->DisableTexturing();
    } else {
        port.SetDrawMode(kNightMaskMode);
        port.SetPenPattern(kNightPattern);
    }
    for (const NightStrip& strip : NightStrips(frame, points, poleY)) DrawNightStrip(strip, drawer != nullptr);
}

void TMapView::DrawNightStrip(const NightStrip& strip, bool gl) {
    const FPoint q = ToFPoint(strip.a), r = ToFPoint(strip.b);
    const FPoint rPole{float(strip.poleY), r.h}, qPole{float(strip.poleY), q.h};
    if (gl) {
        TTavrinGDI::Get().FillQuad(q, r, rPole, qPole, kNightBlendPreset, TFloatColour(0.0f, 0.0f, 0.0f, 0.7f));
    } else {
        TTavrinGDI::Get().FillQuad(q, r, rPole, qPole, kNightBlendPreset, TFloatColour(0.0f, 0.0f, 0.0f, 1.0f));
    }
}

// ---- TLocationMapView -------------------------------------------------------------------------

TLocationMapView::TLocationMapView(LStream* stream) : TMapView(stream) { RefreshBodyAndScene(); }

TLocationMapView::~TLocationMapView() {
    if (mLocation != nullptr) mLocation->DetachListener(this);
}

void TLocationMapView::OnCreationComplete() {
    TMapView::OnCreationComplete();
    RefreshBodyAndScene();
}

TPlanetLocation* TLocationMapView::Place() const { return dynamic_cast<TPlanetLocation*>(mLocation); }

void TLocationMapView::RefreshBodyAndScene() {
    if (TPlanetLocation* place = Place(); place != nullptr && place->GetBody() != nullptr)
        mBodyCode = place->GetBodyCode();
    if (auto* dialog = dynamic_cast<TLocationDialog*>(GetOwnerWindow())) mScene = dialog->FindScene();
}

void TLocationMapView::SetLocation(TLocation* location) {
    if (mLocation != nullptr) mLocation->DetachListener(this);
    TLocationAssociationMixin::SetLocation(location);
    if (TPlanetLocation* place = Place()) {
        place->AttachListener(this);
        LoadMapImage(*place);
    }
    RefreshBodyAndScene();
}

void TLocationMapView::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
    case msg_LocationChanged:
    case msg_LocationPlaceChanged:
    case msg_LocationBodyChanged:
        if (TPlanetLocation* place = Place()) LoadMapImage(*place);
        return;
    default:
        return;
    }
}

void TLocationMapView::LoadMapImage(TPlanetLocation& place) {
    if (TStaticPlanet* record = place.GetStaticRecord())
        if (TMipMappedTiledImage* map = FindSurfaceImage(*record)) {
            std::string path;
            FSSpec spec;
            if (map->GetReferenceTileSpec(path) && MakeFileSpecFromPath(path.c_str(), &spec) == noErr)
                SetImageFile(spec, false);
        }
    RefreshBodyAndScene();
    InvalidateFrame();
}

MapPoint TLocationMapView::LocationToViewPoint(const TPlanetLocation& place) {
    return LonLatToViewPoint(place.GetLongitude(), place.GetLatitude());
}

void TLocationMapView::DrawOverlay() {
    RefreshBodyAndScene();
    TMapView::DrawOverlay();
    TPlanetLocation* place = Place();
    if (place == nullptr) return;
    const FPoint p = ToFPoint(LocationToViewPoint(*place));
    TTavrinGDI& port = TTavrinGDI::Get();
    if (TOpenGLDrawer* drawer = port.GetDrawer()) {
        drawer->SetMode(kMarkerPreset);
        drawer->DisableTexturing();
    }
    const TFloatColour red(1.0f, 0.0f, 0.0f, 0.5f);
    port.DrawLine(FPoint{p.v - kMarkerHalf, p.h - kMarkerHalf}, FPoint{p.v + kMarkerHalf, p.h + kMarkerHalf}, red, 1.0f, 0);
    port.DrawLine(FPoint{p.v + kMarkerHalf, p.h - kMarkerHalf}, FPoint{p.v - kMarkerHalf, p.h + kMarkerHalf}, red, 1.0f, 0);
}

void TLocationMapView::CentreOnLocation() {
    TPlanetLocation* place = Place();
    if (place == nullptr) return;
    MapFrame whole;
    whole.width = whole.height = 1.0;   // zoom 1 over the unit square: the point's fractions
    const MapPoint f = ::LonLatToViewPoint(whole, place->GetLongitude(), place->GetLatitude());
    SetZoom(1.0, f.y, f.x);
}

void TLocationMapView::OnClick(SMouseDownEvent& event) {
    TPlanetLocation* place = Place();
    if (place == nullptr) return;
    place->SetName(LStr255(""));
    EstablishFocus(nullptr);
    TMapperCmd tracker(event.whereLocal, *this, *place);
    tracker.RunDragLoop();
}

// ---- TMapperCmd -------------------------------------------------------------------------------

TMapperCmd::TMapperCmd(QDPoint start, TLocationMapView& view, TPlanetLocation& place) : mView(view), mStart(start) {
    SetLocation(&place);
}

TMapperCmd::~TMapperCmd() { SetLocation(nullptr); }

void TMapperCmd::BeginTrack() {
    ApplyPoint(mStart);
    mLast = FPoint{float(mStart.v), float(mStart.h)};
}

void TMapperCmd::ContinueTrack(QDPoint point, bool moved) {
    if (!moved) return;
    mLast = FPoint{float(point.v), float(point.h)};
    ApplyPoint(point);
    mView.DrawPane(nullptr, true, true);
}

void TMapperCmd::ApplyPoint(QDPoint point) {
    auto* place = dynamic_cast<TPlanetLocation*>(mLocation);
    if (place == nullptr) return;
    double longitude = 0.0, latitude = 0.0;
    mView.ViewPointToLonLat(MapPoint{double(point.h), double(point.v)}, longitude, latitude);
    place->SetLongitude(longitude, true, true);
    place->SetLatitude(latitude, true);
    if (!place->IsOnEarth()) return;
    TStaticPlanet* record = place->GetStaticRecord();
    if (record == nullptr) return;
    LStr255 name, country;
    double distance = 0.0, bearing = 0.0, zone = 0.0;
    TCartesian where;
    if (record->FindNearestPlace(TSpherical(longitude, latitude, 1.0), name, country, distance, bearing, zone, where))
        place->SetTimeZoneOffset(int32_t(std::trunc(zone)));
}

void TMapperCmd::RunDragLoop() {
    BeginTrack();
    QDPoint last = mStart;
    while (IsMouseButtonStillDown() && !ReleaseIsQueued()) {
        QDPoint mouse;
        mView.GetLocalMousePoint(mouse);
        const bool moved = mouse.v != last.v || mouse.h != last.h;
        last = mouse;
        ContinueTrack(mouse, moved);
        Sleep(10);
    }
    EndTrack();
}
