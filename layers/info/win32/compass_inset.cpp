// The compass inset: the tilted horizon disc with the view's outline, its corner rays, the
// needle toward the view centre and the wedge of the horizontal field of view. A compass
// picture in the data folder takes the disc's place; none ships, so the disc is drawn.
#include <memory>
#include <vector>

#include "foundation/io/find_data_file.h"
#include "foundation/time/localizer.h"
#include "framework/drawing/savers.h"
#include "layers/info/compass_geometry.h"
#include "layers/info/info_layer.h"
#include "location/location_string_lists.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture.h"
#include "render/port/polygon.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"

namespace {

constexpr TFloatColour kDiscFill{0.09f, 0.25f, 0.3f, 0.5f};
constexpr TFloatColour kDiscRim{0.25f, 0.45f, 0.45f, 0.5f};
constexpr TFloatColour kOutline{0.3f, 0.5f, 0.6f, 0.5f};
constexpr TFloatColour kNeedle{0.6f, 0.3f, 0.1f, 0.4f};

constexpr int16_t kProgramFolder = 1;
constexpr int16_t kPictureFolderItem = 5;
constexpr int16_t kPictureNameItem = 24;
constexpr int32_t kBlendPreset = 4;
constexpr int16_t kAddMaxMode = 37;

// Blended, untextured drawing on OpenGL; nothing to set on GDI.
void UseCompassDrawMode() {
    if (TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer()) {
        drawer->DisableTexturing();
        drawer->SetMode(kBlendPreset);
    }
}

// The picture, looked for once per run; null when the data folder holds none.
TTexture* CompassPicture() {
    static const std::unique_ptr<TTexture> picture = []() -> std::unique_ptr<TTexture> {
        FSSpec spec;
        if (FindDataFile(kProgramFolder, LStr255(kDataFoldersListID, kPictureFolderItem),
                         LStr255(kInfoTextsListID, kPictureNameItem), spec, false) != 0)
            return nullptr;
        auto texture = std::make_unique<TTexture>();
        texture->SetFileSpec(spec);
        return texture;
    }();
    return picture.get();
}

// The picture over the inset grown by 16 pixels; false when there is none or it cannot be
// loaded, and the disc is drawn instead.
bool DrawCompassPicture(const FRect& c) {
    TTexture* picture = CompassPicture();
    if (picture == nullptr || !picture->Reload(true, 0)) return false;
    const QDRect& b = picture->GetBounds();
    picture->DrawQuad(FRect{c.top - 16.0f, c.left - 16.0f, c.bottom + 16.0f, c.right + 16.0f},
                      FRect{float(b.top), float(b.left), float(b.bottom), float(b.right)}, kBlendPreset, kAddMaxMode);
    if (TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer()) drawer->DisableTexturing();
    return true;
}

void DrawShape(const std::vector<FPoint>& points, const TFloatColour& colour, bool filled, float width) {
    UseCompassDrawMode();
    TPolygon polygon;
    polygon.StopRecording();
    for (const FPoint& p : points) polygon.AppendPoint(p.v, p.h);
    if (filled) polygon.Paint(colour);
    else polygon.Frame(colour, width);
}

FPoint CentreOf(const FRect& c) { return FPoint{(c.top + c.bottom) / 2.0f, (c.left + c.right) / 2.0f}; }

FPoint CompassPointOf(TScene* scene, FPoint screen, const FRect& c) {
    TCartesian direction;
    scene->GetProjector().UnprojectFPointToFrame(kFrameLocal, screen, direction);
    FPoint point;
    ProjectToCompass(direction, c, point);
    return point;
}

void DrawViewOutline(TScene* scene, const FRect& c, const TFloatColour& colour, float width) {
    const int n = CompassSteps(c, scene->GetFieldOfViewExtents(false).horizontal);
    const FRect f = scene->GetViewRectF();
    const FPoint corners[4] = {{f.top, f.left}, {f.top, f.right}, {f.bottom, f.right}, {f.bottom, f.left}};
    std::vector<FPoint> points;
    for (int edge = 0; edge < 4; ++edge) {
        const FPoint from = corners[edge];
        const FPoint to = corners[(edge + 1) % 4];
        for (int i = 0; i < n; ++i) {
            const float t = float(i) / float(n);
            points.push_back(CompassPointOf(scene, FPoint{from.v + (to.v - from.v) * t, from.h + (to.h - from.h) * t}, c));
        }
    }
    DrawShape(points, colour, false, width);
}

void DrawViewCornerRays(TScene* scene, const FRect& c, const TFloatColour& colour, float width) {
    const FRect f = scene->GetViewRectF();
    UseCompassDrawMode();
    for (const FPoint corner : {FPoint{f.top, f.left}, FPoint{f.top, f.right}, FPoint{f.bottom, f.right},
                                FPoint{f.bottom, f.left}})
        TTavrinGDI::Get().DrawLine(CentreOf(c), CompassPointOf(scene, corner, c), colour, width, 0xFFFF);
}

void DrawViewNeedle(TScene* scene, const FRect& c, const TFloatColour& colour) {
    TSpherical sky;
    scene->GetProjector().GetCentreSkyPosition(scene->GetViewRectF(), kFrameLocal, sky);
    TCartesian direction;
    direction.SetFromSpherical(TSpherical(sky.longitude, sky.latitude, 1.0));
    FPoint tip;
    const double depth = ProjectToCompass(direction, c, tip);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    if (TOpenGLDrawer* drawer = gdi.GetDrawer()) {
        // The needle fades toward a tip on the far side of the disc.
        TFloatColour faded = colour;
        faded.alpha = float(colour.alpha - 0.4 * depth);
        drawer->DrawShadedLine(CentreOf(c), colour, tip, faded, 1.2f);
        return;
    }
    gdi.DrawLine(CentreOf(c), tip, colour, 1.2f, 0xFFFF);
}

}  // namespace

void DrawCompass(TScene* scene, const FRect& c) {
    if (scene == nullptr) return;
    StColorSaver colours;
    if (!DrawCompassPicture(c)) {
        DrawShape(CompassDiscOutline(c), kDiscFill, true, 1.0f);
        DrawShape(CompassDiscOutline(c), kDiscRim, false, 1.0f);
    }
    DrawViewOutline(scene, c, kOutline, 2.0f);
    DrawViewCornerRays(scene, c, kOutline, 1.0f);
    DrawViewNeedle(scene, c, kNeedle);
    TSpherical sky;
    scene->GetProjector().GetCentreSkyPosition(scene->GetViewRectF(), kFrameLocal, sky);
    const double w = scene->GetFieldOfViewExtents(false).horizontal;
    DrawShape(CompassWedgeOutline(c, sky.longitude, w), kNeedle, true, 1.0f);
    DrawShape(CompassWedgeOutline(c, sky.longitude, w), kNeedle, false, 1.0f);
}
