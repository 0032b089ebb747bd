/*
 * Walks the screen devices and narrows the clip to one screen's share of a rectangle at a time. A
 * caller constructs the loop, then draws once after each true result of NextDepth. The port and
 * device queries below serve it and other callers.
 */
#include "framework/drawing/device_loop.h"

StDeviceLoop::StDeviceLoop(const QDRect& rect) : mLocalRect(rect) {
    mGlobalTopLeft = QDPoint{rect.top, rect.left};
    mGlobalBottomRight = QDPoint{rect.bottom, rect.right};
    LocalToGlobalPoint(mGlobalTopLeft);
    LocalToGlobalPoint(mGlobalBottomRight);
}

bool StDeviceLoop::NextDepth(int16_t& depth) {
    QDRect global{mGlobalTopLeft.v, mGlobalTopLeft.h, mGlobalBottomRight.v, mGlobalBottomRight.h};
    for (;;) {
        mDevice = mStarted ? GetNextDevice(mDevice) : GetFirstDevice();
        mStarted = true;
        if (mDevice == nullptr) return false;
        if (!IsActiveScreenDevice(mDevice)) continue;
        QDRect overlap = global.Intersection(mDevice->bounds);
        if (overlap.IsEmpty()) continue;
        // Back to local coordinates: the same shift as the rectangle's.
        QDPoint shift{int16_t(mLocalRect.top - global.top), int16_t(mLocalRect.left - global.left)};
        // With local top 10 and global top 110 the shift is -100, so an overlap from 110 to 150
        // becomes 10 to 50.
        overlap.MoveBy(shift);
        // Starts from the clip recorded at construction; narrowing the previous screen's clip
        // instead would leave nothing for a screen beside it.
        mClipSaver.ClipToIntersection(overlap);
        depth = mDevice->pixelDepth;
        return true;
    }
}

// Both top bits must be set: 0x8000 alone is not a colour port.
bool IsColorPort(GrafPtr port) { return port != nullptr && (port->portVersion & 0xC000) == 0xC000; }

int16_t GetPortPixelDepth(GrafPtr port) { return IsColorPort(port) ? port->pixelDepth : 1; }

// A window port has no planes of its own: the format is its pixel size.
int32_t GetPortPixelFormat(GrafPtr port) { return IsColorPort(port) ? port->pixelDepth : 1; }

bool IsActiveScreenDevice(GDHandle device) {
    return TestDeviceAttribute(device, screenDevice) && TestDeviceAttribute(device, screenActive);
}

bool IsColorDevice(GDHandle device) { return TestDeviceAttribute(device, gdDevType); }
