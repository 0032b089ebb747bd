// What a body draws beyond its disc: the rotation axis and the longitude-latitude grid over
// it (through the planet layer's surface painter), and the black screen of an observer
// below its surface.
#include <cmath>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_settings.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/lstring.h"
#include "foundation/core/numeric_convert.h"
#include "framework/drawing/savers.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"

namespace {

constexpr int16_t kInsideBodyItem = 1;
constexpr int32_t kMessageSize = 18;
constexpr int32_t kBoldStyle = 1;
constexpr int32_t kFlatPreset = 5;
// Compared with the disc's radius, not its diameter, in pixels: labels start at a disc 200 pixels
// across, 100 itself included.
constexpr double kGridLabelRadius = 100.0;

// The Sun, the Earth and the Moon count their longitudes eastward.
bool CountsEastward(int32_t code) { return code == kSunCode || code == 3 || code == kEarthCode || code == 5; }

}  // namespace

// Replaces in place, so text must have room for the name. FindBytes counts positions from 1, hence
// 0 means no star and the text stays unchanged; later stars are left as they are.
void InsideBodyText(LString& text, const LString& name) {
    const unsigned char star = '*';
    const uint8_t at = text.FindBytes(&star, 1, 1);
    if (at != 0) text.ReplaceRange(at, 1, name.TextPtr(), name.Length());
}

void TBodyDrawer::DrawPoleAxis(TDynamicPlanet& body, bool front) {
    if (TSurfacePainter* painter = SurfacePainter(); painter != nullptr && body.lastScene != nullptr)
        painter->DrawPoleAxis(body, *body.lastScene, front);
}

// Turns the body's settings into a request and passes it to the installed painter with two
// versions of the same widened area. Without a painter or a lastScene nothing is drawn and no port
// state changes.
void TBodyDrawer::DrawGrid(TDynamicPlanet& body, const FRect& visible) {
    TSurfacePainter* painter = SurfacePainter();
    if (painter == nullptr || body.lastScene == nullptr) return;
    const TPlanetDrawingSettings& settings = PlanetSettingsOf(body);
    TSurfaceGridRequest request;
    request.lines = settings.GetGridSwitchA();
    request.primeMeridian = settings.GetGridSwitchB();
    request.equator = settings.GetGridSwitchC();
    request.labels = settings.GetGridLabels() && body.screenRadius >= kGridLabelRadius;
    request.eastward = CountsEastward(body.GetOwnCode());
    // The grid reaches an eighth of the disc beyond what is seen, so that lines leaving the
    // view are not cut at its edge.
    const double margin = body.screenDiameter / 8.0;
    // The whole-pixel area is widened by the truncated margin, the float one by the full margin. A
    // disc 100 pixels across has a margin of 12.5, so cells grow by 12 on each side and bounds by
    // 12.5.
    const int32_t m = TruncateToInt32(margin);
    const VRect cells(TruncateToInt32(visible.top) - m, TruncateToInt32(visible.left) - m,
                      TruncateToInt32(visible.bottom) + m, TruncateToInt32(visible.right) + m);
    const float f = float(margin);
    const FRect bounds(visible.top - f, visible.left - f, visible.bottom + f, visible.right + f);
    const TRGBColor grey(20000, 20000, 20000);
    // Set before the call because the request carries no colour of its own.
    TTavrinGDI::Get().SetDrawColor(&grey);
    painter->DrawGrid(body, *body.lastScene, cells, bounds, request);
}

void TBodyDrawer::DrawInsideBodyMessage(TDynamicPlanet& body) {
    if (body.lastScene == nullptr) return;
    TScene& scene = *body.lastScene;
    TTavrinGDI& port = TTavrinGDI::Get();
    StColorSaver colours;
    if (TOpenGLDrawer* gl = port.GetDrawer()) {
        // With the OpenGL drawer in force, texturing left on from earlier drawing would affect the
        // plain fill, so it goes off first.
        gl->SetMode(kFlatPreset);
        gl->DisableTexturing();
    }
    const FRect r = scene.GetViewRectF();
    const TRGBColor black(0, 0, 0), white(65535, 65535, 65535);
    port.ResetPen();
    port.SetDrawColor(&black);
    port.FillRectNoOutline(r);
    port.SetDrawColor(&white);
    TFontFace face;
    face.SetDefaultFamily();
    face.SetSize(kMessageSize);
    face.SetStyle(kBoldStyle);
    // The font must be in the port before MeasurePString, since the centring below relies on the
    // width in this very face and size.
    face.ApplyToPort(ScreenViewOf(scene).sceneFactor);
    LStr255 text;
    text.AssignStringListItem(kSolarSystemTextsListID, kInsideBodyItem);
    // A body without a static record has no name to offer; the message is then shown with its star
    // still in it.
    if (const TStaticPlanet* record = body.GetStaticBody()) {
        LStr255 name;
        record->GetDisplayName(name);
        InsideBodyText(text, name);
    }
    const int32_t width = port.MeasurePString(text.PStringPtr());
    const int32_t top = TruncateToInt32(r.top), left = TruncateToInt32(r.left);
    const int32_t bottom = TruncateToInt32(r.bottom), right = TruncateToInt32(r.right);
    // Centres the text horizontally: in a view from 0 to 800, a message 200 wide starts at 400 -
    // 100 = 300. Vertically the pen goes to the middle itself, without allowing for the text's
    // height.
    port.MovePenTo(SaturateToInt16(left + (right - left) / 2 - width / 2), SaturateToInt16(top + (bottom - top) / 2));
    port.DrawPString(text.PStringPtr());
    port.ResetPen();
}
