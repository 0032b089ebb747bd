// The projector's rows of the statistics window, and its centre marked in the frame in the
// drawing object's current colour.
#include "foundation/core/lstring.h"
#include "foundation/core/numeric_convert.h"
#include "render/port/small_drawings.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/view/projector.h"

void TProjector::DebugReportStatistics() {
    TFrameStatistics* window = GetFrameStatistics();
    if (window == nullptr) return;
    window->AddTextLine("Projector");
    char text[256];
    LStr255(mScale, 0, 15).ToCString(text);
    const TRGBColor black(0, 0, 0);
    window->AddValueText("PPR", text, false, black);
    const QDPoint centre{SaturateToInt16(mCentre.v), SaturateToInt16(mCentre.h)};
    DrawCrossMarker(centre, reinterpret_cast<const unsigned char*>("\x03" "Geo"));
}
