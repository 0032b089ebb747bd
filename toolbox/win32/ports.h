#pragma once
// Toolbox drawing ports on windows: each port keeps a window, a device context of it, the
// origin and clip of local coordinates, a pen, two colours and the text state. One port
// is current at a time. Devices are the screens with their global bounds and depth.
#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include "toolbox/win32/regions.h"
#include <cstdint>

struct ToolboxPenState {
    QDPoint location;          // local coordinates
    QDPoint size{1, 1};        // v, h
    int16_t mode = 8;          // copy
    uint8_t pattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
};

struct GrafPort {
    void* window = nullptr;         // the Win32 window
    void* dc = nullptr;             // a device context of it, held for the port's life
    uint16_t portVersion = 0xC000;  // both top bits: a colour port
    int16_t pixelDepth = 32;
    QDPoint origin;                 // local coordinates of the window's top-left
    // The window point drawn at the device's top-left: 0 for a window, the place in the
    // window of an offscreen surface that stands in for part of it.
    QDPoint deviceOffset;
    RgnHandle clip = nullptr;       // local coordinates
    ToolboxPenState pen;
    int16_t penVisibility = 0;      // below 0: hidden
    TRGBColor foreColor{0, 0, 0};
    TRGBColor backColor{0xFFFF, 0xFFFF, 0xFFFF};
    int16_t textFont = 0;
    int16_t textSize = 0;           // 0: the system size
    int16_t textStyle = 0;          // 1 bold, 2 italic, 4 underline
    int16_t textMode = 1;
    intptr_t refCon = 0;            // the owner's value (the framework window)
};
using GrafPtr = GrafPort*;

// A new port on the window (the window's existing port when it has one); null when no
// device context can be had. DisposeWindowPort releases it and stops it being current.
GrafPtr NewWindowPort(void* window);
GrafPtr FindWindowPort(void* window);
void DisposeWindowPort(GrafPtr port);

GrafPtr GetCurrentPort();
void SetCurrentPort(GrafPtr port);   // null is accepted

// The current port's origin becomes (h, v): the window's top-left in local coordinates.
void SetPortOrigin(int16_t h, int16_t v);
// The window's client area in the port's local coordinates.
QDRect GetPortRect(GrafPtr port);

// The current port's clip, in local coordinates. A port starts wide open.
void GetPortClip(RgnHandle into);
void SetPortClip(RgnHandle clip);
void ClipPortToRect(const QDRect& rect);

// Local points of the current port to screen points and back.
void LocalToGlobalPoint(QDPoint& point);
void GlobalToLocalPoint(QDPoint& point);

void ResetPortPen();
void SetPortPenPattern(const uint8_t (&pattern)[8]);

// Screens. Attributes: bit 0 colour device, 13 screen device, 15 active screen.
struct ToolboxDevice {
    QDRect bounds;         // global coordinates
    int16_t pixelDepth = 0;
    uint16_t attributes = 0;
};
using GDHandle = const ToolboxDevice*;
enum : int16_t { gdDevType = 0, screenDevice = 13, screenActive = 15 };

GDHandle GetFirstDevice();                  // measures the screens on first use
GDHandle GetNextDevice(GDHandle device);    // null after the last
bool TestDeviceAttribute(GDHandle device, int16_t attribute);
void ForgetDeviceList();                    // the next query measures again
