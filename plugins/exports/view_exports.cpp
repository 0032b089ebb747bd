// The sky view for plug-ins: its orientation and mirroring, and window points of directions
// and directions under window points.
#include "plugins/exports/export_context.h"

#include "app/documents/caelix_doc.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "foundation/time/localizer.h"
#include "plugins/bridge/coordinate_codes.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include <cmath>

using namespace PluginExports;

namespace {
constexpr double kFixedPointUnit = 256.0;

int32_t OrientationMode(int32_t code) {
    switch (code) {
    case 102: return 4806;
    case 103: return 4807;
    case 104: return 4808;
    case 105: return 4809;
    default: return 4805;
    }
}

int32_t FlipCommand(int32_t code) {
    switch (code) {
    case 202: return 5809;
    case 203: return 5810;
    case 204: return 5811;
    default: return 5812;
    }
}
}  // namespace

extern "C" {

CX_EXPORT int32_t cx_SetOrientation(CxObjectId id, int32_t code) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TCaelixDoc* document = FindDocument(id);
        if (document == nullptr) return kCxFailed;
        if (TSituation* situation = document->GetSituation()) situation->GetLocalizer()->SetMode(OrientationMode(code));
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_SetFlip(CxObjectId id, int32_t code) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TScene* scene = SceneOfDocument(FindDocument(id));
        if (scene == nullptr) return kCxFailed;
        scene->HandleCommand(FlipCommand(code), nullptr);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_XYZToWindowPoint(CxObjectId id, int32_t system, double x, double y, double z, double* h,
                                      double* v, CxBoolean* visible) {
    if (h == nullptr || v == nullptr || visible == nullptr) return kCxNullPointer;
    return Boundary([&] {
        TScene* scene = SceneOfDocument(FindDocument(id));
        if (scene == nullptr) return kCxNoDocument;
        const int32_t frame = FrameForCoordinateCode(system);
        if (frame < 0 || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return kCxBadCode;
        VPoint point;
        const bool seen = scene->GetProjector().ProjectToFixedPoint(frame, TCartesian(x, y, z), point);
        *h = point.h / kFixedPointUnit;
        *v = point.v / kFixedPointUnit;
        *visible = seen ? 1 : 0;
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_WindowPointToXYZ(CxObjectId id, double h, double v, int32_t system, double out[3],
                                      CxBoolean* valid) {
    if (out == nullptr || valid == nullptr) return kCxNullPointer;
    return Boundary([&] {
        TScene* scene = SceneOfDocument(FindDocument(id));
        if (scene == nullptr) return kCxNoDocument;
        const int32_t frame = FrameForCoordinateCode(system);
        if (frame < 0 || !std::isfinite(h) || !std::isfinite(v)) return kCxBadCode;
        FPoint point;
        point.h = float(h);
        point.v = float(v);
        TCartesian direction;
        const bool found = scene->GetProjector().UnprojectToFrame(frame, point, direction);
        if (found) {
            out[0] = direction.x;
            out[1] = direction.y;
            out[2] = direction.z;
        }
        *valid = found ? 1 : 0;
        return kCxOK;
    });
}

}  // extern "C"
