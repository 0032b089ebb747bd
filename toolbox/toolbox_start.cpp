/*
 * Answers the start-up and system queries from gAnswers, a replaceable set of prepared results, so
 * a caller can choose which of them fail. Setting or resetting the answers leaves the started
 * state and flags alone.
 */
#include "toolbox/toolbox_start.h"

namespace {
ToolboxAnswers gAnswers;
bool gStarted = false;
int32_t gFlags = 0;
}  // namespace

OSErr InitializeToolbox(int32_t flags) {
    // A failing answer returns before the state changes, so earlier flags and started state
    // remain.
    if (gAnswers.startResult != noErr) return gAnswers.startResult;
    gStarted = true;
    gFlags = flags;
    return noErr;
}

// The flags stay readable after the end.
void TerminateToolbox() { gStarted = false; }
bool IsToolboxStarted() { return gStarted; }
int32_t ToolboxStartFlags() { return gFlags; }

OSErr GetSystemAttribute(OSType selector, int32_t* value) {
    if (value == nullptr) return paramErr;
    if (selector == FourCC("qtim")) {
        if (gAnswers.versionQueryResult != noErr) {
            *value = 0;
            return gAnswers.versionQueryResult;
        }
        *value = gAnswers.version;
        return noErr;
    }
    // The code is padded to four characters with two spaces, which FourCC's array size requires.
    if (selector == FourCC("qd  ")) {
        *value = 0x0130;   // colour drawing with offscreen worlds
        return noErr;
    }
    *value = 0;
    return gestaltUndefSelectorErr;
}

OSErr StartMovieToolbox() { return gAnswers.movieStartResult; }

void SetToolboxAnswers(const ToolboxAnswers& answers) { gAnswers = answers; }
void ResetToolboxAnswers() { gAnswers = ToolboxAnswers{}; }
