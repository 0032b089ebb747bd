// The markers that plug-ins hand the plug-in layer, drawn as finder shapes: a cross with its
// label while the shape's radius would be under 6 pixels, else the shape of its kind.
#include <cmath>
#include "toolbox/hook_list.h"

#include "foundation/time/localizer.h"
#include "plugins/bridge/coordinate_codes.h"
#include "plugins/sdk/caelix_plugin.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/finder_shape_hooks.h"
#include "scene/pane/scene.h"
#include "scene/scene_services.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"

namespace {

constexpr double kSmallestShape = 6.0;   // whole pixels of radius

// These values are matched against the shape number in a plug-in's record, so renumbering them
// changes what existing records draw. Codes 1 and 4 both give a rectangle and differ only in one
// flag passed to DrawRectangle.
enum : uint8_t { kCircleFinder = 0, kRectangleVariant = 1, kTelradFinder = 2, kRigelFinder = 3, kRectangleFinder = 4 };

TFloatColour FloatColourOf(const uint16_t (&colour)[3]) {
    // Full scale 65535 maps to 1.0 and 0 to 0.0; alpha is fixed at 1, so the record cannot ask for
    // transparency.
    return TFloatColour(float(colour[0]) / 65535.0f, float(colour[1]) / 65535.0f, float(colour[2]) / 65535.0f, 1.0f);
}

}  // namespace

TFinderShapeHooks* GetFinderShapeHooks() { return SceneServices().finderShapes; }

void TScene::DrawAnnotations(const PluginAnnotationRecord& record) {
    TTavrinGDI::Get().ResetPen();
    TFinderShapeHooks* shapes = SceneServices().finderShapes;
    const int32_t frame = FrameForCoordinateCode(record.coordinateSystem);
    // A marker without a usable position or frame is dropped, while a non-finite size further down
    // merely counts as zero and ends as a cross.
    if (shapes == nullptr || frame < 0 || !std::isfinite(record.longitude) || !std::isfinite(record.latitude)) return;
    TCartesian direction;
    direction.SetFromSpherical(TSpherical(record.longitude, record.latitude, 1.0));
    TProjector& projector = GetProjector();
    // With a scale of 650, a size of 0.02 gives 6.5, cut to 6, and keeps its shape; 0.018 gives
    // 5.85, cut to 5, and becomes a cross.
    const double size = std::isfinite(record.size) ? record.size : 0.0;
    // Whole pixels, kept as a double: a huge shape stays huge instead of wrapping.
    const double radius = std::trunc(size * 0.5 * projector.GetScale());
    FPoint p;
    if (!projector.ProjectFromFrame(frame, direction, p)) return;
    LStr255 label;
    // The first element of text is the length and the characters follow it.
    label.AssignRaw(record.text + 1, record.text[0]);
    const TFloatColour colour = FloatColourOf(record.colour);
    // Written as a negation so that a NaN radius also falls to the cross.
    if (!(radius >= kSmallestShape)) {
        shapes->DrawCross(this, p, label, colour);
        return;
    }
    switch (record.shape) {
        case kCircleFinder: shapes->DrawCircle(this, p, size, label, colour); break;
        // Telrad and Rigel finders get no size; the record's size only decides whether they give
        // way to the cross.
        case kTelradFinder: shapes->DrawTelrad(this, p, label, colour); break;
        case kRigelFinder: shapes->DrawRigel(this, p, label, colour); break;
        case kRectangleVariant:
        case kRectangleFinder: {
            TCartesian j2000 = direction;
            // The rectangle is placed by a J2000 direction instead of the projected point p, hence
            // the conversion from the record's frame.
            if (TLocalizer* localizer = mSituation->GetLocalizer()) localizer->Convert(frame, kFrameJ2000, direction, j2000);
            const double width = std::isfinite(record.width) ? record.width : 0.0;
            const double angle = std::isfinite(record.rotation) ? record.rotation : 0.0;
            shapes->DrawRectangle(this, j2000, width, size, record.shape == kRectangleVariant, angle, label, colour);
            break;
        }
        // An unknown kind draws nothing here, yet still shows as a cross when its radius is under
        // the limit.
        default: break;
    }
}
