/*
 * Keeps one drawing port per window and a cached list of screens. Ports live in one list, found by
 * window, and hold their device context from NewWindowPort until DisposeWindowPort. Origin, clip,
 * pen and point conversion act on the current port and do nothing when there is none. A port's
 * clip is stored in local coordinates and sent to the device context again whenever clip or origin
 * changes.
 */
#include "toolbox/win32/ports.h"
#include "toolbox/win32/region_native.h"
#include "toolbox/win32/system_events.h"
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Ports are held by pointer, so a GrafPtr stays valid when the vector grows or other ports are
// erased.
std::vector<std::unique_ptr<GrafPort>>& Ports() {
    static std::vector<std::unique_ptr<GrafPort>> ports;
    return ports;
}

GrafPtr gCurrentPort = nullptr;

HDC PortDC(GrafPtr port) { return static_cast<HDC>(port->dc); }

// The clip goes to the device context in device units: local minus origin.
void ApplyClip(GrafPtr port) {
    HDC dc = PortDC(port);
    if (port->clip == nullptr) {
        SelectClipRgn(dc, nullptr);
        return;
    }
    // Works on a copy, as the port's own clip must stay local. With origin h 10 and no device
    // offset, a clip edge at 30 lands at device 20. SelectClipRgn takes its own copy, so this one
    // may go at the end of the scope.
    StRegion device;
    CopyRegion(port->clip, device);
    OffsetRgn(NativeRegion(device), -port->origin.h - port->deviceOffset.h, -port->origin.v - port->deviceOffset.v);
    SelectClipRgn(dc, NativeRegion(device));
}

}  // namespace

GrafPtr FindWindowPort(void* window) {
    for (auto& port : Ports())
        if (port->window == window) return port.get();
    return nullptr;
}

GrafPtr NewWindowPort(void* window) {
    if (GrafPtr existing = FindWindowPort(window)) return existing;
    HDC dc = GetDC(static_cast<HWND>(window));
    if (dc == nullptr) return nullptr;
    auto port = std::make_unique<GrafPort>();
    port->window = window;
    port->dc = dc;
    port->pixelDepth = int16_t(GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES));
    Ports().push_back(std::move(port));
    return Ports().back().get();
}

void DisposeWindowPort(GrafPtr port) {
    if (port == nullptr) return;
    // Cleared before the port is freed, so the current port never points at a disposed one.
    if (gCurrentPort == port) gCurrentPort = nullptr;
    DisposeRegion(port->clip);
    ReleaseDC(static_cast<HWND>(port->window), PortDC(port));
    auto& ports = Ports();
    ports.erase(std::remove_if(ports.begin(), ports.end(), [port](auto& p) { return p.get() == port; }),
                ports.end());
}

GrafPtr GetCurrentPort() { return gCurrentPort; }
void SetCurrentPort(GrafPtr port) { gCurrentPort = port; }

void SetPortOrigin(int16_t h, int16_t v) {
    GrafPtr port = gCurrentPort;
    if (port == nullptr) return;
    port->origin = QDPoint{v, h};
    // The viewport moves by the negated origin, so GDI puts local point (h, v) at the window's
    // top-left: with h 10, local 10 is drawn at 0.
    SetViewportOrgEx(PortDC(port), -int(h) - port->deviceOffset.h, -int(v) - port->deviceOffset.v, nullptr);
    // The device clip was computed from the old origin and would otherwise stay behind.
    ApplyClip(port);
}

QDRect GetPortRect(GrafPtr port) {
    QDRect rect;
    RECT client{};
    if (port == nullptr || !GetClientRect(static_cast<HWND>(port->window), &client)) return rect;
    rect.top = port->origin.v;
    rect.left = port->origin.h;
    rect.bottom = int16_t(port->origin.v + client.bottom);
    rect.right = int16_t(port->origin.h + client.right);
    return rect;
}

void GetPortClip(RgnHandle into) {
    GrafPtr port = gCurrentPort;
    if (port == nullptr || into == nullptr) return;
    // No stored clip means wide open, reported as the whole 16-bit coordinate range.
    if (port->clip == nullptr)
        SetRegionToRect(into, QDRect{-32768, -32768, 32767, 32767});
    else
        CopyRegion(port->clip, into);
}

void SetPortClip(RgnHandle clip) {
    GrafPtr port = gCurrentPort;
    if (port == nullptr || clip == nullptr) return;
    // The region is made on the first clip set; until then null stands for no clipping.
    if (port->clip == nullptr) port->clip = NewRegionOrThrow();
    CopyRegion(clip, port->clip);
    ApplyClip(port);
}

void ClipPortToRect(const QDRect& rect) {
    StRegion region(rect);
    SetPortClip(region);
}

void LocalToGlobalPoint(QDPoint& point) {
    GrafPtr port = gCurrentPort;
    if (port == nullptr) return;
    POINT p{point.h - port->origin.h, point.v - port->origin.v};
    ClientToScreen(static_cast<HWND>(port->window), &p);
    // QDPoint takes v before h, hence y first.
    point = QDPoint{int16_t(p.y), int16_t(p.x)};
}

void GlobalToLocalPoint(QDPoint& point) {
    GrafPtr port = gCurrentPort;
    if (port == nullptr) return;
    POINT p{point.h, point.v};
    ScreenToClient(static_cast<HWND>(port->window), &p);
    point = QDPoint{int16_t(p.y + port->origin.v), int16_t(p.x + port->origin.h)};
}

void ResetPortPen() {
    if (gCurrentPort != nullptr) {
        // Only size, mode and pattern go back to their defaults; the pen stays where it is.
        QDPoint location = gCurrentPort->pen.location;
        gCurrentPort->pen = ToolboxPenState{};
        gCurrentPort->pen.location = location;
    }
}

void SetPortPenPattern(const uint8_t (&pattern)[8]) {
    if (gCurrentPort != nullptr) std::copy(pattern, pattern + 8, gCurrentPort->pen.pattern);
}

// ---- devices -----------------------------------------------------------------------

namespace {

std::vector<ToolboxDevice>& Devices() {
    static std::vector<ToolboxDevice> devices;
    return devices;
}

}  // namespace

GDHandle GetFirstDevice() {
    auto& devices = Devices();
    if (devices.empty()) {
        for (const DisplayDevice& display : GetDisplayDevices()) {
            ToolboxDevice device;
            device.bounds = display.bounds;
            device.pixelDepth = display.depth;
            // A colour screen ends up with bits 0, 13 and 15 set, 0xA001.
            device.attributes = uint16_t((1u << screenDevice) | (1u << screenActive));
            if (display.depth > 1) device.attributes |= uint16_t(1u << gdDevType);
            devices.push_back(device);
        }
    }
    return devices.empty() ? nullptr : &devices.front();
}

GDHandle GetNextDevice(GDHandle device) {
    auto& devices = Devices();
    if (device == nullptr || devices.empty()) return nullptr;
    // Handles point into the device vector, so stepping is plain pointer arithmetic. The handle
    // must come from the present list: after ForgetDeviceList, start again at GetFirstDevice.
    const ToolboxDevice* next = device + 1;
    return next < devices.data() + devices.size() ? next : nullptr;
}

bool TestDeviceAttribute(GDHandle device, int16_t attribute) {
    return device != nullptr && attribute >= 0 && attribute < 16 && (device->attributes >> attribute) & 1u;
}

void ForgetDeviceList() { Devices().clear(); }
