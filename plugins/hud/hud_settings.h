#pragma once
// The heads-up display's settings as the preferences keep them, and the decisions it makes
// on every tick of the cursor task: whether the keys call the box up, and whether a box is
// drawn or erased.
#include <cstdint>

#include "foundation/values/rgb_color.h"

class TValueList;
class LString;

constexpr int16_t kHUDKeysID = 10072;
constexpr int16_t kHUDRowKeyPrefix = 18;
constexpr int32_t kLongestHoverDelay = 600;   // ticks: ten seconds

struct THUDSettings {
    bool show = true;
    bool corner = false;
    bool realObjectsOnly = true;
    bool showAfterDelay = true;
    int32_t delay = 8;   // ticks
    bool keyActivation = true;
    bool shiftRequired = false;
    bool controlRequired = true;
    bool optionRequired = false;
    bool commandRequired = false;
    TRGBColor valueColour{0xD5CD, 0xAF59, 0x0BB8};
    TRGBColor secondColour{0xD5CD, 0xAF59, 0x0BB8};
    TRGBColor titleColour{0x6AE6, 0x57AC, 0x05DC};
    TRGBColor secondLight{0xEAE6, 0xD7AC, 0x85DB};

    // The value colour, and the title colour darkened by half from it.
    void SetValueColour(const TRGBColor& colour);
    // The second colour, and its light companion.
    void SetSecondColour(const TRGBColor& colour);
};

// Missing keys keep what the record holds; a delay outside 0 to 600 ticks is refused. The
// font's name and size are read only when present (a size of 1 to 200 points).
void ReadHUDSettings(const TValueList& prefs, THUDSettings& settings, LString& fontName, int32_t& fontSize);
void WriteHUDSettings(TValueList& prefs, const THUDSettings& settings, const LString& fontName, int32_t fontSize);

// The settings of the running display (the plug-ins' record's), null while none runs.
THUDSettings* GetRunningHUDSettings();

// Key activation: on, at least one of Shift and Control required, and each required key held.
bool AreActivationKeysDown(const THUDSettings& settings, bool shiftDown, bool controlDown);

// The deadline after which a box comes up over the object the pointer rests on. Ticks wrap
// at 2^32, so the deadline is compared by difference.
class THoverDeadline {
public:
    void Restart(uint32_t now, int32_t delay) {
        mStart = now;
        mDelay = uint32_t(delay < 0 ? 0 : delay);
        mArmed = true;
    }
    bool HasPassed(uint32_t now) const { return mArmed && now - mStart >= mDelay; }

private:
    uint32_t mStart = 0;
    uint32_t mDelay = 0;
    bool mArmed = false;
};

// What one tick of the cursor task does with a box drawn through GDI.
struct THoverTick {
    bool active = true;        // the program is the active one and there is an object
    bool keysDown = false;
    bool changed = false;      // another object than the tick before
    bool realObject = true;    // not a bare sky direction
    bool boxShown = false;     // the save-under holds a box's pixels
};
struct THoverAction {
    bool erase = false;
    bool draw = false;
};
THoverAction DecideHoverBox(const THUDSettings& settings, THoverDeadline& deadline, uint32_t now,
                            const THoverTick& tick);
