#pragma once
// The toolbox layer's window-side event services: event records from Win32 messages,
// the mouse button, pending mouse-ups, the double-click interval, pauses, the beep and the
// list of display devices.
#include "foundation/os/event_record.h"
#include "foundation/geometry/points_rects.h"
#include <cstdint>
#include <vector>
#include <windows.h>

// Event kinds of the record's what field.
enum : uint16_t {
    nullEvent = 0,
    mouseDown = 1,
    mouseUp = 2,
    keyDown = 3,
    keyUp = 4,
    autoKey = 5,
    updateEvt = 6,
    activateEvt = 8
};

// Modifier bits of the record (the primary button, Alt, Shift, Caps Lock held, Ctrl).
enum : uint16_t {
    kModButton = 0x0080,
    kModAlt = 0x0100,
    kModShift = 0x0200,
    kModCapsLock = 0x0400,
    kModControl = 0x1800
};

// Fills the record from a message: its kind, the key or character (character in the low
// byte, toolbox key code in the next), the message's time as ticks, its screen point and the
// modifiers (mouse messages carry theirs; the key state as of the message otherwise).
void MakeEventRecordFromMessage(const MSG& message, ToolboxEventRecord& record);
// The toolbox key code of a virtual key (extended: the keypad's Enter for VK_RETURN); 0 for
// keys without one.
uint8_t KeyCodeOfVirtualKey(UINT virtualKey, bool extended = false);

// Test seam for key and button state: answers whether the virtual key is held down; null
// restores the system's state. It stands for both readings below.
using KeyDownSource = bool (*)(int virtualKey);
void SetKeyDownSource(KeyDownSource source);
// Held down now, at this instant: for loops that poll while the button is down.
bool IsKeyHeldDown(int virtualKey);
// Held down when the message being handled was made (the thread's key state, which moves
// with the messages taken from the queue): what a key or click handler asks, so that
// input typed faster than it is handled keeps its Shift, Ctrl and Alt.
bool WasKeyDownAtMessage(int virtualKey);
// The primary button, Alt, Shift, Caps Lock and Ctrl as of the message being handled, as
// the record's modifier bits.
uint16_t ModifiersAsOfMessage();

// The primary mouse button (the right one when the buttons are swapped) is down.
bool IsMouseButtonStillDown();

// Removes a pending mouse-up of the thread's queue and fills the record from it; false
// when none is waiting.
bool TakePendingMouseUp(ToolboxEventRecord& record);

// The system's double-click time in ticks (60 per second), at least 1.
uint32_t DoubleClickTicks();

// Waits the given number of ticks; answers the tick count afterwards.
uint32_t PauseTicks(uint32_t ticks);

// The system beep. Test seam: a sink that replaces the sound; null restores it.
using BeepSink = void (*)();
void SetBeepSink(BeepSink sink);
void SystemBeep();

// Display devices: their screen rectangles (clipped to 16 bits), colour depth and which
// one is the main screen (first in the list).
struct DisplayDevice {
    QDRect bounds;
    int16_t depth = 0;
    bool isMain = false;
};
std::vector<DisplayDevice> GetDisplayDevices();
