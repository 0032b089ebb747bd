#pragma once
// Small services the start runs once: the processor code of the program's web addresses,
// the fixed-point sine and cosine tables of the five-degree sky grid, and the list of
// installed sound sets with the one the preferences choose.
#include "foundation/core/lstring.h"
#include "toolbox/resource_files.h"
#include <cstdint>
#include <string>
#include <vector>

class TPreferences;

// The code from the processor's architecture and level; one more on the NT family.
int32_t ProcessorCodeFor(uint16_t architecture, uint16_t level, bool ntFamily);
// The running machine's code (the native build answers the unknown processor's).
int32_t SystemProcessorCode();
extern int32_t gProcessorCode;

// Whole numbers in fixed point, 1.0 being 2147483647, at i × 5 degrees.
extern double gGridCos360[73];
extern double gGridSin360[73];
extern double gGridSin180[37];
extern double gGridCos180[37];
struct GridTrigTables {
    const double* cos360 = nullptr;
    const double* sin360 = nullptr;
    const double* sin180 = nullptr;
    const double* cos180 = nullptr;
};
extern GridTrigTables gGridTrigTables;
// Fills the four tables and the record; running it again changes nothing.
void BuildGridTrigTables();

struct SoundSet {
    LStr255 itemText;     // the file's name cut at its first full stop
    std::string path;
};

// The sound-set menu's own items (menu 714) before the sets; its first stands for no set.
inline constexpr int32_t kSoundMenuFixedItems = 1;
inline constexpr int16_t kSoundMenuID = 714;

struct SoundSetState {
    // In the folder's listing order; menu item n (beyond the menu's own items) is
    // sets[n - kSoundMenuFixedItems - 1].
    std::vector<SoundSet> sets;
    bool found = false;                 // at least one set is installed
    ResFileRefNum openFile = 0;         // the chosen set's resource file, 0 when none
};

// Lists the sound sets of the folder (names ending ".SSS", or resource side files ".QTR"
// or ".#RES", letter case ignored) and opens the set the preferences choose, read-only.
// When sets exist but none was opened, the preferences choose the first item again.
SoundSetState BuildSoundSets(const std::string& folder, TPreferences& preferences);
// The set at the menu item, or null for the menu's own items and items beyond the sets.
const SoundSet* SoundSetAtItem(const SoundSetState& state, int32_t item);
// Switches to the set of the menu item: the open set's file is closed, then the chosen one
// opened read-only. The preferences take the item; they mark a set open only while its
// file is (not for the first item, a missing file or an unresolved folder: folderFound).
void ChooseSoundSet(SoundSetState& state, TPreferences& preferences, int32_t item, bool folderFound);

// The program's sound sets while the application has them (null before and after); the
// preferences window switches them.
SoundSetState* GetProgramSoundSets();
void SetProgramSoundSets(SoundSetState* state);
