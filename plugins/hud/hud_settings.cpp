/*
 * Reads and writes the heads-up settings under numbered preference keys, derives the companion
 * colours, and decides on each cursor tick whether a hover box is drawn or erased. Reading
 * replaces a setting only when a usable value is found, so the caller must fill the record with
 * defaults first. The hover decision draws nothing itself: it restarts the caller's deadline when
 * the object changes and returns two flags for the caller to carry out.
 */
#include "plugins/hud/hud_settings.h"

#include "foundation/core/lstring.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_numbers.h"
#include "plugins/plugins_services.h"

namespace {

// These numbers are the stored keys: the first run is 1 to 8, the second 11 to 17, and 18 is left
// out because kHUDRowKeyPrefix uses it in the same list. A name inserted in the middle would shift
// the later ones and misread saved preferences.
enum : int16_t {
    kDelayKey = 1, kFontNameKey, kFontSizeKey, kShowAfterDelayKey, kShiftKey, kControlKey, kOptionKey, kCommandKey,
    kRealObjectsKey = 11, kValueColourKey, kSecondColourKey, kTitleColourKey, kSecondLightKey, kShowKey,
    kKeyActivationKey, kCornerKey = 19
};

void ReadBoolean(const TValueList& prefs, int16_t key, bool& value) {
    // Reads into a copy, so value changes only when the getter reports success.
    bool read = value;
    if (prefs.GetBoolean(kHUDKeysID, key, read)) value = read;
}

void ReadColour(const TValueList& prefs, int16_t key, TRGBColor& value) {
    TRGBColor read = value;
    if (prefs.GetRGBColor(kHUDKeysID, key, read)) value = read;
}

}  // namespace

THUDSettings* GetRunningHUDSettings() { return PluginsServices().runningHUDSettings; }

// The titles' colour: each channel halved. The light companion: each channel halfway to white.
void THUDSettings::SetValueColour(const TRGBColor& colour) {
    valueColour = colour;
    // For example 0xD5CD becomes 0x6AE6, the red of the default title colour.
    titleColour = TRGBColor(uint16_t(colour.Red() >> 1), uint16_t(colour.Green() >> 1), uint16_t(colour.Blue() >> 1));
}

void THUDSettings::SetSecondColour(const TRGBColor& colour) {
    secondColour = colour;
    // The sum can reach 0x1FFFE, hence the 32-bit arithmetic. 0xD5CD gives 0xEAE6, 0 gives 0x7FFF
    // and 0xFFFF stays as it is.
    auto halfway = [](uint16_t c) { return uint16_t((uint32_t(c) + 0xFFFFu) / 2u); };
    secondLight = TRGBColor(halfway(colour.Red()), halfway(colour.Green()), halfway(colour.Blue()));
}

void ReadHUDSettings(const TValueList& prefs, THUDSettings& s, LString& fontName, int32_t& fontSize) {
    ReadBoolean(prefs, kShowKey, s.show);
    ReadBoolean(prefs, kCornerKey, s.corner);
    ReadBoolean(prefs, kRealObjectsKey, s.realObjectsOnly);
    ReadBoolean(prefs, kShowAfterDelayKey, s.showAfterDelay);
    int32_t delay = 0;
    // A stored delay of 601 or -1 leaves s.delay untouched instead of being clamped.
    if (ReadWholeLong(prefs, kHUDKeysID, kDelayKey, delay) && delay >= 0 && delay <= kLongestHoverDelay) s.delay = delay;
    ReadBoolean(prefs, kKeyActivationKey, s.keyActivation);
    ReadBoolean(prefs, kShiftKey, s.shiftRequired);
    ReadBoolean(prefs, kControlKey, s.controlRequired);
    ReadBoolean(prefs, kOptionKey, s.optionRequired);
    ReadBoolean(prefs, kCommandKey, s.commandRequired);
    ReadColour(prefs, kValueColourKey, s.valueColour);
    ReadColour(prefs, kSecondColourKey, s.secondColour);
    // The title and light colours have keys of their own and are not derived again from the
    // colours read above.
    ReadColour(prefs, kTitleColourKey, s.titleColour);
    ReadColour(prefs, kSecondLightKey, s.secondLight);
    LStr255 name;
    if (prefs.GetString(kHUDKeysID, kFontNameKey, name) && name.Length() > 0) fontName.Assign(name);
    int32_t size = 0;
    if (ReadWholeLong(prefs, kHUDKeysID, kFontSizeKey, size) && size > 0 && size <= 200) fontSize = size;
}

void WriteHUDSettings(TValueList& prefs, const THUDSettings& s, const LString& fontName, int32_t fontSize) {
    prefs.SetBoolean(kHUDKeysID, kShowKey, s.show, false);
    prefs.SetBoolean(kHUDKeysID, kCornerKey, s.corner, false);
    prefs.SetBoolean(kHUDKeysID, kRealObjectsKey, s.realObjectsOnly, false);
    prefs.SetBoolean(kHUDKeysID, kShowAfterDelayKey, s.showAfterDelay, false);
    prefs.SetLong(kHUDKeysID, kDelayKey, s.delay, false);
    prefs.SetBoolean(kHUDKeysID, kKeyActivationKey, s.keyActivation, false);
    prefs.SetBoolean(kHUDKeysID, kShiftKey, s.shiftRequired, false);
    prefs.SetBoolean(kHUDKeysID, kControlKey, s.controlRequired, false);
    prefs.SetBoolean(kHUDKeysID, kOptionKey, s.optionRequired, false);
    prefs.SetBoolean(kHUDKeysID, kCommandKey, s.commandRequired, false);
    prefs.SetRGBColor(kHUDKeysID, kValueColourKey, s.valueColour, false);
    prefs.SetRGBColor(kHUDKeysID, kSecondColourKey, s.secondColour, false);
    prefs.SetRGBColor(kHUDKeysID, kTitleColourKey, s.titleColour, false);
    prefs.SetRGBColor(kHUDKeysID, kSecondLightKey, s.secondLight, false);
    prefs.SetString(kHUDKeysID, kFontNameKey, fontName, false);
    prefs.SetLong(kHUDKeysID, kFontSizeKey, fontSize, false);
}

bool AreActivationKeysDown(const THUDSettings& s, bool shiftDown, bool controlDown) {
    // Option and Command do not take part; without this test, a setting that requires neither
    // Shift nor Control would count as held all the time.
    if (!s.keyActivation || (!s.shiftRequired && !s.controlRequired)) return false;
    // An extra key does no harm: with Control alone required, Control and Shift together also
    // pass.
    return (!s.controlRequired || controlDown) && (!s.shiftRequired || shiftDown);
}

// With a delay of 8 and a new real object at tick 1000, that tick only erases. Tick 1008 erases
// and draws, and later ticks do neither while the box stays shown and the object is the same.
THoverAction DecideHoverBox(const THUDSettings& s, THoverDeadline& deadline, uint32_t now, const THoverTick& tick) {
    THoverAction action;
    if (!tick.active) {
        action.erase = true;
        return action;
    }
    // Must come before HasPassed, or the previous object's elapsed time would bring up a box for
    // the new one at once.
    if (tick.changed) deadline.Restart(now, s.delay);
    const bool elapsed = s.showAfterDelay && deadline.HasPassed(now);
    const bool want = (tick.keysDown || elapsed) && s.show;
    // Held keys also call up a box over a bare sky direction, which realObjectsOnly otherwise
    // rules out.
    const bool allowed = tick.keysDown || !s.realObjectsOnly || tick.realObject;
    action.draw = want && allowed && (!tick.boxShown || tick.changed);
    // A new box first needs the old one gone. Otherwise a box stays while the keys are held, or
    // while the time has passed and the object is allowed.
    action.erase = action.draw || (!tick.keysDown && !(elapsed && allowed));
    return action;
}
