/* A sample Caelix plug-in in C11. It adds "Sample Plug-in Report" to the Go menu, marks the
 * centre of every sky view (an annotation, drawn in OpenGL and in GDI frames alike) and, when
 * its command is chosen, reads the time, the observer's place and the selection and writes
 * them into "sample_report.txt" beside itself.
 *
 * The program's call-backs answer only while it has called the plug-in from an idle call, so
 * the command only asks for a report and the next idle call (0.1 s later) writes it.
 *
 * Build: a 64-bit DLL named "<anything>.plug" linked against the program's import library,
 *     x86_64-w64-mingw32-gcc -std=c11 -shared -I<sdk> -o Sample.plug sample_plugin.c <sdk>/libCaelix.dll.a
 * and put it into the "Plug-ins" folder beside Caelix.exe. */
#define CX_IMPORT_FROM_PROGRAM
#include "caelix_plugin.h"

#include <stdio.h>
#include <string.h>
#include <windows.h>

static char gReportPath[MAX_PATH];
static int gReportAsked;
static int gReports;
static int gAnnotationsDrawn;
static unsigned char gSelection[256];   /* the last selected object's name, from selector 11 */

static void SetText(unsigned char* field, const char* text) {
    size_t length = strlen(text);
    if (length > 255) length = 255;
    field[0] = (unsigned char)length;
    memcpy(field + 1, text, length);
}

static void Open(PluginInfoRecord* info) {
    info->version = CX_PLUGIN_INTERFACE_VERSION;
    info->wantsIdle = 1;
    info->wantsGoItem = 1;
    info->layerOrder = 70000;   /* above the sky, the ground and the built-in layers */
    SetText(info->goItemText, "Sample Plug-in Report");
    SetText(info->aboutItemText, "About Sample Plug-in");
}

/* From an idle call: the call-backs answer here. */
static void WriteReport(void) {
    CxObjectId document = 0;
    double julianDay = 0, latitude = 0, longitude = 0, elevation = 0;
    int32_t kind = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    CxBoolean placeMode = 0;
    PluginObjectRecord selected;
    FILE* out = fopen(gReportPath, "w");
    if (out == NULL) return;
    cx_GetTopDocumentRef(&document);
    fprintf(out, "time %d", cx_GetCurrentTime(document, &julianDay));
    cx_Julian2CivilTime(julianDay, &year, &month, &day, &hour, &minute, &second);
    fprintf(out, " %.5f %04d-%02d-%02d\n", julianDay, year, month, day);
    /* Radians, east longitudes positive; the elevation comes in astronomical units. */
    fprintf(out, "place %d %.4f %.4f %.3f\n",
            cx_GetViewerLocationInfo(document, &latitude, &longitude, &elevation, &kind, &placeMode),
            latitude * 180.0 / 3.14159265358979323846, longitude * 180.0 / 3.14159265358979323846,
            elevation * 149597870700.0);
    memset(&selected, 0, sizeof selected);
    fprintf(out, "selection %d %.*s\n", cx_GetPSelection(document, &selected), selected.displayName[0],
            (const char*)selected.displayName + 1);
    fprintf(out, "heard %.*s\n", gSelection[0], (const char*)gSelection + 1);
    fprintf(out, "annotations %d\n", gAnnotationsDrawn > 0 ? 1 : 0);
    fprintf(out, "end\n");
    fclose(out);
    ++gReports;
}

__declspec(dllexport) int32_t DoOperation(int32_t selector, void* param) {
    switch (selector) {
    case kSelOpen:
        Open((PluginInfoRecord*)param);
        break;
    case kSelGoItem:
        gReportAsked = 1;
        break;
    case kSelIdle:
        if (gReportAsked) {
            gReportAsked = 0;
            WriteReport();
        }
        break;
    case kSelSelectionChanged: {
        const PluginObjectRecord* object = (const PluginObjectRecord*)param;
        if (object != NULL) memcpy(gSelection, object->displayName, sizeof gSelection);
        else gSelection[0] = 0;
        break;
    }
    case kSelAnnotations: {
        /* The presets put the marker at the view's centre; a ring of 2 degrees, in yellow. */
        PluginAnnotationRecord* marker = (PluginAnnotationRecord*)param;
        marker->draw = 1;
        marker->shape = 0;
        marker->size = 2.0 * 3.14159265358979323846 / 180.0;
        marker->colour[0] = 0xFFFF;
        marker->colour[1] = 0xFFFF;
        marker->colour[2] = 0;
        SetText(marker->text, "Sample");
        ++gAnnotationsDrawn;
        break;
    }
    default:
        break;   /* every other selector: the record is left as it is */
    }
    return 0;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        DWORD length = GetModuleFileNameA(instance, gReportPath, MAX_PATH);
        while (length > 0 && gReportPath[length - 1] != '\\' && gReportPath[length - 1] != '/') --length;
        gReportPath[length] = 0;
        strncat(gReportPath, "sample_report.txt", MAX_PATH - length - 1);
    }
    return TRUE;
}
