// The application's own settings commands: the orientation and flip new views start with
// (chosen while no document is open), the palettes' switch, the movie compression
// settings, the 8011 switch, the preferences written at once, and the items whose state the
// application answers for without handling them.
#include "app/program/run_program.h"

#include "app/app_commands.h"
#include "app/app_string_lists.h"
#include "app/documents/caelix_doc.h"
#include "foundation/foundation_commands.h"
#include "foundation/foundation_string_lists.h"
#include "framework/commander/commander.h"
#include "framework/windows/window_layering.h"
#include "render/movie/compression.h"
#include "scene/scene_commands.h"

#include <algorithm>

namespace {

constexpr int16_t kShowPalettesItem = 13, kHidePalettesItem = 14;
constexpr int16_t kRedoItem = 3;

bool NoDocumentOpen() { return TCaelixDoc::GetDocuments().empty(); }

// Both range tests rely on the command numbers: any number between the two ends counts as an
// orientation, and is stored as one by HandleSettingCommand.
bool IsOrientation(CommandT command) { return command >= cmd_OrientLocal && command <= cmd_OrientSupergalactic; }
bool IsFlip(CommandT command) { return command >= cmd_FlipHorizontal && command <= cmd_FlipNone; }

void CopyItemText(const LStr255& text, unsigned char* itemText) {
    // The text is a Pascal string, its length byte first, so one byte more than its length is
    // copied: 5 bytes for a text of 4. The buffer must have room for that; a null one means no
    // text is wanted.
    if (itemText != nullptr) std::copy_n(text.PStringPtr(), text.Length() + 1, itemText);
}

}  // namespace

void TXApplication::HidePalette() { mPalettesHidden = true; }

void TXApplication::ShowPalette() {
    // Cleared before the windows are resumed, so that the call already finds the palettes switched
    // on.
    mPalettesHidden = false;
    ResumeWindowsForForeground();
}

// True means the command was one of these, even if nothing came of it, as with the compression
// settings during a recording; false leaves it to the caller.
bool TXApplication::HandleSettingCommand(CommandT command) {
    if (IsOrientation(command)) {
        mPreferences.mViewOrientation = command;
        return true;
    }
    if (IsFlip(command)) {
        mPreferences.mViewFlip = command;
        return true;
    }
    switch (command) {
    case cmd_SavePreferencesNow:
        SavePreferencesNow();
        return true;
    case cmd_CompressionSettings:
        // One compression object at a time: a recording's own keeps its settings.
        if (UCompression::Current() == nullptr) {
            // Lives only for the dialog and is gone at the end of this block.
            UCompression compression;
            compression.RunSettingsDialog();
        }
        return true;
    case cmd_Palettes:
        if (mPalettesHidden) ShowPalette();
        else HidePalette();
        return true;
    case cmd_Switch8011:
        mPreferences.mCommand8011Switch = !mPreferences.mCommand8011Switch;
        return true;
    default:
        return false;
    }
}

// Answers for more commands than HandleSettingCommand carries out. When it returns false, the
// output arguments are untouched.
bool TXApplication::GetSettingCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                            unsigned char* itemText) const {
    if (IsOrientation(command) || IsFlip(command)) {
        const int32_t chosen = IsOrientation(command) ? mPreferences.mViewOrientation : mPreferences.mViewFlip;
        enabled = NoDocumentOpen();
        usesMark = true;
        // Just the stored choice gets the mark: with cmd_FlipNone in mViewFlip, the other flips
        // get 0.
        mark = chosen == command ? kCheckMark : 0;
        return true;
    }
    switch (command) {
    case cmd_SavePreferencesNow:
        enabled = true;
        return true;
    case cmd_CompressionSettings:
        // The same condition under which HandleSettingCommand opens the dialog.
        enabled = UCompression::Current() == nullptr;
        return true;
    case cmd_Palettes:
        enabled = true;
        // The text names what the command will do next, not the present state: item 13 while the
        // palettes are hidden, 14 while they show.
        CopyItemText(LStr255(kGeneralTextsListID, mPalettesHidden ? kShowPalettesItem : kHidePalettesItem), itemText);
        return true;
    case cmd_Switch8011:
        enabled = true;
        usesMark = true;
        mark = mPreferences.mCommand8011Switch ? kCheckMark : 0;
        return true;
    // Items the application answers for while their handlers live elsewhere.
    case 108:
    case 4016:
    case 4820:
    case 5003:
    case 5004:
        enabled = true;
        return true;
    case cmd_Redo:
        enabled = false;
        CopyItemText(LStr255(kWindowTitlesListID, kRedoItem), itemText);
        return true;
    case cmd_OrientationMenu:
    case cmd_FlipMenu:
        // The same condition as for the single orientations and flips, so the menus and their
        // choices are enabled together.
        enabled = NoDocumentOpen();
        return true;
    default:
        return false;
    }
}
