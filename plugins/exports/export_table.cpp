// Every exported call-back function, referenced once so that the program links them all.
#include "plugins/exports/export_context.h"

namespace {
const void* const kExports[] = {
    reinterpret_cast<const void*>(&cx_GetTopDocumentRef), reinterpret_cast<const void*>(&cx_GetWindowList),
    reinterpret_cast<const void*>(&cx_CloseWindow), reinterpret_cast<const void*>(&cx_QuitCX),
    reinterpret_cast<const void*>(&cx_GetCurrentTime), reinterpret_cast<const void*>(&cx_CoordinateConversion),
    reinterpret_cast<const void*>(&cx_GetTimeZoneSeconds), reinterpret_cast<const void*>(&cx_GetWindowSizeAndLocation),
    reinterpret_cast<const void*>(&cx_NewWindow), reinterpret_cast<const void*>(&cx_SetViewerLocation),
    reinterpret_cast<const void*>(&cx_SetOrientation), reinterpret_cast<const void*>(&cx_TurnLayerOnOff),
    reinterpret_cast<const void*>(&cx_FindObject), reinterpret_cast<const void*>(&cx_TurnHorizonOnOff),
    reinterpret_cast<const void*>(&cx_OpenURL), reinterpret_cast<const void*>(&cx_BuildDataFile),
    reinterpret_cast<const void*>(&cx_PlotStar), reinterpret_cast<const void*>(&cx_ToggleRedMode),
    reinterpret_cast<const void*>(&cx_OpenOrbicastLink), reinterpret_cast<const void*>(&cx_SetPluginStatusText),
};
}  // namespace

void LinkPluginExports() {
    static const void* volatile sink = nullptr;
    for (const void* entry : kExports) sink = entry;
}
