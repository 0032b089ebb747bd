#pragma once
// Start and end of the toolbox layer, its system attributes and the movie start.
// The layer is our own code, so it always starts; a test can make it answer as an older
// or missing one to exercise the program's refusals.
#include "toolbox/result_codes.h"
#include <cstdint>

// Flags of the start: 2 asks for the layer's diagnostic mode (kept, not acted on).
OSErr InitializeToolbox(int32_t flags);
void TerminateToolbox();
bool IsToolboxStarted();
int32_t ToolboxStartFlags();

// System attributes: 'qtim' (the media version, major version in the top byte as two
// packed decimal digits) and 'qd  ' (the drawing layer's version). Other selectors answer
// gestaltUndefSelectorErr.
OSErr GetSystemAttribute(OSType selector, int32_t* value);
constexpr OSErr gestaltUndefSelectorErr = -5551;

// Starts the movie part of the layer: 0 when ready.
OSErr StartMovieToolbox();

// Test seam: what the layer answers. Defaults: starts, version 7.6.8, movies start.
struct ToolboxAnswers {
    OSErr startResult = noErr;
    OSErr versionQueryResult = noErr;
    int32_t version = 0x07608000;
    OSErr movieStartResult = noErr;
};
void SetToolboxAnswers(const ToolboxAnswers& answers);
void ResetToolboxAnswers();
