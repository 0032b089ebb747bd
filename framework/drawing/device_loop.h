#pragma once
// Drawing once per screen: the device loop limits the clip to each active screen that a
// rectangle touches in turn. Also the queries on ports and devices.
#include "framework/drawing/savers.h"
#include "toolbox/win32/ports.h"

class StDeviceLoop {
public:
    // rect: local coordinates of the current port.
    explicit StDeviceLoop(const QDRect& rect);
    StDeviceLoop(const StDeviceLoop&) = delete;
    StDeviceLoop& operator=(const StDeviceLoop&) = delete;

    // Moves to the next active screen that overlaps the rectangle: the clip becomes the
    // recorded clip within that screen's part, depth its pixel depth; false after the last.
    bool NextDepth(int16_t& depth);

private:
    StClipRegionSaver mClipSaver;   // restores the clip when the loop ends
    QDRect mLocalRect;
    QDPoint mGlobalTopLeft;
    QDPoint mGlobalBottomRight;
    GDHandle mDevice = nullptr;
    bool mStarted = false;
};

bool IsColorPort(GrafPtr port);
int16_t GetPortPixelDepth(GrafPtr port);
int32_t GetPortPixelFormat(GrafPtr port);
bool IsActiveScreenDevice(GDHandle device);
bool IsColorDevice(GDHandle device);
