/*
 * Draws the indicator of a place in space and, for a ship, its instruments beneath.
 * DrawLocationOverlay picks the drawing by the location's type; the ship's drawing runs the plain
 * indicator first and goes on from the pen position it returns, where -1 means that nothing was
 * drawn. The layout comes from the frame's centre and the location code's helpers, while lines,
 * texts and pictures go through the port or, for pictures without OpenGL, straight into the
 * offscreen surface. Pictures live in one static cache shared by all scenes until
 * ForgetShipPictures clears it.
 */
#include "scene/pane/win32/space_indicator_drawing.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "foundation/io/find_data_file.h"
#include "foundation/time/localizer.h"
#include "framework/commander/commander.h"
#include "location/location_string_lists.h"
#include "location/space_indicator.h"
#include "location/spaceship_location.h"
#include "render/colour/float_colour.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture.h"
#include "render/pixels/rasteriser.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_location_overlay.h"
#include "scene/situation/situation.h"
#include "foundation/geometry/unit_factors.h"

namespace {

constexpr int16_t kPictureFolderItem = 5;
constexpr int16_t kPausedItem = 12;
constexpr TRGBColor kTextColour(0xffff, 0xf1f1, 0x7a7a);
constexpr TRGBColor kGreen(0, 0xffff, 0);
constexpr TRGBColor kYellow(0xffff, 0xffff, 0);
constexpr TRGBColor kPickDarkRed(0x4444, 0, 0);
constexpr TRGBColor kPickOrange(0xffff, 0x6666, 0);
constexpr int32_t kOpaqueGLMode = 5;

// The five pictures, each looked up once and loaded when first drawn.
enum { kSpeedPicture, kBackgroundPicture, kThrottlePicture, kThrustPicture, kKeysPicture, kPictureCount };
// Text list items with the pictures' file names, in the order of the enum above; the two must
// change together.
constexpr int16_t kPictureItems[kPictureCount] = {8, 9, 10, 11, 13};

// One cache entry. While looked is false the file has not been searched for; once it is true,
// usable tells whether the picture may be drawn, so a missing file costs one search and not one
// for each frame.
struct ShipPicture {
    TTexture texture;
    FSSpec file{};
    bool looked = false;
    bool usable = false;
};

std::array<ShipPicture, kPictureCount>& Pictures() {
    static std::array<ShipPicture, kPictureCount> pictures;
    return pictures;
}

// Answers null for a picture that is missing or unreadable, so callers must test it. The pointer
// belongs to the cache and is not the caller's to delete.
TTexture* Picture(int which) {
    ShipPicture& p = Pictures()[size_t(which)];
    if (!p.looked) {
        p.looked = true;
        p.usable = FindDataFile(kDataFolderKind, LStr255(kDataFoldersListID, kPictureFolderItem),
                                LStr255(kSpaceTextsListID, kPictureItems[which]), p.file, true) == 0;
    }
    if (!p.usable) return nullptr;
    if (!p.texture.IsLoaded() && !p.texture.LoadImageFile(p.file, TTexture::kFull, 0, false)) {
        p.usable = false;   // a picture that cannot be read is not tried again
        return nullptr;
    }
    return &p.texture;
}

// QDPoint takes the vertical part first: v is the height, h the width.
QDPoint PictureSize(TTexture& texture) {
    const QDRect& b = texture.GetBounds();
    return QDPoint{int16_t(b.bottom - b.top), int16_t(b.right - b.left)};
}

// Columns [from, to) of the picture at (top, left + from). Black pixels are left out.
void CopyColumns(TScene& scene, TTexture& texture, int32_t top, int32_t left, int32_t from, int32_t to) {
    const QDPoint size = PictureSize(texture);
    // Leaves out empty ranges, such as a bar at zero, and keeps the divisions by the width below
    // from dividing by zero.
    if (to <= from || size.h <= 0) return;
    TTavrinGDI& port = TTavrinGDI::Get();
    if (port.IsUsingGL()) {
        // Texture positions are fractions of the width: columns 20 to 50 of a picture 100 wide
        // give 0.2 and 0.5. The same columns are used on the screen, so the picture is cut and not
        // squeezed.
        const float f0 = float(from) / size.h, f1 = float(to) / size.h;
        const FPoint t[4] = {{0, f0}, {0, f1}, {1, f0}, {1, f1}};
        const float l = float(left + from), r = float(left + to), b = float(top + size.v);
        port.DrawImageQuad(&texture, 0, 1.0, FPoint{float(top), l}, FPoint{b, l}, FPoint{b, r}, FPoint{float(top), r},
                           nullptr, t, nullptr);
        return;
    }
    TScreenEnvironment* surface = scene.GetOffscreenSurface();
    TScreenEnvironment* image = texture.GetBitmap();
    if (surface == nullptr || !surface->IsDrawable() || image == nullptr) return;
    const TPixMapView source = PixMapViewOf(*image);
    // The source rectangle starts from the bitmap's own bounds, which need not begin at 0, while
    // the target is in the surface's coordinates.
    const VRect from4(source.bounds.top, source.bounds.left + from, source.bounds.bottom, source.bounds.left + to);
    const VRect to4(top, left + from, top + size.v, left + to);
    CopyPixMapKeyed(PixMapViewOf(*surface), to4, source, from4, surface->ColorToPixel(TRGBColor(0, 0, 0)), 0x10000);
}

// Takes horizontal before vertical and swaps them for FPoint, whose first part is the vertical
// one; Text below does the same.
void Line(TTavrinGDI& port, int32_t h1, int32_t v1, int32_t h2, int32_t v2, const TFloatColour& colour) {
    port.DrawLine(FPoint{float(v1), float(h1)}, FPoint{float(v2), float(h2)}, colour, 1.0f, 0xFFFF);
}

void Text(TTavrinGDI& port, int32_t h, int32_t v, const LString& text, uint8_t alignment) {
    port.DrawPStringAligned(FPoint{float(v), float(h)}, text.PStringPtr(), alignment);
}

// The azimuth scale follows the direction from the place back to the origin of the local frame,
// and the altitude scale the latitude of the place itself. A place at (-1, 0, 0) looks back along
// (1, 0, 0), so both scales are asked for 0 degrees. The caller must have set the port's draw
// colour and font.
void DrawScales(TTavrinGDI& port, TStationaryLocation& place, const TIndicatorBox& box) {
    TCartesian p1;
    place.GetPosition(kFrameLocal, p1);
    TSpherical towardsSun, here;
    TCartesian back(-p1.x, -p1.y, -p1.z);
    towardsSun.SetFromCartesian(back);
    here.SetFromCartesian(p1);
    TFloatColour colour;
    {
        TRGBColor c;
        // The labels use the port's draw colour but Line wants one passed in, so it is read back
        // to make the ticks match.
        port.GetDrawColor(c);
        colour = TFloatColour::FromRGB(c);
    }
    for (const TScaleMark& m : AzimuthScaleMarks(towardsSun.longitude * kDegreesPerRadian)) {
        LStr255 label;
        label.AssignLong(m.value);
        Text(port, box.left + m.offset, box.top - 2, label, 0);
    }
    for (const TScaleMark& m : AltitudeScaleMarks(here.latitude * kDegreesPerRadian)) {
        const int32_t y = box.top + m.offset;
        Line(port, box.left, y, box.left + 5, y, colour);
        LStr255 label;
        label.AssignLong(m.value);
        Text(port, box.left - 3, y + 4, label, 1);
    }
}

bool HeadUpShown(TScene& scene) {
    TSituation* situation = scene.GetSituation();
    return situation != nullptr && situation->GetOptions().hudShown;
}

// The filled picture covers the left columns and the background the right ones. With a background
// 100 wide and 40 background columns, the background is copied from column 60 on. Without a
// background nothing is drawn, as its width sets the length of the bar.
void DrawBar(TScene& scene, int32_t top, int32_t left, TTexture* filled, double fraction) {
    TTexture* background = Picture(kBackgroundPicture);
    if (background == nullptr) return;
    const QDPoint size = PictureSize(*background);
    const TBarSplit split = SplitInstrumentBar(size.h, fraction);
    CopyColumns(scene, *background, top, left, size.h - split.backgroundColumns, size.h);
    if (filled != nullptr) CopyColumns(scene, *filled, top, left, 0, split.filledColumns);
}

TPickCandidate CandidateOf(TScene& scene, int which) {
    TPickCandidate c;
    const TSceneCandidateSlot& slot = scene.GetCandidate(which);
    // An empty slot gives the default candidate; its point and score are not read.
    if (!slot.object) return c;
    c.present = true;
    c.h = int32_t(slot.point.h);
    c.v = int32_t(slot.point.v);
    c.score = slot.score;
    return c;
}

// Marks at the best object in the box and, when it scored better, at the best elsewhere.
void DrawPickMarks(TScene& scene, TTavrinGDI& port, const TIndicatorBox& box) {
    if (TOpenGLDrawer* drawer = port.GetDrawer()) drawer->SetMode(kOpaqueGLMode);
    const TFloatColour darkRed = TFloatColour::FromRGB(kPickDarkRed);
    const TFloatColour orange = TFloatColour::FromRGB(kPickOrange);
    for (const TMarkLine& l : PickMarkLines(box, CandidateOf(scene, 0), CandidateOf(scene, 1)))
        Line(port, l.h1, l.v1, l.h2, l.v2, l.orange ? orange : darkRed);
}

}  // namespace

// The location's indicator when it is a place in space.
void DrawLocationOverlay(TScene& scene) {
    TSituation* situation = scene.GetSituation();
    TLocation* location = situation ? situation->GetLocation() : nullptr;
    // The ship is tested first because it also passes as a stationary location: the other order
    // would draw it without instruments. A null location fails both casts and draws nothing.
    if (auto* ship = dynamic_cast<TSpaceShipLocation*>(location)) DrawSpaceShipIndicator(scene, *ship);
    else if (auto* fixed = dynamic_cast<TStationaryLocation*>(location)) DrawSpaceIndicator(scene, *fixed);
}

// A tick steers only the ship of the current scene, while the program is on duty.
TShipTickScope ShipTickScope(TSpaceShipLocation& ship) {
    TScene* scene = TScene::GetCurrentScene();
    LCommander* application = GetApplicationCommander();
    if (application == nullptr || !application->IsOnDuty() || scene == nullptr) return TShipTickScope::kNothing;
    TSituation* situation = scene->GetSituation();
    if (situation == nullptr || situation->GetLocation() != &ship) return TShipTickScope::kNothing;
    // Here the ship is known to belong to the current scene's situation; kColourOnly remains for a
    // situation that FindSceneOf finds no scene for.
    return TScene::FindSceneOf(situation) != nullptr ? TShipTickScope::kSteer : TShipTickScope::kColourOnly;
}

int32_t DrawSpaceIndicator(TScene& scene, TStationaryLocation& place) {
    if (!place.IsIndicatorShown() || !HeadUpShown(scene)) return -1;
    QDRect frame;
    scene.GetFrameRect(frame);
    const TIndicatorBox box = GetIndicatorFrame((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
    TTavrinGDI& port = TTavrinGDI::Get();
    TFontFace font;
    font.SetDefaultFamily();
    font.SetSize(12);
    font.ApplyToPort(1.0);

    // Opaque one-pixel lines, as GDI draws them: no smoothing over two pixel columns.
    if (TOpenGLDrawer* drawer = port.GetDrawer()) drawer->SetMode(kOpaqueGLMode);
    const TFloatColour marker = TFloatColour::FromRGB(place.GetIndicatorColour());
    Line(port, box.left, box.top, box.left + 25, box.top, marker);
    Line(port, box.left + 25, box.top, box.left + 25, box.top + kIndicatorHeight, marker);
    Line(port, box.right, box.top, box.right - 25, box.top, marker);
    Line(port, box.right - 25, box.top, box.right - 25, box.top + kIndicatorHeight, marker);
    Line(port, box.right, box.top, box.right + 140, box.top, marker);
    // Must come before DrawScales, which takes the colour of its ticks from the port.
    port.SetDrawColor(&place.GetIndicatorColour());
    DrawScales(port, place, box);

    LStr255 lines[3];
    GetIndicatorTexts(place, lines);
    port.SetTextSize(9);
    port.SetDrawColor(&kTextColour);
    // The pen ends one step below the last text. With box.bottom at 300 the lines start at 312,
    // and the answer is 312 plus three line steps, where the ship's first bar begins.
    int32_t pen = box.bottom + 12;
    for (const LStr255& line : lines) {
        Text(port, box.left, pen, line, 0);
        pen += kIndicatorLineStep;
    }
    DrawPickMarks(scene, port, box);
    return pen;
}

void DrawSpaceShipIndicator(TScene& scene, TSpaceShipLocation& ship) {
    QDRect frame;
    scene.GetFrameRect(frame);
    const int32_t cx = (frame.left + frame.right) / 2, cy = (frame.top + frame.bottom) / 2;
    const TIndicatorBox box = GetIndicatorFrame(cx, cy);
    int32_t pen = DrawSpaceIndicator(scene, ship);
    if (!ship.IsIndicatorShown()) return;
    TTavrinGDI& port = TTavrinGDI::Get();
    // A negative pen leaves out the bars and the speed line only. With the head-up display off,
    // the paused banner and the key help are still drawn.
    if (pen >= 0) {
        TTexture* background = Picture(kBackgroundPicture);
        // If the background is missing the bars take no height, and the speed line moves up into
        // their place.
        const int32_t barHeight = background ? PictureSize(*background).v : 0;
        DrawBar(scene, pen, box.left, Picture(kSpeedPicture), ship.GetSpeedFraction());
        pen += barHeight;
        bool accelerating = false;
        // Also sets accelerating, so it must be called before the picture is chosen from that
        // flag.
        const double throttle = ship.GetThrottleFraction(accelerating);
        DrawBar(scene, pen, box.left, Picture(accelerating ? kThrustPicture : kThrottlePicture), throttle);
        pen += barHeight + kIndicatorLineStep;
        LStr255 line;
        bool faster = false;
        GetShipSpeedLine(ship.GetSpeed(), line, faster);
        port.SetTextSize(12);
        if (faster) port.SetDrawColor(&kGreen);
        Text(port, box.left, pen, line, 0);
    }
    if (!ship.IsActive()) {
        port.SetDrawColor(&kYellow);
        port.SetTextSize(40);
        Text(port, cx, cy, LStr255(kSpaceTextsListID, kPausedItem), 2);
    }
    if (IsShipKeyHelpShown()) {
        if (TTexture* keys = Picture(kKeysPicture)) {
            CopyColumns(scene, *keys, frame.top + 10, frame.left + 10, 0, PictureSize(*keys).h);
        }
    }
}

// Clears both flags as well as the image: with looked still set, Picture would go on using the
// file found before, or go on answering null after a failure.
void ForgetShipPictures() {
    for (ShipPicture& p : Pictures()) {
        p.texture.ReleaseImage();
        p.looked = false;
        p.usable = false;
    }
}
