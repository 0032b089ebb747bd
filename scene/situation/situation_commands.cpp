// The situation's commands: its layers first, then its own option set, then the frame
// modes and the view options. Changes of the option sets are undoable: the action keeps
// a snapshot of every set taken before the change.
#include <cstring>
#include <memory>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/localizer.h"
#include "framework/commander/commander.h"
#include "framework/framework_string_lists.h"
#include "location/planet_location.h"
#include "scene/options/option_file_menus.h"
#include "scene/options/options_action.h"
#include "scene/options/options_manager.h"
#include "scene/scene_commands.h"
#include "scene/scene_services.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kBareSavedOptionsMenuItems = 3;
// Always offered; whoever handles them stands further up the chain.
constexpr int32_t kPassedUpCommands[] = {4020, 4504, 4804, 5112};

// Standing on a body, not below its ground: the command can take the observer down.
TPlanetLocation* LocationAboveGround(TLocation* location) {
    if (location == nullptr || location->GetKind() != kLocationKindSurface) return nullptr;
    auto* surface = dynamic_cast<TPlanetLocation*>(location);
    return surface != nullptr && !(surface->GetRange() < 0.0) ? surface : nullptr;
}

bool LabelsShown(TSituation& situation) {
    bool enabled = false;
    bool usesMark = false;
    uint16_t mark = 0;
    unsigned char text[256] = {0};
    situation.QueryCommandStatus(cmd_StarLabels, enabled, usesMark, mark, text);
    return enabled && usesMark && mark == kCheckMark;
}

}  // namespace

void TSituation::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                  unsigned char* itemText) {
    enabled = false;
    usesMark = false;
    LStr255 name;
    name.Assign(itemText);
    for (const auto& layer : mLayers) {
        layer->GetCommandStatus(command, enabled, usesMark, mark, name);
        if (enabled) break;
    }
    if (!enabled) mOptions.GetCommandStatus(this, command, enabled, usesMark, mark, name);
    // A set that retitles its item does so while the item is greyed too; untouched, the
    // text is the caller's own again.
    if (itemText != nullptr) std::memcpy(itemText, &name[0], size_t(name.Length()) + 1);
    if (enabled) return;
    if (command >= cmd_OrientLocal && command <= cmd_OrientSupergalactic) {
        enabled = true;
        usesMark = true;
        mark = mLocalizer->GetMode() == command ? kCheckMark : 0;
        return;
    }
    if (command == cmd_DefaultOptions || command == cmd_SaveViewOptionsAs || command == cmd_ApplyOtherOptions ||
        command == cmd_SaveViewOptionsAsDefault || (command >= cmd_FirstSavedOptions && command < cmd_SavedOptionsEnd)) {
        enabled = command == cmd_DefaultOptions || UOptions::Get() != nullptr;
        return;
    }
    if (command == cmd_SavedOptionsSubmenu) {
        enabled = SavedOptionsMenuItemCount() > kBareSavedOptionsMenuItems;
        return;
    }
    if (command == cmd_GoToGround) {
        enabled = LocationAboveGround(GetLocation()) != nullptr;
        return;
    }
    if (command == cmd_GoToDialog) {
        // No going to a sky position from on board the ship.
        enabled = GetLocation() == nullptr || GetLocation()->GetKind() != kLocationKindSpaceship;
        return;
    }
    if (command == cmd_RemoveOverlay) {
        enabled = SceneHasOverlay();
        return;
    }
    for (const int32_t passed : kPassedUpCommands) {
        if (command == passed) {
            enabled = true;
            return;
        }
    }
    if (command == cmd_LabelsOnOff) {
        const bool shown = LabelsShown(*this);
        enabled = true;
        usesMark = false;
        mark = shown ? kCheckMark : 0;
        LStr255 text;
        text.AssignStringListItem(kToggleMenuTextsListID, shown ? 15 : 16);
        std::memcpy(itemText, &text[0], size_t(text.Length()) + 1);
        return;
    }
    LCommander::GetCommandStatus(command, enabled, usesMark, mark, itemText);
}

bool TSituation::HandleCommand(CommandT command, void* parameter) {
    for (const auto& layer : mLayers)
        if (layer->HandleCommand(command)) return true;
    if (mOptions.HandleCommand(this, command)) return true;
    if (command >= cmd_OrientLocal && command <= cmd_OrientSupergalactic) {
        SendPlain(command);
        return true;
    }
    if (command == cmd_GoToGround) {
        // An elevation of -1 takes the observer to the centre of the body.
        if (TPlanetLocation* surface = LocationAboveGround(GetLocation())) surface->SetRange(-1.0);
        return true;
    }
    if (command == cmd_GoToDialog) {
        if (auto open = SceneServices().gotoDialog) open();
        return true;
    }
    if (command == cmd_RemoveOverlay) {
        RemoveSceneOverlay();
        return true;
    }
    if (command == cmd_SavedOptionsSubmenu) return true;   // nothing to do: the submenu opens itself
    if (HandleOptionFileCommand(command)) return true;
    if (command == cmd_DefaultOptions || command == cmd_LabelsOnOff) {
        const bool shown = command == cmd_LabelsOnOff && LabelsShown(*this);
        auto snapshot = SnapshotOptionSets(*this);
        if (command == cmd_DefaultOptions) {
            ResetViewOptions();
        } else {
            for (TOptions* set : mOptionsList)
                if (auto* labels = dynamic_cast<TLabelOptions*>(set)) labels->SetLabelsShown(!shown);
        }
        BroadcastRefresh(command == cmd_DefaultOptions);
        SubmitUndoableAction(new TOptionsAction(std::move(snapshot), this, command == cmd_LabelsOnOff ? 55 : 49));
        return true;
    }
    return LCommander::HandleCommand(command, parameter);
}

bool TSituation::HandleOptionFileCommand(CommandT command) {
    UOptions* manager = UOptions::Get();
    if (manager == nullptr) return false;
    if (command == cmd_SaveViewOptionsAs) {
        manager->CaptureFromSituation(*this);
        manager->SaveFileAs();
        return true;
    }
    if (command == cmd_SaveViewOptionsAsDefault) {
        if (!ConfirmSaveDefaultOptions()) return true;
        // This view's options become the ones new views and "Default" start from.
        manager->CaptureFromSituation(*this);
        manager->SaveDefaultOptionFiles(2);
        return true;
    }
    if (command == cmd_DefaultOptions) {
        auto snapshot = manager->SnapshotSituation(*this);
        if (TDynamicPlanet* root = GetRoot()) {
            root->SetShowLabel(false, true, kAllBodyGroups);
            root->SetShowOrbit(false, true, kAllBodyGroups);
            root->SetShowPath(false, true, kAllBodyGroups);
        }
        manager->LoadDefaultOptionFiles(2);
        manager->ApplyToSituation(*this, true);
        SubmitUndoableAction(new TOptionsAction(std::move(snapshot), this, 49));
        return true;
    }
    const bool saved = command >= cmd_FirstSavedOptions && command < cmd_SavedOptionsEnd;
    if (command != cmd_ApplyOtherOptions && !saved) return false;
    auto snapshot = manager->SnapshotSituation(*this);
    const bool applied =
        saved ? manager->ApplySavedFileCommand(command) : manager->ChooseAndApplyFile();
    // A file that was not applied leaves the view and the undo history as they were.
    if (applied) {
        manager->ApplyToSituation(*this, true);
        SubmitUndoableAction(new TOptionsAction(std::move(snapshot), this, 49));
    }
    return true;
}

void TSituation::SubmitUndoableAction(LAction* action) {
    mLastActionKind = kNoActionKind;
    LCommander::SubmitUndoableAction(action);
    SetModified(true);
}

void TSituation::SubmitUndoableActionOfKind(LAction* action, uint32_t kind) {
    LCommander::SubmitUndoableAction(action);
    mLastActionKind = kind;
}

bool TSituation::AllowSubCommanderRemoval(LCommander* sub) {
    LCommander* super = GetSuperCommander();
    return super != nullptr ? super->AllowSubCommanderRemoval(sub) : true;
}

// Every body's label, orbit and path off; the sets at their built-in values with the two
// default option files over them (only the built-in values while there is no manager).
void TSituation::ResetViewOptions() {
    if (mRoot) {
        mRoot->SetShowLabel(false, true, kAllBodyGroups);
        mRoot->SetShowOrbit(false, true, kAllBodyGroups);
        mRoot->SetShowPath(false, true, kAllBodyGroups);
    }
    UOptions* manager = UOptions::Get();
    if (manager == nullptr) {
        for (TOptions* set : mOptionsList) set->ResetToDefaults();
        return;
    }
    manager->LoadDefaultOptionFiles(2);
    manager->ApplyToSituation(*this, true);
}

