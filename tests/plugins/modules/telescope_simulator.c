/* A simulated telescope: a plug-in module that claims the telescope, answers the status of
 * the telescope commands from its state (connected, following), slews at once to where it
 * is sent, reports its position back through cx_SetPluginStatusText, and while it follows
 * asks the front view to follow it from its idle call. The tests read its state through
 * the Sim... exports. */
#include "plugins/sdk/caelix_plugin.h"

#include <string.h>
#include <windows.h>

#define SIM_EXPORT __declspec(dllexport)

typedef int32_t (*StatusFn)(const unsigned char*, const unsigned char*, double, double);

static int gConnected;
static int gFollowing;
static int gRefuseConnect;
static int32_t gSelectors[1024];
static int32_t gCount;
static double gLongitude = -9999.0, gLatitude = -9999.0;
static double gJulianDay;
static double gPlaceLatitude = -9999.0;
static int32_t gStatusResult = 1000;

static void SetText(unsigned char* field, const char* text) {
    size_t length = strlen(text);
    field[0] = (unsigned char)length;
    memcpy(field + 1, text, length);
}

static void Report(const char* status) {
    StatusFn report = (StatusFn)GetProcAddress(GetModuleHandleA(NULL), "cx_SetPluginStatusText");
    unsigned char line[256], detail[256];
    if (report == NULL) return;
    SetText(line, status);
    SetText(detail, "Simulated mount");
    gStatusResult = report(line, detail, gLongitude, gLatitude);
}

static void AnswerStatus(PluginCommandStatusRecord* record) {
    switch (record->command) {
    case 8200: record->enabled = 1; break;
    case 8203: record->enabled = (uint8_t)!gConnected; break;
    case 8204: record->enabled = (uint8_t)gConnected; break;
    case 8205:
        record->enabled = (uint8_t)gConnected;
        record->checked = (uint8_t)gFollowing;
        break;
    default: record->enabled = (uint8_t)gConnected; break;
    }
}

SIM_EXPORT int32_t DoOperation(int32_t selector, void* param) {
    if (gCount < 1024) gSelectors[gCount++] = selector;
    switch (selector) {
    case kSelOpen: {
        PluginInfoRecord* info = (PluginInfoRecord*)param;
        info->isTelescope = 1;
        info->wantsIdle = 1;
        info->wantsGoItem = 1;
        SetText(info->aboutItemText, "About Telescope Simulator");
        SetText(info->goItemText, "Telescope Simulator");
        break;
    }
    case kSelTelescopeStatus:
        AnswerStatus((PluginCommandStatusRecord*)param);
        break;
    case kSelTelescope8203:
        if (!gRefuseConnect) gConnected = 1;
        Report(gConnected ? "Connected" : "No answer");
        break;
    case kSelTelescope8204:
        gConnected = 0;
        gFollowing = 0;
        Report("Disconnected");
        return 0;
    case kSelTelescope8205:
        gFollowing = !gFollowing;
        break;
    case kSelTelescopeView8206:
    case kSelTelescopeView8207: {
        const PluginViewRecord* view = (const PluginViewRecord*)param;
        gLongitude = view->rightAscension;
        gLatitude = view->declination;
        Report(selector == kSelTelescopeView8206 ? "Slewed" : "Synchronised");
        break;
    }
    case kSelTelescopeTime:
        gJulianDay = *(const double*)param;
        break;
    case kSelTelescopeLocation:
        gPlaceLatitude = ((const PluginLocationRecord*)param)->latitude;
        break;
    case kSelIdle:
        if (gConnected && gFollowing && gLongitude != -9999.0) {
            static PluginDirectionRecord where;
            PluginEventCall* call = (PluginEventCall*)param;
            memset(&where, 0, sizeof where);
            where.longitude = gLongitude;
            where.latitude = gLatitude;
            call->action = kPluginActionCentreMapped;
            call->actionParam = &where;
        }
        break;
    default:
        break;
    }
    return 0;
}

SIM_EXPORT int32_t SimConnected(void) { return gConnected; }
SIM_EXPORT int32_t SimFollowing(void) { return gFollowing; }
SIM_EXPORT void SimRefuseConnect(int32_t refuse) { gRefuseConnect = refuse; }
SIM_EXPORT int32_t SimCount(void) { return gCount; }
SIM_EXPORT int32_t SimSelector(int32_t i) { return i >= 0 && i < gCount ? gSelectors[i] : -1; }
SIM_EXPORT double SimLongitude(void) { return gLongitude; }
SIM_EXPORT double SimLatitude(void) { return gLatitude; }
SIM_EXPORT double SimJulianDay(void) { return gJulianDay; }
SIM_EXPORT double SimPlaceLatitude(void) { return gPlaceLatitude; }
SIM_EXPORT int32_t SimStatusResult(void) { return gStatusResult; }
SIM_EXPORT void SimPointAt(double longitude, double latitude) {
    gLongitude = longitude;
    gLatitude = latitude;
}
SIM_EXPORT void SimReset(void) {
    gConnected = gFollowing = gRefuseConnect = 0;
    gCount = 0;
    gLongitude = gLatitude = gPlaceLatitude = -9999.0;
    gJulianDay = 0;
    gStatusResult = 1000;
}
