// The native build has no statistics window.
#include "scene/view/projector.h"

void TProjector::DebugReportStatistics() {}
