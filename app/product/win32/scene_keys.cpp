// The sky view's single keys: the clock, the view, layers and commands, shared by the
// planetarium editions.
#include <cctype>

#include "app/app_commands.h"
#include "app/product/product.h"
#include "app/product/rise_set_step.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/long_date.h"
#include "horizon/horizon_commands.h"
#include "layers/constellations/constellation_commands.h"
#include "layers/custom/custom_handler.h"
#include "layers/custom/custom_options.h"
#include "layers/layer_commands.h"
#include "location/location.h"
#include "panels/tools/tools.h"
#include "plugins/hud/hud_settings.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_key_handler.h"
#include "scene/scene_commands.h"
#include "scene/situation/situation.h"
#include "stars/star_commands.h"

namespace {

// The menus' modifiers: the command bit, and Ctrl, which is the command key here.
constexpr uint16_t kMenuModifiers = 0x0100 | 0x1800;
// Not part of kMenuModifiers, so a shifted key still gets through HandleSceneKey, where it picks
// the opposite direction or the second command.
constexpr uint16_t kShiftModifier = 0x0200;
// Function keys share this one character; FunctionKey tells them apart by key code.
constexpr uint8_t kFunctionKeyCharacter = 0x10;

// The arrows arrive as their key codes with no character.
uint8_t CharacterOf(const ToolboxEventRecord& event) {
    const uint8_t character = uint8_t(event.message & 0xFF);
    // Upper case makes 'n' and 'N' one key, so Shift has to be read from the modifiers, not from
    // the letter.
    if (character != 0) return uint8_t(std::toupper(character));
    // The key code sits in the byte above the character: a message of 0x7B00 has character 0 and
    // key code 0x7B, and gives 28, which ViewCommandOf turns into cmd_StepLeft.
    switch (uint8_t((event.message >> 8) & 0xFF)) {
        case 0x7B: return 28;
        case 0x7C: return 29;
        case 0x7D: return 31;
        case 0x7E: return 30;
        default: return 0;
    }
}

// Zero means the key is no view key. HandleSceneKey asks here before its own switch, so a letter
// added to this table hides the same letter there, with or without Shift.
CommandT ViewCommandOf(uint8_t character) {
    switch (character) {
        case '+': case '=': return cmd_ZoomIn;
        case '-': return cmd_ZoomOut;
        case 30: return cmd_StepUp;
        case 31: return cmd_StepDown;
        case 29: return cmd_StepRight;
        case 28: return cmd_StepLeft;
        case 'N': return cmd_LookNorth;
        case 'S': return cmd_LookSouth;
        case 'E': return cmd_LookEast;
        case 'W': return cmd_LookWest;
        case 'Z': return cmd_LookUp;
        case 'K': return cmd_FiguresWithLabels;
        case 'L': return cmd_LabelsOnOff;
        default: return 0;
    }
}

// Works through the location's local date: reads it, moves one unit by sign (1 or -1), normalizes
// the sum and then writes it back. A situation without a location is left as it is.
void AddToLocalDate(TSituation& situation, uint8_t character, int sign) {
    TLocation* location = situation.GetLocation();
    if (location == nullptr) return;
    DateTimeRecord now;
    location->GetLocalDate(now);
    SLongDateRec date(now);
    switch (character) {
        case 'Y': date.AddYears(sign); break;
        case 'M': date.AddMonths(int16_t(sign)); break;
        case 'D': date.AddDays(sign); break;
        case 'H': date.AddHours(sign); break;
        // 'T' lands here and means minutes, since 'M' is taken by the months.
        default: date.AddMinutes(sign); break;
    }
    date.Normalize();
    location->SetLocalDate(date.ToDateTime(), false);
}

void ChangeTimeStep(TFlowingTime& clock, bool smaller) {
    // A local copy, so the change takes effect through SetStep; the reference is resynced once the
    // new step is in place.
    TTimeStep step = clock.GetStep();
    if (smaller) step.Decrease();
    else step.Increase();
    clock.SetStep(step);
    clock.ResyncReference();
}

// Plain R sets the clock to the present. Shift+R skips SetToNow: it gives the step a multiplier of
// 1.0 and sets the clock running forward.
void RealTimeKey(TFlowingTime& clock, bool back) {
    if (!back) {
        clock.SetToNow(true);
        return;
    }
    // SetStep announces the new rate (10012).
    TTimeStep step = clock.GetStep();
    step.SetMultiplier(1.0);
    clock.SetStep(step);
    clock.ResyncReference();
    clock.SetRunning(kRunForward);
}

void StepKey(TFlowingTime& clock, bool back) {
    // In real time the key does nothing, though HandleSceneKey still reports it as used. Otherwise
    // the clock is stopped before it is stepped, so that it does not run on afterwards.
    if (clock.IsRealTime()) return;
    clock.SetRunning(kStopped);
    if (back) clock.StepBackward();
    else clock.StepForward();
}

// The designated catalogue's markers (with an image folder) or its layer, as its menu does.
void CustomCatalogueKey(TSituation& situation) {
    TCustomLH* catalogue = GetDesignatedCustomCatalogue();
    TCustomOptions* options = catalogue != nullptr ? catalogue->GetCurrentOptions() : nullptr;
    if (options != nullptr) options->HandleCommand(&situation, cmd_CustomMarkers);
}

bool FunctionKey(TScene& scene, const ToolboxEventRecord& event, bool advanced) {
    const uint8_t keyCode = uint8_t((event.message >> 8) & 0xFF);
    // False hands any other function key back to the caller. The four listed here count as used
    // even in an edition without advanced features, where they do nothing.
    if (keyCode != 0x62 && keyCode != 0x64 && keyCode != 0x67 && keyCode != 0x6D) return false;
    if (!advanced) return true;
    if (keyCode == 0x62) scene.HandleCommand(cmd_WindowModeFullScreen, nullptr);
    else if (keyCode == 0x64) scene.HandleCommand(cmd_ShowAllControls, nullptr);
    else {
        TTools* tools = TTools::Get();
        if (keyCode == 0x67) tools->PreviousTool();
        else tools->NextTool();
        // Comes after the change of tool, so that the cursor is set for the new one.
        tools->SetToolCursor(event, &scene);
    }
    return true;
}

}  // namespace

void TProduct::StepToRiseOrSet(TScene& scene, TSelection* body, bool backwards) const {
    if (TSituation* situation = scene.GetSituation())
        StepClockToRiseOrSet(*situation, body, backwards, GetFirstJulianDay(), GetLastJulianDay());
}

// True means the key is used up, false leaves it to the caller. A key can be used up without
// effect, as 'Y' is when the scene has no situation.
bool TProduct::HandleSceneKey(TScene& scene, const ToolboxEventRecord& event) {
    if (GetEditionLetter() == 't' || (event.modifiers & kMenuModifiers) != 0) return false;
    const bool back = (event.modifiers & kShiftModifier) != 0;
    const bool advanced = HasAdvancedFeatures();
    const uint8_t character = CharacterOf(event);
    if (const CommandT command = ViewCommandOf(character); command != 0) {
        scene.HandleCommand(command, nullptr);
        return true;
    }
    TSituation* situation = scene.GetSituation();
    // Null whenever there is no situation, so the cases that need the clock test it alone.
    TFlowingTime* clock = situation != nullptr ? situation->GetTime() : nullptr;
    switch (character) {
        case 'B':
            if (GetEditionLetter() == 'y') return false;
            scene.HandleCommand(cmd_ToggleHorizon, nullptr);
            return true;
        case 'F': case 'G': case 'V': {
            if (!advanced) return false;
            // Shift picks the second command of each pair: G gives cmd_EquatorialGrid, Shift+G
            // cmd_HorizonGrid. Unlike the function keys, these letters are handed back in an
            // edition without advanced features.
            const CommandT forward = character == 'F' ? cmd_Ecliptic : character == 'G' ? cmd_EquatorialGrid : cmd_MarkVariableStars;
            const CommandT backward = character == 'F' ? cmd_EclipticGrid : character == 'G' ? cmd_HorizonGrid : cmd_MarkBinaryStars;
            scene.HandleCommand(back ? backward : forward, nullptr);
            return true;
        }
        case 'O':
            if (!advanced) return false;
            if (situation != nullptr) StepToRiseOrSet(scene, situation->GetMoonSelection(), back);
            return true;
        case 9:
            // The scene's own Tab handling follows.
            if (situation != nullptr) StepToRiseOrSet(scene, situation->GetRootSelection(), back);
            return false;
        case 'Y': case 'M': case 'D': case 'H': case 'T':
            if (situation != nullptr) AddToLocalDate(*situation, character, back ? -1 : 1);
            return true;
        case 'P':
            if (clock != nullptr) ChangeTimeStep(*clock, back);
            return true;
        case 'R':
            if (clock != nullptr) RealTimeKey(*clock, back);
            return true;
        case 'U':
            if (clock != nullptr) StepKey(*clock, back);
            return true;
        case 'I':
            if (THUDSettings* hud = GetRunningHUDSettings()) hud->show = !hud->show;
            return true;
        case 'C':
            if (situation != nullptr) CustomCatalogueKey(*situation);
            return true;
        case kFunctionKeyCharacter:
            return FunctionKey(scene, event, advanced);
        default:
            return false;
    }
}

bool HandleEditionSceneKey(TScene& scene, const ToolboxEventRecord& event) {
    TProduct* product = TProduct::Get(false);
    return product != nullptr && product->HandleSceneKey(scene, event);
}
