/* A plug-in module for the host's tests. What it answers depends on the name it is copied
 * under: "refused" declines to load, "telescope" claims the telescope, "floating" asks for a
 * floating window, "crashopen", "crashdraw", "crashgo" and "crashhook" fault in that call,
 * "throwopen" raises an exception nothing catches, "version<n>" answers interface version n,
 * "failstart" and "crashstart" fail and fault as the system loads them;
 * every copy logs the selectors it receives and calls back into the
 * program, keeping what the calls answered for the tests to read. */
#include "plugins/sdk/caelix_plugin.h"

#include <stdlib.h>
#include <string.h>
#include <windows.h>

#define PROBE_EXPORT __declspec(dllexport)

static char gName[MAX_PATH];
static int32_t gSelectors[4096];
static int32_t gCount;
static int32_t gResults[64];
static double gJulianDay;
static int32_t gHookCalls;
static int32_t gFlaggedOnlyCalls;
static int32_t gPredicateCalls;
static void* gWindowHandle;
static int32_t gDrawCalls;
static int32_t gQuiet;   /* no annotations while set */

typedef int32_t (*DocFn)(CxObjectId*);
typedef int32_t (*TimeFn)(CxObjectId, double*);
typedef int32_t (*FlowFn)(CxObjectId, int32_t);

static FARPROC Program(const char* name) { return GetProcAddress(GetModuleHandleA(NULL), name); }

static int Named(const char* part) { return strstr(gName, part) != NULL; }

static void Crash(void) {
    volatile int* nowhere = NULL;
    *nowhere = 1;
}

static void CrashingHook(PluginHookRecord* record) {
    (void)record;
    Crash();
}

static uint8_t Always(PluginFrameRecord* frame) {
    (void)frame;
    return 1;
}

static void Hook(PluginHookRecord* record) {
    ++gHookCalls;
    (void)record;
}

static uint8_t Predicate(PluginFrameRecord* frame) {
    ++gPredicateCalls;
    return frame->scene != 0;
}

static void SetText(unsigned char* field, const char* text) {
    size_t length = strlen(text);
    field[0] = (unsigned char)length;
    memcpy(field + 1, text, length);
}

static void CallBack(int32_t selector) {
    FlowFn flow = (FlowFn)Program("cx_SetTimeFlowState");
    DocFn top = (DocFn)Program("cx_GetTopDocumentRef");
    TimeFn time = (TimeFn)Program("cx_GetCurrentTime");
    CxObjectId document = 0;
    if (flow == NULL || top == NULL || time == NULL) {
        gResults[selector] = 1000;   /* the program exports nothing */
        return;
    }
    gResults[selector] = flow(0, 1102);
    top(&document);
    time(document, &gJulianDay);
}

PROBE_EXPORT int32_t DoOperation(int32_t selector, void* param) {
    if (gCount < 4096) gSelectors[gCount++] = selector;
    switch (selector) {
    case kSelOpen: {
        PluginInfoRecord* info = (PluginInfoRecord*)param;
        if (Named("refused")) {
            info->loadPermission = 0;
            break;
        }
        if (Named("crashopen")) Crash();
        if (Named("throwopen")) RaiseException(0xE06D7363u, 0, 0, NULL);
        if (strstr(gName, "version") != NULL) info->version = atoi(strstr(gName, "version") + 7);
        if (Named("crashdraw") || Named("gdidraw") || Named("plainmark")) info->layerOrder = 65000;
        if (Named("crashgo")) {
            info->wantsGoItem = 1;
            SetText(info->goItemText, "Crash Go");
        }
        if (Named("telescope")) info->isTelescope = 1;
        if (Named("layer") || Named("plotter")) info->layerOrder = 65000;
        if (Named("probe")) {
            info->wantsWindow = 1;
            info->floating = Named("floating") ? 1 : 0;
            info->windowResourceId = 9000;
            info->wantsGoItem = 1;
            info->wantsWindowMessages = 1;
            SetText(info->aboutItemText, "About Probe");
            SetText(info->goItemText, "Probe");
            SetText(info->windowItemText, "Probe Window");
        }
        break;
    }
    case kSelRegisterHooks: {
        PluginHookRegistration* registration = (PluginHookRegistration*)param;
        if (Named("crashhook")) {
            registration->hook = CrashingHook;
            registration->predicate = Always;
        }
        if (Named("probe")) {
            registration->hook = Hook;
            registration->predicate = Predicate;
            registration->flagged = Named("floating") ? 1 : 0;
        }
        break;
    }
    case kSelGoItem:
        if (Named("crashgo")) Crash();
        break;
    case kSelLayerDraw:
        if (Named("crashdraw")) Crash();
        if (Named("gdidraw")) {
            /* A red square 40 to 60 pixels right of and below the view's centre. */
            PluginLayerDrawRecord* record = (PluginLayerDrawRecord*)param;
            HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
            const int h = (record->frame[1] + record->frame[3]) / 2;
            const int v = (record->frame[0] + record->frame[2]) / 2;
            RECT square = {h + 40, v + 40, h + 60, v + 60};
            FillRect((HDC)record->deviceContext, &square, red);
            DeleteObject(red);
        }
        if (Named("plotter")) {
            /* A bright white star at the view's centre, and one beyond its left edge. */
            typedef int32_t (*PlotFn)(CxObjectId, double, double, double, double);
            PlotFn plot = (PlotFn)Program("cx_PlotStar");
            PluginLayerDrawRecord* record = (PluginLayerDrawRecord*)param;
            const double h = (record->frame[1] + record->frame[3]) / 2.0, v = (record->frame[0] + record->frame[2]) / 2.0;
            gResults[40] = plot != NULL ? plot(record->document, h, v, -1.5, 0.0) : 1000;
            gResults[41] = plot != NULL ? plot(record->document, record->frame[1] - 1.0, v, -1.5, 0.0) : 1000;
        }
        break;
    case kSelAnnotations: {
        if (Named("plotter") || Named("gdidraw") || gQuiet) break;
        if (Named("plainmark")) {
            /* The presets as they come: only asks for the marker to be drawn. */
            ((PluginAnnotationRecord*)param)->draw = 1;
            break;
        }
        /* A small green cross with its text at the preset place, the view's centre; a
           "chatty" copy never says last. */
        PluginAnnotationRecord* record = (PluginAnnotationRecord*)param;
        record->draw = 1;
        record->size = 0.0;
        record->colour[0] = 0;
        record->colour[1] = 65535;
        record->colour[2] = 0;
        SetText(record->text, "centre");
        if (Named("chatty")) record->last = 0;
        break;
    }
    case kSelIdle:
        if (Named("mover")) {
            /* Moves the observer; the "badmover" copy gives a latitude beyond the pole. */
            static PluginLocationRecord place;
            PluginEventCall* call = (PluginEventCall*)param;
            memset(&place, 0, sizeof place);
            SetText(place.description, "Probe Hill");
            place.latitude = Named("badmover") ? 2.0 : 0.8;
            place.longitude = 0.2;
            place.elevation = 120.0;
            place.timeZoneSeconds = 3600;
            call->action = kPluginActionMoveObserver;
            call->actionParam = &place;
            break;
        }
        CallBack(selector);
        break;
    case kSelBeforeDraw:
        CallBack(selector);
        if (Named("plotter")) {
            /* Before the layers draw, plotting is refused. */
            typedef int32_t (*PlotFn)(CxObjectId, double, double, double, double);
            PlotFn plot = (PlotFn)Program("cx_PlotStar");
            gResults[42] = plot != NULL ? plot(((PluginEventCall*)param)->document, 10.0, 10.0, 1.0, 0.0) : 1000;
        }
        break;
    case kSelWindowHandle:
        gWindowHandle = param;
        break;
    case kSelDrawWindow:
        if (param != NULL) ++gDrawCalls;
        break;
    case kSelWindowClick: {
        /* A click asks for the horizon's point at azimuth 0, altitude 1 radian. */
        static PluginDirectionRecord direction;
        PluginEventCall* call = (PluginEventCall*)param;
        memset(&direction, 0, sizeof direction);
        direction.latitude = 1.0;
        call->action = kPluginActionCentreHorizon;
        call->actionParam = &direction;
        break;
    }
    case kSelWindowMessage: {
        PluginWindowMessageRecord* record = (PluginWindowMessageRecord*)param;
        if (record->message == WM_USER + 777) {
            record->handled = 1;
            return 0;
        }
        if (record->message == WM_USER + 778) {
            record->handled = 1;
            return 1;   /* handled, but an answer other than 0 does not count */
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

PROBE_EXPORT int32_t ProbeCount(void) { return gCount; }
PROBE_EXPORT int32_t ProbeSelector(int32_t i) { return i >= 0 && i < gCount ? gSelectors[i] : -1; }
PROBE_EXPORT int32_t ProbeResult(int32_t selector) { return gResults[selector & 63]; }
PROBE_EXPORT double ProbeJulianDay(void) { return gJulianDay; }
PROBE_EXPORT int32_t ProbeHookCalls(void) { return gHookCalls; }
PROBE_EXPORT int32_t ProbePredicateCalls(void) { return gPredicateCalls; }
PROBE_EXPORT void* ProbeWindowHandle(void) { return gWindowHandle; }
PROBE_EXPORT int32_t ProbeDrawCalls(void) { return gDrawCalls; }
PROBE_EXPORT void ProbeQuiet(int32_t quiet) { gQuiet = quiet; }
PROBE_EXPORT void ProbeReset(void) {
    gCount = 0;
    gHookCalls = 0;
    gPredicateCalls = 0;
    gFlaggedOnlyCalls = 0;
    memset(gResults, 0, sizeof gResults);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        char path[MAX_PATH];
        DWORD i, length = GetModuleFileNameA(instance, path, MAX_PATH);
        const char* name = path;
        for (i = 0; i < length; ++i)
            if (path[i] == '\\' || path[i] == '/') name = path + i + 1;
        for (i = 0; name[i] != 0 && i + 1 < MAX_PATH; ++i)
            gName[i] = (char)((name[i] >= 'A' && name[i] <= 'Z') ? name[i] + 32 : name[i]);
        gName[i] = 0;
        if (Named("crashstart")) Crash();
        if (Named("failstart")) return FALSE;
    }
    return TRUE;
}
