/*
 * Derives a numeric code from a processor's architecture, fills sine and cosine tables in
 * five-degree steps, and keeps a folder's sound sets in step with the preferences. BuildSoundSets
 * lists the files and opens the preferred one; ChooseSoundSet later closes that file and opens
 * another, found through SoundSetAtItem. The open file's number lives in SoundSetState and its
 * flag in the preferences, so the two have to change together. The grid record holds null pointers
 * until BuildGridTrigTables has run.
 */
#include "app/startup/startup_services.h"
#include "app/preferences/preferences.h"
#include "foundation/geometry/vectors.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

int32_t gProcessorCode = 65307;
double gGridCos360[73];
double gGridSin360[73];
double gGridSin180[37];
double gGridCos180[37];
GridTrigTables gGridTrigTables;

namespace {
// Borrowed, not owned: the state has to outlive its time here.
SoundSetState* gProgramSoundSets = nullptr;
}

SoundSetState* GetProgramSoundSets() { return gProgramSoundSets; }
void SetProgramSoundSets(SoundSetState* state) { gProgramSoundSets = state; }

namespace {

constexpr double kFiveDegrees = 0.08726646259971647;

std::string Lower(std::string text) {
    // tolower takes unsigned char values, so a negative plain char must not reach it.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool EndsWith(const std::string& text, const char* ending) {
    const std::string tail(ending);
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsSoundSetFile(const std::string& name) {
    const std::string lower = Lower(name);
    return EndsWith(lower, ".sss") || EndsWith(lower, ".qtr") || EndsWith(lower, ".#res");
}

LStr255 ItemTextOf(const std::string& name) {
    // "Birds.v2.SSS" gives "Birds"; a name starting with a full stop gives an empty text.
    std::string text = name.substr(0, name.find('.'));
    if (const size_t at = Lower(text).find(".sss"); at != std::string::npos) text.erase(at, 4);
    return LStr255(text.data(), uint8_t(std::min<size_t>(text.size(), 255)));
}

}  // namespace

// The level counts for architecture 0 alone. Architecture 0 at level 6 gives 65288, or 65289 on
// the NT family; an unlisted architecture gives 65307 or 65308.
int32_t ProcessorCodeFor(uint16_t architecture, uint16_t level, bool ntFamily) {
    int32_t code = 65307;
    switch (architecture) {
    case 0:
        switch (level) {
        case 3: code = 65281; break;
        case 4: code = 65283; break;
        case 5: code = 65285; break;
        case 6: code = 65288; break;
        default: code = 65290; break;
        }
        break;
    case 1: code = 65292; break;
    case 2: code = 65294; break;
    case 3: code = 65295; break;
    default: break;
    }
    return ntFamily ? code + 1 : code;
}

void BuildGridTrigTables() {
    // Both ends are included, so the full circle needs 73 entries. At i = 12 the cosine is 0.5 and
    // 1073741823 is stored, the fraction dropped.
    for (int i = 0; i <= 72; ++i) {
        gGridCos360[i] = std::trunc(std::cos(i * kFiveDegrees) * kFixedOne);
        gGridSin360[i] = std::trunc(std::sin(i * kFiveDegrees) * kFixedOne);
    }
    for (int i = 0; i <= 36; ++i) {
        gGridSin180[i] = std::trunc(std::sin(i * kFiveDegrees) * kFixedOne);
        gGridCos180[i] = std::trunc(std::cos(i * kFiveDegrees) * kFixedOne);
    }
    gGridTrigTables = GridTrigTables{gGridCos360, gGridSin360, gGridSin180, gGridCos180};
}

SoundSetState BuildSoundSets(const std::string& folder, TPreferences& preferences) {
    SoundSetState state;
    preferences.mSoundSetOpen = false;
    std::error_code error;
    // Without a folder the preferred index stays as it was; just the open flag is cleared.
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) return state;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(error) || !IsSoundSetFile(name)) continue;
        state.found = true;
        state.sets.push_back(SoundSet{ItemTextOf(name), entry.path().string()});
        // The set just added has item number size + 1, so the third set is item 4. One that will
        // not open stays in the list.
        if (int32_t(state.sets.size()) + kSoundMenuFixedItems != preferences.mSoundSetIndex) continue;
        FSSpec spec;
        if (MakeFileSpecFromPath(state.sets.back().path.c_str(), &spec) != noErr) continue;
        const ResFileRefNum file = OpenResourceFile(spec, kReadPermission);
        if (file > 0) {
            state.openFile = file;
            preferences.mSoundSetOpen = true;
        }
    }
    if (state.found && state.openFile == 0) preferences.mSoundSetIndex = 1;
    return state;
}

const SoundSet* SoundSetAtItem(const SoundSetState& state, int32_t item) {
    // Item 2 is sets[0]. Subtracting in 64 bits cannot overflow, even for the smallest int32_t.
    const int64_t index = int64_t(item) - kSoundMenuFixedItems - 1;
    return index >= 0 && index < int64_t(state.sets.size()) ? &state.sets[size_t(index)] : nullptr;
}

void ChooseSoundSet(SoundSetState& state, TPreferences& preferences, int32_t item, bool folderFound) {
    if (state.openFile != 0) {
        CloseResourceFile(state.openFile);
        // Zeroed at once, so that an early return below does not leave a closed file's number to
        // be closed again.
        state.openFile = 0;
    }
    // The item is kept even if its file will not open, whereas BuildSoundSets falls back to item
    // 1.
    preferences.mSoundSetIndex = item;
    preferences.mSoundSetOpen = false;
    // The file is the one the folder listed for the item, never a name made from text.
    const SoundSet* set = folderFound ? SoundSetAtItem(state, item) : nullptr;
    if (set == nullptr) return;
    FSSpec spec;
    if (MakeFileSpecFromPath(set->path.c_str(), &spec) != noErr) return;
    const ResFileRefNum file = OpenResourceFile(spec, kReadPermission);
    if (file <= 0) return;
    state.openFile = file;
    preferences.mSoundSetOpen = true;
}
