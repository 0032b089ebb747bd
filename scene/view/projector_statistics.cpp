// The projector's rows in the developer statistics window, and a mark where its centre lies.
#include "scene/view/projector.h"

#include <cstdio>

#include "foundation/core/numeric_convert.h"
#include "render/port/small_drawings.h"
#include "scene/pane/scene_frame_parts.h"

void TProjector::DebugReportStatistics() {
    TFrameStatistics* statistics = GetFrameStatistics();
    if (statistics == nullptr) return;
    statistics->AddTextLine("Projector");
    char scale[40];
    std::snprintf(scale, sizeof scale, "%.15g", mScale);
    statistics->AddValueText("PPR", scale, false, TRGBColor{0, 0, 0});
    static const unsigned char kGeo[] = "\x03Geo";
    DrawCrossMarker(QDPoint{SaturateToInt16(mCentre.v), SaturateToInt16(mCentre.h)}, kGeo);
}
