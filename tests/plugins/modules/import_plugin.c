/* A plug-in module linked against the program's import library, as a module built apart
 * from the program is: its calls go through the loader's binding to Caelix.exe. On its first
 * idle call with a document it drives the program through the exports and writes what each answered into
 * "import_results.txt" beside itself, one "name value..." line per call. */
#define CX_IMPORT_FROM_PROGRAM
#include "plugins/sdk/caelix_plugin.h"

#include <stdio.h>
#include <string.h>
#include <windows.h>

static char gResults[MAX_PATH];
static int gDone;

static void SetText(unsigned char* field, const char* text) {
    size_t length = strlen(text);
    field[0] = (unsigned char)length;
    memcpy(field + 1, text, length);
}

/* Each call is made before its line is printed: the values it writes are read afterwards. */
static void Run(FILE* out, CxObjectId doc) {
    CxObjectId made = 0, list[4] = {0};
    int32_t rc, count = 0, y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    double day = 0, pole[3], galactic[3], angles[3];
    unsigned char name[256], body[256];
    const double degree = 3.14159265358979323846 / 180.0;

    fprintf(out, "flow %d\n", cx_SetTimeFlowState(doc, 1102));
    fprintf(out, "settime %d\n", cx_SetCurrentTime(doc, 2451545.0));
    rc = cx_GetCurrentTime(doc, &day);
    fprintf(out, "gettime %d %.6f\n", rc, day);
    rc = cx_Julian2CivilTime(2451545.0, &y, &mo, &d, &h, &mi, &s);
    fprintf(out, "civil %d %d %d %d %d %d %d\n", rc, y, mo, d, h, mi, s);
    cx_SphericalToXYZ(192.85948 * degree, 27.12825 * degree, 1.0, pole);
    rc = cx_CoordinateConversion(doc, 5, 3, pole[0], pole[1], pole[2], galactic);
    cx_XYZToSpherical(galactic[0], galactic[1], galactic[2], angles);
    fprintf(out, "convert %d %.3f\n", rc, angles[1] / degree);
    SetText(body, "Mars");
    cx_SetCurrentTime(doc, 2451545.5); /* midnight: a dark sky full of stars */
    fprintf(out, "skydata %d\n", cx_ExportSkyData(0, 0, (const unsigned char*)"\x07sky.txt"));
    fprintf(out, "goto %d\n", cx_GotoPlanet(doc, body));
    name[0] = 0;
    rc = cx_GetViewerPlanetName(doc, name);
    fprintf(out, "planet %d %.*s\n", rc, name[0], (const char*)name + 1);
    SetText(body, "Vulcan");
    fprintf(out, "nobody %d\n", cx_GotoPlanet(doc, body));
    rc = cx_NewWindow(&made);
    fprintf(out, "new %d %d\n", rc, made != 0 && made != doc);
    rc = cx_GetWindowList(list, 4, &count);
    fprintf(out, "list %d %d\n", rc, count);
    fprintf(out, "close %d\n", cx_CloseWindow(made));
    fprintf(out, "stale %d\n", cx_GetCurrentTime(made, &day));
    fprintf(out, "quit %d\n", cx_QuitCX());
    fprintf(out, "end\n");
}

__declspec(dllexport) int32_t DoOperation(int32_t selector, void* param) {
    if (selector == kSelOpen) {
        PluginInfoRecord* info = (PluginInfoRecord*)param;
        info->wantsIdle = 1;
    } else if (selector == kSelIdle && !gDone) {
        /* Idle calls begin before the first document opens: the first one with a
           document runs the calls. */
        CxObjectId doc = 0;
        FILE* out;
        if (cx_GetTopDocumentRef(&doc) != 0 || doc == 0) return 0;
        gDone = 1;
        out = fopen(gResults, "w");
        if (out != NULL) {
            Run(out, doc);
            fclose(out);
        }
    }
    return 0;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        DWORD length = GetModuleFileNameA(instance, gResults, MAX_PATH), i, cut = 0;
        for (i = 0; i < length; ++i)
            if (gResults[i] == '\\' || gResults[i] == '/') cut = i + 1;
        gResults[cut] = 0;
        strncat(gResults, "import_results.txt", MAX_PATH - cut - 1);
    }
    return TRUE;
}
