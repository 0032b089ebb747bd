/* The interface between Caelix and its plug-in modules: the records handed to a module's
 * DoOperation, the draw-hook records, and the call-back functions the program exports.
 *
 * A module is a 64-bit DLL in the plug-ins folder exporting
 *     int32_t DoOperation(int32_t selector, void* param);
 * Records are naturally aligned; handles, function pointers and the text buffer are
 * pointer-sized. Documents, scenes and selected objects cross only as 32-bit ids, which the
 * program checks when they come back: an id of a closed document names nothing.
 * Strings are length-prefixed (a length byte, then up to 255 bytes) in 256-byte fields.
 *
 * Needs C11 or C++11: every record's layout is checked at compile time (_Static_assert,
 * static_assert). The selectors, units and call-backs are described in plugins.md. */
#ifndef CAELIX_PLUGIN_H
#define CAELIX_PLUGIN_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CX_PLUGIN_INTERFACE_VERSION 9

typedef uint32_t CxObjectId; /* a document, a scene or a selected object; 0 names none */
typedef unsigned char CxStr255[256];

/* ---- selector 0: the information record ---- */
typedef struct PluginInfoRecord {
    int32_t version;              /* preset 9; a module may lower it */
    uint8_t loadPermission;       /* preset 1; 0 refuses the module */
    uint8_t wantsGoItem;
    uint8_t wantsIdle;            /* selector 8 every 0.1 s */
    uint8_t wantsWindow;
    uint8_t showWindow;
    uint8_t pad9[3];
    int32_t windowResourceId;     /* preset 3004; 9000 reads as 3004 */
    uint8_t floating;
    uint8_t pad17;
    int16_t windowFrame[4];       /* screen: top, left, bottom, right */
    uint8_t pad26[2];
    int32_t layerOrder;           /* non-zero: a plug-in layer drawn at this order */
    uint8_t isTelescope;          /* counts from version 3 */
    CxStr255 windowItemText;
    CxStr255 aboutItemText;
    CxStr255 goItemText;
    uint8_t wantsWindowMessages;  /* selector 41 */
} PluginInfoRecord;

/* ---- the event call: selectors 8, 9, 31, 32, 39 and 42 ---- */
typedef struct PluginEvent {
    uint16_t what;
    uint16_t pad2;
    uint32_t message;
    uint32_t when;
    int16_t v;                    /* mouse, global unless the selector says local */
    int16_t h;
    uint16_t modifiers;
    uint16_t pad18;
} PluginEvent;

enum PluginAction {
    kPluginActionNone = 0,
    kPluginActionMoveObserver = 1,   /* param: PluginLocationRecord */
    kPluginActionCentreHorizon = 2,  /* param: PluginDirectionRecord, local horizon frame */
    kPluginActionCentreMapped = 3,   /* param: PluginDirectionRecord */
    kPluginActionClearHighlight = 4,
    kPluginActionRedraw = 5,
    kPluginActionHandled = 6
};

typedef struct PluginEventCall {
    PluginEvent* event;
    int32_t action;               /* preset 0 */
    uint8_t pad12[4];
    void* actionParam;            /* preset null; the module's record, read during the call */
    CxObjectId document;
    uint8_t pad28[4];
} PluginEventCall;

typedef struct PluginDirectionRecord {
    double longitude;
    double latitude;
    uint8_t animateGiven;
    uint8_t animate;
    uint8_t fieldGiven;
    uint8_t pad19[5];
    double fieldOfView;
} PluginDirectionRecord;

/* ---- view, location, time and command status ---- */
typedef struct PluginViewRecord {
    double azimuth;               /* real-world: 2 pi minus the horizon longitude */
    double altitude;
    double scale;                 /* pixels per radian */
    double rightAscension;
    double declination;
    CxObjectId document;
} PluginViewRecord;

typedef struct PluginLocationRecord {
    CxStr255 description;
    double latitude;
    double longitude;
    double elevation;             /* metres; in space the distance */
    int32_t timeZoneSeconds;
    CxObjectId scene;
    CxObjectId document;
} PluginLocationRecord;

typedef struct PluginTimeRecord {
    double julianDay;
    CxObjectId scene;
} PluginTimeRecord;

typedef struct PluginCommandStatusRecord {
    int32_t command;              /* 8200 to 8207 */
    uint8_t enabled;
    uint8_t checked;
    CxStr255 itemText;
} PluginCommandStatusRecord;

/* ---- objects ---- */
typedef struct PluginObjectRecord {
    CxStr255 listName;
    int16_t kind;
    CxStr255 constellation;
    uint8_t pad514[6];
    double azimuth;
    double altitude;
    double rightAscension;
    double declination;
    CxStr255 typeText;
    double magnitude;             /* -9999 when unknown */
    double angularSize;           /* radians; -9999 when unknown */
    CxStr255 displayName;
    int32_t lookupKey;
    int32_t layerKind;
    CxObjectId selection;
    CxObjectId scene;
    uint8_t isSkyObject;          /* 0: a bare sky position */
} PluginObjectRecord;

typedef struct PluginMouseObjectRecord {  /* selector 12 */
    PluginObjectRecord object;
    uint8_t changed;
} PluginMouseObjectRecord;

typedef struct PluginContextMenuRecord {  /* selector 14 */
    PluginObjectRecord object;
    uint8_t fromList;
    void* nativeMenu;             /* HMENU */
    void* programMenu;
} PluginContextMenuRecord;

typedef struct PluginMenuChoiceRecord {   /* selector 15 */
    uint8_t handled;
    PluginObjectRecord object;
    uint8_t isSelected;
    int16_t zero;
    int32_t command;
} PluginMenuChoiceRecord;

typedef struct PluginDragRecord {         /* selector 16 */
    void* dragReference;          /* IDataObject* */
    uint32_t itemReference;
    uint8_t accept;
    uint8_t taken;
} PluginDragRecord;

typedef struct PluginDropRecord {         /* selector 17 */
    void* dragReference;
    uint32_t itemReference;
    uint8_t hasObject;
    PluginObjectRecord object;
} PluginDropRecord;

typedef struct PluginWindowMessageRecord { /* selector 41 */
    uint8_t handled;
    uint32_t zero4;
    void* window;                 /* HWND */
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
    uint32_t zeroEnd;
} PluginWindowMessageRecord;

/* ---- draw hooks: selector 18 ---- */
typedef struct PluginFrameRecord {
    CxObjectId scene;
    uint8_t textRequested;        /* a predicate sets it to ask for each object's text */
} PluginFrameRecord;

typedef struct PluginHookRecord {
    double direction[3];
    uint32_t layerValue24;        /* the Hipparcos-Tycho stars: screen h, v as 16-bit halves */
    uint32_t layerValue28;
    int32_t previouslyHandled;    /* 1 when an earlier hook set it; set non-zero when handled */
    int32_t layerValue36;
    uint32_t catalogue;           /* four characters, first in the high byte: '  HT', 'USNO' */
    uint32_t reserved44;
    int32_t magnitude;            /* catalogue units; 999 none */
    int32_t secondPhotometry;
    int32_t layerValue56;
    int32_t catalogueNumber;
    int16_t h;
    int16_t v;
    unsigned char* text;          /* the shared 256-byte line, or null */
    uint8_t layerFlag;
    CxObjectId scene;
} PluginHookRecord;

typedef void (*PluginHookFunction)(PluginHookRecord* record);
typedef uint8_t (*PluginHookPredicate)(PluginFrameRecord* frame);

typedef struct PluginHookRegistration {
    PluginHookFunction hook;      /* preset null */
    uint32_t reserved8;
    PluginHookPredicate predicate;
    uint32_t reserved24;
    uint8_t flagged;              /* called from every drawing pass */
} PluginHookRegistration;

/* ---- the plug-in layer: selectors 10 and 21 ---- */
typedef struct PluginLayerDrawRecord {
    int16_t frame[4];             /* top, left, bottom, right */
    uint8_t flag;
    double azimuth;
    double altitude;
    double scale;
    void* offscreen;
    CxObjectId scene;
    double rightAscension;
    double declination;
    CxObjectId document;
    void* deviceContext;          /* HDC */
} PluginLayerDrawRecord;

typedef struct PluginAnnotationRecord {
    uint8_t draw;                 /* exactly 1 draws */
    uint8_t shape;                /* 0 circle, 1 rectangle, 2 and 3 reticles, 4 plain rectangle */
    uint8_t last;                 /* preset 1; 0 asks again */
    double longitude;
    double latitude;
    double size;
    double width;
    double rotation;
    double scale;
    uint16_t colour[3];
    CxStr255 text;
    CxObjectId document;
    int32_t coordinateSystem;     /* 1 to 8; 6 equatorial */
} PluginAnnotationRecord;

/* ---- selectors ---- */
enum PluginSelector {
    kSelOpen = 0, kSelUnload = 1, kSelWindowCreated = 2, kSelDrawWindow = 3, kSelGoItem = 4,
    kSelFrontViewChanged = 5, kSelViewChanged = 6, kSelAbout = 7, kSelIdle = 8, kSelWindowClick = 9,
    kSelLayerDraw = 10, kSelSelectionChanged = 11, kSelObjectUnderMouse = 12, kSelLocationChanged = 13,
    kSelContextMenu = 14, kSelContextChoice = 15, kSelDragOver = 16, kSelDrop = 17, kSelRegisterHooks = 18,
    kSelFindPanelSearch = 20, kSelAnnotations = 21, kSelTelescopeStatus = 22, kSelTelescope8200 = 23,
    kSelTelescopeTime = 24, kSelTelescopeLocation = 25, kSelTelescope8203 = 26, kSelTelescope8204 = 27,
    kSelTelescope8205 = 28, kSelTelescopeView8206 = 29, kSelTelescopeView8207 = 30, kSelBeforeDraw = 31,
    kSelAfterDraw = 32, kSelTimeChanged = 34, kSelDefaultsRestored = 35, kSelHomeLocation = 37,
    kSelWindowHandle = 38, kSelSceneClick = 39, kSelWindowMessage = 41, kSelCursor = 42,
    kSelLocationChangedB = 43
};

typedef int32_t (*PluginEntryPoint)(int32_t selector, void* param);

/* ---- offsets every module compiles against ---- */
#ifdef __cplusplus
#define CX_LAYOUT(type, field, at) static_assert(offsetof(type, field) == (at), #type "." #field)
#define CX_SIZE(type, bytes) static_assert(sizeof(type) == (bytes), #type)
#else
#define CX_LAYOUT(type, field, at) _Static_assert(offsetof(type, field) == (at), #type "." #field)
#define CX_SIZE(type, bytes) _Static_assert(sizeof(type) == (bytes), #type)
#endif
#if UINTPTR_MAX == 0xFFFFFFFFFFFFFFFFu
CX_LAYOUT(PluginInfoRecord, loadPermission, 4); CX_LAYOUT(PluginInfoRecord, wantsGoItem, 5);
CX_LAYOUT(PluginInfoRecord, wantsIdle, 6); CX_LAYOUT(PluginInfoRecord, wantsWindow, 7);
CX_LAYOUT(PluginInfoRecord, showWindow, 8); CX_LAYOUT(PluginInfoRecord, windowResourceId, 12);
CX_LAYOUT(PluginInfoRecord, floating, 16); CX_LAYOUT(PluginInfoRecord, windowFrame, 18);
CX_LAYOUT(PluginInfoRecord, layerOrder, 28); CX_LAYOUT(PluginInfoRecord, isTelescope, 32);
CX_LAYOUT(PluginInfoRecord, windowItemText, 33); CX_LAYOUT(PluginInfoRecord, aboutItemText, 289);
CX_LAYOUT(PluginInfoRecord, goItemText, 545); CX_LAYOUT(PluginInfoRecord, wantsWindowMessages, 801);
CX_SIZE(PluginEvent, 20); CX_LAYOUT(PluginEvent, message, 4); CX_LAYOUT(PluginEvent, when, 8);
CX_LAYOUT(PluginEvent, v, 12); CX_LAYOUT(PluginEvent, h, 14); CX_LAYOUT(PluginEvent, modifiers, 16);
CX_LAYOUT(PluginEventCall, action, 8); CX_LAYOUT(PluginEventCall, actionParam, 16);
CX_LAYOUT(PluginEventCall, document, 24); CX_SIZE(PluginEventCall, 32);
CX_LAYOUT(PluginDirectionRecord, latitude, 8); CX_LAYOUT(PluginDirectionRecord, animateGiven, 16);
CX_LAYOUT(PluginDirectionRecord, animate, 17); CX_LAYOUT(PluginDirectionRecord, fieldGiven, 18);
CX_LAYOUT(PluginDirectionRecord, fieldOfView, 24);
CX_LAYOUT(PluginViewRecord, scale, 16); CX_LAYOUT(PluginViewRecord, declination, 32);
CX_LAYOUT(PluginViewRecord, document, 40);
CX_LAYOUT(PluginLocationRecord, latitude, 256); CX_LAYOUT(PluginLocationRecord, elevation, 272);
CX_LAYOUT(PluginLocationRecord, timeZoneSeconds, 280); CX_LAYOUT(PluginLocationRecord, scene, 284);
CX_LAYOUT(PluginLocationRecord, document, 288);
CX_LAYOUT(PluginTimeRecord, scene, 8);
CX_LAYOUT(PluginCommandStatusRecord, enabled, 4); CX_LAYOUT(PluginCommandStatusRecord, itemText, 6);
CX_SIZE(PluginCommandStatusRecord, 264);
CX_LAYOUT(PluginObjectRecord, kind, 256); CX_LAYOUT(PluginObjectRecord, constellation, 258);
CX_LAYOUT(PluginObjectRecord, azimuth, 520); CX_LAYOUT(PluginObjectRecord, declination, 544);
CX_LAYOUT(PluginObjectRecord, typeText, 552); CX_LAYOUT(PluginObjectRecord, magnitude, 808);
CX_LAYOUT(PluginObjectRecord, angularSize, 816); CX_LAYOUT(PluginObjectRecord, displayName, 824);
CX_LAYOUT(PluginObjectRecord, lookupKey, 1080); CX_LAYOUT(PluginObjectRecord, layerKind, 1084);
CX_LAYOUT(PluginObjectRecord, selection, 1088); CX_LAYOUT(PluginObjectRecord, scene, 1092);
CX_LAYOUT(PluginObjectRecord, isSkyObject, 1096); CX_SIZE(PluginObjectRecord, 1104);
CX_LAYOUT(PluginMouseObjectRecord, changed, 1104);
CX_LAYOUT(PluginContextMenuRecord, fromList, 1104); CX_LAYOUT(PluginContextMenuRecord, nativeMenu, 1112);
CX_LAYOUT(PluginContextMenuRecord, programMenu, 1120);
CX_LAYOUT(PluginMenuChoiceRecord, object, 8); CX_LAYOUT(PluginMenuChoiceRecord, isSelected, 1112);
CX_LAYOUT(PluginMenuChoiceRecord, zero, 1114); CX_LAYOUT(PluginMenuChoiceRecord, command, 1116);
CX_LAYOUT(PluginDragRecord, itemReference, 8); CX_LAYOUT(PluginDragRecord, accept, 12);
CX_LAYOUT(PluginDragRecord, taken, 13);
CX_LAYOUT(PluginDropRecord, itemReference, 8); CX_LAYOUT(PluginDropRecord, hasObject, 12);
CX_LAYOUT(PluginDropRecord, object, 16);
CX_LAYOUT(PluginWindowMessageRecord, zero4, 4); CX_LAYOUT(PluginWindowMessageRecord, window, 8);
CX_LAYOUT(PluginWindowMessageRecord, message, 16); CX_LAYOUT(PluginWindowMessageRecord, wParam, 24);
CX_LAYOUT(PluginWindowMessageRecord, lParam, 32); CX_LAYOUT(PluginWindowMessageRecord, zeroEnd, 40);
CX_LAYOUT(PluginFrameRecord, textRequested, 4);
CX_LAYOUT(PluginHookRecord, layerValue24, 24); CX_LAYOUT(PluginHookRecord, previouslyHandled, 32);
CX_LAYOUT(PluginHookRecord, catalogue, 40); CX_LAYOUT(PluginHookRecord, magnitude, 48);
CX_LAYOUT(PluginHookRecord, catalogueNumber, 60); CX_LAYOUT(PluginHookRecord, h, 64);
CX_LAYOUT(PluginHookRecord, v, 66); CX_LAYOUT(PluginHookRecord, text, 72);
CX_LAYOUT(PluginHookRecord, layerFlag, 80); CX_LAYOUT(PluginHookRecord, scene, 84);
CX_SIZE(PluginHookRecord, 88);
CX_LAYOUT(PluginHookRegistration, reserved8, 8); CX_LAYOUT(PluginHookRegistration, predicate, 16);
CX_LAYOUT(PluginHookRegistration, reserved24, 24); CX_LAYOUT(PluginHookRegistration, flagged, 28);
CX_LAYOUT(PluginLayerDrawRecord, flag, 8); CX_LAYOUT(PluginLayerDrawRecord, azimuth, 16);
CX_LAYOUT(PluginLayerDrawRecord, scale, 32); CX_LAYOUT(PluginLayerDrawRecord, offscreen, 40);
CX_LAYOUT(PluginLayerDrawRecord, scene, 48); CX_LAYOUT(PluginLayerDrawRecord, rightAscension, 56);
CX_LAYOUT(PluginLayerDrawRecord, document, 72); CX_LAYOUT(PluginLayerDrawRecord, deviceContext, 80);
CX_LAYOUT(PluginAnnotationRecord, last, 2); CX_LAYOUT(PluginAnnotationRecord, longitude, 8);
CX_LAYOUT(PluginAnnotationRecord, size, 24); CX_LAYOUT(PluginAnnotationRecord, scale, 48);
CX_LAYOUT(PluginAnnotationRecord, colour, 56); CX_LAYOUT(PluginAnnotationRecord, text, 62);
CX_LAYOUT(PluginAnnotationRecord, document, 320); CX_LAYOUT(PluginAnnotationRecord, coordinateSystem, 324);
CX_SIZE(PluginAnnotationRecord, 328);
#endif

/* ---- result codes of the call-back functions ---- */
enum CxResult {
    kCxOK = 0, kCxFailed = -1, kCxNotInPluginCall = -2, kCxNotSupported = -3, kCxNoLayer = -4,
    kCxBadCode = -5, kCxNoDocument = -6, kCxNoSituation = -7, kCxNotOnSurface = -8, kCxNoBody = -9,
    kCxNotSearchable = -10, kCxNoObject = -11, kCxNotOneSelected = -12, kCxBadScreenMode = -13,
    kCxNoDiagram = -15, kCxBadFlowState = -16, kCxNullPointer = -17, kCxAlreadyFixed = -18,
    kCxNoSetting = -19, kCxNotDrawing = -20
};

/* ---- the call-back functions the program exports ----
 * Exported by name from Caelix.exe (its import library, or GetProcAddress on the running
 * program). Functions marked (depth) answer -2 unless called from within a plug-in call that
 * lets plug-ins call back (the idle call, or while the program is in a window's default
 * processing). Boolean arguments are one byte. */
#if defined(_WIN32) && defined(CX_IMPORT_FROM_PROGRAM)
#define CX_API __declspec(dllimport)
#else
#define CX_API
#endif
typedef uint8_t CxBoolean;
/* A rectangle in screen pixels, passed by value. */
typedef struct CxRect {
    int16_t top, left, bottom, right;
} CxRect;

CX_API int32_t cx_GetTopDocumentRef(CxObjectId* document);
CX_API int32_t cx_GetWindowList(CxObjectId* documents, int32_t capacity, int32_t* count);
CX_API int32_t cx_CloseWindow(CxObjectId document);                 /* (depth) */
CX_API int32_t cx_QuitCX(void);
CX_API int32_t cx_AddImageToImageLayer(void);
CX_API int32_t cx_ShowHideTimePalette(void);
CX_API int32_t cx_ShowHidePlanetPalette(void);
CX_API int32_t cx_ShowHideTogglerPalette(void);
CX_API int32_t cx_ImmediateUpdateWindow(CxObjectId document);       /* (depth) */
CX_API int32_t cx_GetCurrentTime(CxObjectId document, double* julianDay);
CX_API int32_t cx_GetDeltaT(CxObjectId document, double* days);
CX_API int32_t cx_SetCurrentTime(CxObjectId document, double julianDay);
CX_API int32_t cx_SetTimeStep(CxObjectId document, double days);
CX_API int32_t cx_TimeFlowOneStep(CxObjectId document, CxBoolean forward);
CX_API int32_t cx_SetTimeFlowState(CxObjectId document, int32_t state); /* (depth) 1101-1103 */
CX_API int32_t cx_Julian2CivilTime(double julianDay, int32_t* year, int32_t* month, int32_t* day,
                                   int32_t* hour, int32_t* minute, int32_t* second);
CX_API int32_t cx_Civil2JulianTime(double* julianDay, int32_t year, int32_t month, int32_t day,
                                   int32_t hour, int32_t minute, int32_t second);
CX_API int32_t cx_GetViewerLocationInfo(CxObjectId document, double* latitude, double* longitude,
                                        double* elevation, int32_t* kind, CxBoolean* placeMode);
CX_API int32_t cx_CoordinateConversion(CxObjectId document, int32_t fromSystem, int32_t toSystem,
                                       double x, double y, double z, double out[3]);
CX_API int32_t cx_XYZToSpherical(double x, double y, double z, double out[3]);
CX_API int32_t cx_SphericalToXYZ(double longitude, double latitude, double radius, double out[3]);
CX_API int32_t cx_Mathematical2RealWorldAzimuth(double azimuth, double* out);
CX_API int32_t cx_RealWorldAzimuth2Mathematical(double azimuth, double* out);
CX_API int32_t cx_GetWindowCentreCoords(CxObjectId document, int32_t system, double out[3]);
CX_API int32_t cx_GetFieldOfView(CxObjectId document, double* field);
CX_API int32_t cx_SetFieldOfView(CxObjectId document, double field);
CX_API int32_t cx_CentreWindowAtCoords(CxObjectId document, int32_t system, double x, double y, double z,
                                       CxBoolean animate, CxBoolean zoom, double field,
                                       CxBoolean markSpot); /* (depth) */
CX_API int32_t cx_GetTimeZoneSeconds(CxObjectId document, int32_t* seconds, CxBoolean* daylightSaving);
CX_API int32_t cx_GetViewerHelioEcliptic(CxObjectId document, double out[3]);   /* (depth) */
CX_API int32_t cx_GotoPlanetCenter(CxObjectId document);                        /* (depth) */
CX_API int32_t cx_GetPSelection(CxObjectId document, PluginObjectRecord* record); /* (depth) */
CX_API int32_t cx_BringDocumentWindowToFront(CxObjectId document);              /* (depth) */
/* Rectangles: top, left, bottom, right in screen pixels; either pointer may be null. */
CX_API int32_t cx_GetWindowSizeAndLocation(CxObjectId document, int16_t content[4], int16_t frame[4]);

/* Files are given as (volume, directory, name); the name is a length-prefixed full path, and
 * an empty one asks the user through the program's own command instead. */
CX_API int32_t cx_NewWindow(CxObjectId* document);                                  /* (depth) */
CX_API int32_t cx_OpenWindow(CxObjectId* document, int16_t volume, int32_t directory,
                             const unsigned char* name);                            /* (depth) */
CX_API int32_t cx_SaveWindow(CxObjectId document);                                  /* (depth) */
CX_API int32_t cx_SaveAsWindow(CxObjectId document, int16_t volume, int32_t directory,
                               const unsigned char* name);                          /* (depth) */
CX_API int32_t cx_SaveSettings(CxObjectId document, int16_t volume, int32_t directory,
                               const unsigned char* name);                          /* (depth) */
CX_API int32_t cx_SaveSettingsAsDefault(CxObjectId document);                       /* (depth) */
CX_API int32_t cx_UseDefaultSettings(CxObjectId document);                          /* (depth) */
CX_API int32_t cx_UseOtherSettings(CxObjectId document, int16_t volume, int32_t directory,
                                   const unsigned char* name);                      /* (depth) */
CX_API int32_t cx_ExportSkyData(int16_t volume, int32_t directory, const unsigned char* name);   /* (depth) */
CX_API int32_t cx_ExportBookmarks(int16_t volume, int32_t directory, const unsigned char* name); /* (depth) */
CX_API int32_t cx_PrintDocument(CxObjectId document, CxBoolean showDialog);         /* (depth) */
/* A tab-separated text catalogue made into a custom data file; a null or empty name asks the
 * user through the program's own command. */
CX_API int32_t cx_BuildDataFile(int16_t sourceVolume, int32_t sourceDirectory, const unsigned char* sourceName,
                                int16_t destinationVolume, int32_t destinationDirectory,
                                const unsigned char* destinationName);              /* (depth) */
/* A setting by its document-file key; value holds the default and receives the text. */
CX_API int32_t cx_GetWindowSetting(CxObjectId document, const unsigned char* key, unsigned char* value);
CX_API int32_t cx_SetWindowSetting(CxObjectId document, const unsigned char* key, const unsigned char* value);
CX_API int32_t cx_SetOrientation(CxObjectId document, int32_t code);                /* (depth) 100-105 */
CX_API int32_t cx_SetFlip(CxObjectId document, int32_t code);                       /* (depth) 201-204 */
CX_API int32_t cx_TurnLayerOnOff(CxObjectId document, const unsigned char* layerName, CxBoolean on,
                                 CxBoolean labels);                                 /* (depth) */
/* Item codes: horizon 300, 304-311; light pollution 400-402; guide groups 500-504 with
 * elements 600-604; information overlay 700-708; constellations 800-805. */
CX_API int32_t cx_TurnHorizonOnOff(CxObjectId document, CxBoolean on, int32_t item);  /* (depth) */
CX_API int32_t cx_TurnDaylightOnOff(CxObjectId document, CxBoolean on);             /* (depth) */
CX_API int32_t cx_TurnLightPollutionOnOff(CxObjectId document, int32_t mode);       /* (depth) */
CX_API int32_t cx_TurnGuidesOnOff(CxObjectId document, int32_t group, int32_t element,
                                  CxBoolean on);                                    /* (depth) */
CX_API int32_t cx_TurnOnscreenInfoOnOff(CxObjectId document, CxBoolean layerOn, int32_t item,
                                        CxBoolean on);                              /* (depth) */
CX_API int32_t cx_TurnConstellationsOnOff(CxObjectId document, CxBoolean layerOn, int32_t item,
                                          CxBoolean on);                            /* (depth) */
CX_API int32_t cx_TurnFeetOnOff(CxObjectId document, CxBoolean on);
CX_API int32_t cx_FullScreenMode(CxObjectId document, int32_t mode);                /* (depth) 1001-1003 */
CX_API int32_t cx_SetWindowContentRect(CxObjectId document, CxRect content);        /* (depth) */
CX_API int32_t cx_ShowHideWindow(CxObjectId document, CxBoolean show);              /* (depth) */
CX_API int32_t cx_ScrollbarsOnOff(CxObjectId document, CxBoolean on);               /* (depth) */
CX_API int32_t cx_ShowHidePalettes(CxBoolean show);                                 /* (depth) */
CX_API int32_t cx_ShowHideHRDiagram(CxBoolean show);                                /* (depth) */
CX_API int32_t cx_SetViewerLocation(CxObjectId document, double latitude, double longitude,
                                    double elevation, CxBoolean placeMode);         /* (depth) */
CX_API int32_t cx_GetViewerPlanetName(CxObjectId document, unsigned char name[256]); /* (depth) */
CX_API int32_t cx_GoHome(CxObjectId document);                                      /* (depth) */
CX_API int32_t cx_GotoPlanet(CxObjectId document, const unsigned char* bodyName);   /* (depth) */
CX_API int32_t cx_GotoFixedLocation(CxObjectId document);                           /* (depth) */
/* The layer name "All" searches every searchable layer; otherwise a layer whose name holds
 * the text. The record's selection stays 0: the found object is not kept. */
CX_API int32_t cx_FindObject(CxObjectId document, const unsigned char* name, const unsigned char* layerName,
                             PluginObjectRecord* record, CxBoolean centre, CxBoolean zoom, CxBoolean animate,
                             CxBoolean select);                                     /* (depth) */
CX_API int32_t cx_CentreSelection(CxObjectId document, CxBoolean animate, CxBoolean zoom,
                                  CxBoolean asFindResult);                          /* (depth) */
/* Only web addresses open; with escape set (and fewer than 255 characters) the characters
 * that may not stand in an address are escaped first. */
CX_API int32_t cx_OpenURL(const char* url, CxBoolean escape);
/* A bitmap (HBITMAP) of a fresh drawing of the view; the caller deletes it. */
CX_API int32_t cx_GrabScreenshot(CxObjectId document, void** bitmap);               /* (depth) */
/* Opens the online service's page of the object the record describes. */
CX_API int32_t cx_OpenOrbicastLink(const PluginObjectRecord* record);               /* (depth) */
/* Red night vision on or off; off asks nothing. */
CX_API int32_t cx_ToggleRedMode(CxBoolean on);                                      /* (depth) */
/* The factory preferences and settings files. */
CX_API int32_t cx_UseFactoryDefaultPrefsAndOptions(void);                           /* (depth) */
/* The telescope's status in the telescope panel of every sky window: both texts (either
 * null keeps them), a longitude and a latitude in radians (-9999 for either, or -1 for the
 * first, shows no position). -1 when some sky window had no telescope panel. */
CX_API int32_t cx_SetPluginStatusText(const unsigned char* statusText, const unsigned char* detailText,
                                      double firstAngle, double secondAngle);
/* A star image at a window point while the view draws its layers (draw hooks, the plug-in
 * layer); the colour value times 0.001 is the star's colour index in thousandths. */
CX_API int32_t cx_PlotStar(CxObjectId document, double h, double v, double magnitude, double colour);
CX_API int32_t cx_XYZToWindowPoint(CxObjectId document, int32_t system, double x, double y, double z,
                                   double* h, double* v, CxBoolean* visible);
CX_API int32_t cx_WindowPointToXYZ(CxObjectId document, double h, double v, int32_t system, double out[3],
                                   CxBoolean* valid);

#ifdef __cplusplus
}
#endif

#endif
