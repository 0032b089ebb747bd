// Every exported call-back function, referenced once so that the program links them all.
#include "plugins/exports/export_context.h"

namespace {
// Kept in the object although nothing reads it: its references pull the functions in.
[[gnu::used]] const void* const kExports[] = {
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

// Main calls it so that this file, and with it the table, is linked.
void LinkPluginExports() {}
